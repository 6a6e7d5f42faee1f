#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"

namespace Game {

/// Hears a click on its element without taking it from the button or list around it.
class ClickUIEvent : public Clickable {
public:
    Signal<> callback;

    void Click() override {
        callback.Emit();
        if (GameObject* parent = Object().Parent())
            BubbleClick(*parent);
    }
};

} // namespace Game
