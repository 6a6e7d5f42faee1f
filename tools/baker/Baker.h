#pragma once

#include <filesystem>
#include <vector>

/// Each writes files named `stem` + an ending, as engine/render/BakedFormat.h describes them, or throws.
namespace tools {

void BakeSprites(const std::filesystem::path& stem, const std::vector<std::filesystem::path>& svgFiles);
void BakeFont(const std::filesystem::path& stem, const std::filesystem::path& fontFile);

} // namespace tools
