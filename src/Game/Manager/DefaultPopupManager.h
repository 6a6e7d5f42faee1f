#pragma once

#include "Game/Manager/IPopupManager.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"

namespace Game {

class IGeneralEvents;
class IManagerPrefab;

/// The root of the canvas that all popups share.
class CanvasPopupController : public Component {
public:
    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    /// Inactive: holds the popups that are made but not yet shown.
    Ref<GameObject> hiddenContainer;
    Ref<GameObject> visibleContainer;
};

class DefaultPopupManager final : public IPopupManager {
public:
    DefaultPopupManager(IManagerPrefab& managerPrefab, IGeneralEvents& generalEvents)
        : _managerPrefab(managerPrefab), _generalEvents(generalEvents) {}

    /// Makes the canvas, which outlives every scene.
    Task<bool> Initialize() override;
    void Destroy() override;

private:
    IPopup& InstantiateByName(const std::string& className) override;
    std::span<const Ref<IPopup>> Stack() const override { return _stack; }
    void ShowPopup(const Ref<IPopup>& popup, GameObject& object);
    void OnHide(const Ref<IPopup>& popup);

    Ref<CanvasPopupController> _controller;
    IManagerPrefab& _managerPrefab;
    IGeneralEvents& _generalEvents;
    std::vector<Ref<IPopup>> _stack;
};

} // namespace Game
