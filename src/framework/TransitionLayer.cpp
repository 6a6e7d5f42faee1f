#include "framework/TransitionLayer.h"

#include "engine/Scene.h"

namespace Kestrune {

TransitionLayer& TransitionLayer::GetInstance() {
    struct Shared {
        Ref<TransitionLayer> layer;
    };
    Ref<TransitionLayer>& layer = Singleton<Shared>().layer;
    if (!layer)
        layer =
            Instantiate(Resources::Load<Prefab>(PrefabPath), Scenes::PersistentRoot()).Get<TransitionLayer>();
    return *layer;
}

Task<> TransitionLayer::FadeIn(float duration) {
    TransitionLayer& layer = GetInstance();
    layer.image->Object().SetActive(true);
    return layer.FadeTo(1, duration);
}

Task<> TransitionLayer::FadeOut(float duration) {
    return GetInstance().FadeTo(0, duration);
}

void TransitionLayer::OnCreate() {
    image->color.a = 0;
    image->Object().SetActive(false);
}

void TransitionLayer::OnDestroy() {
    _tween.Kill();
}

Task<> TransitionLayer::FadeTo(float alpha, float duration) {
    const Completion<> fade;
    const Completion<> interrupted = std::exchange(_fade, fade);
    _tween.Kill();
    _tween = Tweens::To(*image, image->color.a, alpha, duration).OnComplete([this, alpha, fade] {
        image->Object().SetActive(alpha > 0);
        fade.Complete();
    });
    // Last, since whoever awaits it may start yet another fade.
    interrupted.Complete();
    return fade.GetTask();
}

} // namespace Kestrune
