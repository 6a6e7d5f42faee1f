#pragma once

#include "levelmaker/Play.h"

namespace levelmaker {

/// Opens each layout as `options.level` in a window of `size` ("WxH"), and writes the picture of its first
/// second into `folder`, named after the file.
void Shoot(const std::vector<std::filesystem::path>& layouts, const std::filesystem::path& folder,
           const std::string& size, PlayOptions options);

} // namespace levelmaker
