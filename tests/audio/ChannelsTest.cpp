/*
 * Checks how tracks are numbered and how sounds and music take a channel and give it back. The
 * Channels fixture loads clips of one and three seconds, and the waits in the tests are chosen
 * around those lengths. Playing a sound gives a channel from 0 to 4, or -1; its end, a stop or a
 * change of scene frees it, and a Lease tells one use of a channel from the next. The last tests
 * raise the bundle's completion event by hand and check when its tracks become playable.
 */
#include <gmock/gmock.h>

#include "audio/download/AssetBundleLoader.h"
#include "audio/tables/CSVParser.h"
#include "support/Audio.h"
#include "support/Sounds.h"

namespace audio {
namespace {

using namespace support;
using namespace testing;

constexpr SFX CHIME = SFX::AUDIO_FEEDBACK_SFX1;
constexpr SFX LINE = SFX::BREATHING_PRE_LINE1;

TEST(Tracks, KeepTheirNumbersAndNames) {
    // The languages are not evenly shifted copies: BREATHING_DURING_LINE1 goes from 10 to 138 in
    // Chinese, but BREATHE_PRESESSION_WINE_DRINK1 from 39 to 140. A translated line therefore
    // cannot be found by adding an offset. The lower-case entry shows that lookup ignores case.
    const std::pair<const char*, int> cases[] = {
        {"BREATHING_DURING_LINE1", 10},          {"audio_feedback_breathein_sfx5", 37},
        {"BREATHE_PRESESSION_WINE_DRINK1", 39},  {"MOVE3_SESSION_TOUCHCIRCLE4", 137},
        {"CHINESE_BREATHING_DURING_LINE1", 138}, {"CHINESE_BREATHE_PRESESSION_WINE_DRINK1", 140},
        {"JP_BREATHING_DURING_LINE1", 239},      {"ID_BREATHING_DURING_LINE1", 340},
        {"RO_BREATHING_DURING_LINE1", 441},      {"MY_MOVE3_SESSION_TOUCHCIRCLE4", 642},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(TrackNamed<SFX>(name), SFX(number)) << name;
    EXPECT_EQ(TrackNamed<SFX>("JP_PRE_BREATHING"), std::nullopt);
    EXPECT_EQ(TrackName(BGM(15)), "SUNSET_SFX");

    EXPECT_EQ(VoiceLine(SFX::MOVE1_PRESESSION1, Language::ZH_TW), SFX::CHINESE_MOVE1_PRESESSION1);
    // With no recording in the language, or for a sound that is not spoken, the track comes back
    // unchanged.
    EXPECT_EQ(VoiceLine(SFX::MOVE1_PRESESSION1, Language::DE), SFX::MOVE1_PRESESSION1);
    EXPECT_EQ(VoiceLine(CHIME, Language::JP), CHIME);
}

class Channels : public Test, protected Stage, protected AudioManagers {
protected:
    // The LATE effect waits half a second before it sounds; the number beside each track is its
    // clip's length in seconds.
    Channels()
        : AudioManagers(*this, {.effects = EffectBlock("LATE", {{"DELAY", "0.5"}}),
                                .music = {{BGM::SKY_SFX, 3}},
                                .sounds = {{CHIME, 1}, {LINE, 3}}}) {}

    int Play(SFX sound = CHIME) { return sounds.playSFX(sound, false, false); }
    // The callback notes the channel when a sound ends by itself. A stopped sound must not report,
    // so reports also shows whether a stop was mistaken for an end.
    int PlayAndReport(const std::string& effect) {
        return sounds.playSFX(CHIME, &effects.effectClasses().at(effect), false, false,
                              [this](int channel) { reports.push_back(channel); });
    }

    std::vector<int> reports;
};

TEST_F(Channels, AreHandedOutFirstFreeFirst) {
    // There are five channels, so the sixth request gets -1 and one log line.
    for (const int expected : {0, 1, 2, 3, 4, -1}) EXPECT_EQ(Play(), expected);
    EXPECT_EQ(Logged("All SFX Audio channels are in use."), 1);

    // Freed channels are reused in the order they were freed. Stopping 3 a second time succeeds
    // but must not queue it twice, or the third play below would get 3 again instead of -1.
    for (const int channel : {3, 1, 3}) EXPECT_TRUE(sounds.stopSFX(channel));
    for (const int expected : {3, 1, -1}) EXPECT_EQ(Play(), expected);
    Stage::Run(1.1s);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Channels, EveryWayOfStoppingFreesTheChannelOnceAndSparesItsNextSound) {
    const std::pair<const char*, std::function<void(int)>> ways[] = {
        {"raw", [&](int channel) { sounds.stopSFX(channel); }},
        {"forced", [&](int channel) { EXPECT_TRUE(sounds.stopSFXEffect(channel)); }},
        {"scene change", [&](int) { Scenes().activeSceneChanged.Raise(); }},
        {"paused, then raw", [&](int channel) { sounds.pauseSFX(channel), sounds.stopSFX(channel); }},
        {"forgotten, then raw",
         [&](int channel) { effects.clearEffectSoundPlayer(), sounds.stopSFX(channel); }},
        {"paused, then forgotten",
         [&](int channel) { sounds.pauseSFX(channel), effects.clearEffectSoundPlayer(); }},
    };
    // PLAY_NORMAL is already sounding when it is stopped after 0.2 seconds, while LATE is still
    // inside its delay of 0.5 seconds, so both stages of a sound are covered.
    for (const char* effect : {"PLAY_NORMAL", "LATE"}) {
        for (const auto& [way, stop] : ways) {
            SCOPED_TRACE(std::string(effect) + ", " + way);
            // The lease stands for this one use; the channel number alone would also match the
            // sound that takes the channel next.
            const Lease stopped = sounds.Channels().LeaseOf(PlayAndReport(effect));
            Stage::Run(0.2s);
            EXPECT_TRUE(sounds.Channels().IsHeld(stopped));
            stop(stopped.channel);
            EXPECT_EQ(sounds.Channels().FreeCount(), 5);

            // Takes all five channels again, including the one just stopped. Anything left over
            // from the old sound would run out during the next 2.8 seconds and free a channel that
            // is no longer its own.
            for (int i = 0; i < 5; ++i) Play(LINE);
            Stage::Run(2.8s);
            EXPECT_EQ(sounds.Channels().FreeCount(), 0);
            EXPECT_FALSE(sounds.Channels().IsHeld(stopped));
            // This brings the new three-second sounds to 3.1 seconds, past their end.
            Stage::Run(0.3s);
            EXPECT_EQ(sounds.Channels().FreeCount(), 5);
            EXPECT_THAT(reports, IsEmpty());
        }
    }
}

TEST_F(Channels, MusicOutlivesItsSceneAndTheMenuAndThenComesBack) {
    music.playBGM(BGM::SKY_SFX, false, false);
    Play(LINE);
    Scenes().Load("Stage");
    Step();
    // The change of scene has freed the sound effect's channel, but neither it nor this call may
    // touch the music.
    effects.clearEffectSoundPlayer();
    EXPECT_TRUE(sounds.Channels().IsIdle());

    Stage::Run(2.5s);
    EXPECT_FALSE(music.Channels().IsIdle());
    Stage::Run(0.6s);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Channels, APauseHoldsTheChannelAndPutsOffTheReport) {
    // Takes channel 0, so that the sound under test gets 1 and the report can be matched to it.
    Play();
    const int channel = PlayAndReport("PLAY_NORMAL");
    sounds.pauseSFX(channel);
    // Twice the clip's length: the other sound ends and frees its channel, while the paused one
    // keeps its own, leaving four free.
    Stage::Run(2s);
    EXPECT_EQ(sounds.Channels().FreeCount(), 4);
    sounds.resumeSFX(channel);
    Stage::Run(1.1s);
    EXPECT_THAT(reports, ElementsAre(1));
    EXPECT_TRUE(IsIdle());
}

TEST_F(Channels, BadRequestsChangeNothing) {
    for (const int invalid : {-1, 5}) {
        EXPECT_FALSE(sounds.stopSFX(invalid) || sounds.stopSFXEffect(invalid) || sounds.pauseSFX(invalid) ||
                     sounds.resumeSFX(invalid));
        sounds.returnSFXChannel(invalid);
    }
    // A valid channel with nothing playing can be paused, whereas stopping an effect there reports
    // failure.
    EXPECT_TRUE(sounds.pauseSFX(4));
    EXPECT_FALSE(sounds.stopSFXEffect(4));
    EXPECT_EQ(sounds.playSFX(CHIME, nullptr, false, false, {}), -1);
    // This effect is well formed but not among the loaded ones, so it is turned down with -1 and
    // takes no channel.
    const EFXStructure unlisted(CSVParser::parseCSVBlock(EffectBlock("UNLISTED"), '<', '>').at(0));
    EXPECT_EQ(sounds.playSFX(CHIME, &unlisted, false, false, {}), -1);
    // A track without a clip throws, and the check for idleness below makes sure that no channel
    // stays taken by it.
    EXPECT_THROW(Play(SFX::PRE_BREATHING), std::runtime_error);
    EXPECT_THROW(music.getBGMLength(BGM::BEACH_SFX), std::runtime_error);
    EXPECT_TRUE(IsIdle());

    EXPECT_EQ(Play(), 0);
    sounds.returnSFXChannel(0);
    EXPECT_TRUE(sounds.Channels().IsInUse(0)) << "it is still playing";
}

void CompleteDownload(Stage& stage) {
    // The clips are set before the event is raised, so they are in place for its listeners.
    stage.Add<AssetBundleLoader>().audioClips = {ToneClip("long", 3)};
    AssetBundleLoader::OnDownloadComplete.Raise();
}

TEST(DownloadedTracks, CanBePlayedAsSoonAsTheBundleIsThere) {
    constexpr SFX LAST = SFX::MY_MOVE3_SESSION_TOUCHCIRCLE4;
    Stage stage;
    // The list names a clip that the bundle lacks, a track that the scene already fills, and a
    // track in lower case with a stray blank and carriage return. The last one must still be
    // found.
    AudioManagers audio(
        stage, {.sounds = {{CHIME, 1}},
                .soundList =
                    "absent,PRE_BREATHING\nlong,AUDIO_FEEDBACK_SFX1\nlong, my_move3_session_touchcircle4\r"});
    EXPECT_THROW(audio.sounds.getSFXLength(LAST), std::runtime_error);

    CompleteDownload(stage);
    // Playable straight after the event, before the frames in which the manager finishes loading
    // and logs it.
    EXPECT_EQ(audio.sounds.playSFX(LAST, false, false), 0);
    EXPECT_EQ(stage.Logged("SFX Manager loaded"), 0);

    stage.RunFrames(4);
    EXPECT_EQ(stage.Logged("SFX Manager loaded"), 1);
    EXPECT_NEAR(audio.sounds.getSFXLength(CHIME), 1, 0.01) << "the scene's clip stays";
    EXPECT_THROW(audio.sounds.playSFX(SFX::PRE_BREATHING, false, false), std::runtime_error);
}

TEST(DownloadedTracks, ABadListLeavesTheScenesOwnTracks) {
    // The first line of the list is valid by itself. A blank line, an unknown track or a repeated
    // track after it spoils the whole list, so PRE_BREATHING must not be kept either.
    for (const std::string rest : {"\n", "\nlong,WHISPER", "\nlong,PRE_BREATHING"}) {
        Stage stage;
        AudioManagers audio(stage, {.sounds = {{CHIME, 1}}, .soundList = "long,PRE_BREATHING" + rest});
        CompleteDownload(stage);
        EXPECT_THROW(audio.sounds.getSFXLength(SFX::PRE_BREATHING), std::runtime_error) << rest;
        EXPECT_EQ(audio.sounds.playSFX(CHIME, false, false), 0) << rest;
    }
}

}  // namespace
}  // namespace audio
