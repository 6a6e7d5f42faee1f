/*
 * Looks sprites up by name in the current atlases and keeps a pointer to the entry found.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlases.h"

namespace engine {

Sprite::Sprite(std::string_view name) : _info(Atlases::Current().Find(name)) {
    if (!_info)
        throw std::runtime_error("Missing sprite: " + std::string(name));
}

bool Sprite::Exists(std::string_view name) {
    return Atlases::Current().Find(name) != nullptr;
}

std::string_view Sprite::ShortName() const {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is
    // returned.
    return std::string_view(_info->name).substr(_info->name.rfind('/') + 1);
}

} // namespace engine
