#pragma once

#include "Game/Manager/IManagerSpine.h"
#include "engine/Scene.h"
#include "engine/animation/Skeleton.h"

namespace Game {

/// The generation of a skeleton, which decides what its animations are called.
enum class MinerSpineVersion { Classic, Colorful };

/// A skeleton's animation for each of the miner's roles.
class IMinerAnimName {
public:
    virtual ~IMinerAnimName() = default;

    virtual std::string_view Dig() const { return "miner-dig"; }
    virtual std::string_view Pull() const { return "miner-pull"; }
    virtual std::string_view Strong() const { return "miner-strong"; }
    virtual std::string_view Throw() const { return "miner-throw"; }
    virtual std::string_view Wait() const { return "miner-wait"; }
    virtual std::string_view Ready() const = 0;
    virtual std::string_view Happy() const = 0;
};

class ClassicMinerAnimName final : public IMinerAnimName {
public:
    std::string_view Ready() const override { return "ready"; }
    std::string_view Happy() const override { return "happy"; }
};

/// These skeletons have no ready and happy animations of their own.
class ColorfulMinerAnimName final : public IMinerAnimName {
public:
    std::string_view Ready() const override { return Wait(); }
    std::string_view Happy() const override { return Strong(); }
};

/// One miner skin, standing with his winch on his object's origin.
class AssetMinerPrefab : public Component {
public:
    MinerSpineVersion spineVersion = MinerSpineVersion::Classic;
    MinerTag minerTag = MinerTag::Classic;

    virtual Skeleton& SpineComponent() const = 0;

    void Init();
    void SetAnimation(CharSpineAnimName anim, bool loop);
    void SetPause(bool pause) const { SpineComponent().timeScale = pause ? 0 : 1; }

private:
    std::string_view NameFor(CharSpineAnimName anim) const;

    std::unique_ptr<IMinerAnimName> _animName;
};

/// In the world.
class AssetMinerPrefabMesh final : public AssetMinerPrefab {
public:
    Ref<SkeletonRenderer> spine;

    Skeleton& SpineComponent() const override { return spine->skeleton; }
};

/// On a canvas.
class AssetMinerPrefabUI final : public AssetMinerPrefab {
public:
    Ref<SkeletonGraphic> spine;

    Skeleton& SpineComponent() const override { return spine->skeleton; }
};

} // namespace Game
