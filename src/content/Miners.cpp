/*
 * Makes the miners that the game shows, both as templates for each skin and as figures placed
 * directly on a canvas. Templates only store how to build a miner, and Dress asks IManagerSpine
 * for the looks when one is built. A figure from AddMinerFigure is dressed at once, so that
 * service must be installed before the call. AddVoice supplies the sounds that go with a speaker.
 */
#include "content/Miners.h"

#include "Game/Manager/AssetsAudio.h"
#include "Game/UI/MinerFigure.h"
#include "engine/core/Engine.h"
#include "framework/ServiceLocator.h"

namespace content {
namespace {

void Dress(Skeleton& skeleton, MinerTag tag) {
    const IManagerSpine& figures = Resolve<IManagerSpine>();
    DressAs(skeleton, tag, figures);
    skeleton.SetAnimation(figures.GetAnimation(CharSpineAnimName::Wait), true);
}

template <class Miner, class Figure>
AssetMinerData MinerTemplate(MinerTag tag) {
    // Only the tag is captured, by value, because this runs long after MinerTemplate has returned.
    // The service behind Dress is thus not needed while the templates are made.
    const auto build = [tag](GameObject& object) {
        Miner& miner = object.Add<Miner>();
        miner.minerTag = tag;
        miner.spineVersion =
            tag == MinerTag::Classic ? MinerSpineVersion::Classic : MinerSpineVersion::Colorful;
        // This must come before Dress, which reaches the skeleton through the miner's spine.
        miner.spine = object.Add<Figure>();
        Dress(miner.SpineComponent(), tag);
    };
    return {tag, {fmt::format("Miner{}", NameOf(tag)), build}};
}

struct AllMiners : AssetsMiners {
    AllMiners() {
        // Each tag adds one entry to both lists, so the canvas and world versions keep the same
        // order, and a new enum value gets its templates without a change here.
        for (const MinerTag tag : EnumValues<MinerTag>()) {
            uis.push_back(MinerTemplate<AssetMinerPrefabUI, SkeletonGraphic>(tag));
            meshes.push_back(MinerTemplate<AssetMinerPrefabMesh, SkeletonRenderer>(tag));
        }
    }
};

/// A figure's origin is the foot of the winch, which is left of its middle.
GameObject& AddStand(GameObject& parent, std::string name, Spot spot, float scale) {
    // The shift grows with the scale because the whole figure does: at scale 1.4 the origin moves
    // 36 * 1.4 = 50.4 to the left of the spot.
    GameObject& stand = AddBox(parent, std::move(name), {spot.at - Vec2(36 * scale, 0), {}, spot.anchor});
    stand.SetLocalScale(scale);
    return stand;
}

} // namespace

const AssetsMiners& MinerTemplates() {
    return Singleton<AllMiners>();
}

MinerRendererUI& AddMinerRenderer(GameObject& parent, std::string name, Spot spot, float scale) {
    MinerRendererUI& renderer = AddStand(parent, std::move(name), spot, scale).Add<MinerRendererUI>();
    // The renderer keeps a plain pointer, which is fine for the singleton but would dangle with a
    // local set of templates.
    renderer.assetsMiners = &MinerTemplates();
    return renderer;
}

SkeletonGraphic& AddMinerFigure(GameObject& parent, std::string name, Spot spot, float scale) {
    SkeletonGraphic& figure = AddStand(parent, std::move(name), spot, scale).Add<SkeletonGraphic>();
    Dress(figure.skeleton, MinerTag::Classic);
    return figure;
}

AudioTalking& AddVoice(GameObject& speaker) {
    AudioTalking& voice = speaker.Add<AudioTalking>();
    voice.mixer = AssetsAudio::Load().sfxMixer;
    for (const int blip : {1, 2, 3, 4})
        voice.beepSounds.emplace_back(fmt::format("audio/talk-blip-{}", blip));
    return voice;
}

} // namespace content
