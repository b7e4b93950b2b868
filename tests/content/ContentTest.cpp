/*
 * Builds bundles of clips from a small project in a temporary folder, then tests how text is cut
 * into phrases and how the voices sound. Build turns the tables into recipes, adds the music and
 * writes the bundle; tests edit a table or the music recipe between builds and compare what was
 * made again and which bytes came out. The fixture is set up anew for each test, so their edits do
 * not mix.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "content/Bundle.h"
#include "content/VoiceLines.h"
#include "content/speech/Phrases.h"
#include "desktop/DiskFiles.h"
#include "formats/Zip.h"
#include "support/SevenZip.h"
#include "support/TemporaryFolder.h"

namespace content {
namespace {

using namespace testing;

/// A project with the tool's real code, two voice lines, and a few translations.
class Content : public Test {
protected:
    Content() {
        const auto realProject = std::filesystem::path(PROJECT_FOLDER);
        std::filesystem::create_directory_symlink(realProject / "tools", root + "/tools");
        Write("BuildVersion.txt", "Build, App, Bundle\n1, 1_0_0, 7\n");
        WriteRows("audio/VoiceLines.csv", "BREATHING_DURING_LINE1,In\nBREATHING_PRE_LINE1,Sit");
        WriteRows("text/A/EN.csv", "In,Breathe in");
        WriteRows("text/B/EN.csv", "Sit,\"Sit down, and rest.\"");
        WriteRows("text/A/JP.csv", "In,吸って");
        WriteRows("audio/readings/JP.csv", "In,すって");
        WriteRows("text/B/RO.csv", "Sit,Stai jos");
        // An empty translation counts as none, so it yields no clip.
        WriteRows("text/A/MY.csv", "In,");
    }

    void Write(const std::string& asset, const std::string& text) {
        const std::filesystem::path path = root + "/assets/" + asset;
        project.CreateFolder(path.parent_path());
        project.Replace(path, text);
    }

    void WriteRows(const std::string& asset, const std::string& rows) {
        // The header must be skipped by the reader; taken as a voice line, its single cell would
        // be a fault.
        Write(asset, "Header\n" + rows + "\n");
    }

    BundleReport Build(const std::string& folder = "/build") {
        // The recipes are derived from the tables at each build, so edits take effect and faults
        // in the tables surface here too.
        std::vector<Recipe> recipes = SpokenClips(project);
        recipes.push_back(music);
        return BuildBundle(project, root + folder, recipes);
    }

    std::string Bundle() const { return project.Read(root + "/build/content/maruva_a_7"); }

    support::TemporaryFolder temporary;
    std::string root = temporary.Folder();
    desktop::DiskFiles project{root, root};
    Recipe music = {"SKY_SFX", "wind", [] { return "gusts"; }};
};

TEST_F(Content, TheBundleHoldsExactlyTheListedClips) {
    EXPECT_TRUE(support::SevenZip({"t", Build().path}));

    // The second line has no translated tracks, and the first has no text but in English and Japanese.
    EXPECT_THAT(formats::ZipReader(Bundle()).Names(),
                ElementsAre("BREATHING_DURING_LINE1.ogg", "BREATHING_PRE_LINE1.ogg",
                            "JP_BREATHING_DURING_LINE1.ogg", "SKY_SFX.ogg"));
    // The lists end without a line break, as the list parser refuses a text with an empty last
    // line.
    EXPECT_EQ(project.ReadAsset("audio/MusicList.csv"), "SKY_SFX,SKY_SFX");
    EXPECT_EQ(project.ReadAsset("audio/SoundList.csv"),
              "BREATHING_PRE_LINE1,BREATHING_PRE_LINE1\n"
              "BREATHING_DURING_LINE1,BREATHING_DURING_LINE1\n"
              "JP_BREATHING_DURING_LINE1,JP_BREATHING_DURING_LINE1");
}

TEST_F(Content, OnlyWhatChangedIsMadeAgainAndTheBytesAreThoseOfAFreshBuild) {
    const BundleReport first = Build();
    EXPECT_EQ(first.made, 4);
    const auto written = std::filesystem::last_write_time(first.path);
    EXPECT_EQ(Build().made, 0);
    EXPECT_TRUE(std::filesystem::last_write_time(first.path) == written);

    WriteRows("text/A/EN.csv", "In,Breathe in slowly\nOther,Not spoken");
    // Just the English clip of In changes. The Japanese one has its own text, and no voice line
    // uses Other.
    EXPECT_EQ(Build().made, 1);

    WriteRows("audio/VoiceLines.csv", "BREATHING_DURING_LINE1,In");
    EXPECT_EQ(Build().made, 0);
    // The cache drops what the bundle no longer uses: the removed line and the earlier wording of
    // In would otherwise make it 5 files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root + "/build/content-cache"), {}), 3);
    EXPECT_TRUE(Bundle() == project.Read(Build("/fresh").path));
    // Bytes 10 to 13 of a zip file hold the time and date of its first entry. A fixed date keeps
    // the bytes independent of the time of the build. The length is given because the string
    // contains zeros.
    EXPECT_EQ(Bundle().substr(10, 4), std::string("\0\0\x21\0", 4)) << "midnight, 1 January 1980";
}

TEST_F(Content, AFaultIsNamedAndLeavesTheBundleAsItWas) {
    Build();
    const std::string before = Bundle();
    const auto expectFault = [&](const std::string& fault) {
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
        EXPECT_TRUE(Bundle() == before) << fault;
    };

    // The second value must differ from \"wind\", or the cached clip would be used and nothing
    // would throw. This recipe stays for the cases below, so their faults have to appear before
    // the music is made.
    music = {"SKY_SFX", "storm", []() -> std::string { throw std::runtime_error("Too loud"); }};
    expectFault("SKY_SFX: Too loud");

    WriteRows("audio/readings/JP.csv", "");
    expectFault("In needs a reading");

    const std::pair<const char*, const char*> cases[] = {
        {"WHISPER,Sit", "WHISPER: there is no such track"},
        {"BREATHING_PRE_LINE1", "a track and a message key"},
        {"BREATHING_PRE_LINE1,Stand", "no bank has an English text for Stand"},
        {"BREATHING_PRE_LINE1,Sit\nBREATHING_PRE_LINE1,Sit", "BREATHING_PRE_LINE1 has two clips"},
    };
    for (const auto& [rows, fault] : cases) {
        WriteRows("audio/VoiceLines.csv", rows);
        expectFault(fault);
    }
}

TEST(Speech, TextIsCutAtItsPunctuation) {
    // A comma gives a pause of 0.35 s, the end of a sentence 0.7 s and the last phrase none. The
    // point in 2.5 does not cut, a written \\n acts as a space, and a double ellipsis becomes one.
    const std::pair<const char*, std::vector<Phrase>> cases[] = {
        {"Rest, and <b>listen</b>.\\nWait 2.5\\nseconds.",
         {{"Rest,", 0.35}, {"and listen.", 0.7}, {"Wait 2.5 seconds.", 0}}},
        {"吸气……然后，呼气。", {{"吸气…", 0.7}, {"然后，", 0.35}, {"呼气。", 0}}},
        {" <b></b> ", {}},
    };
    for (const auto& [text, phrases] : cases) EXPECT_EQ(Phrases(text), phrases) << text;
}

TEST(Speech, EveryVoiceStartsAtOnceAndSpeaksAtTheSameLevel) {
    for (const Voice& voice : Voices()) {
        SCOPED_TRACE(LanguageName(voice.language));
        // A leading dash must not be taken for an option.
        const Audio clip = Decode(EncodeVorbis(voice.Speak("-h 1 2 3, 4 5 6", 44100), 0.1));
        ASSERT_EQ(clip.channels, 2);

        const auto loud = [](float sample) { return std::abs(sample) > 0.01f; };
        // Samples of both channels alternate, so 0.3 s are 2 * 44100 * 0.3 = 26,460 samples.
        EXPECT_LT(std::ranges::find_if(clip.samples, loud) - clip.samples.begin(), 2 * 44100 * 0.3);
        EXPECT_LT(std::ranges::max(clip.samples), 0.7f);

        double energy = 0;
        for (const float sample : clip.samples) energy += sample * sample;
        // The energy of both channels is divided by the number of frames, which gives a level
        // about 3 dB above that of one channel.
        EXPECT_NEAR(10 * std::log10(energy / clip.Frames()), -19, 2.5);
    }
}

}  // namespace
}  // namespace content
