// Prints the profile, the run and the tracked events of a data folder, as the game would load them, without
// writing anything there: no file is created, mended or set aside.
#include "Game/Manager/Saves/DataManagers.h"
#include "Game/Manager/Saves/DefaultDatabaseManager.h"
#include "Game/Manager/Saves/Records.h"
#include "Game/Manager/Saves/SavedRecord.h"
#include "engine/storage/Files.h"

#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace {

constexpr int Held = 0, Failed = 1, BadUsage = 2;

/// The stored record, or a fresh one if there is no file, as at the game's start.
template <class Record>
nlohmann::json Read(const std::filesystem::path& folder, std::string_view key) {
    const auto path = folder / fmt::format(fmt::runtime(Game::MobileDataManager::FileName), key);
    Record record;
    try {
        if (const auto bytes = engine::ReadFile(path, Game::FileDataManager::MaxFileBytes))
            Game::FromBinary(*bytes, record);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", path.string(), error.what()));
    }
    return record;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Prints the saved records of a data folder as JSON, by their keys, without writing there.",
                 "vantrelo-saves");
    std::filesystem::path folder;
    app.add_option("folder", folder, "The data folder")->required()->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? Held : BadUsage;
    }
    try {
        using Game::DefaultDatabaseManager;
        const nlohmann::json records = {
            {DefaultDatabaseManager::_keyPersistent,
             Read<Game::PersistentGameData>(folder, DefaultDatabaseManager::_keyPersistent)},
            {DefaultDatabaseManager::_keyLevelData,
             Read<Game::LevelPlayData>(folder, DefaultDatabaseManager::_keyLevelData)},
            {DefaultDatabaseManager::_keyTracking,
             Read<Game::TrackingData>(folder, DefaultDatabaseManager::_keyTracking)},
        };
        std::cout << records.dump(2) << '\n';
        return Held;
    } catch (const std::exception& error) {
        std::cerr << "vantrelo-saves: " << error.what() << '\n';
        return Failed;
    }
}
