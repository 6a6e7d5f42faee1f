/*
 * Decodes a sound file into 16-bit samples through libsndfile, one caller-supplied buffer at a
 * time.
 */
#include "engine/audio/detail/SoundFile.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine::detail {

SoundFile::SoundFile(const std::filesystem::path& path)
    : _file(sf_open(path.c_str(), SFM_READ, &_info), sf_close) {
    if (!_file)
        throw std::runtime_error(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
    if (_info.channels > 2 || _info.frames <= 0)
        throw std::runtime_error(path.string() + ": not a mono or stereo sound");
}

// A stereo buffer needs an even size, as libsndfile reads whole frames. Looping with 100 samples
// left and room for 256 takes 100, rewinds, then takes 156 from the start.
std::span<const std::int16_t> SoundFile::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = 0;
    for (bool justRewound = false; filled < samples.size();) {
        const auto count =
            sf_read_short(_file.get(), &samples[filled], static_cast<sf_count_t>(samples.size() - filled));
        // An empty read straight after a rewind ends the loop, which would otherwise spin forever.
        if (count <= 0 && (!loop || justRewound))
            break;
        justRewound = count <= 0;
        if (justRewound)
            sf_seek(_file.get(), 0, SEEK_SET);
        else
            filled += static_cast<std::size_t>(count);
    }
    return samples.first(filled);
}

} // namespace engine::detail
