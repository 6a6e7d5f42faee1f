/*
 * Reads skeletons from JSON and keeps each under its path, so that later loads share it. Read
 * merges a file with those it extends, then takes bones, slots, skins and animations in that
 * order, because slots refer to bones, and animations to both, by index. Along the way it flips
 * vertical positions and rotations to suit the engine's upward y axis and anticlockwise angles.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// A std::map does not move its entries when others are added, so the pointers that a Skeleton
// holds stay valid.
struct Library {
    std::map<std::string, SkeletonData, std::less<>> byPath;
};

/// The file, merged over the one that it extends.
json ReadWithBase(const std::filesystem::path& path, int depth = 0) {
    const auto text = Resources::Text(path.string());
    // The depth limit ends a circle of files that extend one another: a file may have eight bases
    // above it, and a ninth throws.
    if (!text || depth > 8)
        throw std::runtime_error("Missing skeleton: " + path.string());
    json own = json::parse(*text);
    if (!own.contains("extends"))
        return own;
    // The base's path is relative to the folder of the file that names it.
    json merged = ReadWithBase(path.parent_path() / own["extends"].get<std::string>(), depth + 1);
    for (auto& [key, value] : own.items()) {
        // Objects are merged by key, anything else is replaced whole. Skins alone merge deeply, so
        // a file can change one attachment and keep the rest of that skin, whereas an animation of
        // the same name replaces the base's entirely.
        if (value.is_object() && merged.contains(key))
            merged[key].update(value, key == "skins");
        else
            merged[key] = std::move(value);
    }
    return merged;
}

const json& Member(const json& object, const char* key) {
    // Static because it is returned by reference; callers can loop over a missing member as an
    // empty one.
    static const json none = json::object();
    return object.contains(key) ? object[key] : none;
}

std::size_t IndexOf(const auto& list, const std::string& name) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name; });
    if (found == list.end())
        throw std::runtime_error("The skeleton has no " + name);
    return static_cast<std::size_t>(found - list.begin());
}

template <class ReadValue>
auto ReadCurve(const json& keys, ReadValue readValue) {
    Curve<decltype(readValue(keys))> curve;
    for (const json& key : keys) {
        // The ease is an optional last element. In [0.5, 10] the last element is a number, which
        // equals neither word, so the key is Smooth.
        const Ease ease = key.back() == "linear" ? Ease::Linear
                          : key.back() == "step" ? Ease::Step
                                                 : Ease::Smooth;
        curve.push_back({key.at(0).get<float>(), readValue(key), ease});
    }
    return curve;
}

SkeletonData::BoneTrack ReadBoneTrack(std::size_t bone, const json& track) {
    const auto pair = [](const json& key) { return Vec2(key.at(1).get<float>(), key.at(2).get<float>()); };
    // A move key [0.5, 10, 4] becomes (10, -4) at 0.5 seconds, and a rotation of 30 becomes -30.
    // Scales have no direction to flip.
    return {bone, ReadCurve(Member(track, "move"), [&](const json& key) { return pair(key) * Vec2(1, -1); }),
            ReadCurve(Member(track, "rotate"), [](const json& key) { return -key.at(1).get<float>(); }),
            ReadCurve(Member(track, "scale"), pair)};
}

SkeletonData::SlotTrack ReadSlotTrack(std::size_t slot, const json& keys) {
    SkeletonData::SlotTrack track{slot, {}};
    // A null attachment is accepted; reading it directly as a string would throw.
    for (const json& key : keys)
        track.attachments.emplace_back(key.at(0).get<float>(),
                                       key.at(1).is_null() ? "" : key[1].get<std::string>());
    return track;
}

SkeletonData::Animation ReadAnimation(const SkeletonData& data, const std::string& name, const json& source) {
    SkeletonData::Animation animation{.name = name, .duration = source.at("duration").get<float>()};
    for (const auto& [bone, track] : Member(source, "bones").items())
        animation.bones.push_back(ReadBoneTrack(IndexOf(data.bones, bone), track));
    for (const auto& [slot, keys] : Member(source, "slots").items())
        animation.slots.push_back(ReadSlotTrack(IndexOf(data.slots, slot), keys));
    return animation;
}

// The parent is sought only among the bones already read, so one listed after its child throws. A
// root bone gets -1.
SkeletonData::Bone ReadBone(const SkeletonData& data, const json& bone) {
    return {bone.at("name"),
            bone.contains("parent") ? static_cast<int>(IndexOf(data.bones, bone["parent"])) : -1,
            {{bone.value("x", 0.f), -bone.value("y", 0.f)},
             -bone.value("rotation", 0.f),
             {bone.value("scaleX", 1.f), bone.value("scaleY", 1.f)}}};
}

SkeletonData::Skin ReadSkin(const json& own, const json& fallback) {
    SkeletonData::Skin skin;
    // try_emplace keeps what is already there, so the skin's own sprites win and the default skin
    // fills the gaps.
    for (const json* source : {&own, &fallback})
        for (const auto& [attachment, sprite] : source->items())
            skin.try_emplace(attachment, sprite.get<std::string>());
    return skin;
}

SkeletonData Read(std::string_view path) {
    const json source = ReadWithBase(path);
    SkeletonData data;
    for (const json& bone : source.at("bones"))
        data.bones.push_back(ReadBone(data, bone));
    for (const json& slot : source.at("slots"))
        data.slots.push_back(
            {slot.at("name"), IndexOf(data.bones, slot.at("bone")), slot.value("attachment", "")});
    for (const auto& [name, skin] : source.at("skins").items())
        data.skins.emplace(name, ReadSkin(skin, Member(source["skins"], "default")));
    for (const auto& [name, animation] : Member(source, "animations").items())
        data.animations.emplace(name, ReadAnimation(data, name, animation));
    return data;
}

} // namespace

const SkeletonData& SkeletonData::Load(std::string_view path) {
    auto& byPath = Singleton<Library>().byPath;
    const auto found = byPath.find(path);
    // Read runs before anything is stored, so a file that fails to load leaves no entry and is
    // tried again next time.
    return found != byPath.end() ? found->second : byPath.emplace(path, Read(path)).first->second;
}

} // namespace engine
