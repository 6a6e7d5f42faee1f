/*
 * Builds what testers see of cheat mode: the buttons that lead to it, the popup with its controls,
 * a line of level figures and the dotted aiming line. The functions here only create objects and
 * hand them to components of the game, which hold the behaviour. The popup is put together in
 * BuildPanel, where AddControls fills a grid and PanelFitter then follows the number of controls
 * shown.
 */
#include "content/Cheats.h"

#include "Game/GamePlay/Rope/Hook.h"
#include "Game/UI/Cheats/CheatButtons.h"
#include "Game/UI/Cheats/PopupCheat.h"
#include "Game/UI/Cheats/TesterComponents.h"
#include "content/kit/Kit.h"
#include "content/level/Parts.h"

namespace content {
namespace {

class AimingLine final : public Renderer {
public:
    void Draw(const Painter& world) const override {
        constexpr float Spacing = 0.22f;
        constexpr Vec2 HalfDot{0.05f};
        // The component is looked up at each draw, so the line comes and goes with the DebugRay
        // and nobody has to notify this renderer.
        if (!Object().Get<DebugRay>())
            return;
        const Painter hook = world.Within(Object().ToWorld());
        // Painting happens in the hook's own space, so the dots turn with it. They run down its
        // negative y axis from 3 * 0.22 = 0.66 to 39 * 0.22 = 8.58 units, which leaves the first
        // stretch below the hook free.
        for (int dot = 3; dot < 40; ++dot) {
            const Vec2 at{0, -Spacing * static_cast<float>(dot)};
            hook.DrawSliced(_dot, {at - HalfDot, at + HalfDot});
        }
    }

private:
    Sprite _dot{"ui/kit/dot-on"};
};

constexpr Vec2 Cell{226, 76};
constexpr Vec2 Gap{12, 10};

Toggle& AddSwitch(GameObject& grid, std::string name, const Caption& caption) {
    GameObject& box = AddBox(grid, std::move(name), {.size = Cell});
    AddPlate(box, "off", Hue::Gray, caption, Fill());
    Toggle& toggle = box.Add<Toggle>();
    // Only the green plate is given to the toggle. The gray one below keeps its own icon and
    // stands for the off state, so it must not become the checkmark as well.
    toggle.checkmark = AddPlate(box, "on", Hue::Green, {caption.words, "ui/glyphs/check"}, Fill());
    return toggle;
}

void AddControls(PopupCheat& popup, GameObject& grid) {
    const auto add = [&grid](std::string name, Hue hue, const Caption& caption) -> Button& {
        return AddButton(grid, std::move(name), hue, caption, {.size = Cell});
    };
    popup.tggAutoPlay = AddSwitch(grid, "tggAutoPlay", {"Auto play", "ui/glyphs/games"});
    popup.tggDrawLine = AddSwitch(grid, "tggDrawLine", {"Draw line", "ui/glyphs/link"});
    popup.btnTimeOut = add("btnTimeOut", Hue::Red, {"Time out", "ui/glyphs/clock"});
    popup.btnInfinityTime = add("btnInfinityTime", Hue::Blue, {"No limit", "ui/icons/stopwatch"});
    popup.btnNextLv = add("btnNextLv", Hue::Blue, {"Next level", "ui/glyphs/next"});
    popup.btnAddStrength = add("btnAddStrength", Hue::Blue, {"Strength", "ui/boosters/strength"});
    popup.btnAddGoldBar = add("btnAddGoldBar", Hue::Gold, {"10000", Icon::GoldBar});
    popup.btnAddRuby = add("btnAddRuby", Hue::Gold, {"10000", Icon::Ruby});
    popup.btnAddDynamite = add("btnAddDynamite", Hue::Gold, {"5", "ui/icons/dynamite"});
    popup.btnUnlockLuckyWheelAndSkins =
        add("btnUnlockLuckyWheelAndSkins", Hue::Gold, {"Unlock", "ui/icons/wheel"});
    popup.btnReachGoal = add("btnReachGoal", Hue::Green, {"Reach goal", "ui/icons/trophy"});
    // Two columns of 226 and a gap of 12 fit the grid. Half of a cell plus half of the gap is (226
    // + 12) / 2 = 119, which takes the button from the left column to the middle of the row.
    popup.btnReachGoal->Object().SetLocalPosition({(Cell.x + Gap.x) / 2, 0}); // it has the last row to itself
    popup.btnSkipRewardedAd = add("btnSkipRewardedAd", Hue::Blue, {"Skip ads", Icon::Video});
    // PanelFitter counts active children only, so this button takes no room in the panel while it
    // is hidden.
    popup.btnSkipRewardedAd->Object().SetActive(false);
}

/// Keeps the panel as high as the rows of controls that are shown.
class PanelFitter final : public Layout {
public:
    explicit PanelFitter(GameObject& grid) : _grid(grid) {}

    void Arrange() override {
        constexpr float Frame = 112;
        // Two controls share a row and an odd one still needs its own, hence the rounding up: 11
        // active children give (11 + 1) / 2 = 6 rows and a height of 112 + 6 * 86 = 628. The 112
        // equals the insets 84 and 28 that BuildPanel gives the grid, so these numbers must change
        // together.
        const auto rows = (std::ranges::count_if(_grid->Children(), &GameObject::IsActive) + 1) / 2;
        RectTransform& panel = RectTransform::Of(Object());
        panel.SetSize({panel.Size().x, Frame + static_cast<float>(rows) * (Cell.y + Gap.y)});
    }

private:
    Ref<GameObject> _grid;
};

void BuildPanel(PopupCheat& popup) {
    GameObject& panel = AddPopupFrame(popup, {540, 630}, "Cheats");
    GameObject& grid = AddGrid(panel, "controls", Fill({34, 84, 34, 28}), Cell, Gap);
    AddControls(popup, grid);
    // The fitter sits on the panel, whose size it sets, but counts the children of the grid; it
    // therefore needs both objects.
    panel.Add<PanelFitter>(grid);
}

} // namespace

void AddCheatButtons(GameObject& screen, Spot target, Spot tools) {
    GameObject& hidden = AddBox(screen, "CheatButton", target);
    // The right side of an assignment is evaluated first, so the Button is on the object before
    // CheatButton joins it.
    hidden.Add<CheatButton>().btn = hidden.Add<Button>();

    Button& button = AddRoundButton(screen, "CheatToolsButton", Hue::Red, "wrench", tools);
    button.Object().Add<MoveToLastSibling>();
    button.Object().Add<CheatToolsButton>().btn = button;
}

void AddLevelStats(GameObject& hud) {
    GameObject& stats = AddBox(hud, "DebugLevelStats", {{300, 48}, {576, 84}, Anchor::BottomLeft});
    stats.Add<DebugLevelStats>().txt =
        AddLabel(stats, "txt", "", Fill(), Font::Light.Sized(20).Aligned(TextAlign::Left));
}

void AddAimingLine(GameObject& hook) {
    AimingLine& line = hook.Add<AimingLine>();
    line.sortingLayer = SortingLayer::Items;
    line.sortingOrder = Order::Rope;
}

Prefab CheatPopup() {
    return PopupTemplate(BuildPanel);
}

} // namespace content
