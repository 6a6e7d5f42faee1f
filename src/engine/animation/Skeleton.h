#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// One figure: its data, its skin, and the animation on its one track.
class Skeleton {
public:
    /// 0 freezes it.
    float timeScale = 1;

    /// Shows another figure or skin, playing on if it has an animation of the same name.
    /// Throws for a skin that the data lacks.
    void SetData(const SkeletonData& data, std::string_view skin = "default");
    /// Blends briefly from the present pose. Throws for an animation that the data lacks.
    void SetAnimation(std::string_view name, bool loop);
    /// Empty in the rest pose.
    std::string_view AnimationName() const;

    void Advance(float seconds);
    /// In pixels of the art.
    void Draw(const Painter& painter) const;
    /// Where a bone is, in pixels of the art.
    Affine BonePlace(std::string_view name) const;

private:
    using Pose = SkeletonData::Pose;

    void SamplePose() const;
    void PlaceBones() const;
    /// What the slot shows at this moment of the animation; none if its attachment is not in the skin.
    Sprite SpriteOf(std::size_t slot) const;

    const SkeletonData* _data = nullptr;
    const SkeletonData::Skin* _skin = nullptr;
    /// Those of each slot's own attachment, looked up once.
    std::vector<Sprite> _restingSprites;
    const SkeletonData::Animation* _animation = nullptr;
    bool _loop = false;
    float _time = 0;
    float _blendLeft = 0;
    std::vector<Pose> _blendFrom;
    mutable std::vector<Pose> _pose;
    mutable std::vector<Affine> _places;
};

/// A figure in the world.
class SkeletonRenderer : public Renderer {
public:
    Skeleton skeleton;

    void Draw(const Painter& world) const override;

protected:
    void LateUpdate() override;
};

/// A figure on a canvas, standing on its object's pivot.
class SkeletonGraphic : public Graphic {
public:
    Skeleton skeleton;

    void Draw(const Painter& painter, const Rect& rect) const override;

protected:
    void LateUpdate() override;
};

} // namespace engine
