#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

#include <type_traits>

namespace Kestrune {

/// A full-screen fade that survives scene loads. A fade that is cut short by another ends at once.
class TransitionLayer final : public Component {
public:
    static constexpr const char* PrefabPath = "Kestrune/Prefabs/Auxiliary/TransitionLayer";

    /// `image` is on a child, since it is switched off between fades.
    explicit TransitionLayer(Ref<Image> image) : _image(std::move(image)) {}

    /// Made at first use.
    static TransitionLayer& GetInstance();

    /// Covers the screen.
    static Task<> FadeIn(float duration);
    static Task<> FadeOut(float duration);

    /// Runs an action that returns a task while the screen is covered, and uncovers it however that ends.
    template <class Call, class Result = std::invoke_result_t<Call>>
    static Result Fade(float duration, Call action) {
        const Result outcome = Covered(duration, std::move(action));
        try {
            co_await outcome;
        } catch (...) {
            // Raised again below: a handler cannot await the fade.
        }
        co_await FadeOut(duration);
        co_return outcome.Result();
    }

private:
    template <class Call, class Result = std::invoke_result_t<Call>>
    static Result Covered(float duration, Call action) {
        co_await FadeIn(duration);
        co_return co_await action();
    }

    void OnCreate() override;
    void OnDestroy() override;
    Task<> FadeTo(float alpha, float duration);

    Ref<Image> _image;
    Tween _tween;
    Completion<> _fade;
};

} // namespace Kestrune
