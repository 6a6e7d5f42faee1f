/*
 * Builds the two covers that lie over the whole screen and stop taps: a shade for blocking input
 * and a black layer for scene changes. Both get their canvas and image from Cover and differ in
 * order, colour and the component on top.
 */
#include "content/Overlays.h"

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/BlockDialog.h"
#include "framework/TransitionLayer.h"

namespace content {
namespace {

using namespace engine;
using Kestrune::BlockDialog;
using Kestrune::TransitionLayer;

// The fade is above the blocking overlay, so a scene change hides that as well.
constexpr int BlockOrder = 200;
constexpr int FadeOrder = 250;

/// Makes `root` a canvas that one colour covers, and that no tap gets through.
Image& Cover(GameObject& root, int order, Color color) {
    root.Add<Canvas>(order);
    GameObject& cover = root.AddChild("image");
    RectTransform::Of(cover).Stretch();
    // The sprite is plain white, so the tint alone decides the colour on screen.
    Image& image = cover.Add<Image>(Sprite("ui/kit/white"), ImageFit::Stretch);
    image.color = color;
    image.catchesTaps = true;
    return image;
}

void BuildBlockDialog(GameObject& root) {
    Cover(root, BlockOrder, Color::Hex(0x000000, 0.35f));
    root.Add<BlockDialog>();
}

void BuildTransitionLayer(GameObject& root) {
    // Cover runs first, and its image goes to the TransitionLayer, which needs it to fade;
    // BlockDialog gets no image.
    root.Add<TransitionLayer>(Cover(root, FadeOrder, Color::Hex(0x000000)));
}

} // namespace

void RegisterOverlays() {
    Resources::Register(BlockDialog::PrefabPath, [] { return Prefab{"BlockDialog", BuildBlockDialog}; });
    Resources::Register(TransitionLayer::PrefabPath,
                        [] { return Prefab{"TransitionLayer", BuildTransitionLayer}; });
}

} // namespace content
