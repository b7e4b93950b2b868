/*
 * Adds a room's echoes to a looping mix. Each input frame is smeared by a chain of diffusers and
 * fed into eight delay lines, whose outputs are heard and also mixed back into all of them.
 * Reverberate first plays the end of the loop into the network, so that its echoes are already
 * sounding at the start.
 */
#include "content/synth/dsp/Reverb.h"

namespace content::synth {
namespace {

using Frame = std::array<double, CHANNELS>;

// A ring in which `at` marks the oldest sample, the one that Push overwrites next. Oldest must
// therefore be read before Push.
class Delay {
public:
    explicit Delay(std::size_t samples) : line(samples) {}

    double Seconds() const { return TimeOf(line.size()); }
    double Oldest() const { return line[at]; }

    void Push(double sample) {
        line[at] = sample;
        if (++at == line.size()) at = 0;
    }

    /// Uses the line as an all-pass filter, which smears a sound without colouring it.
    double Diffuse(double sample) {
        constexpr double FEEDBACK = 0.62;
        const double delayed = Oldest();
        const double fed = sample + FEEDBACK * delayed;
        Push(fed);
        return delayed - FEEDBACK * fed;
    }

private:
    std::vector<double> line;
    std::size_t at = 0;
};

/// A feedback delay network: lines of prime lengths, each of which feeds all. Even lines are the left ear's.
class EchoNetwork {
public:
    explicit EchoNetwork(double seconds) {
        for (std::size_t i = 0; i < LINES; ++i) {
            // Longer lines lose more on each pass, so all fade at the same rate. For 2 seconds,
            // the 1777-sample line loses about 1.2 dB a pass. The square root undoes the growth
            // that Scatter brings.
            feedback[i] = Gain(-60 * lines[i].Seconds() / seconds) / std::sqrt(LINES);
        }
    }

    Frame Echoes(Frame input) {
        for (std::size_t side = 0; side < CHANNELS; ++side) {
            // A tiny offset keeps fading values out of the denormal range, where arithmetic can be
            // very slow.
            input[side] += DENORMAL_GUARD;
            for (Delay& diffuser : diffusers[side]) input[side] = diffuser.Diffuse(input[side]);
        }
        Frame output{};
        std::array<double, LINES> returns{};
        for (std::size_t i = 0; i < LINES; ++i) {
            // A low-pass inside the loop, so high tones die away sooner than low ones.
            dulled[i] += BRIGHTNESS * (lines[i].Oldest() - dulled[i]);
            output[i % CHANNELS] += dulled[i];
            returns[i] = feedback[i] * dulled[i];
        }
        Scatter(returns);
        // Runs after every line has been read, because Scatter needs all eight returns of the same
        // moment.
        for (std::size_t i = 0; i < LINES; ++i) lines[i].Push(returns[i] + input[i % CHANNELS]);
        return output;
    }

private:
    static constexpr std::size_t LINES = 8;
    static constexpr double BRIGHTNESS = 0.65;
    static constexpr double DENORMAL_GUARD = 1e-20;

    /// The Hadamard transform.
    static void Scatter(std::array<double, LINES>& values) {
        // Works in pairs, so LINES must be a power of two. A single 1 among zeros becomes eight
        // ones of either sign, which is eight times the energy.
        for (std::size_t span = 1; span < LINES; span *= 2) {
            for (std::size_t i = 0; i < LINES; ++i) {
                if (i & span) continue;
                const double a = values[i], b = values[i + span];
                values[i] = a + b;
                values[i + span] = a - b;
            }
        }
    }

    std::array<std::vector<Delay>, CHANNELS> diffusers{
        {{Delay(149), Delay(373), Delay(613), Delay(971)}, {Delay(179), Delay(337), Delay(659), Delay(907)}}};
    std::array<Delay, LINES> lines{Delay(1777), Delay(2053), Delay(2903), Delay(2459),
                                   Delay(3389), Delay(3907), Delay(5147), Delay(4481)};
    std::array<double, LINES> feedback{}, dulled{};
};

}  // namespace

void Reverberate(Mix& mix, Room room) {
    auto& [left, right] = mix.channels;
    EchoNetwork network(room.seconds);
    const std::size_t size = left.size();
    // Twice the decay time lets older echoes fall by 120 dB, so nothing earlier needs to be
    // played.
    const std::size_t memory = std::min(size, Samples(2 * room.seconds));
    for (std::size_t i = size - memory; i < size; ++i) network.Echoes({left[i], right[i]});

    // The energy that the network holds grows in proportion to its decay time.
    const double wet = room.wet / std::sqrt(4 * (1 + room.seconds));
    for (std::size_t i = 0; i < size; ++i) {
        // The network hears each sample before its echo is added, so the echoes are not fed in a
        // second time.
        const Frame echoes = network.Echoes({left[i], right[i]});
        left[i] += static_cast<float>(wet * echoes[0]);
        right[i] += static_cast<float>(wet * echoes[1]);
    }
}

}  // namespace content::synth
