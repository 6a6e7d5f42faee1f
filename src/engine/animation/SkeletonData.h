#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A cut-out figure as docs/assets.md describes it, turned to y up and degrees anticlockwise.
struct SkeletonData {
    /// By resource path, such as "skeletons/classic". It is read once, and lives as long as the engine.
    /// Throws if it is missing or names a bone, slot or sprite that does not exist.
    static const SkeletonData& Load(std::string_view path);

    struct Pose {
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Bone {
        std::string name;
        /// -1 for a root.
        int parent = -1;
        Pose rest;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string attachment;
    };

    struct BoneTrack {
        std::size_t bone = 0;
        Curve<Vec2> move;
        Curve<float> rotate;
        Curve<Vec2> scale;
    };

    struct SlotTrack {
        std::size_t slot = 0;
        std::vector<std::pair<float, std::string>> attachments;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
    };

    /// Sprites by attachment, those of the skin "default" included.
    using Skin = std::map<std::string, Sprite, std::less<>>;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

} // namespace engine
