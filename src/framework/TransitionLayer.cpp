#include "framework/TransitionLayer.h"

#include "engine/Scene.h"

namespace Kestrune {

TransitionLayer& TransitionLayer::GetInstance() {
    struct Shared {
        Ref<TransitionLayer> _sharedInstance;
    };
    Ref<TransitionLayer>& layer = Singleton<Shared>()._sharedInstance;
    if (!layer)
        layer =
            Instantiate(Resources::Load<Prefab>(PrefabPath), Scenes::PersistentRoot()).Get<TransitionLayer>();
    return *layer;
}

Task<> TransitionLayer::FadeIn(float duration) {
    TransitionLayer& layer = GetInstance();
    layer._image->Object().SetActive(true);
    return layer.FadeTo(1, duration);
}

Task<> TransitionLayer::FadeOut(float duration) {
    return GetInstance().FadeTo(0, duration);
}

void TransitionLayer::OnCreate() {
    _image->color.a = 0;
    _image->Object().SetActive(false);
}

void TransitionLayer::OnDestroy() {
    _tween.Kill();
}

Task<> TransitionLayer::FadeTo(float alpha, float duration) {
    const Completion<> fade;
    const Completion<> interrupted = std::exchange(_fade, fade);
    _tween.Kill();
    _tween = Tweens::To(*_image, _image->color.a, alpha, duration).OnComplete([this, alpha, fade] {
        _image->Object().SetActive(alpha > 0);
        fade.Complete();
    });
    // Last, since whoever awaits it may start yet another fade.
    interrupted.Complete();
    return fade.GetTask();
}

} // namespace Kestrune
