#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include <sndfile.h>

namespace engine::detail {

/// A sound file that is open for decoding.
class SoundFile {
public:
    /// Throws if it cannot be read.
    explicit SoundFile(const std::filesystem::path& path);

    int Channels() const { return _info.channels; }
    int Rate() const { return _info.samplerate; }
    std::size_t SampleCount() const { return static_cast<std::size_t>(_info.frames * _info.channels); }
    double Seconds() const { return static_cast<double>(_info.frames) / _info.samplerate; }

    /// Decodes into `samples`, and returns the part that was filled: all of it, until the file ends.
    std::span<const std::int16_t> Read(std::span<std::int16_t> samples, bool loop);

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file;
};

} // namespace engine::detail
