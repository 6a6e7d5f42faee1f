#pragma once

#include "Game/Manager/IPopup.h"
#include "engine/core/Ref.h"
#include "framework/IService.h"

#include <ranges>
#include <vector>

namespace Game {

/// The stack of open popups. Screens reach it through `Popup`.
class IPopupManager : public IService {
public:
    static constexpr ServiceAttribute Service{"IPopupManager"};

    /// A new popup, not yet shown, that will join the stack when it shows and leave it when it hides.
    /// Throws if its class has no template.
    template <std::derived_from<IPopup> T>
    T& InstantiatePopup() {
        return dynamic_cast<T&>(InstantiateByName(PopupClassName(typeid(T))));
    }

    /// The lowest `T` on the stack, or else a new one.
    template <std::derived_from<IPopup> T>
    T& Get() {
        T* open = Find<T>();
        return open ? *open : InstantiatePopup<T>();
    }

    template <std::derived_from<IPopup> T>
    bool IsExist() const {
        return Find<T>() != nullptr;
    }

    int GetStackCount() const { return static_cast<int>(Stack().size()); }

    /// `IPopup::Dismiss` of every open popup, the top first.
    void DismissAll() {
        const std::vector<Ref<IPopup>> open(Stack().begin(), Stack().end());
        for (const Ref<IPopup>& popup : open | std::views::reverse)
            if (popup)
                popup->Dismiss();
    }

protected:
    virtual IPopup& InstantiateByName(const std::string& className) = 0;
    /// Bottom first.
    virtual std::span<const Ref<IPopup>> Stack() const = 0;

private:
    template <class T>
    T* Find() const {
        for (const Ref<IPopup>& popup : Stack())
            if (T* found = dynamic_cast<T*>(popup.Get()))
                return found;
        return nullptr;
    }
};

} // namespace Game
