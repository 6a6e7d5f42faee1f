#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/animation/Clip.h"
#include "engine/ui/Label.h"

namespace Game {

/// Something that pops up beside the miner. Its animation starts over each time it is shown.
class UIAnimBadge : public Component {
public:
    Ref<ClipPlayer> anim;

    void SetActive(bool active) const { Object().SetActive(active); }
};

/// What a delivery was worth.
class UIAnimTookItem : public UIAnimBadge {
public:
    Ref<Label> text;

    void SetTextAndActive(std::string_view value) const {
        SetActive(true);
        text->SetText(value);
    }
};

class UIAnimTookDynamite : public UIAnimBadge {
public:
    Ref<Image> img;
};

class UIAnimTookStrength : public UIAnimBadge {
public:
    Ref<Image> img;
};

} // namespace Game
