#include "sdk/ads/HouseAd.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace sdk {

void HouseAd::OnCreate() {
    btnSkip->onClick.Connect(*this, &HouseAd::Close);
    btnDone->onClick.Connect(*this, &HouseAd::Close);
    rewardMark->SetActive(isRewarded);
    Refresh();
}

void HouseAd::Update() {
    if (HasEnded())
        return;
    // Frame time, so that a while in the background does not count as watching.
    _played = std::min(_played + engine::Time::Delta(), Seconds);
    Refresh();
    if (HasEnded())
        ended.Emit();
}

void HouseAd::Refresh() {
    progress->anchorMax.x = _played / Seconds;
    txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(Seconds - _played))));
    txtCountdown->Object().SetActive(!HasEnded());
    btnSkip->Object().SetActive(!HasEnded());
    btnDone->Object().SetActive(HasEnded());
    endMark->SetActive(HasEnded());
}

void HouseAd::Close() {
    // Inactive at once: neither a second tap nor the last frame of the countdown may follow.
    Object().SetActive(false);
    Object().Destroy();
    closed.Emit();
}

} // namespace sdk
