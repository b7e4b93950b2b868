/*
 * Checks that a record survives the trip to disk and back through a password-protected zip
 * archive, and that a failed save or load leaves the old state as it was. A small record type goes
 * through the local data system that the fixture adds to its stage. Tests then compare the loaded
 * fields, the raw bytes and the names left in the user's folder. 7-Zip reads and writes archives
 * too, so the format is checked against a second program.
 */
#include <csignal>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "formats/Nrbf.h"
#include "formats/Zip.h"
#include "foundation/helpers/SystemHelper.h"
#include "foundation/saveddata/LocalDataSystem.h"
#include "support/SevenZip.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace std::string_literals;
using support::SevenZip;
using Type = SavedData::SavedDataType;
using Status = SavedData::UploadStatus;
using Names = std::set<std::string>;

const std::string ARCHIVE = "KelviruneConnections.zip";
const std::string ENTRY = "KelviruneConnections.brelinfile";
/// The entry of a note that says "calm".
const std::string MESSAGE = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\x47"s +
                            R"({"savedDataType":4,"dateTimeSynced":"","uploadStatus":-1,"text":"calm"})" +
                            "\x0B";

struct Note : SavedData {
    explicit Note(std::string text = "", Type type = Type::KelviruneConnections)
        : SavedData(type), text(std::move(text)) {}

    void Describe(formats::JsonFields& fields) override {
        // The base fields go first, which gives the order of the JSON in MESSAGE; swapping the two
        // lines would break the byte comparison with it.
        SavedData::Describe(fields);
        fields.Add("text", text);
    }

    void ParseFromLocalSerializedJSON(const std::string& json) override {
        // The JSON is read into a separate Note first, so text keeps its value if that read
        // throws.
        text = formats::FromJson<Note>(json).text;
        SavedData::ParseFromLocalSerializedJSON(json);
    }

    std::string text;
};

Note Loaded() {
    // A text that is still "untouched" afterwards shows that the load left the record alone.
    Note note("untouched");
    note.LoadFromLocal();
    return note;
}

struct SavedDataTest : testing::Test {
    Names Listing() const {
        Names names;
        // The iterator throws if the folder is missing, so the folder must exist before this is
        // called.
        for (const auto& file : std::filesystem::directory_iterator(folder))
            names.insert(file.path().filename());
        return names;
    }

    support::Stage stage;
    LocalDataSystem& system = stage.Add<LocalDataSystem>([](auto& system) { system.password = "secret"; });
    platform::Files& files = stage.device.files;
    const std::string folder = LocalDataSystem::GetUserSavePath();
};

TEST_F(SavedDataTest, ARecordComesBackFromAFolderThatHoldsOnlyItsArchive) {
    system.DeleteUserDirectory();
    // With the folder gone, deleting, checking and loading must all pass without a logged error.
    system.Delete(Type::KelviruneConnections, false);
    EXPECT_FALSE(system.CheckExistingSavedData(Type::KelviruneConnections, false));
    EXPECT_EQ(Loaded().text, "untouched");
    EXPECT_EQ(stage.Logged("Error while"), 0);

    Note note("静か");
    note.SetUploadStatus(Status::Pending);
    // Pending leaves the sync time empty; the change to Uploaded then stamps it.
    EXPECT_EQ(note.GetDateTimeSynced(), "");
    note.SetUploadStatus(Status::Uploaded);
    note.SaveToLocal();
    EXPECT_EQ(Listing(), Names{ARCHIVE});
    EXPECT_TRUE(system.CheckExistingSavedData(Type::KelviruneConnections, false));

    const Note loaded = Loaded();
    EXPECT_EQ(loaded.text, "静か");
    EXPECT_EQ(loaded.GetUploadStatus(), Status::Uploaded);
    EXPECT_EQ(loaded.GetDateTimeSynced(), SystemHelper::DateTimeToString(Device().clock.UtcNow()));
    EXPECT_FALSE(note.IsSaving() || loaded.IsLoading());
}

TEST_F(SavedDataTest, ASavedRecordOpensInSevenZip) {
    Note("calm").SaveToLocal();
    EXPECT_FALSE(SevenZip({"t", "-pwrong", folder + ARCHIVE}));
    ASSERT_TRUE(SevenZip({"x", "-psecret", "-o" + folder, folder + ARCHIVE}));
    EXPECT_EQ(Listing(), (Names{ARCHIVE, ENTRY}));
    EXPECT_EQ(files.Read(folder + ENTRY), MESSAGE);
    // WinZip's extra field ends with its vendor mark, strength 3 (256 bits) and method 8 (Deflate).
    EXPECT_NE(files.Read(folder + ARCHIVE).find("AE\3\x08"), std::string::npos);
}

