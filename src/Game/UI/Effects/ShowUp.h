#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"

namespace Game {

class IManagerSound;

/// In seconds.
struct DelayedShowUpData {
    float delayDuration = 0.25f;
    float showDuration = 0.25f;
};

/// Pops its object in, with a sound, a moment after it starts.
class DelayedShowUp : public Component {
public:
    DelayedShowUpData data;

protected:
    void OnStart() override;

private:
    IManagerSound* _managerSound = nullptr;
};

struct DelayedShowUpGroupData : DelayedShowUpData {
    Ref<GameObject> target;
};

/// The same for several objects, each after its own delay.
class DelayedShowUpGroup : public Component {
public:
    float delayDuration = 0.5f;
    std::vector<DelayedShowUpGroupData> data;

protected:
    void OnStart() override;

private:
    IManagerSound* _managerSound = nullptr;
    Sequence _sequence;
};

/// A card that is invisible, and acts on no tap, until it has been faded in.
class UiShowUpEffect : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    Sequence ShowUp(float duration, float delay);

protected:
    void OnCreate() override;

private:
    Sequence _seq;
};

/// Fades its cards in one after the other.
class UiShowUpEffectGroup : public Component {
public:
    std::vector<Ref<UiShowUpEffect>> group;
    float firstDelay = 0;
    float eachDelay = 0.1f;
    float eachDuration = 1;

    void Add(UiShowUpEffect& card) { group.emplace_back(card); }
    void Clear() { group.clear(); }
    Sequence ShowUp();

private:
    Sequence _sequence;
};

} // namespace Game
