/*
 * Turns level files into lists of items and back, and answers questions about item tags. `Parse`
 * reads the JSON, `ParseItem` builds each entry through `ValueOf` and `PointOf`, and an unplayable
 * level leaves as an exception, so a caller gets a whole level or none. An item keeps its tag as
 * text, and `GetItemTag` converts it at each call, so an unknown name survives reading and
 * writing.
 */
#include "Game/Manager/LevelFile.h"

#include "Game/Configs/GameConfigs.h"
#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

/// Keeps the order of keys, and writes 0.1f as 0.1.
using LevelJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

// A missing or null key gives `T()`, such as 0 for a number, while a value that cannot be
// converted to `T` throws from `get`.
template <class T>
T ValueOf(const LevelJson& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? T() : found->get<T>();
}

// Anything but an array of at least two entries is no point; entries past the second are ignored.
std::optional<Vec2> PointOf(const LevelJson& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array() || found->size() < 2)
        return std::nullopt;
    const Vec2 point((*found)[0].get<float>(), (*found)[1].get<float>());
    // The limit itself passes: (60, 80) has length 100, while (61, 80) throws.
    if (glm::length(point) > ItemDataLevel::MaxDistance)
        throw std::invalid_argument("An item lies far off the map");
    return point;
}

ItemData ParseItem(const LevelJson& entry) {
    ItemData item;
    item.itemTag = ValueOf<std::string>(entry, "itemTag");
    // An entry that cannot be hooked keeps just its tag, so its place may be missing or malformed
    // without spoiling the level. It still counts towards `MaxItems`.
    if (!ItemHelper::IsHookable(item.GetItemTag()))
        return item;
    const std::optional<Vec2> position = PointOf(entry, "position");
    if (!position)
        throw std::invalid_argument("A " + item.itemTag + " has no position");
    item.position = *position;
    item.endPoint = PointOf(entry, "endPoint");
    item.speed = ValueOf<float>(entry, "speed");
    if (ItemHelper::IsMouse(item.GetItemTag()) && !item.endPoint)
        throw std::invalid_argument("A " + item.itemTag + " has no end point");
    return item;
}

// No point becomes null, which `PointOf` reads back as no point.
LevelJson JsonOf(std::optional<Vec2> point) {
    return point ? LevelJson::array({point->x, point->y}) : LevelJson();
}

} // namespace

ItemTag ItemData::GetItemTag() const {
    return ItemHelper::StringToItemTag(itemTag);
}

ItemDataLevel ItemDataLevel::Parse(std::string_view json) {
    // Copying or growing a deeply nested value recurses, and a level file is only four deep.
    constexpr int maxDepth = 16;
    const LevelJson root = LevelJson::parse(json, [](int depth, auto, auto&) {
        return depth <= maxDepth ? true : throw std::invalid_argument("The level is nested too deeply");
    });
    ItemDataLevel level{.name = ValueOf<std::string>(root, "name")};
    for (const LevelJson& entry : ValueOf<LevelJson::array_t>(root, "items"))
        level.items.push_back(ParseItem(entry));
    if (level.items.size() > MaxItems)
        throw std::invalid_argument("The level has too many items");
    if (std::ranges::none_of(level.items, ItemHelper::IsHookable, &ItemData::GetItemTag))
        throw std::invalid_argument("The level has no usable item");
    return level;
}

std::string ItemDataLevel::ToJson() const {
    LevelJson entries = LevelJson::array();
    for (const ItemData& item : items)
        entries.push_back({{"itemTag", item.itemTag},
                           {"position", JsonOf(item.position)},
                           {"endPoint", JsonOf(item.endPoint)},
                           {"speed", item.speed}});
    return LevelJson{{"name", name}, {"items", entries}}.dump(2);
}

std::string ItemHelper::ItemTagToString(ItemTag tag) {
    return std::string(NameOf(tag));
}

ItemTag ItemHelper::StringToItemTag(std::string_view key) {
    return ParseEnum<ItemTag>(key).value_or(static_cast<ItemTag>(-1));
}

// Colliders attached to one body all lead to that body's object; a collider without a body stands
// for its own.
GameObject& ItemHelper::GetItemBody(const Collider& collider) {
    const Ref<Body> body = collider.AttachedBody();
    return body ? body->Object() : collider.Object();
}

// Relies on the order of the enumeration: a tag inserted between `Gold50` and `Tnt` becomes
// hookable, and one moved out of that range is skipped by `ParseItem`.
bool ItemHelper::IsHookable(ItemTag tag) {
    return tag >= ItemTag::Gold50 && tag <= ItemTag::Tnt;
}

bool ItemHelper::IsGoodItem(ItemTag tag) {
    return std::ranges::count(GameConfigs::listGoodItem, tag) > 0;
}

bool ItemHelper::IsMouse(ItemTag tag) {
    return tag == ItemTag::Mouse || tag == ItemTag::MouseDiamond || tag == ItemTag::MouseTnt;
}

} // namespace Game
