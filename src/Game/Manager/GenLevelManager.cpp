#include "Game/Manager/GenLevelManager.h"

#include "Game/Helper/GameLib.h"
#include "engine/Scene.h"
#include "engine/core/Text.h"

namespace Game {
namespace {

constexpr double CloudTimeOut = 1.5;
/// The level number that stands for the folder "Random".
constexpr int AnyLevel = -1;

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
    const Load load = _fetched = std::make_shared<Fetched>();
    const Task<bool> fetch = Attempt(Fetch(load, level, difficulty));
    const auto arrived = [fetch] { return fetch.IsDone() && fetch.Result(); };
    const double deadline = Time::Now() + CloudTimeOut;
    co_await WaitUntil([arrived, deadline] { return arrived() || Time::Now() >= deadline; });
    if (!arrived() || load != _fetched || load->design.empty())
        co_return;
    try {
        _currentLevelData = ItemDataLevel::Parse(load->design);
    } catch (const std::exception& error) {
        Log::Error("The cloud level {} cannot be played: {}", load->fileName, error.what());
    }
}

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

// Each source falls back on the next if it fails.
Task<> GenLevelManager::Fetch(Load load, int level, int difficulty) {
    const auto [route, name] = GetRemoteConfig(level);
    if (route == DataLvStatus::Success && co_await Attempt(GetDataFromStorage(load, name, level)))
        co_return;
    if (route != DataLvStatus::RandomAll &&
        co_await Attempt(GetRandomDataInLevelStorage(load, level, difficulty)))
        co_return;
    co_await GetRandomDataInLevelStorage(load, AnyLevel, difficulty);
}

Task<> GenLevelManager::GetDataFromStorage(Load load, std::string name, int level) {
    load->design = (co_await _firebaseStorage->GetFileLevel(name, level)).value_or("");
    load->fileName = name;
}

Task<> GenLevelManager::GetRandomDataInLevelStorage(Load load, int level, int difficulty) {
    const std::string meta = (co_await _firebaseStorage->GetFileMeta(level)).value_or("");
    if (load != _fetched)
        co_return;
    if (meta.empty())
        throw std::runtime_error("there is no meta table");
    co_await Attempt(GetDataFromStorage(load, RandomNameDesignLevel(meta, difficulty), level));
}

std::string GenLevelManager::RandomNameDesignLevel(const std::string& meta, int difficult) {
    const auto table = GameLib::ConvertCsvMetaToDiction(meta);
    _difficult = difficult;
    if (table.count(difficult) == 0) {
        Log::Info("### Hav not Difficult {0}", difficult);
        if (_cheatData->IsNotLoadRandom())
            return "";
        const auto keys = std::views::keys(table);
        _difficult = GameLib::RandomList(std::vector<int>(keys.begin(), keys.end()));
    }
    return GameLib::RandomList(table.at(_difficult));
}

const ItemDataLevel* GenLevelManager::GetDesignLevel(int level, int difficulty) {
    if (!_currentLevelData) {
        const DesignLevel shipped = _designManager->GetDesignLevel(level, difficulty);
        _difficult = shipped.difficulty;
        if (shipped.level)
            _currentLevelData = *shipped.level;
    }
    Log::Info("Load Level ::{}", FileName());
    return _currentLevelData ? &*_currentLevelData : nullptr;
}

int GenLevelManager::GetDifficult() {
    if (_difficult == 0 && !FileName().empty())
        _difficult = ParseNumber<int>(Split(FileName(), '.').back()).value_or(0);
    return _difficult;
}

} // namespace Game
