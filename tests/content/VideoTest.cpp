/*
 * Writes small grey videos and plays them in a simulated window, checking the shown brightness
 * against the clock. Since a frame's grey grows by 50 for each second, one pixel tells which
 * moment is on screen. Playing() starts a player with a red poster, which no grey can be mistaken
 * for, and Shown() paints before it reads the pixel. The last test needs no player: it compares
 * the two ends of each looping animation.
 */
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "content/video/Animations.h"
#include "engine/ui/graphics/VideoPlayer.h"
#include "support/Stage.h"

namespace content::video {
namespace {

using namespace std::chrono_literals;
using engine::VideoPlayer;

class Playback : public testing::Test, public support::Stage {
protected:
    using Stage::Run;

    static constexpr int SIDE = 16;

    /// "ramp" lasts 4 s and brightens from black by 50 a second, in 201 frames that span two key frames.
    /// "steps" does the same in five frames.
    Playback() {
        device.videos.folder = Folder();
        WriteGreys("ramp", 50);
        WriteGreys("steps", 1);
    }

    std::string PathOf(const std::string& name) { return Folder() + "/" + name + ".mp4"; }

    void WriteGreys(const std::string& name, int rate) {
        // The extra frame puts the last one exactly at 4 s. Both rates give the same greys: frame
        // 100 at 50 a second and frame 2 at 1 a second are both 100.
        WriteVideo(PathOf(name), {SIDE, SIDE, rate, 4 * rate + 1}, [&](int number, const FrameView& frame) {
            std::memset(frame[0].samples, number * 50 / rate, frame[0].stride * SIDE);
            // The colour planes have half as many rows, and 128 is their neutral value, so the
            // picture stays grey.
            for (const int plane : {1, 2})
                std::memset(frame[plane].samples, 128, frame[plane].stride * SIDE / 2);
        });
    }

    VideoPlayer& Playing(const std::string& name) {
        auto& player = Add<VideoPlayer>();
        const auto red = std::make_shared<platform::Pixels>(1, 1, std::vector{0xFFFF0000});
        player.SetClip({name, device.pictures.FromPixels(red)});
        player.Play();
        return player;
    }

    platform::Color Shown() {
        Paint();
        return device.window.PixelAt(device.window.Size() - 1.0f);
    }
    // Red, green and blue are equal in a grey, so one of them is enough.
    float Grey() { return Shown().g * 255; }
    bool ShowsPoster() { return Shown() == platform::Color::Hex(0xFF0000); }
};

TEST_F(Playback, FollowsTheClockAndStaysOnTheLastFrame) {
    VideoPlayer& player = Playing("ramp");
    EXPECT_FLOAT_EQ(player.ClipLength(), 4);
    EXPECT_NEAR(Grey(), 0, 1);
    // The fifth second lies beyond the clip's 4 s, hence 200 twice.
    for (const int expected : {50, 100, 150, 200, 200}) {
        Run(1s);
        EXPECT_NEAR(Grey(), expected, 3);
    }
    EXPECT_EQ(player.Position(), 4);
}

TEST_F(Playback, LoopsAndStartsOverWithANewClip) {
    VideoPlayer& player = Playing("ramp");
    player.isLooping = true;
    Run(3s);
    EXPECT_NEAR(Grey(), 150, 3);
    // Five seconds in a clip of four is one second into the second round.
    Run(2s);
    EXPECT_NEAR(Grey(), 50, 3);

    player.SetClip({"steps"});
    Run(1s);
    // A second of play would show 50, so black means that the new clip is at its start and waits
    // for Play().
    EXPECT_NEAR(Grey(), 0, 1);
}

TEST_F(Playback, BlendsFramesAtASlowSpeedAndRepaintsOnlyWhatChanged) {
    VideoPlayer& player = Playing("steps");
    player.playbackSpeed = 0.01f;
    Run(151s);
    EXPECT_NEAR(player.Position(), 1.51, 0.001);
    // At 1.51 s the picture is about halfway between frame 1 at 50 and frame 2 at 100.
    EXPECT_NEAR(Grey(), 75, 2);

    const int painted = device.window.PaintedFrames();
    Run(1s);
    Paint();
    // Another second moves the clip by only 0.01 s, half a step of grey, which must not cause a
    // repaint.
    EXPECT_EQ(device.window.PaintedFrames(), painted);
}

TEST_F(Playback, StandsStillWhilePausedOrHidden) {
    VideoPlayer& player = Playing("ramp");
    Run(1s);
    player.Pause();
    Run(1s);
    player.Play();
    // Play() comes first, so that it is hiding alone that stops the clip in the next second. Of
    // the four seconds, only the first and last count, which gives 100.
    player.Owner().SetActive(false);
    Run(1s);
    player.Owner().SetActive(true);
    Run(1s);
    EXPECT_NEAR(Grey(), 100, 3);
}

TEST_F(Playback, ShowsThePosterForAClipThatCannotBeOpened) {
    const std::string whole = device.files.Read(PathOf("ramp"));
    device.files.Replace(PathOf("empty"), "");
    device.files.Replace(PathOf("cut"), whole.substr(0, whole.size() / 2));
    for (const std::string name : {"missing", "empty", "cut"}) {
        VideoPlayer& player = Playing(name);
        Run(1s);
        EXPECT_EQ(player.ClipLength(), 0) << name;
        EXPECT_TRUE(ShowsPoster()) << name;
        // Exactly one message is expected, although the player has run for a whole second.
        EXPECT_EQ(Logged('"' + name + "\" cannot be played"), 1);
    }
}

TEST_F(Playback, FindsDamagedFramesOnlyWhenItDrawsThem) {
    std::string bytes = device.files.Read(PathOf("ramp"));
    // The four bytes before the name of an MP4 box hold its size, so the box begins there and the
    // frames end.
    const std::size_t endOfFrames = bytes.rfind("moov") - 4;
    // Overwrites the end of the frames without changing the file's length, so the positions noted
    // in the file still hold and it can be opened.
    device.files.Replace(PathOf("ramp"), bytes.replace(endOfFrames - 200, 200, 200, '\xFF'));
    Playing("ramp");
    EXPECT_FALSE(ShowsPoster());
    Run(5s);
    EXPECT_EQ(Logged("cannot be played"), 0);

    EXPECT_TRUE(ShowsPoster());
    // Drawing again must keep the poster without logging the failure a second time.
    EXPECT_TRUE(ShowsPoster());
    EXPECT_EQ(Logged("cannot be played"), 1);
}

TEST(Animations, LoopsEndAsTheyBegin) {
    constexpr int WIDTH = 720;
    for (const Animation& animation : Animations()) {
        if (animation.name == "sunset") continue;
        for (const auto& [layer, motion] : animation.motions) {
            const Pose first = motion.At(0, WIDTH);
            const Pose last = motion.At(1, WIDTH);
            // A layer may have moved by whole widths, which looks the same: from 0 to -720 leaves
            // a remainder of 0.
            EXPECT_NEAR(std::remainder(last.offset.x - first.offset.x, WIDTH), 0, 0.01) << layer;
            EXPECT_NEAR(last.offset.y, first.offset.y, 0.01) << layer;
            EXPECT_NEAR(last.opacity, first.opacity, 0.001) << layer;
        }
    }
}

}  // namespace
}  // namespace content::video
