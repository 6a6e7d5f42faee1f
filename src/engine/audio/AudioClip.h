#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AudioClipInfo {
    std::filesystem::path file;
    double seconds = 0;
};

/// A sound file, or none. A cheap value that is good for the life of the engine.
class AudioClip {
public:
    AudioClip() = default;
    /// By resource path, such as "audio/dig". The file is not opened until it is needed.
    /// Throws if there is no such file.
    explicit AudioClip(std::string_view path);

    explicit operator bool() const { return _info != nullptr; }
    const std::filesystem::path& File() const { return _info->file; }
    double Seconds() const;

    bool operator==(const AudioClip&) const = default;

private:
    AudioClipInfo* _info = nullptr;
};

} // namespace engine
