#pragma once

#include "Game/Configs/Enums.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <vector>

namespace Game {

/// The template of each kind of item.
struct ItemPrefabsData {
    struct Data {
        ItemTag itemTag{};
        Prefab prefab;
    };

    std::vector<Data> data;

    /// The first with that tag; null if there is none.
    const Prefab* Find(ItemTag tag) const {
        const auto found = std::ranges::find(data, tag, &Data::itemTag);
        return found == data.end() ? nullptr : &found->prefab;
    }
};

} // namespace Game
