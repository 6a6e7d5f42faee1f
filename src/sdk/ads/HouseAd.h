#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace sdk {

/// Where the content registers the templates of the house ads.
namespace HouseAdTemplates {
/// Has a `HouseAd` on its root.
constexpr const char* FullScreen = "Ads/HouseAd";
/// These two have a `HouseAdView` on their root.
constexpr const char* Banner = "Ads/HouseBanner";
constexpr const char* Rect = "Ads/HouseRect";
} // namespace HouseAdTemplates

/// A short commercial over the whole screen. It can be skipped while it plays, and closed once it has ended.
class HouseAd : public engine::Component {
public:
    static constexpr float Seconds = 3;

    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Button> btnDone;
    /// Whole seconds left.
    engine::Ref<engine::Label> txtCountdown;
    /// Its right anchor travels across its parent.
    engine::Ref<engine::RectTransform> progress;
    /// Active from the end on.
    engine::Ref<engine::GameObject> endMark;
    /// Active if watching earns something.
    engine::Ref<engine::GameObject> rewardMark;

    bool isRewarded = false;

    /// It has played to its end.
    engine::Signal<> ended;
    /// The player has left it, at the end or before.
    engine::Signal<> closed;

protected:
    void OnCreate() override;
    void Update() override;

private:
    bool HasEnded() const { return _played >= Seconds; }
    void Refresh();
    void Close();

    float _played = 0;
};

/// A banner or a rectangle.
class HouseAdView : public engine::Component {
public:
    /// What is sized and placed, on a canvas whose unit is a point.
    engine::Ref<engine::RectTransform> frame;
};

} // namespace sdk
