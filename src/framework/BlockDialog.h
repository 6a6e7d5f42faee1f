#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

#include <type_traits>

namespace Kestrune {

/// A full-screen overlay that swallows every tap. It belongs to the scene that it was shown in.
class BlockDialog final : public Component {
public:
    static constexpr const char* PrefabPath = "Kestrune/Prefabs/Auxiliary/BlockDialog";

    /// Throws if the template is missing.
    static BlockDialog& Show();

    /// Runs an action that returns a task behind an overlay of its own, however the task ends.
    template <class Call, class Result = std::invoke_result_t<Call>>
        requires requires(Result task) { task.operator co_await(); }
    static Result Block(Call action) {
        const Shown shown;
        co_return co_await action();
    }

    /// The same for an action that is over when it returns.
    template <class Call, class Result = std::invoke_result_t<Call>>
    static Result Block(Call action) {
        const Shown shown;
        return action();
    }

    void Hide();

private:
    struct Shown {
        ~Shown() {
            if (dialog)
                dialog->Hide();
        }

        Ref<BlockDialog> dialog = Show();
    };
};

} // namespace Kestrune
