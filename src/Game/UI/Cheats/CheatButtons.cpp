/*
 * Counts taps on one button and, once enough have fallen within the time window, dispatches
 * EnableCheatMode. The tools button listens for that event to show itself, and on creation takes
 * its first state from the database.
 */
#include "Game/UI/Cheats/CheatButtons.h"

#include "Game/UI/Cheats/PopupCheat.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupQuickNotify.h"

namespace Game {

void CheatButton::OnCreate() {
    ResolveInjection(*this);
    btn->onClick.Connect(*this, &CheatButton::OnTap);
}

void CheatButton::Update() {
    if (_remaining <= 0)
        return;
    _remaining -= Time::Delta();
    if (_remaining <= 0)
        _count = 0;
}

void CheatButton::OnTap() {
    // The first tap opens the window and later ones do not extend it. Nine taps in three seconds
    // and a tenth just after count as nine lost and one new.
    if (_remaining <= 0)
        _remaining = TimeToReset;
    if (++_count < ClickCount)
        return;
    _count = 0;
    _remaining = TimeToReset;
    Popup::Create<PopupQuickNotify>().ShowWithText("You have enabled cheat mode");
    _events->Dispatch(EventId::EnableCheatMode);
}

void CheatToolsButton::OnCreate() {
    ResolveInjection(*this);
    _events->AddListener(EventId::EnableCheatMode, *this, &CheatToolsButton::ShowButton);
    btn->onClick.Connect([] { Popup::Create<PopupCheat>().Show(); });
    btn->Object().SetActive(_database->CheatModeEnabled());
}

void CheatToolsButton::OnDestroy() {
    _events->RemoveListener(EventId::EnableCheatMode, *this, &CheatToolsButton::ShowButton);
}

} // namespace Game
