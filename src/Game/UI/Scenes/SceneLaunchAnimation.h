#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Game {

/// The launch screen's progress bar, with a wheel that rolls at its head.
class SceneLaunchAnimation : public Component {
public:
    /// As wide as 100 %.
    Ref<RectTransform> fillArea;
    Ref<RectTransform> fill;
    Ref<GameObject> handle;
    /// Seconds for one percent.
    float timePerUnit = 0.02f;
    /// The percent that one turn of the handle covers.
    float unitInArround = 40;

    /// Moves the bar on to `percent`. It ends after the move's time, rounded up to whole seconds.
    Task<> DoAnimLoading(int percent);

private:
    /// Taken at the first move, as is the width of one percent.
    Vec2 _rootFillAreaSize{};
    float _unit = 0;
    float _currentSize = 0;
    bool _isInit = false;
    int _currentPercent = 0;
};

} // namespace Game
