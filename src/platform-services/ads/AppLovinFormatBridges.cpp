/*
 * Translates the mediation kit's events into load callbacks for views and into tasks for
 * full-screen ads. `Initialize` connects the handlers and has to run before `Load` or `Show`,
 * whose tasks end only when a handler completes them. Each of those calls sets up a new completion
 * first, and then asks the kit to act.
 */
#include "platform-services/ads/AppLovinFormatBridges.h"

#include "engine/core/Wait.h"

#include <stdexcept>

namespace Kestrune::Internal {
namespace {

constexpr float FixedBannerWidth = 320;
constexpr double LateRewardSeconds = 0.5;

} // namespace

void ViewAdBridge::Initialize(LoadCallback loadCallback) {
    // Each handler keeps its own copy of the callback, which may be empty.
    const auto report = [callback = std::move(loadCallback)](const AdLoadOutcome& outcome) {
        if (callback)
            callback(outcome);
    };
    sdk::AdEvents& events = _kit.Events(_kind);
    events.loaded.Connect(*this, [this, report] {
        _isLoaded = true;
        // Scales the kit's size by the screen density: 320 by 50 at density 2 becomes 640 by 100.
        _size = _kit.ViewSize(Unit()) * _kit.ScreenDensity();
        report({true, ""});
    });
    events.loadFailed.Connect(*this, [report](const std::string& message) { report({false, message}); });
    // Comes after the handlers are connected, so that a load set off by creating the view is
    // reported.
    _kit.CreateView(Unit(), sdk::AdEdge::BottomCenter);
}

void ViewAdBridge::SetPosition(AdPosition position) {
    // An enum can hold a value outside its list through a cast; without this check it would be
    // taken for the bottom.
    if (position != AdPosition::Top && position != AdPosition::Bottom)
        throw std::out_of_range("position");
    _kit.MoveView(Unit(), position == AdPosition::Top ? sdk::AdEdge::TopCenter : sdk::AdEdge::BottomCenter);
}

void AppLovinBannerAdBridge::Initialize(LoadCallback loadCallback) {
    // Creates the view, which the option and the width below are then set on.
    ViewAdBridge::Initialize(std::move(loadCallback));
    _kit.SetViewOption(Unit(), "adaptive_banner", _isAdaptive ? "true" : "false");
    if (!_isAdaptive)
        _kit.SetViewWidth(Unit(), FixedBannerWidth);
}

void FullScreenAdBridge::Initialize() {
    sdk::AdEvents& events = _kit.Events(_kind);
    events.loaded.Connect(*this, [this] { _loadTcs.Complete(AdLoadOutcome{true, ""}); });
    events.loadFailed.Connect(
        *this, [this](const std::string& message) { _loadTcs.Complete(AdLoadOutcome{false, message}); });
    // Clears the reward of an earlier show, which would otherwise count for this one.
    events.displayed.Connect(*this, [this] { _isRewarded = false; });
    events.displayFailed.Connect(*this, [this](const std::string& message) {
        _displayTcs.Complete(AdOutcome{AdResult::Failed, message});
    });
    events.rewarded.Connect(*this, [this] { _isRewarded = true; });
    events.hidden.Connect(*this, [this] {
        // For rewarded kinds the reward event may follow the closing, so the outcome is decided a
        // little later. Other kinds count as completed once they are closed.
        if (sdk::IsRewarded(_kind))
            AwaitLateReward(_displayTcs).Forget();
        else
            _displayTcs.Complete(AdOutcome{AdResult::Completed, ""});
    });
}

Task<AdLoadOutcome> FullScreenAdBridge::Load() {
    // A completion serves one load only. Its task is taken before the kit is called, so an event
    // raised during that call still ends it.
    _loadTcs = {};
    const Task<AdLoadOutcome> load = _loadTcs.GetTask();
    _kit.Load(Unit());
    co_return co_await load;
}

Task<AdOutcome> FullScreenAdBridge::Show() {
    _displayTcs = {};
    const Task<AdOutcome> show = _displayTcs.GetTask();
    _kit.Show(Unit());
    co_return co_await show;
}

// `show` is a copy, so the closed ad's own request is completed even if `Show` has replaced
// `_displayTcs` in the meantime.
Task<> FullScreenAdBridge::AwaitLateReward(Completion<AdOutcome> show) {
    co_await RealDelay(LateRewardSeconds);
    // If the ad closes at 10.0 s and the reward comes at 10.2 s, the request ends as completed at
    // about 10.5 s. With no reward by then, it ends as canceled.
    show.Complete(_isRewarded ? AdOutcome{AdResult::Completed, ""}
                              : AdOutcome{AdResult::Canceled, "Canceled"});
}

} // namespace Kestrune::Internal
