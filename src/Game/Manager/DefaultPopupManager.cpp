/*
 * Makes popups from prefabs on one shared canvas and tracks which are open. A new popup waits in
 * the hidden container until its show callback pushes it on the stack and moves it to the visible
 * one. Its hide callback takes it off, then resumes the popup below it or, with none left, the
 * scene. Initialize must run before a popup is made.
 */
#include "Game/Manager/DefaultPopupManager.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerPrefab.h"
#include "engine/scene/Resources.h"

namespace Game {

Task<bool> DefaultPopupManager::Initialize() {
    const Prefab& canvas = Resources::Load<Prefab>(ResourcePaths::CanvasPopup);
    _controller = Instantiate(canvas, Scenes::PersistentRoot()).Get<CanvasPopupController>();
    _controller->canvasScaler->referenceResolution = {Window::Width, Window::Height};
    _controller->canvasScaler->matchWidthOrHeight = 0;
    co_return true;
}

void DefaultPopupManager::Destroy() {
    if (_controller)
        _controller->Object().Destroy();
}

IPopup& DefaultPopupManager::InstantiateByName(const std::string& className) {
    GameObject& object = Instantiate(_managerPrefab.GetPrefabPopup(className), *_controller->hiddenContainer);
    const Ref<IPopup> popup = object.Get<IPopup>();
    return popup->OnShow([this, popup, &object] { ShowPopup(popup, object); }).OnHide([this, popup] {
        OnHide(popup);
    });
}

void DefaultPopupManager::ShowPopup(const Ref<IPopup>& popup, GameObject& object) {
    _stack.push_back(popup);
    object.SetParent(*_controller->visibleContainer);
}

void DefaultPopupManager::OnHide(const Ref<IPopup>& popup) {
    // Refs whose popup is gone are dropped as well, or `back()` below could be a null one.
    std::erase_if(_stack, [&](const Ref<IPopup>& open) { return !open || open == popup; });
    if (_stack.empty())
        _generalEvents.Dispatch(EventId::SceneResume);
    else
        _stack.back()->Resume();
}

} // namespace Game
