/*
 * Checks the player database on disk: its exact text, its encrypted archive, and what happens when
 * it is missing, damaged or named after an odd address. The store is used through static
 * functions, so the fixture starts it anew for each test and after each relaunch. Tests plant a
 * database with PutDatabase or let Save write one, then compare the files with the sessions held
 * in memory.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "account/Prelude.h"
#include "formats/Nrbf.h"
#include "formats/TextArchive.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "support/PlayerStore.h"
#include "support/SevenZip.h"
#include "support/Stage.h"

namespace account {
namespace {

using namespace support;
using Store = SaveLoadManager;
using Names = std::set<std::string>;
using enum UploadStatus;

// The store must read this text and write it back byte for byte. Records are JSON inside JSON
// strings, and isBrainTrackerRecord gives their kinds by position, so [false,true] makes the first
// classic and the second a brain tracker's. The classic record's numbers run from 1 to 15 and its
// texts from a to o, so exchanged fields would show. Its uploadStatus of 0 means pending.
const std::string STORED =
    R"({"userProfile":{"userID":7,"name":"Ann 禅","email":"ann@example.com","Birthday":"041990","Age":35,)"
    R"("Gender":"Female","Country":"SG","spIdentifier":"phone","uploadStatus":0},"exerciseRecordJSON":[)"
    R"("{\"userID\":1,\"sessionID\":2,\"duration\":3,\"startTime\":\"a\",\"endTime\":\"b\",)"
    R"(\"uploadTime\":\"c\",\"moodAtStart\":\"d\",\"moodAtEnd\":\"e\",\"mentalState\":\"f\",)"
    R"(\"kelviruneVersion\":\"g\",\"deviceModel\":\"h\",\"deviceName\":\"\\\"i\\\"\",\"deviceType\":\"j\",)"
    R"(\"devicePlatform\":\"k\",\"kelviruneMCUID\":\"l\",\"uploadStatus\":0,\"mentalStateSession\":4,)"
    R"(\"method\":\"m\",\"exerciseNumber\":5,\"isWithKelvirune\":true,\"mode\":\"n\",)"
    R"(\"avgRelaxationStart\":6,\"avgRelaxationEnd\":7,\"changeInRelaxation\":-8,\"avgAttentionStart\":9,)"
    R"(\"avgAttentionEnd\":10,\"mindfulnessStart\":11,\"mindfulnessEnd\":12,\"changeInMindfulness\":13,)"
    R"(\"timeToEnterRelaxation\":14,\"totalTimeInRelaxation\":15,\"sessionEvents\":\"o\",)"
    R"(\"mentalStatesUploadStatus\":1}",)"
    R"("{\"userID\":0,\"sessionID\":0,\"duration\":0,\"startTime\":\"z\",\"endTime\":\"\",)"
    R"(\"uploadTime\":\"\",\"moodAtStart\":\"\",\"moodAtEnd\":\"\",\"mentalState\":\"\",)"
    R"(\"kelviruneVersion\":\"\",\"deviceModel\":\"\",\"deviceName\":\"\",\"deviceType\":\"\",)"
    R"(\"devicePlatform\":\"\",\"kelviruneMCUID\":\"\",\"uploadStatus\":1,\"averageAttention\":1,)"
    R"(\"averageRelaxation\":2,\"averageMentalWorkload\":3,\"averageHeartRate\":4,\"averageSPO2\":5}"],)"
    R"("isBrainTrackerRecord":[false,true],"gameSettings":{"currentLanguage":1,)"
    R"("audioSettings":{"sfxVolume":1.0,"bgmVolume":1.0,"isMuted":false}},"version":"0.1"})";

// With the defaults this is an archive the store accepts. Another password or entry name gives one
// that it has to refuse.
std::string Packed(const std::string& text, const std::string& password = DATABASE_PASSWORD,
                   const std::string& entry = "gameDB.maruva") {
    return formats::TextArchive{entry, password, 1 << 20}.Pack(text);
}

// A set, because a directory iterator promises no order. Folders are named but not entered.
Names NamesIn(const std::string& folder) {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

struct PlayerStore : testing::Test {
    PlayerStore() { StartPlayerStore("ann@example.com"); }

    void Relaunch() {
        stage.Relaunch();
        StartPlayerStore("ann@example.com");
    }

    // Plants a file as if an earlier launch had left it, without the store knowing of it.
    void PutDatabase(const std::string& bytes) {
        files.CreateFolder(folder);
        files.Replace(database, bytes);
    }

    Stage stage;
    platform::Files& files = Device().files;
    const std::string folder = files.DataFolder() + "/ann@example.com";
    const std::string database = folder + "/gameDB.zip";
};

TEST_F(PlayerStore, ReadsAndWritesTheExactFormat) {
    PutDatabase(Packed(STORED));
    ASSERT_TRUE(Store::Load());
    const ExerciseRecords records = Store::GetPlayerData()->exerciseRecord;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(dynamic_cast<ClassicExerciseRecord&>(*records[0]).changeInRelaxation, -8);
    EXPECT_EQ(dynamic_cast<BrainTrackerExerciseRecord&>(*records[1]).averageSPO2, 5);
    EXPECT_EQ(Store::GetPendingExerciseRecords(), ExerciseRecords{records[0]});

    // Removes the planted file, so what is examined below was written by Save.
    files.DeleteFolder(folder);
    Store::AddExerciseRecord(std::make_shared<ExerciseRecord>(), Pending);  // Of no kind that is stored.
    Store::UpdateUserProfile(7, "Ann 禅", "ann@example.com", "041990", "SG", 35, "Female");
    Store::Save();
    // No temporary file may be left next to the database.
    EXPECT_EQ(NamesIn(folder), Names{"gameDB.zip"});
    // Another program opens the archive, so a mistake shared by the store's own packing and
    // unpacking would still show. The wrong password must fail, or the right one would prove
    // nothing.
    EXPECT_FALSE(SevenZip({"t", "-pwrong", database}));
    ASSERT_TRUE(SevenZip({"x", std::string("-p") + DATABASE_PASSWORD, "-o" + folder + "/out", database}));
    EXPECT_EQ(NamesIn(folder + "/out"), Names{"gameDB.maruva"});
    EXPECT_EQ(formats::ReadNrbfString(files.Read(folder + "/out/gameDB.maruva")), STORED);
}

// The status passed in also sets that of the mental states. The store keeps the caller's object
// and not a copy, so changing the record afterwards changes what the store reports.
TEST_F(PlayerStore, ARecordTakesItsStatusInBothPartsAndIsShared) {
    const auto record = AddSession("a", Uploaded);
    EXPECT_EQ(dynamic_cast<ClassicExerciseRecord&>(*record).mentalStatesUploadStatus, Uploaded);
    EXPECT_FALSE(Store::HasUnuploadedData());
    record->uploadStatus = Pending;
    EXPECT_TRUE(Store::HasUnuploadedData());
}

// The set that exists at the start carries the version and the device's identifier. The one that
// follows ClearPlayerData has neither.
TEST_F(PlayerStore, OnlyTheFirstSetIsStamped) {
    EXPECT_EQ(Store::GetPlayerData()->version, "0.1");
    EXPECT_EQ(Store::GetPlayerData()->userProfile.spIdentifier, Device().facts.uniqueIdentifier);
    Store::ClearPlayerData();
    EXPECT_EQ(Store::GetPlayerData()->version, "");
    EXPECT_EQ(Store::GetPlayerData()->userProfile, UserProfile());
}

// The file is looked for inside the callback, because a check after Save could not tell which came
// first. The profile receives the very object that the store holds.
TEST_F(PlayerStore, SaveHasWrittenWhenItTellsTheProfile) {
    std::shared_ptr<PlayerData> mirror;
    Store::SetProfile({.onSaved = [&](const auto& data) {
        EXPECT_TRUE(files.Exists(database));
        mirror = data;
    }});
    Store::Save();
    EXPECT_EQ(mirror, Store::GetPlayerData());
}

// Tried first without the user's folder and then with an empty one. The three calls log the
// message once in total, and the session in memory stays.
TEST_F(PlayerStore, AMissingDatabaseIsNoError) {
    AddSession("a");
    EXPECT_FALSE(Store::Load());
    files.CreateFolder(folder);
    EXPECT_FALSE(Store::Load());
    EXPECT_FALSE(Store::CheckSavedData());
    EXPECT_EQ(stage.Logged("No Save File Found"), 1);
    EXPECT_EQ(HeldSessions(), "a");
}

TEST_F(PlayerStore, AnUnreadableDatabaseChangesNothingAndIsMovedAsideByTheNextWrite) {
    // In order: an empty file, a cut archive, a wrong password, an entry name that leads out of
    // the folder, cut JSON, very deep nesting, text in place of a number, fewer kinds than
    // records, and one broken record after a good one.
    const std::string cases[] = {
        "",
        Packed(STORED).substr(0, 200),
        Packed(STORED, "another password"),
        Packed(STORED, DATABASE_PASSWORD, "../gameDB.maruva"),
        Packed(STORED.substr(0, 300)),
        Packed(std::string(100'000, '[')),
        Packed(R"({"userProfile":{"userID":"7"}})"),
        Packed(R"({"exerciseRecordJSON":["{}","{}"],"isBrainTrackerRecord":[true]})"),
        Packed(R"({"exerciseRecordJSON":["{}","{"],"isBrainTrackerRecord":[true,false]})"),
    };
    int number = 0;
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(++number);
        // Memory starts afresh for each case, but the files set aside earlier remain. The number
        // in the name therefore rises with the cases, and the third gives gameDB.unreadable-3.zip.
        Relaunch();
        AddSession("a");
        PutDatabase(bytes);
        if (number % 2 == 1) {  // Whether or not anyone has tried it.
            EXPECT_FALSE(Store::Load());
        }
        Store::Save();
        EXPECT_EQ(files.Read(fmt::format("{}/gameDB.unreadable-{}.zip", folder, number)), bytes);
        // Save has put a readable database in the old one's place, holding only the session from
        // memory.
        EXPECT_TRUE(Store::Load());
        EXPECT_EQ(HeldSessions(), "a");
    }
}

// An empty address joined to the data folder would give the data folder itself, where deleting
// would remove the data of every user. Saving, loading and deleting must all leave it as it is.
// The first Save makes sure there is a folder to lose.
TEST_F(PlayerStore, AnEmptyAddressNeverNamesTheDataFolder) {
    Store::Save();
    const Names before = NamesIn(files.DataFolder());
    Store::ClearPlayerData();
    Store::Save();
    Store::DeleteSaveFile();
    EXPECT_FALSE(Store::Load());
    EXPECT_EQ(NamesIn(files.DataFolder()), before);
}

TEST_F(PlayerStore, DeletesOnlyTheFolderOfTheUserWhoIsLoggedIn) {
    Store::Save();
    files.CreateFolder(folder + "/exports");
    // Taken as paths, these would lead to the parent folder, to the data folder and to Ann's own
    // folder. Each must instead get a place of its own that can be saved and deleted, and Ann's
    // database has to be there afterwards.
    for (const char* email : {"..", ".", "x@y/../ann@example.com"}) {
        Store::GetPlayerData()->userProfile.email = email;
        Store::Save();
        EXPECT_TRUE(Store::CheckSavedData());
        Store::DeleteSaveFile();
        EXPECT_FALSE(Store::CheckSavedData());
    }

    Relaunch();
    bool isLoggedIn = false;
    // The lambda refers to the local variable, so changing that later changes what the store is
    // told.
    Store::SetProfile({.isLoggedIn = [&] { return isLoggedIn; }});
    Store::DeleteSaveFile();
    EXPECT_TRUE(files.Exists(database));
    isLoggedIn = true;
    Store::DeleteSaveFile();
    // The whole folder goes, including the exports folder inside it.
    EXPECT_FALSE(files.Exists(folder));
}

TEST_F(PlayerStore, ALongHistorySurvivesARestart) {
    const std::string samples(100'000, '5');
    // The samples are set after the record was added, which works because the store shares the
    // object. Together they make 40 million characters, which one database has to hold and give
    // back.
    for (int count = 0; count < 400; ++count) AddSession("a")->mentalState = samples;
    Store::Save();
    Relaunch();
    ASSERT_TRUE(Store::Load());
    EXPECT_EQ(HeldSessions(), std::string(400, 'a'));
}

}  // namespace
}  // namespace account
