#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine::detail {

/// A clip that is sounding on the output. Destroying it silences it.
class Channel {
public:
    /// Null while no output is open. It is silent until its first update.
    static std::unique_ptr<Channel> Open(AudioClip clip);

    virtual ~Channel() = default;

    /// Once a frame. False when all of it has been heard.
    virtual bool Update(float gain, float pitch, bool loop) = 0;
};

} // namespace engine::detail
