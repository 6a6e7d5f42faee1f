#include "Game/GamePlay/Generator/GenerateLevelHandle.h"

#include "EditorComponents/CustomConvertLevelData.h"
#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "engine/core/Text.h"

namespace Game {

using namespace GameConfigs;

std::filesystem::path GenerateLevelHandle::DraftFolder(int level) {
    return std::filesystem::path(DesignPath::OldSaveRandomLevelDataPath) / Names::GetFolderLevel(level);
}

std::string GenerateLevelHandle::LevelName(int level, int serial) {
    return fmt::format(Names::LevelNameFormat, level <= LvMax ? std::to_string(level) : "Random", serial);
}

std::set<int> GenerateLevelHandle::TakenSerials(int level) {
    std::set<std::string> names = DesignManager::FiledKeys(level);
    std::error_code error;
    for (const auto& draft : std::filesystem::directory_iterator(DraftFolder(level), error))
        if (draft.path().extension() == ".json")
            names.insert(draft.path().stem().string());
    // "levelRandom.7" and "levelRandom.7.3" both take serial 7.
    std::string prefix = LevelName(level, 0);
    prefix.pop_back();
    std::set<int> serials;
    for (const std::string& name : names)
        if (name.starts_with(prefix))
            if (const auto serial = ParseNumber<int>(Split(name.substr(prefix.size()), '.').front()))
                serials.insert(*serial);
    return serials;
}

void GenerateLevelHandle::Initialize() {
    listItem.clear();
    LoadDesign(levelDesign);
    ReadLimits();
}

void GenerateLevelHandle::LoadDesign(int lv) {
    design.reset();
    _ownDesign.LoadDesignRandomLevel();
    designManager = &_ownDesign;
    GenerateLevelManager::LoadDesign(lv);
}

void GenerateLevelHandle::GenLevel(int lv) {
    Initialize();
    GenLevelYield(lv).Forget();
}

Task<> GenerateLevelHandle::GenLevelYield(int lv) {
    constexpr double pause = 0.5;
    // The task may outlive the component.
    const Ref<GenerateLevelHandle> self = *this;
    for (int made = 0; made < amount; ++made) {
        GenMap(lv, fromLevelId + made);
        co_await Delay(pause);
        if (self)
            CleanMap();
        co_await Delay(pause);
        if (!self || std::exchange(_isStop, false))
            break;
    }
}

void GenerateLevelHandle::GenMap(int lv, int i) {
    DrawGoal(design.value().TotalMoney().Min,
             LvGoalsNeed[static_cast<std::size_t>(std::clamp(lv, LvMin, LvMax))]);
    design->SetDifficulty(i > 1 ? LvMax + 1 : LvMax);
    SpawnGoodItem();
    SpawnHarmfuItem();
    SaveData(i);
}

void GenerateLevelHandle::SaveData(int i) {
    std::filesystem::create_directories(DraftFolder(levelDesign));
    CustomConvertLevelData(DraftFolder(levelDesign)).SaveData(LevelName(levelDesign, i), Object());
}

void GenerateLevelHandle::CleanMap() {
    for (std::size_t i = Object().ChildCount(); i-- > 0;)
        if (Object().Child(i).Layer() == GamePhysics::ItemLayer())
            Object().Child(i).DestroyImmediately();
    listItem.clear();
}

} // namespace Game
