/*
 * Plays clips through OpenAL, on the default device or on a loopback that renders on request. The
 * open output holds the device, its context and the buffers of short clips. A channel is one
 * source, which plays either such a shared buffer or a queue of pieces decoded as it goes.
 * Channels share ownership of the device, so it outlives them. The mixer updates a channel once a
 * frame until the answer is false.
 */
#include "engine/audio/detail/Device.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/detail/SoundFile.h"
#include "engine/core/Engine.h"

#include <fcntl.h>
#include <map>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

using detail::SoundFile;

/// Longer clips are decoded while they play.
constexpr double LongestHeldClip = 5;

// OpenAL copies the samples, so the caller may reuse its array at once.
void Fill(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.Rate());
}

/// An open output. Its channels keep it open.
class Device {
public:
    Device(ALCdevice* device, const ALCint* attributes)
        : _device(device), _context(alcCreateContext(device, attributes)) {
        alcMakeContextCurrent(_context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        // The buffers go while the context is still current, and the context before the device: a
        // device that still has either cannot be closed.
        for (const auto& [file, buffer] : _buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    bool Works() const { return _context != nullptr; }
    ALCdevice* Handle() const { return _device; }

    ALuint BufferOf(AudioClip clip) {
        if (const auto found = _buffers.find(clip.File()); found != _buffers.end())
            return found->second;
        // Opened before the map entry is made, so a throw here leaves no entry without a sound.
        SoundFile file(clip.File());
        std::vector<std::int16_t> samples(file.SampleCount());
        ALuint& buffer = _buffers[clip.File()];
        alGenBuffers(1, &buffer);
        Fill(buffer, file, file.Read(samples, false));
        return buffer;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::filesystem::path, ALuint> _buffers;
};

struct Output {
    bool Open(ALCdevice* handle, const ALCint* attributes) {
        // A device whose context could not be made is dropped here, which closes it again.
        if (handle)
            if (auto opened = std::make_shared<Device>(handle, attributes); opened->Works())
                device = std::move(opened);
        return device != nullptr;
    }

    std::shared_ptr<Device> device;
};

class SourceChannel : public detail::Channel {
public:
    SourceChannel(const SourceChannel&) = delete;
    SourceChannel& operator=(const SourceChannel&) = delete;

protected:
    SourceChannel() { alGenSources(1, &_source); }
    ~SourceChannel() override { alDeleteSources(1, &_source); }

    void Set(float gain, float pitch) const {
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);
    }

    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    // Members are released after the destructor's body, so the context still exists when the
    // source is deleted.
    std::shared_ptr<Device> _device = Singleton<Output>().device;
    ALuint _source = 0;
};

class HeldChannel final : public SourceChannel {
public:
    explicit HeldChannel(AudioClip clip) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_device->BufferOf(clip)));
    }

    bool Update(float gain, float pitch, bool loop) override {
        Set(gain, pitch);
        alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Playing starts here and not in the constructor, so that gain, pitch and looping are set
        // before the first sample. A source that has ended is stopped, not initial, so it does not
        // start again.
        if (Get(AL_SOURCE_STATE) == AL_INITIAL)
            alSourcePlay(_source);
        return Get(AL_SOURCE_STATE) == AL_PLAYING;
    }
};

class StreamedChannel final : public SourceChannel {
public:
    explicit StreamedChannel(AudioClip clip) : _file(clip.File()) {
        alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    }

    ~StreamedChannel() override {
        // A buffer still attached to a source cannot be deleted, so the queue is let go first.
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    }

    bool Update(float gain, float pitch, bool loop) override {
        Set(gain, pitch);
        // Played pieces still count as queued, so they are taken off before the counts below.
        for (ALuint played = 0; Get(AL_BUFFERS_PROCESSED) > 0;)
            alSourceUnqueueBuffers(_source, 1, &played);
        // One piece a frame is several times what playing uses up, and keeps every frame short.
        if (static_cast<std::size_t>(Get(AL_BUFFERS_QUEUED)) < _buffers.size())
            QueueNext(loop);
        // An empty queue after the attempt to fill it means that the file has been heard out.
        if (Get(AL_BUFFERS_QUEUED) == 0)
            return false;
        if (Get(AL_SOURCE_STATE) != AL_PLAYING) // at the start, and after a stall has drained the queue
            alSourcePlay(_source);
        return true;
    }

private:
    void QueueNext(bool loop) {
        const auto samples = _file.Read(_samples, loop);
        if (samples.empty())
            return;
        // Pieces play in the order of queueing, so with fewer than 6 queued the next buffer in
        // turn is free: the seventh piece takes buffer 0 again.
        const ALuint buffer = _buffers[_queuedEver++ % _buffers.size()];
        Fill(buffer, _file, samples);
        alSourceQueueBuffers(_source, 1, &buffer);
    }

    SoundFile _file;
    std::array<ALuint, 6> _buffers{};
    // In stereo at 44100 Hz a piece lasts about 0.19 s, and a full queue 1.1 s.
    std::array<std::int16_t, 16384> _samples{};
    std::size_t _queuedEver = 0;
};

/// The sound libraries complain at length on standard error about every device that they do not find.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Standard error is restored from this copy. If it was closed, the copy is -1, and restoring
    // and closing merely fail. The redirection holds for the whole process, so it spans only the
    // opening.
    const int standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (standardError >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return device;
}

} // namespace

std::unique_ptr<detail::Channel> detail::Channel::Open(AudioClip clip) {
    // Channels use the device as they are made, so this test comes first. Null leaves the sound
    // timed but unheard.
    if (!Singleton<Output>().device)
        return nullptr;
    if (clip.Seconds() > LongestHeldClip)
        return std::make_unique<StreamedChannel>(clip);
    return std::make_unique<HeldChannel>(clip);
}

void AudioOutput::OpenDevice() {
    Output& output = Singleton<Output>();
    if (!output.Open(OpenDefaultDeviceQuietly(), nullptr)) {
        Log::Warning("There is no sound device; the game will be silent.");
        return;
    }
    // Pausing the device holds its sources where they are, so they resume from the same point.
    Engine::Current().On(Phase::PauseChanged, [handle = output.device->Handle()] {
        Engine::Current().IsPaused() ? alcDevicePauseSOFT(handle) : alcDeviceResumeSOFT(handle);
    });
}

void AudioOutput::OpenLoopback() {
    // Pairs of key and value, ended by a 0. RenderLoopback relies on mono floats, which make one
    // float a sample.
    constexpr std::array<ALCint, 7> Format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_MONO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           LoopbackRate,
                                           0};
    if (!Singleton<Output>().Open(alcLoopbackOpenDeviceSOFT(nullptr), Format.data()))
        throw std::runtime_error("The loopback sound device cannot be opened");
}

std::vector<float> AudioOutput::RenderLoopback(std::size_t count) {
    const auto& device = Singleton<Output>().device;
    if (!device)
        throw std::logic_error("The loopback sound device is not open");
    std::vector<float> samples(count);
    // This also moves playback on: 4410 samples are 0.1 s.
    alcRenderSamplesSOFT(device->Handle(), samples.data(), static_cast<ALCsizei>(count));
    return samples;
}

} // namespace engine
