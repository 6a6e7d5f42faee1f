/*
 * Switches a shop page on and off, and sizes a strip to fit its children.
 */
#include "Game/UI/Shop/ShopLists.h"

namespace Game {

void ShopTab::SetVisible(bool visible) const {
    // Showing a visible page again must neither reset its scroll nor replay its entrance.
    if (visible == IsVisible())
        return;
    Object().SetActive(visible);
    SetScroll(true);
    if (visible)
        group->ShowUp();
}

void ScrollContent::OnStart() {
    constexpr float Gap = 10;
    const auto count = static_cast<float>(Object().ChildCount());
    // Without children there is no first one to measure.
    if (count == 0)
        return;
    RectTransform& strip = RectTransform::Of(Object());
    const float childWidth = RectTransform::Of(Object().Child(0)).Size().x;
    // Gaps lie only between children: three of width 100 give 300 + 20 = 320.
    strip.SetSize({childWidth * count + Gap * (count - 1), strip.Size().y});
}

} // namespace Game
