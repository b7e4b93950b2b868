/*
 * Plays made-up tones through the stage's sound device and measures what a listener hears. A test
 * starts a source with `Playing`, lets the stage run, and reads pitch, amplitude, silence or the
 * largest step from a `Recording`. Both `Run` and `Hear` carry the source onward, so its place in
 * the clip is the sum of the calls before. The source must stay in a variable for as long as its
 * sound is wanted, since destroying it ends the sound.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "support/Sounds.h"
#include "support/Stage.h"

namespace support {
namespace {

/// Twice what a tone of 440 Hz moves in one sample.
constexpr float CLICK = 0.03f;

double Sine(double hertz, double time) {
    return TONE_AMPLITUDE * std::sin(2 * std::numbers::pi * hertz * time);
}

/// The peak of the softest 5 ms: a gap or a dip shows in it.
float SoftestMoment(const Recording& recording) {
    // A 200 Hz tone takes 5 ms for a cycle, so each window holds a full crest and only a real dip
    // lowers the result. A remainder shorter than a window is left out.
    const std::ptrdiff_t moment = desktop::FramesIn(0.005);
    float softest = 1;
    for (auto at = recording.frames.begin(); recording.frames.end() - at >= moment; at += moment)
        softest = std::min(softest, Recording{{at, at + moment}}.Peak());
    return softest;
}

class Sound : public testing::Test, public Stage {
protected:
    using Stage::Run;

    std::unique_ptr<platform::AudioSource> Playing(std::shared_ptr<const platform::AudioClip> clip) {
        auto source = device.sound.MakeSource();
        source->SetClip(std::move(clip));
        source->Play();
        return source;
    }

    /// 300 Hz for a second, then 600 Hz for another; in mono, and at the rate of speech.
    std::shared_ptr<const platform::AudioClip> TwoNotes() {
        // Both notes make whole cycles in the first second, 300 and 600, so the change falls where
        // either sine passes zero and adds no step of its own.
        return device.sound.OpenClip(
            "notes", OggFile(2, 1, 16000, [](int, double time) { return Sine(time < 1 ? 300 : 600, time); }));
    }
};

TEST_F(Sound, KnowsTheLengthOfAWholeClipAndRefusesAnyOther) {
    const std::string whole = ToneOgg(1.25);
    EXPECT_FLOAT_EQ(device.sound.OpenClip("whole", whole)->Length(), 1.25f);
    EXPECT_FLOAT_EQ(TwoNotes()->Length(), 2);

    const std::string surround = OggFile(0.1, 6, 44100, [](int, double) { return 0; });
    // Apart from empty and foreign bytes, there are files cut early, by one byte, and just before
    // the last Ogg page, which begins with `OggS`.
    for (const std::string& bytes :
         {std::string(), std::string(100, 'x'), whole.substr(0, 58), whole.substr(0, whole.size() - 1),
          whole.substr(0, whole.rfind("OggS")), surround})
        EXPECT_THROW(device.sound.OpenClip("bad", bytes), std::runtime_error) << bytes.size();
}

TEST_F(Sound, AClipThatCannotBeDecodedIsSilentForItsLength) {
    Listener listener(*this);
    const auto source = Playing(device.sound.OpenClip("damaged", ToneOgg(1).replace(100, 500, 500, 'x')));
    EXPECT_TRUE(listener.Hear(0.5s).IsSilent());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Logged("Cannot decode the clip damaged"), 1);
}

TEST_F(Sound, KeepsLeftAndRightApart) {
    Listener listener(*this);
    const auto source = Playing(ToneClip("beat", 3, 200, 206));
    const Recording heard = listener.Hear(2s);
    EXPECT_NEAR(heard.Pitch(Ear::Left), 200, 0.05);
    EXPECT_NEAR(heard.Pitch(Ear::Right), 206, 0.05);
    EXPECT_NEAR(heard.Amplitude(Ear::Left, 200), TONE_AMPLITUDE, 0.01);
    EXPECT_LT(heard.Amplitude(Ear::Left, 206), 0.005);
    EXPECT_LT(heard.Amplitude(Ear::Right, 200), 0.005);
}

TEST_F(Sound, APauseIsSilentAndKeepsThePlaceInBothEars) {
    Listener listener(*this);
    const auto source = Playing(TwoNotes());
    Run(0.4s);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(listener.Hear(3s).Last(2.95).IsSilent());

    source->UnPause();
    EXPECT_NEAR(listener.Hear(0.6s).Amplitude(Ear::Left, 300), TONE_AMPLITUDE, 0.01);
    EXPECT_NEAR(listener.Hear(0.6s).Amplitude(Ear::Right, 600), TONE_AMPLITUDE, 0.01);
    EXPECT_LT(listener.All().LargestStep(), CLICK);
}

TEST_F(Sound, EndsByTheFrameClockHeardOrNot) {
    for (const bool isHeard : {false, true}) {
        std::optional<Listener> listener;
        // Without a listener the end has to come from the frames alone: 0.99 s falls between the
        // 44th and the 45th.
        if (isHeard) listener.emplace(*this);
        const auto source = Playing(ToneClip("tone", 0.99));
        RunFrames(44);
        EXPECT_TRUE(source->IsPlaying());
        RunFrames(1);
        EXPECT_FALSE(source->IsPlaying());
        if (!isHeard) continue;
        EXPECT_TRUE(listener->Hear(1s).Last(0.8).IsSilent());
        EXPECT_LT(listener->All().LargestStep(), CLICK);
    }
}

TEST_F(Sound, AChimeIsNotStruckAgainAtItsEnd) {
    Listener listener(*this);
    const auto chime = [](int, double time) { return Sine(440, time) * std::exp(-4 * time); };
    const auto source = Playing(device.sound.OpenClip("chime", OggFile(1, 1, 44100, chime)));
    // Covers 0.9 to 1.4 s. At the end of the clip the chime has decayed to e^-4, about 2% of its
    // strike, so a repeated start would stand out.
    EXPECT_LT(listener.Hear(1.4s).Last(0.5).Peak(), 0.01);
}

TEST_F(Sound, AListenerWhoComesLateHearsTheRightPlace) {
    const auto source = Playing(TwoNotes());
    source->SetLoop(true);
    Run(5.1s);
    // 5.1 s into a loop of 2 s is 1.1 s into the clip, so the 0.8 s heard lie wholly within the
    // 600 Hz note.
    EXPECT_NEAR(Listener(*this).Hear(0.8s).Pitch(Ear::Left), 600, 1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sound, NoChangeClicks) {
    Listener listener(*this);
    auto source = Playing(ToneClip("tone", 3));
    for (const float volume : {0.f, 1.f, 0.5f}) {
        source->SetVolume(volume);
        EXPECT_NEAR(listener.Hear(0.2s).Last(0.1).Peak(), volume * TONE_AMPLITUDE, 0.015);
    }
    source->Play();
    Run(0.2s);
    source.reset();
    EXPECT_TRUE(listener.Hear(0.2s).Last(0.1).IsSilent());
    EXPECT_LT(listener.All().LargestStep(), CLICK);
}

TEST_F(Sound, ARestartNearTheEndLeavesNoSeam) {
    // The last is a long frame across the end.
    for (const float lateness : {-0.04f, 0.f, 0.013f, 0.05f, 0.5f}) {
        SCOPED_TRACE(lateness);
        Run(0.2s);
        Listener listener(*this);
        const auto source = Playing(ToneClip("loop", 1, 200, 206));
        for (int lap = 0; lap < 3; ++lap) {
            RunFrames(42);
            // Together with the 42 frames this restarts the 1 s clip `lateness` seconds off its
            // end. Both tones make whole cycles in 1 s, 200 and 206, so the start can follow the
            // end without a jump.
            Step(3 * FRAME + lateness);
            source->Stop();
            source->Play();
        }
        const Recording heard = listener.All().Last(2.5);
        EXPECT_GT(SoftestMoment(heard), 0.9 * TONE_AMPLITUDE);
        EXPECT_LT(heard.LargestStep(), CLICK);
        EXPECT_NEAR(heard.Amplitude(Ear::Right, 206), TONE_AMPLITUDE, 0.01);
    }
}

TEST_F(Sound, AToneHandedFromSourceToSourceLeavesNoSeam) {
    Listener listener(*this);
    std::unique_ptr<platform::AudioSource> source;
    for (const double rightHz : {211, 211, 213, 215, 211}) {
        if (source) source->Stop();
        // The assignment destroys the old source only after the new one has begun to play.
        source = Playing(ToneClip("segment", 3, 205, rightHz));
        RunFrames(46);
    }
    const Recording heard = listener.All().Last(5);
    EXPECT_GT(SoftestMoment(heard), 0.9 * TONE_AMPLITUDE);
    EXPECT_LT(heard.LargestStep(), CLICK);
}

}  // namespace
}  // namespace support
