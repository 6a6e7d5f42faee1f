/*
 * Collects the items among an object's direct children into one level and writes it as JSON. Each
 * item is given the position of the object named "Character" as its origin.
 */
#include "EditorComponents/CustomConvertLevelData.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/Items/IItem.h"
#include "engine/Scene.h"
#include "engine/storage/Files.h"

namespace Game {

void CustomConvertLevelData::SaveData(const std::string& name, const GameObject& root) const {
    const Vec2 origin = Ref(Scenes::Find("Character"))->Position();
    ItemDataLevel level{.name = name};
    for (const GameObject& child : root.Children()) {
        if (child.Layer() != GamePhysics::ItemLayer())
            continue;
        // The file is written only after the loop, so a throw here leaves an earlier one
        // untouched.
        const Ref<IItemData> item = child.Get<IItemData>();
        if (!item)
            throw std::runtime_error(child.Name() + " is on the items' layer, but is no item");
        level.items.push_back(item->GetItemData(origin));
    }
    ReplaceFile(_resourcePath / (name + ".json"), level.ToJson());
}

} // namespace Game
