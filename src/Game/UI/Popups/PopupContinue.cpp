#include "Game/UI/Popups/PopupContinue.h"

#include "Game/UI/Popups/PopupShop.h"

namespace Game {

void PopupContinue::OnCreate() {
    ResolveInjection(*this);
    _managerEvents->AddListener(EventId::UpdateUI, *this, &PopupContinue::UpdateUI);
}

void PopupContinue::OnDestroy() {
    _managerEvents->RemoveListener(EventId::UpdateUI, *this, &PopupContinue::UpdateUI);
}

PopupContinue& PopupContinue::Init(Action winByRuby, Action winByAds, Action surrender) {
    _onWinByRuby = std::move(winByRuby);
    _onWinByAds = std::move(winByAds);
    _onSurrender = std::move(surrender);
    OnHide([this] { Decide(_onSurrender); });
    return *this;
}

void PopupContinue::OnBtnHearthPressed() {
    if (PreventHiding())
        return;
    if (_database->Data().ruby < std::max(_database->LevelData().reviveRubyCost, 1))
        return PopupShop::Open(ShopTabType::Ruby);
    Decide(_onWinByRuby);
}

void PopupContinue::OnBtnAdsPressed() {
    if (!PreventHiding())
        StartRoutine(PassByVideo());
}

void PopupContinue::UpdateUI() {
    const int cost = _database->LevelData().reviveRubyCost;
    txtRuby->SetText(std::to_string(_database->Data().ruby));
    txtCost->SetText(std::to_string(cost));
    btnAd->Object().SetActive(cost == 1);
}

Routine PopupContinue::PassByVideo() {
    // No other choice may overtake a video that is on its way.
    SetPreventHiding(true);
    const ScopeExit unlock([self = Ref(*this)] {
        if (self)
            self->SetPreventHiding(false);
    });
    // If the popup has gone, so has the level that it stood for: no other level is passed.
    co_await _managerAd->PayForVideo([self = Ref(*this)] {
        if (!self)
            return;
        self->SetPreventHiding(false);
        self->Decide(self->_onWinByAds);
    });
}

void PopupContinue::Decide(Action& outcome) {
    Action chosen = std::move(outcome);
    ForgetAnswers();
    // Gone before the level ends, which closes whatever popups are still open over it.
    Hide();
    RunOnce(chosen);
}

} // namespace Game
