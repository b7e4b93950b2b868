#include "desktop/sound/AlOutput.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {
namespace {

static_assert(sizeof(Frame) == 2 * sizeof(float));

/// OpenAL takes up to 70 ms at once when it fills a card's buffer.
constexpr int CARD_BLOCKS = 10;
constexpr int LOOPBACK_BLOCKS = 2;

/// While it lives, the standard error stream leads nowhere. ALSA, JACK and OpenAL each write there about
/// every device that they try in vain.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~Hush() {
        std::fflush(stderr);
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

struct AlOutput::Handles {
    /// Null when the device is, or has no context of that kind.
    static std::unique_ptr<AlOutput> Open(ALCdevice* device, const ALCint* attributes, int blocks);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    std::vector<ALuint> buffers;
    std::vector<ALuint> idleBuffers;
};

std::unique_ptr<AlOutput> AlOutput::Handles::Open(ALCdevice* device, const ALCint* attributes, int blocks) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    auto handles = std::make_unique<Handles>(device, context);
    alcSetThreadContext(context);
    alGenSources(1, &handles->source);
    alSourcei(handles->source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    handles->buffers.resize(blocks);
    alGenBuffers(blocks, handles->buffers.data());
    handles->idleBuffers = handles->buffers;
    return std::make_unique<AlOutput>(std::move(handles));
}

std::unique_ptr<AlOutput> AlOutput::OpenSoundCard() {
    const Hush hush;
    const ALCint attributes[] = {ALC_FREQUENCY, MIX_RATE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Handles::Open(alcOpenDevice(nullptr), attributes, CARD_BLOCKS);
}

std::unique_ptr<AlOutput> AlOutput::OpenLoopback() {
    const Hush hush;
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, MIX_RATE,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,  // It would hide a mix that is too loud.
        0};
    // clang-format on
    auto output = Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, LOOPBACK_BLOCKS);
    if (!output) throw std::runtime_error("OpenAL has no loopback device");
    return output;
}

AlOutput::AlOutput(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

AlOutput::~AlOutput() {
    alcSetThreadContext(handles->context);
    alDeleteSources(1, &handles->source);
    alDeleteBuffers(static_cast<ALsizei>(handles->buffers.size()), handles->buffers.data());
    alcSetThreadContext(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

void AlOutput::Feed(Mixer& mixer) {
    alcSetThreadContext(handles->context);
    const ALuint source = handles->source;
    // Asked first: a source that runs dry after this is started by the next feed, with no block played twice.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &handles->idleBuffers.emplace_back());

    for (const ALuint buffer : handles->idleBuffers) {
        std::array<Frame, BLOCK_FRAMES> block;
        mixer.Render(block);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, block.data(), sizeof block, MIX_RATE);
        alSourceQueueBuffers(source, 1, &buffer);
    }
    handles->idleBuffers.clear();
    if (state != AL_PLAYING) alSourcePlay(source);
}

bool AlOutput::IsConnected() const {
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(handles->device, ALC_CONNECTED, 1, &isConnected);
    return isConnected;
}

void AlOutput::Render(std::span<Frame> frames) {
    alcRenderSamplesSOFT(handles->device, frames.data(), static_cast<ALCsizei>(frames.size()));
}

}  // namespace desktop
