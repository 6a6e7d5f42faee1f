#pragma once

#include "engine/render/BakedFormat.h"

namespace tools {

/// What an SVG file of the art says about its sprites; docs/assets.md has the rules.
struct Sheet {
    /// `name` is the file's "<atlas>/<name>". Throws if the file breaks a rule.
    static Sheet Parse(std::string_view svg, const std::string& name);

    /// In texels.
    engine::baked::Size size;
    /// Their boxes are on the sheet.
    std::vector<engine::baked::Sprite> sprites;
};

} // namespace tools
