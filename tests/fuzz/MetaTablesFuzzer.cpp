#include "Game/Helper/GameLib.h"
#include "Game/Manager/LevelFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace {

/// Log lines would drown the fuzzer's own report.
engine::Engine& QuietEngine() {
    static engine::Engine engine({.log = [](engine::LogLevel, std::string_view) {}});
    return engine;
}

/// A level file for each of the first names, so that some lines of the table find theirs.
std::vector<std::string> LevelsNamedIn(std::string_view table) {
    std::vector<std::string> files;
    for (const std::string_view line :
         engine::Split(table, '\n') | std::views::drop(1) | std::views::take(4)) {
        const std::string_view name = engine::Split(line, ',').front();
        const std::size_t secondDot = name.find('.', name.find('.') + 1);
        const nlohmann::json level = {{"name", name.substr(0, secondDot)},
                                      {"items", {{{"itemTag", "Gold50"}, {"position", {0, -2}}}}}};
        files.push_back(level.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    return files;
}

} // namespace

/// A remote table is either refused as a whole or read; a shipped one keeps only names that have a file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietEngine();
    const std::string table(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& names : Game::GameLib::ConvertCsvMetaToDiction(table) | std::views::values)
            if (names.empty())
                std::abort();
    } catch (const std::invalid_argument&) {
    }

    const Game::LevelFolder folder(
        {.level = 3, .datas = [&] { return LevelsNamedIn(table); }, .meta = table});
    for (const Game::LevelFolder::Difficulty& entry : folder.Meta()) {
        if (entry.names.empty() || folder.Find(entry.difficulty) != &entry)
            std::abort();
        for (const std::string& name : entry.names)
            folder.Level(name);
    }
    return 0;
}
