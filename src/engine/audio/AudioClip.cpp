/*
 * Looks sounds up by resource path and keeps one record for each path, to which all its clips
 * point.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/detail/SoundFile.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"

#include <map>

namespace engine {
namespace {

struct Library {
    std::map<std::string, AudioClipInfo, std::less<>> byPath;
};

} // namespace

AudioClip::AudioClip(std::string_view path) {
    auto& byPath = Singleton<Library>().byPath;
    auto found = byPath.find(path);
    if (found == byPath.end()) {
        const auto file = Resources::AssetDir() / (std::string(path) + ".ogg");
        if (!std::filesystem::is_regular_file(file))
            throw std::runtime_error("Missing sound: " + std::string(path));
        found = byPath.emplace(path, AudioClipInfo{file}).first;
    }
    // The address stays good because map entries do not move when others are added. Clips of the
    // same path compare equal through it.
    _info = &found->second;
}

double AudioClip::Seconds() const {
    // Zero means not measured yet; the result is stored for every clip of this path.
    if (_info->seconds == 0)
        _info->seconds = detail::SoundFile(_info->file).Seconds();
    return _info->seconds;
}

} // namespace engine
