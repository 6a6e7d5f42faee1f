#pragma once

#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// The hidden target that switches cheat mode on, for the rest of the process.
class CheatButton final : public Component {
public:
    /// That many taps must fall within that many seconds of the first.
    static constexpr int ClickCount = 10;
    static constexpr float TimeToReset = 3;

    Ref<Button> btn;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnTap();

    Inject<IGeneralEvents> _events;
    int _count = 0;
    float _remaining = 0;
};

/// Opens the cheat panel. It is seen only in cheat mode.
class CheatToolsButton final : public Component {
public:
    Ref<Button> btn;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowButton() { btn->Object().SetActive(true); }

    Inject<IDatabaseManager> _database;
    Inject<IGeneralEvents> _events;
};

} // namespace Game
