#pragma once

#include "Game/Configs/Enums.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace Game {

class ITag {
public:
    virtual ~ITag() = default;

    virtual ItemTag GetItemTag() const = 0;
};

/// One item of a level file. Places are measured from the miner.
struct ItemData final : ITag {
    std::string itemTag;
    Vec2 position{};
    /// Mice only, as is the speed.
    std::optional<Vec2> endPoint;
    float speed = 0;

    ItemTag GetItemTag() const override;
};

/// One level file.
struct ItemDataLevel {
    /// Both are many times what fits on a screen. A chain of barrels recurses once for each.
    static constexpr std::size_t MaxItems = 500;
    static constexpr float MaxDistance = 100;

    /// Throws for a text that cannot be played: it is no level file, holds nothing to hook, exceeds the
    /// limits above, or has an item without a place or a mouse without an end.
    static ItemDataLevel Parse(std::string_view json);

    std::string ToJson() const;

    std::string name;
    /// In the order in which they are spawned.
    std::vector<ItemData> items;
};

namespace ItemHelper {

std::string ItemTagToString(ItemTag tag);
/// The value -1 if no tag has exactly this name.
ItemTag StringToItemTag(std::string_view key);
/// The object that a collider stands for.
GameObject& GetItemBody(const Collider& collider);

bool IsHookable(ItemTag tag);
bool IsGoodItem(ItemTag tag);
bool IsMouse(ItemTag tag);

} // namespace ItemHelper

} // namespace Game
