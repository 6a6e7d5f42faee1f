#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Every string literal of the sources in a folder of the project, such as "src", as written.
std::vector<std::string> LiteralsOfSources(std::string_view folder);

/// The sprites, clips and figures that ship, and whether a name in the code or a table is one of them.
class AssetNames {
public:
    /// Reads the baked atlases' indexes of the current engine's asset folder.
    AssetNames();

    /// None if the text names no asset. A placeholder such as "walk-{}" stands for any part of a name; a
    /// name that a sprite of the world omits "world/" from counts as one of those.
    std::optional<bool> Ships(std::string_view name) const;

private:
    bool AnySprite(std::string_view pattern) const;
    static bool AnyFile(std::string_view folder, std::string_view pattern, std::string_view ending);

    std::set<std::string, std::less<>> _sprites;
    /// The first part of each sprite's name, and the first two of the world's.
    std::set<std::string, std::less<>> _prefixes;
};

} // namespace support
