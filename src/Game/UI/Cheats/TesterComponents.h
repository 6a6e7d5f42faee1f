#pragma once

#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/LevelPart.h"
#include "Game/Manager/ICheatManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/ui/Label.h"

namespace Game {

/// Tells what the level asks for, what lies on its map and which boosters were bought. Outside cheat mode
/// it destroys its object.
class DebugLevelStats final : public LevelPart {
public:
    Ref<Label> txt;

protected:
    void OnCreate() override;

private:
    void OnNotify(Notify notify);

    Inject<IDatabaseManager> _database;
    Inject<IDataHelper> _dataHelper;
};

/// The cheat manager's commands, for a scene's text inputs to call.
class Cheat final : public Component {
public:
    void AddGold(std::string_view value) { _cheatManager->CheatGold(value); }
    void LoadLvel(std::string_view value) { _cheatManager->CheatLoadLevel(value); }
    void CheatDifficult(std::string_view value) { _cheatManager->CheatDificult(value); }

protected:
    void OnCreate() override { ResolveInjection(*this); }

private:
    Inject<ICheatManager> _cheatManager;
};

/// Brings its object in front of its siblings.
class MoveToLastSibling final : public Component {
protected:
    void OnCreate() override { Object().SetParent(*Object().Parent()); }
};

} // namespace Game
