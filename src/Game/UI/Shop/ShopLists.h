#pragma once

#include "Game/UI/Effects/ShowUp.h"
#include "engine/ui/ScrollView.h"

namespace Game {

/// A page of cards that keeps them while it is hidden.
class ShopTab : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<UiShowUpEffectGroup> group;

    GameObject& Container() const { return scrollRect->content->Object(); }
    void AddEffect(UiShowUpEffect& effect) const { group->Add(effect); }
    bool IsVisible() const { return Object().IsActive(); }
    void SetVisible(bool visible) const;
    void SetScroll(bool up) const { scrollRect->SetProgress(up ? 0 : 1); }
};

/// Makes a strip of equal children as wide as they are side by side, when it starts.
class ScrollContent : public Component {
protected:
    void OnStart() override;
};

} // namespace Game
