# g++ 12 destroys a temporary inside a co_await expression twice, and older clangs cannot compile
# this standard library's ranges.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Vantrelo needs clang 19 or newer; configure with one of the presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-designated-field-initializers
                    "SHELL:-Xclang -fno-pch-timestamp") # lets a compiler cache reuse the PCH
add_link_options(-fuse-ld=lld -Wl,--as-needed)

if(VANTRELO_SANITIZE)
  add_compile_options(-fsanitize=${VANTRELO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VANTRELO_SANITIZE})
endif()
