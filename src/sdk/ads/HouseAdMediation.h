#pragma once

#include "sdk/ads/AdMediation.h"

#include <map>
#include <set>

namespace engine {
class GameObject;
}

namespace sdk {

/// The desktop's mediation: every request is filled with a house ad, and answered on the next frame.
class HouseAdMediation : public AdMediation, public engine::Tracked {
public:
    void Start(const std::string& accountKey) override;
    void SetVerbose(bool verbose) override { _verbose = verbose; }
    float ScreenDensity() const override;

    bool IsReady(const AdUnit& unit) const override { return _ready.contains(unit); }
    void Load(const AdUnit& unit) override;
    void Show(const AdUnit& unit) override;

    void CreateView(const AdUnit& unit, AdPlace place) override;
    void SetViewOption(const AdUnit& unit, const std::string& key, const std::string& value) override;
    void SetViewWidth(const AdUnit& unit, float points) override;
    void SetViewVisible(const AdUnit& unit, bool visible) override;
    void MoveView(const AdUnit& unit, AdPlace place) override;
    engine::Vec2 ViewSize(const AdUnit& unit) const override;
    void DestroyView(const AdUnit& unit) override;

private:
    struct View {
        AdPlace place;
        engine::Vec2 size;
        bool spansScreen = false;
        bool loaded = false;
        bool visible = false;
        /// Exists only while the view is on the screen.
        engine::Ref<engine::GameObject> object;
    };

    void Later(engine::Action action);
    void Play(const AdUnit& unit);
    void ReportImpression(const AdUnit& unit);
    /// Does nothing for a view that does not exist.
    void ChangeView(const AdUnit& unit, const std::function<void(View&)>& change);
    void Present(const AdUnit& unit, View& view);

    std::set<AdUnit> _ready;
    std::map<AdUnit, View> _views;
    engine::Ref<engine::GameObject> _playing;
    bool _verbose = false;
};

} // namespace sdk
