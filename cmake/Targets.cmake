# What every target shares: the include root, the basic libraries and one precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/Empty.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(common PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

# vantrelo_library(<name> FOLDERS <folder>... [USES <target>...] [HIDES <target>...])
# Every source file under the folders but Main.cpp. Its users see what it USES, not what it HIDES.
function(vantrelo_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;HIDES")
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
  target_link_libraries(${name} PUBLIC common ${arg_USES} PRIVATE ${arg_HIDES})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# vantrelo_program(<name> SOURCES <file>... [USES <target>...])
function(vantrelo_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE common ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# A link in the build tree that stays right when the checkout is moved.
function(vantrelo_link original link)
  cmake_path(GET link PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  file(RELATIVE_PATH relative ${folder} ${original})
  file(CREATE_LINK ${relative} ${link} SYMBOLIC)
endfunction()
