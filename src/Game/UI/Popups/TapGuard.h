#pragma once

#include "Game/Prelude.h"
#include "engine/scene/Component.h"

namespace Game {

/// Keeps every control on and below its object from acting in its first second on screen, for what
/// appears by itself under a player who may still be tapping the level. The controls look as ever.
class TapGuard : public Component {
public:
    static constexpr float Seconds = 1;

protected:
    void OnEnable() override;

private:
    void Hold(bool holds);
};

} // namespace Game
