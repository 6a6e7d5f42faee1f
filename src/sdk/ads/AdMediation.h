#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "sdk/Service.h"

#include <array>
#include <string>
#include <variant>

namespace sdk {

/// The first two are views that stay on the screen; the others cover it for a while.
enum class AdKind { Banner, Rect, AppOpen, Interstitial, RewardedInterstitial, Rewarded };

constexpr bool IsRewarded(AdKind kind) {
    return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
}

/// One ad unit of the account.
struct AdUnit {
    AdKind kind;
    std::string id;

    auto operator<=>(const AdUnit&) const = default;
};

enum class AdEdge { TopCenter, BottomCenter };

/// An edge of the screen, or the view's top left corner in points from the screen's top left.
using AdPlace = std::variant<AdEdge, engine::Vec2>;

/// What one impression earned, in US dollars.
struct AdImpression {
    std::string network;
    double revenue = 0;
    std::string unitId;
};

/// The events of one kind of ad, whichever unit they concern. Failures carry their message.
struct AdEvents {
    engine::Signal<> loaded;
    engine::Signal<const std::string&> loadFailed;
    engine::Signal<> displayed;
    engine::Signal<const std::string&> displayFailed;
    engine::Signal<const AdImpression&> paid;
    engine::Signal<> rewarded;
    engine::Signal<> hidden;
};

/// The ad-mediation kit. It raises every event on the main loop.
class AdMediation {
public:
    static std::shared_ptr<AdMediation> MakeDefault();
    virtual ~AdMediation() = default;

    /// The answer to `Start`: whether it succeeded.
    engine::Signal<bool> started;
    AdEvents& Events(AdKind kind) { return _events.at(static_cast<std::size_t>(kind)); }

    virtual void Start(const std::string& accountKey) = 0;
    virtual void SetVerbose(bool verbose) = 0;
    /// Pixels to a point.
    virtual float ScreenDensity() const = 0;

    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Load(const AdUnit& unit) = 0;
    /// Uses up the loaded ad.
    virtual void Show(const AdUnit& unit) = 0;

    /// A view starts hidden, and loads by itself.
    virtual void CreateView(const AdUnit& unit, AdPlace place) = 0;
    virtual void SetViewOption(const AdUnit& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetViewWidth(const AdUnit& unit, float points) = 0;
    virtual void SetViewVisible(const AdUnit& unit, bool visible) = 0;
    virtual void MoveView(const AdUnit& unit, AdPlace place) = 0;
    /// In points.
    virtual engine::Vec2 ViewSize(const AdUnit& unit) const = 0;
    virtual void DestroyView(const AdUnit& unit) = 0;

private:
    std::array<AdEvents, static_cast<std::size_t>(AdKind::Rewarded) + 1> _events;
};

} // namespace sdk
