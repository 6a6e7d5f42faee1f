/*
 * Poses a figure's bones from its data and current animation, and draws its slots' sprites on
 * them. Advance only moves the clocks; Draw and BonePlace work the pose out anew through
 * PlaceBones, which calls SamplePose first. The pose and place vectors are mutable scratch space,
 * sized by SetData to the number of bones. The data and skin are held by pointer, so they must
 * outlive the figure.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Time.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

using Pose = SkeletonData::Pose;

constexpr float BlendSeconds = 0.12f;

/// Turns the short way round: a crank that has made three turns must not unwind.
Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t),
            to.rotation + std::remainder(from.rotation - to.rotation, 360.f) * (1 - t),
            Lerp(from.scale, to.scale, t)};
}

/// The skin's sprite for an attachment; none if the skin lacks it.
Sprite SpriteIn(const SkeletonData::Skin& skin, std::string_view attachment) {
    const auto sprite = skin.find(attachment);
    return sprite == skin.end() ? Sprite() : sprite->second;
}

} // namespace

void Skeleton::SetData(const SkeletonData& data, std::string_view skin) {
    const auto foundSkin = data.skins.find(skin);
    // Checked before anything changes, so a failed call leaves the figure as it was.
    if (foundSkin == data.skins.end())
        throw std::invalid_argument(fmt::format("The skeleton has no skin {}", skin));
    // The name comes from the old data, but the pointer must lead into the new. The time is kept,
    // so the animation carries on from where it was.
    const auto sameAnimation = data.animations.find(AnimationName());
    _animation = sameAnimation == data.animations.end() ? nullptr : &sameAnimation->second;
    _data = &data;
    _skin = &foundSkin->second;
    _restingSprites.clear();
    for (const SkeletonData::Slot& slot : data.slots)
        _restingSprites.push_back(SpriteIn(*_skin, slot.attachment));
    // A blend in progress is dropped, since its starting pose belongs to the old bones.
    _blendLeft = 0;
    _blendFrom.resize(data.bones.size());
    _pose.resize(data.bones.size());
    _places.resize(data.bones.size());
}

void Skeleton::SetAnimation(std::string_view name, bool loop) {
    if (!_data || !_data->animations.contains(name))
        throw std::invalid_argument(fmt::format("The skeleton has no animation {}", name));
    // Must run before the animation and time change. It includes a blend that is still under way,
    // so quick changes do not make the figure jump.
    SamplePose();
    _blendFrom = _pose;
    _blendLeft = BlendSeconds;
    _animation = &_data->animations.find(name)->second;
    _loop = loop;
    _time = 0;
}

std::string_view Skeleton::AnimationName() const {
    return _animation ? std::string_view(_animation->name) : std::string_view();
}

void Skeleton::Advance(float seconds) {
    if (!_animation)
        return;
    _time = TimeWithin(_animation->duration, _loop, _time + seconds * timeScale);
    // The blend follows timeScale too, so a frozen figure also stops blending.
    _blendLeft = std::max(_blendLeft - seconds * timeScale, 0.f);
}

void Skeleton::Draw(const Painter& painter) const {
    if (!_data)
        return;
    PlaceBones();
    // Slots are drawn in the data's order, later ones over earlier ones.
    for (std::size_t slot = 0; slot < _data->slots.size(); ++slot)
        if (const Sprite sprite = SpriteOf(slot))
            painter.Within(_places[_data->slots[slot].bone]).DrawSprite(sprite);
}

Affine Skeleton::BonePlace(std::string_view name) const {
    // Without data there are no places, so the loop is skipped and the call throws before touching
    // the null data.
    for (std::size_t bone = 0; bone < _places.size(); ++bone) {
        if (_data->bones[bone].name == name) {
            PlaceBones();
            return _places[bone];
        }
    }
    throw std::invalid_argument(fmt::format("The skeleton has no bone {}", name));
}

void Skeleton::SamplePose() const {
    // Starts from the rest pose each time, because tracks are relative to it: a rest rotation of
    // 30 and a track value of 15 give 45. Scales multiply instead.
    std::ranges::transform(_data->bones, _pose.begin(), &SkeletonData::Bone::rest);
    if (!_animation)
        return;
    for (const SkeletonData::BoneTrack& track : _animation->bones) {
        Pose& pose = _pose[track.bone];
        if (!track.move.empty())
            pose.position += Sample(track.move, _time);
        if (!track.rotate.empty())
            pose.rotation += Sample(track.rotate, _time);
        if (!track.scale.empty())
            pose.scale *= Sample(track.scale, _time);
    }
    // Right after a change the old pose has full weight; with 0.03 seconds left, the new one has
    // 0.75.
    if (_blendLeft > 0)
        for (std::size_t bone = 0; bone < _pose.size(); ++bone)
            _pose[bone] = Blend(_blendFrom[bone], _pose[bone], 1 - _blendLeft / BlendSeconds);
}

void Skeleton::PlaceBones() const {
    SamplePose();
    for (std::size_t bone = 0; bone < _pose.size(); ++bone) {
        const Affine local = Affine::From(_pose[bone].position, _pose[bone].rotation, _pose[bone].scale);
        const int parent = _data->bones[bone].parent;
        // The parent's place must already be worked out, so bones must be listed after their
        // parents. ReadBone ensures this.
        _places[bone] = parent < 0 ? local : _places[static_cast<std::size_t>(parent)] * local;
    }
}

Sprite Skeleton::SpriteOf(std::size_t slot) const {
    if (_animation) {
        for (const SkeletonData::SlotTrack& track : _animation->slots) {
            if (track.slot != slot || track.attachments.empty())
                continue;
            // The search begins at the second key, so there is always a key before the result. The
            // first key therefore also holds before its own time, and a key takes effect exactly
            // at its time.
            const auto next = std::ranges::find_if(track.attachments.begin() + 1, track.attachments.end(),
                                                   [this](const auto& key) { return key.first > _time; });
            return SpriteIn(*_skin, (next - 1)->second);
        }
    }
    return _restingSprites[slot];
}

void SkeletonRenderer::Draw(const Painter& world) const {
    skeleton.Draw(InArtPixels(world));
}

void SkeletonRenderer::LateUpdate() {
    skeleton.Advance(Time::Delta());
}

void SkeletonGraphic::Draw(const Painter& painter, const Rect& /*rect*/) const {
    skeleton.Draw(painter.Tinted(color));
}

void SkeletonGraphic::LateUpdate() {
    skeleton.Advance(Time::Delta());
}

} // namespace engine
