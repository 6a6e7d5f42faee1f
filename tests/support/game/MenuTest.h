#pragma once

#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Times/IManagerDailyReward.h"
#include "Game/UI/Popups/Popup.h"
#include "support/game/GameTest.h"

namespace support {

/// The whole game, from its menu.
class MenuTest : public GameTest {
protected:
    static constexpr double Hour = 3600;
    /// Enough taps, on frames in a row, to span a popup's opening.
    static constexpr int Burst = 10;

    static Game::PersistentGameData& Profile() { return Kestrune::Resolve<Game::IDatabaseManager>().Data(); }

    /// Waits for the menu, and keeps the gift from opening by itself.
    void EnterMenu() {
        Drive().Until("SceneMenu");
        Kestrune::Resolve<Game::IManagerDailyReward>().HourlyGiftShowed();
    }

    void OpenMenu() {
        Start(Save::Veteran);
        EnterMenu();
    }

    void Reopen() {
        Restart();
        EnterMenu();
    }

    bool Shows(std::string_view path) { return Drive().Find(path) != nullptr; }

    void Close(const std::string& popup) {
        Drive().Tap(popup + "/btnClose");
        Drive().UntilGone(popup);
    }

    /// Ends the video that is on its way, with "btnDone" or "btnSkip", and waits until another is allowed.
    void EndVideo(const std::string& button) {
        Drive().Until("HouseAd/" + button);
        Drive().Tap("HouseAd/" + button);
        Drive().Wait(2);
    }
};

} // namespace support