TEST_F(SavedDataTest, AnArchiveMadeBySevenZipLoads) {
    files.CreateFolder(folder);
    files.Replace(folder + ENTRY, MESSAGE);
    // The -sdel switch removes the plain entry once it is packed, so the text can come only from
    // the archive.
    ASSERT_TRUE(SevenZip({"a", "-mem=AES256", "-psecret", "-sdel", folder + ARCHIVE, folder + ENTRY}));
    EXPECT_EQ(Loaded().text, "calm");
}

TEST_F(SavedDataTest, AStrayPlainFileIsNeverReadAndIsClearedAway) {
    files.CreateFolder(folder);
    // Plants the plain file anew before each operation and returns the names that are left after
    // it.
    const auto listingAfter = [&](const Action& operation) {
        files.Replace(folder + ENTRY, MESSAGE);
        operation();
        return Listing();
    };
    EXPECT_EQ(listingAfter([] { EXPECT_EQ(Loaded().text, "untouched"); }), Names{});
    EXPECT_EQ(listingAfter([] { Note("saved").SaveToLocal(); }), Names{ARCHIVE});
    EXPECT_EQ(listingAfter([] { EXPECT_EQ(Loaded().text, "saved"); }), Names{ARCHIVE});
    EXPECT_EQ(listingAfter([&] { system.Delete(Type::KelviruneConnections, false); }), Names{});
}

TEST_F(SavedDataTest, ABadArchiveIsLoggedAndChangesNothing) {
    const auto zip = [](const std::string& name, const std::string& bytes, const char* password = "secret") {
        return formats::WriteZip({{name, bytes}},
                                 {.encryption = formats::ZipEncryption::Aes256, .password = password});
    };
    // The bomb is a valid message followed by 17 << 20 = 17,825,792 zero bytes, so its size is
    // what sets it apart. The last case has a good text but a string where uploadStatus needs a
    // number, and even the good text must not reach the record.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", zip(ENTRY, MESSAGE).substr(0, 120)},
        {"wrong password", zip(ENTRY, MESSAGE, "other")},
        {"missing entry", zip("x", MESSAGE)},
        {"escaping entry", zip("../x", MESSAGE)},
        {"bomb", zip(ENTRY, MESSAGE + std::string(17 << 20, '\0'))},
        {"no message", zip(ENTRY, "{}")},
        {"broken JSON", zip(ENTRY, formats::WriteNrbfString(R"({"text":"calm")"))},
        {"wrong type", zip(ENTRY, formats::WriteNrbfString(R"({"text":"calm","uploadStatus":""})"))},
    };
    files.CreateFolder(folder);
    int errors = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        files.Replace(folder + ARCHIVE, bytes);
        const Note note = Loaded();
        EXPECT_EQ(note.ConvertToJSON(), Note("untouched").ConvertToJSON());
        EXPECT_FALSE(note.IsLoading());
        // The log is counted over the whole test, so the expected total rises by one per case,
        // from 1 to 9.
        EXPECT_EQ(stage.Logged("Error while loading"), ++errors);
        EXPECT_EQ(Listing(), Names{ARCHIVE});
        EXPECT_EQ(files.Read(folder + ARCHIVE), bytes);
    }
    EXPECT_FALSE(files.Exists(folder + "../x"));
}

TEST_F(SavedDataTest, ASaveThatRunsOutOfSpaceLeavesTheOldArchive) {
    Note note("old");
    note.SaveToLocal();
    note.text = "new";

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes; the hard one stays, so that the soft one can be
    // raised again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    note.SaveToLocal();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(stage.Logged("Error while saving"), 1);
    EXPECT_EQ(Listing(), Names{ARCHIVE});
    EXPECT_EQ(Loaded().text, "old");
    note.SaveToLocal();
    EXPECT_EQ(Loaded().text, "new");
}

TEST_F(SavedDataTest, ModuleDataIsNamedAfterItsClassAndABusyRecordIsNotSaved) {
    Note("", Type::ModuleData).SaveToLocal();
    Note busy;
    busy.SavingToLocal = true;
    busy.SaveToLocal();
    // The busy record would have left KelviruneConnections.zip, so its absence shows that the save
    // was skipped.
    EXPECT_EQ(Listing(), Names{"Note.zip"});
}

}  // namespace
}  // namespace foundation
