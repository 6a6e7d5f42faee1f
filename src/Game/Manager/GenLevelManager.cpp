/*
 * Picks the layout for the coming level: a cloud one if it arrives in time, else a shipped one.
 * LoadDesignLevel must run to its end first; it clears the last result, starts the chain of cloud
 * fetches and parses the text they leave in `_design`. GetDesignLevel then returns that layout, or
 * draws a shipped one and keeps it. Loads are numbered, and a fetch compares its number after
 * waiting, before it writes shared state.
 */
#include "Game/Manager/GenLevelManager.h"

#include "engine/Scene.h"
#include "engine/core/Text.h"

namespace Game {
namespace {

constexpr double CloudTimeOut = 1.5;
/// The level number that stands for the folder "Random".
constexpr int AnyLevel = -1;

// 0 stands for not found yet, so the scene is searched until the object turns up and not after
// that, unless its x is 0.
float FindBound(float& cached, std::string_view name) {
    if (const GameObject* bound = cached == 0 ? Scenes::Find(name) : nullptr)
        cached = bound->Position().x;
    return cached;
}

/// Logs the step's failure, and tells whether it went through.
Task<bool> Attempt(Task<> step) {
    try {
        co_await step;
        co_return true;
    } catch (const std::exception& error) {
        Log::Info("No cloud level: {}", error.what());
        co_return false;
    }
}

} // namespace

Task<bool> GenLevelManager::Initialize() {
    ResolveInjection(*this);
    co_return true;
}

float GenLevelManager::GetBoundLeft() {
    return FindBound(_boundLeft, "BoundLeft");
}

float GenLevelManager::GetBoundRight() {
    return FindBound(_boundRight, "BoundRight");
}

Task<> GenLevelManager::LoadDesignLevel(int level, int difficulty) {
    _currentLevelData.reset();
    _design.clear();
    _fileName.clear();
    // From here on, fetches of earlier loads are old and leave the members alone.
    const Load load = ++_load;
    const Task<bool> fetch = Attempt(Fetch(load, level, difficulty));
    const auto arrived = [fetch] { return fetch.IsDone() && fetch.Result(); };
    const double deadline = Time::Now() + CloudTimeOut;
    // The limit covers the whole chain of fetches, not each step. Reaching it ends the wait, not
    // the fetch.
    co_await WaitUntil([arrived, deadline] { return arrived() || Time::Now() >= deadline; });
    // The number is compared again because another load may have begun during the wait.
    if (!arrived() || load != _load || _design.empty())
        co_return;
    try {
        _currentLevelData = ItemDataLevel::Parse(_design);
    } catch (const std::exception& error) {
        Log::Error("The cloud level {} cannot be played: {}", _fileName, error.what());
    }
}

// An entry "a-b" gives "a" or "b" at random. An empty entry, "*" or an exception leads to the
// folder "Random".
std::pair<DataLvStatus, std::string> GenLevelManager::GetRemoteConfig(int level) {
    try {
        const std::string entry = _remoteConfig->GetLevelConfig(level);
        if (!entry.empty() && entry != "*")
            return {DataLvStatus::Success, std::string(GameLib::RandomList(Split(entry, '-')))};
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
    return {DataLvStatus::RandomAll, ""};
}

Task<> GenLevelManager::Fetch(Load load, int level, int difficulty) {
    const auto [route, name] = GetRemoteConfig(level);
    if (route == DataLvStatus::Success)
        return GetDataStoreFromNameRemoteConfig(load, name, level, difficulty);
    if (route == DataLvStatus::RandomInLv)
        return GetRandomDataInLevelStorage(load, level, difficulty);
    return GetDataInRandom(load, difficulty);
}

// `fileName` is taken by value because Fetch returns, and its own string ends, while this may
// still be waiting.
Task<> GenLevelManager::GetDataStoreFromNameRemoteConfig(Load load, std::string fileName, int level,
                                                         int difficulty) {
    if (!co_await Attempt(GetDataFromStorage(load, fileName, level)))
        co_await GetRandomDataInLevelStorage(load, level, difficulty);
}

Task<> GenLevelManager::GetRandomDataInLevelStorage(Load load, int level, int difficulty) {
    if (!co_await Attempt(DrawFromFolder(load, level, difficulty)))
        co_await GetDataInRandom(load, difficulty);
}

Task<> GenLevelManager::GetDataInRandom(Load load, int difficulty) {
    return DrawFromFolder(load, AnyLevel, difficulty);
}

Task<> GenLevelManager::DrawFromFolder(Load load, int level, int difficulty) {
    const std::string meta = (co_await _firebaseStorage->GetFileMeta(level)).value_or("");
    if (load != _load)
        co_return;
    // Throwing is what sends GetRandomDataInLevelStorage on to the folder "Random".
    if (meta.empty())
        throw std::runtime_error("there is no meta table");
    const std::string name = RandomNameDesignLevel(GameLib::ConvertCsvMetaToDiction(meta), difficulty);
    // Attempt keeps a failure here from the caller, so it does not set off a draw from the next
    // folder.
    co_await Attempt(GetDataFromStorage(load, name, level));
}

Task<> GenLevelManager::GetDataFromStorage(Load load, std::string name, int level) {
    const std::optional<std::string> design = co_await _firebaseStorage->GetFileLevel(name, level);
    if (load != _load)
        co_return;
    _design = design.value_or("");
    _fileName = name;
}

std::string GenLevelManager::RandomNameDesignLevel(const GameLib::MetaTable& table, int difficult) {
    _difficult = difficult;
    if (table.count(difficult) == 0) {
        Log::Info("### Hav not Difficult {0}", difficult);
        if (_cheatData->IsNotLoadRandom())
            return "";
        const auto keys = std::views::keys(table);
        // `_difficult` follows the draw: asked for 4, a table with only 2 and 5 gives one of
        // those, and GetDifficult reports it.
        _difficult = GameLib::RandomList(std::vector<int>(keys.begin(), keys.end()));
    }
    return GameLib::RandomList(table.at(_difficult));
}

const ItemDataLevel* GenLevelManager::GetDesignLevel(int level, int difficulty) {
    // A shipped layout is drawn once and copied, so later calls get the same one until the next
    // load.
    if (!_currentLevelData) {
        const DesignLevel shipped = _designManager->GetDesignLevel(level, difficulty);
        _difficult = shipped.difficulty;
        if (shipped.level)
            _currentLevelData = *shipped.level;
    }
    Log::Info("Load Level ::{}", _fileName);
    return _currentLevelData ? &*_currentLevelData : nullptr;
}

int GenLevelManager::GetDifficult() {
    // "map7.4" gives 4, the rating that DesignManager::RateAndSave puts last. An ending that is no
    // number gives 0.
    if (_difficult == 0 && !_fileName.empty())
        _difficult = ParseNumber<int>(Split(_fileName, '.').back()).value_or(0);
    return _difficult;
}

} // namespace Game
