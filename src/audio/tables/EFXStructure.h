#pragma once

#include <optional>
#include <string>

namespace audio {

struct CSVBlock;

/// A block of the effect table: how a sound is played. Times are in seconds; a setting that is off is empty.
class EFXStructure {
public:
    struct FadeIn {
        float duration = 0;
        /// How long the sound plays in silence first.
        float startFrom = 0;
    };

    struct FadeOut {
        float startFromBack = 0;
        /// 0 for all of `startFromBack`.
        float lastsFor = 0;
    };

    struct Burst {
        int count = 0;
        float interval = 0;
    };

    /// Throws `formats::FormatError` for a malformed block.
    explicit EFXStructure(const CSVBlock& effects);

    const std::string& getEFXName() const { return efxName; }
    std::optional<FadeIn> getFadeIn() const { return fadeIn; }
    std::optional<FadeOut> getFadeOut() const { return fadeOut; }
    /// The number of extra plays.
    std::optional<int> getLoop() const { return loop; }
    /// No player uses it.
    std::optional<Burst> getBurst() const { return burst; }
    std::optional<float> getDelay() const { return delay; }
    /// The play waits so long that it ends this long after the delay.
    std::optional<float> getCompleteWithin() const { return completeWithin; }
    /// Exactly 1 reports the play as finished when it starts.
    std::optional<int> getCompleteOnStart() const { return completeOnStart; }
    std::optional<float> getPlayPart() const { return playPart; }
    std::optional<float> getMaxVolume() const { return maxVolume; }

private:
    /// The rows of a block, in order.
    enum Row {
        EFFECT_NAME,
        FADE_IN,
        FADE_OUT,
        LOOP,
        BURST,
        DELAY,
        COMPLETE_WITHIN,
        COMPLETE_ON_START,
        PLAY_PART,
        MAX_VOLUME
    };

    std::string efxName;
    std::optional<FadeIn> fadeIn;
    std::optional<FadeOut> fadeOut;
    std::optional<int> loop;
    std::optional<Burst> burst;
    std::optional<float> delay;
    std::optional<float> completeWithin;
    std::optional<int> completeOnStart;
    std::optional<float> playPart;
    std::optional<float> maxVolume;
};

}  // namespace audio
