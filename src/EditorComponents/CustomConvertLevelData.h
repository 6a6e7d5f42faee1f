#pragma once

#include "Game/Prelude.h"
#include "engine/scene/Component.h"

#include <filesystem>

namespace Game {

/// Marks the object under which a level is being made.
class LevelItemsSpawner final : public Component {};

/// Writes the items under an object as a level file.
class CustomConvertLevelData {
public:
    explicit CustomConvertLevelData(std::filesystem::path sourcePath = "Assets/Design/LevelDatas")
        : _resourcePath(std::move(sourcePath)) {}

    /// The folder that is written to.
    const std::filesystem::path& ResourcePath() const { return _resourcePath; }

    /// Replaces any file of that name. Throws if it cannot be written, or if a child on the items' layer
    /// is no item.
    void SaveData(const std::string& name, const GameObject& root) const;

private:
    std::filesystem::path _resourcePath;
};

} // namespace Game
