/*
 * Stands in for an ad service with the app's own prefabs. Full-screen ads go from Load into
 * _ready, and Show uses up that entry and instantiates the ad. Views live in _views, where each
 * change runs through ChangeView to Present, which creates, places or destroys the object to
 * match. Events go out through Later, so a caller does not get one inside its own call.
 */
#include "sdk/ads/HouseAdMediation.h"

#include "engine/Scene.h"
#include "engine/core/Background.h"
#include "engine/core/Screen.h"
#include "sdk/ads/HouseAd.h"

namespace sdk {
namespace {

using namespace engine;

constexpr float ScreenWidthInPoints = 600;
constexpr Vec2 BannerSize{468, 72};
constexpr Vec2 RectSize{300, 250};

/// What a house ad is booked at, by `AdKind`. Nobody pays it, but a report without revenue counts as an
/// error.
constexpr std::array NominalPrices{0.0002, 0.0005, 0.004, 0.006, 0.008, 0.01};

std::string_view TemplateOf(AdKind kind) {
    return kind == AdKind::Banner ? HouseAdTemplates::Banner
           : kind == AdKind::Rect ? HouseAdTemplates::Rect
                                  : HouseAdTemplates::FullScreen;
}

// Hands over the centre of the frame, with y turned to point up: a 468 by 72 banner whose corner
// is at (10, 20) gets (244, -56) from the top left, and one at the top edge gets (0, -36).
void Place(RectTransform& frame, const AdPlace& place, Vec2 size) {
    const Vec2 half = size / 2.f;
    if (const Vec2* corner = std::get_if<Vec2>(&place))
        frame.Place(Anchor::TopLeft, (*corner + half) * Vec2(1, -1), size);
    else if (std::get<AdEdge>(place) == AdEdge::TopCenter)
        frame.Place(Anchor::Top, {0, -half.y}, size);
    else
        frame.Place(Anchor::Bottom, {0, half.y}, size);
}

} // namespace

std::shared_ptr<AdMediation> AdMediation::MakeDefault() {
    return std::make_shared<HouseAdMediation>();
}

void HouseAdMediation::Start(const std::string& /*accountKey*/) {
    Later([this] { started.Emit(true); });
}

float HouseAdMediation::ScreenDensity() const {
    // A screen 1200 pixels wide has 2 pixels to a point.
    return Screen::Current().Size().x / ScreenWidthInPoints;
}

void HouseAdMediation::Load(const AdUnit& unit) {
    Later([this, unit] {
        if (!Resources::Find<Prefab>(TemplateOf(unit.kind)))
            return Events(unit.kind).loadFailed.Emit("No fill");
        // A view is presented before its loaded event goes out. Other units only become ready, and
        // just once however often they are loaded.
        if (_views.contains(unit))
            ChangeView(unit, [](View& view) { view.loaded = true; });
        else
            _ready.insert(unit);
        Events(unit.kind).loaded.Emit();
    });
}

void HouseAdMediation::Show(const AdUnit& unit) {
    // Tested first, so that this refusal leaves a loaded ad in _ready. The erase below both tests
    // for the ad and uses it up.
    if (_playing)
        Later([this, unit] { Events(unit.kind).displayFailed.Emit("Another ad is on the screen"); });
    else if (_ready.erase(unit) == 0)
        Later([this, unit] { Events(unit.kind).displayFailed.Emit("The ad is not loaded"); });
    else
        Play(unit);
}

void HouseAdMediation::Play(const AdUnit& unit) {
    const bool rewarded = IsRewarded(unit.kind);
    // isRewarded goes in through the callback because HouseAd reads it in OnCreate.
    _playing = Instantiate(Resources::Load<Prefab>(HouseAdTemplates::FullScreen), Scenes::PersistentRoot(),
                           [rewarded](GameObject& root) { root.Get<HouseAd>()->isRewarded = rewarded; });
    AdEvents& events = Events(unit.kind);
    HouseAd& ad = *_playing->Get<HouseAd>();
    // HouseAd emits ended only after playing to its end, so a skipped ad earns nothing.
    if (rewarded)
        ad.ended.Connect(*this, [this, &events] { Later([&events] { events.rewarded.Emit(); }); });
    ad.closed.Connect(*this, [this, &events] { Later([&events] { events.hidden.Emit(); }); });
    Later([&events] { events.displayed.Emit(); });
    ReportImpression(unit);
}

void HouseAdMediation::ReportImpression(const AdUnit& unit) {
    if (_verbose)
        Log::Info("Showing a house ad for unit {0}", unit.id);
    Later([this, unit] {
        Events(unit.kind).paid.Emit(
            {"House", NominalPrices.at(static_cast<std::size_t>(unit.kind)), unit.id});
    });
}

void HouseAdMediation::CreateView(const AdUnit& unit, AdPlace place) {
    // A second call for the same unit changes nothing and loads nothing.
    if (_views.emplace(unit, View{.place = place, .size = unit.kind == AdKind::Rect ? RectSize : BannerSize})
            .second)
        Load(unit);
}

void HouseAdMediation::SetViewOption(const AdUnit& unit, const std::string& key, const std::string& value) {
    if (key == "adaptive_banner")
        ChangeView(unit, [&](View& view) { view.spansScreen = value == "true"; });
}

void HouseAdMediation::SetViewWidth(const AdUnit& unit, float points) {
    ChangeView(unit, [&](View& view) { view.size.x = points; });
}

void HouseAdMediation::SetViewVisible(const AdUnit& unit, bool visible) {
    ChangeView(unit, [&](View& view) { view.visible = visible; });
}

void HouseAdMediation::MoveView(const AdUnit& unit, AdPlace place) {
    ChangeView(unit, [&](View& view) { view.place = place; });
}

Vec2 HouseAdMediation::ViewSize(const AdUnit& unit) const {
    const auto found = _views.find(unit);
    if (found == _views.end())
        return {};
    const View& view = found->second;
    // Spanning overrides the stored width but keeps it for when the option is turned off.
    return {view.spansScreen ? ScreenWidthInPoints : view.size.x, view.size.y};
}

void HouseAdMediation::DestroyView(const AdUnit& unit) {
    // Hiding makes Present destroy the object. Once the entry is erased, ChangeView no longer
    // finds it.
    SetViewVisible(unit, false);
    _views.erase(unit);
}

void HouseAdMediation::ChangeView(const AdUnit& unit, const std::function<void(View&)>& change) {
    if (const auto found = _views.find(unit); found != _views.end()) {
        change(found->second);
        Present(unit, found->second);
    }
}

void HouseAdMediation::Present(const AdUnit& unit, View& view) {
    if (!view.loaded || !view.visible) {
        // The Ref is not reset here: it has to read as empty once its object is gone, or the next
        // showing would create none.
        if (view.object)
            view.object->DestroyImmediately();
        return;
    }
    if (!view.object) {
        view.object = Instantiate(Resources::Load<Prefab>(TemplateOf(unit.kind)), Scenes::PersistentRoot());
        // Counted per object: showing a hidden view again reports another impression, moving it
        // does not.
        ReportImpression(unit);
    }
    Place(*view.object->Get<HouseAdView>()->frame, view.place, ViewSize(unit));
}

void HouseAdMediation::Later(Action action) {
    // The Ref lets a posted action lapse if the mediation is gone by then, which also covers the
    // references to its events that Play captures.
    MainLoop().Post([self = Ref(*this), action = std::move(action)] {
        if (self)
            action();
    });
}

} // namespace sdk
