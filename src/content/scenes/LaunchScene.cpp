/*
 * Builds the launch screen, with its backdrop, logo and progress bar, and wires up the components
 * that start the game. The installer receives the asset templates, the purchasable database and
 * the bar's animation; SceneLaunch then receives the installer and a sound source.
 */
#include "Game/Installers/LaunchInstaller.h"
#include "Game/Manager/AssetsAudio.h"
#include "Game/Manager/Wallet/PurchasableDatabase.h"
#include "Game/UI/Scenes/SceneLaunch.h"
#include "Game/UI/Scenes/SceneLaunchAnimation.h"
#include "content/kit/Kit.h"
#include "content/level/Templates.h"
#include "content/scenes/Scenes.h"

namespace content {
namespace {

SceneLaunchAnimation& AddProgressBar(GameObject& screen) {
    GameObject& bar =
        AddPicture(screen, "launcherAnim", "brand/launch/bar", {{}, {}, {0.5f, 0.22f}}).Object();
    GameObject& area = AddBox(bar, "fillArea", Fill({7, 6, 7, 6}));
    GameObject& fill =
        AddPicture(area, "fill", "brand/launch/bar-fill", {{}, {0, 28}, Anchor::Left}).Object();
    // The fill starts with no width; with its pivot on the left, widening it moves only the right
    // end.
    RectTransform::Of(fill).pivot = Anchor::Left;

    SceneLaunchAnimation& animation = bar.Add<SceneLaunchAnimation>();
    animation.fillArea = RectTransform::Of(area);
    animation.fill = RectTransform::Of(fill);
    // A child anchored to the fill's right edge, so the handle rides along as the bar grows.
    animation.handle =
        AddPicture(fill, "handle", "brand/launch/bar-handle", {{}, {}, Anchor::Right}).Object();
    animation.timePerUnit = 0.019f;
    return animation;
}

} // namespace

void BuildLaunchScene(GameObject& root) {
    AddBackdrop(root, "backdrops/launch");
    GameObject& screen = AddSceneCanvas(root);
    AddLogo(screen, {.anchor = {0.5f, 0.72f}});
    SceneLaunchAnimation& progress = AddProgressBar(screen);

    LaunchInstaller& installer = root.Add<LaunchInstaller>();
    installer.assets = TemplateCatalogue();
    // Only the address is kept, so the database must outlive the installer.
    installer.purchasableDatabase = &PurchasableDatabase::Shipped();
    installer.launcherAnim = progress;

    SceneLaunch& launch = root.Add<SceneLaunch>();
    launch.installer = installer;
    launch.audioClip = AudioClip("audio/launch");
    launch.audioSource = root.Add<AudioSource>();
    // Routed through the effects mixer, so the launch sound follows that mixer's settings.
    launch.audioSource->output = AssetsAudio::Load().sfxMixer;
}

} // namespace content
