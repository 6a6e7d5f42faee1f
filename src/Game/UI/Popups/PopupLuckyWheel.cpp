/*
 * Pays for a spin with a ticket, rubies or a video and plays it as a strip of cards running past a
 * needle. The reward is settled before anything moves, and RunStrip works out the distance that
 * brings its card to the needle. The card then blinks in SpinCompleted, and ShowReward unlocks the
 * wheel and opens the claim dialog. The lock spans the whole run, because _rewardDetail,
 * _rewardCard and the strip hold one spin at a time.
 */
#include "Game/UI/Popups/PopupLuckyWheel.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Helper/Countdown.h"
#include "Game/UI/MinerFigure.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupShop.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"

namespace Game {

void PopupLuckyWheel::OnCreate() {
    ResolveInjection(*this);
    _allCards = {ticket1, miner1, ruby1, ruby10, gold5, gold10, ruby2, gold50, ruby5};
    // The width of ticket1 stands for every card. At 200, the nine cards make a strip of 1800 with
    // the needle at 900.
    _cardWidth = RectTransform::Of(ticket1->Object()).Size().x;
    _totalCardsWidth = _cardWidth * static_cast<float>(_allCards.size());
    _needlePosX = _totalCardsWidth / 2;
}

void PopupLuckyWheel::OnStart() {
    GrantFreeTicket();
    // Has to be set before the first UpdateTimeLeft, which puts it in front of the countdown.
    _defaultTimeLeftTxt = _managerLanguages->GetText(MulTextCode::free_ticket_in);
    RefreshUi();
    UpdateFreeTicketEachSeconds();
}

void PopupLuckyWheel::RefreshUi() {
    const int tickets = _database->Data().spinTicket;
    txtTicket->SetText(std::to_string(tickets));
    btnSpin->Object().SetActive(tickets > 0);
    btnSpinByAd->Object().SetActive(tickets <= 0);
    btnSpinByRuby->Object().SetActive(tickets <= 0);
}

void PopupLuckyWheel::UpdateFreeTicketEachSeconds() {
    UpdateTimeLeft();
    InvokeRepeating("UpdateTimeLeft", [this] { UpdateTimeLeft(); }, 1, 1);
}

void PopupLuckyWheel::UpdateTimeLeft() {
    const TimeSpan left = _dailyReward->GetCountDown(NameOf(DailyReward::FreeTicket));
    if (IsCountingDown(left)) {
        txtTimeForFreeTicket->SetText(fmt::format("{} {}", _defaultTimeLeftTxt, FormatCountdown(left)));
        return;
    }
    // With no countdown running, every tick asks for the ticket again. A refusal returns early,
    // without sound or dialog.
    GrantFreeTicket();
    RefreshUi();
}

void PopupLuckyWheel::GrantFreeTicket() {
    if (!_dailyReward->GetFreeLuckyWheelTicket())
        return;
    _managerSound->PlaySfx(AudioFileName::Score2);
    Popup::Create<PopupConfirm>().ShowClaim(InventoryToken::LuckyTicket, Rewards::FreeRewardLuckyTicket);
}

void PopupLuckyWheel::OnBtnSpin() {
    // Rereads the tickets without waiting for the strip. If none are left, the other two buttons
    // appear at once but stay locked until ShowReward.
    if (!_lockUI && Spin(PaymentMethod::LuckyTicket, Rewards::LuckySpinTicketCost))
        RefreshUi();
}

void PopupLuckyWheel::OnBtnSpinByRubyPressed() {
    // The lock is tested first, so a tap during a spin is ignored and not taken for a failed
    // payment.
    if (!_lockUI && !Spin(PaymentMethod::Ruby, Rewards::LuckySpinRubyCost))
        PopupShop::OfferMore(PaymentMethod::Ruby, *_managerLanguages);
}

void PopupLuckyWheel::OnBtnSpinByAdPressed() {
    if (!_lockUI)
        StartRoutine(SpinByVideo());
}

Routine PopupLuckyWheel::SpinByVideo() {
    SetLockUI(true);
    // A spin that the video pays for keeps the wheel locked until its prize shows.
    bool paid = false;
    // Reads paid by reference when the routine ends, so paid has to be declared before it.
    const ScopeExit unlock([this, &paid] {
        if (!paid)
            SetLockUI(false);
    });
    // The popup may be gone when the video has been paid for, so the callback holds a Ref to it
    // and the manager separately. Without a wheel the prize is drawn and shown with no strip.
    paid = co_await _managerAd->PayForVideo([wheel = Ref(*this), &dailyReward = *_dailyReward] {
        if (wheel) {
            // Spin locks again if it succeeds. If it is refused, the wheel must already be open,
            // because the guard above no longer unlocks once paid is true.
            wheel->SetLockUI(false);
            wheel->Spin(PaymentMethod::RewardedAd, 1);
        } else if (const std::optional<LuckySpinReward> prize =
                       dailyReward.Spin(PaymentMethod::RewardedAd, 1)) {
            ShowPrize(*prize);
        }
    });
}

bool PopupLuckyWheel::Spin(PaymentMethod paymentMethod, int amount) {
    const std::optional<LuckySpinReward> reward = _dailyReward->Spin(paymentMethod, amount);
    if (!reward)
        return false;
    _rewardDetail = *reward;
    _rewardCard = FindRewardObject(*reward);
    if (const LuckySpinRewardMiner* miner = reward->AsMiner())
        SetupMinerSpine(*miner);
    SetLockUI(true);
    _managerSound->PlaySfx(AudioFileName::PrizeSpin);
    RunStrip();
    return true;
}

void PopupLuckyWheel::SetupMinerSpine(LuckySpinRewardMiner reward) {
    if (reward.RewardMiner != MinerTag::Classic)
        DressAs(minerSkeletonGraphic->skeleton, reward.RewardMiner, *_managerSpine);
}

// Any miner maps to the one miner card and any ticket prize to ticket1, whatever its amount. Gold
// and rubies must match in token and amount: 10 gold finds gold10, while 7 gold throws. A new
// amount therefore needs a card in this table.
Image& PopupLuckyWheel::FindRewardObject(const LuckySpinReward& reward) const {
    using enum InventoryToken;
    const LuckySpinRewardToken* prize = reward.AsToken();
    if (!prize)
        return *miner1;
    if (prize->RewardToken == LuckyTicket)
        return *ticket1;
    const std::pair<LuckySpinRewardToken, Ref<Image>> cards[] = {
        {{Gold, 5}, gold5}, {{Gold, 10}, gold10}, {{Gold, 50}, gold50}, {{Ruby, 1}, ruby1},
        {{Ruby, 2}, ruby2}, {{Ruby, 5}, ruby5},   {{Ruby, 10}, ruby10}};
    for (const auto& [shown, card] : cards)
        if (shown == *prize)
            return *card;
    throw std::out_of_range("reward");
}

void PopupLuckyWheel::RunStrip() {
    const int passes = Random::Range(3, 5);
    // Keeps the needle off the outer tenth at either side: a card 200 wide is hit between 20 and
    // 180.
    const float needleOnCard = Random::Range(_cardWidth / 10, _cardWidth - _cardWidth / 10);
    const float extra = needleOnCard + _totalCardsWidth - _needlePosX;
    // Shared by the strip, which moves it, and the tween's completion, which tells it to arrive.
    const auto prize =
        std::make_shared<RewardCard>(RectTransform::Of(_rewardCard->Object()), 0, _totalCardsWidth, passes,
                                     extra, [this] { SpinCompleted(); });
    _spinningCards.clear();
    for (const Ref<Image>& card : _allCards)
        _spinningCards.push_back(
            card == _rewardCard
                ? prize
                : std::make_shared<NormalCard>(RectTransform::Of(card->Object()), 0, _totalCardsWidth));

    _distanceTravelled = 0;
    // Comes to passes whole strips, plus the card's x and needleOnCard, less the needle's x. With
    // a strip of 1800, 3 passes, the needle at 900, needleOnCard 50 and the card at 400, extra is
    // 950 and the distance 3600 + 950 + 400 = 4950. Counted leftwards round the strip, that puts
    // the card at 850, with the needle 50 into it.
    const float distance =
        _totalCardsWidth * static_cast<float>(passes - 1) + extra + _rewardCard->Object().LocalPosition().x;
    Tweens::Value(*this, 0, distance, spinTime, [this](float travelled) { MoveStrip(travelled); })
        .SetEase(Ease::OutSine)
        .OnComplete([prize] { prize->Arrive(); });
}

void PopupLuckyWheel::MoveStrip(float distance) {
    // The tween reports the total so far, but the cards take the increase: 150 after 120 moves
    // them by 30.
    const float step = distance - std::exchange(_distanceTravelled, distance);
    for (const std::shared_ptr<ICard>& card : _spinningCards)
        card->Move(step);
}

void PopupLuckyWheel::SpinCompleted() {
    constexpr int Legs = 6;
    _managerSound->PlaySfx(AudioFileName::Score1);
    Image& card = *_rewardCard;
    const Color own = card.color;
    const Sequence blink(*this);
    // Odd legs return to the card's own colour, so an even number of legs leaves it unchanged. The
    // pause adds a seventh part: a rewardTime of 3 seconds lasts 3.5 in all.
    for (int leg = 0; leg < Legs; ++leg)
        blink.Append(Tweens::To(card, card.color, leg % 2 == 0 ? Color() : own, rewardTime / Legs));
    blink.AppendInterval(rewardTime / Legs).OnComplete([this] { ShowReward(); });
}

void PopupLuckyWheel::ShowReward() {
    RefreshUi();
    SetLockUI(false);
    ShowPrize(_rewardDetail);
}

// Also serves a video whose wheel has gone, so it uses no member of the popup. A reward that is no
// token is taken to be a miner.
void PopupLuckyWheel::ShowPrize(const LuckySpinReward& reward) {
    Resolve<IManagerSound>().PlaySfx(AudioFileName::Score2);
    PopupConfirm& claim = Popup::Create<PopupConfirm>();
    if (const LuckySpinRewardToken* prize = reward.AsToken())
        claim.ShowClaim(prize->RewardToken, prize->RewardAmount);
    else
        claim.ShowClaim(reward.AsMiner()->RewardMiner);
}

void PopupLuckyWheel::SetLockUI(bool locked) {
    _lockUI = locked;
    // Hide is refused as well, so a tap on the background cannot cut a spin short.
    SetPreventHiding(locked);
    // The buttons may be gone, when the game quits during a video.
    for (const Ref<Button>& button : {btnSpin, btnSpinByAd, btnSpinByRuby})
        if (button)
            button->SetInteractable(!locked);
}

} // namespace Game
