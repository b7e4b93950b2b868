/*
 * Follows exercise records from the phone's store to the server and back, through failures, slow
 * lines, kills and malformed answers. Every test starts signed in. Days tells how far the records
 * are: 2 is the uploaded record of day 2, and -2 is the same record still pending. A classic
 * record needs two requests, first its mental states and then the session that refers to them by
 * number, while a brain tracker record needs one. The session count of the server shows whether a
 * record arrived twice or under the wrong user.
 */
#include "ProfileTest.h"
#include "formats/Text.h"

namespace account {
namespace {

using testing::ElementsAre;

constexpr const char* MENTAL_STATES = API_UPLOADMENTALSTATESESSION;
constexpr const char* CLASSIC = API_UPLOADCLASSICEXERCISERECORDS;
constexpr const char* TRACKER = API_UPLOADBRAINTRACKEREXERCISERECORDS;
constexpr const char* HISTORY = API_QUERYEXERCISERECORDS;
constexpr const char* OTHER = "sam@example.com";

class Sync : public ProfileTest {
protected:
    // The login already raises events here, so a test that compares the event list has to relaunch
    // first.
    Sync() { SignIn(stage); }

    void SyncNow() { Finish(stage, profile->SyncUnuploadedData()); }

    void LogOut() {
        profile->LogOut();
        stage.Run(5s);
    }

    /// What the server says of the sessions it has.
    std::string HistoryAnswer() {
        // Asks through the profile's HTTP client directly, so the raw text comes back and no
        // record in the store changes.
        const WebRequest request =
            profile->http->GET(profile->Url(), HISTORY, profile->GetAPIHeader(), false);
        stage.RunFrames(2);
        return request.Response().body;
    }
};

TEST_F(Sync, EveryFieldTravelsToTheServerAndBack) {
    const auto classic = AddPending(ClassicRecord(2));
    // Every number field gets a value of its own, 1 to 11 in the classic record and 12 to 16 in
    // the tracker's, so two exchanged fields would show in the bodies below. The exercise number
    // is 1 and the SpO2 average 16.
    int number = 0;
    for (int* field : {&classic->exerciseNumber, &classic->avgRelaxationStart, &classic->avgRelaxationEnd,
                       &classic->changeInRelaxation, &classic->avgAttentionStart, &classic->avgAttentionEnd,
                       &classic->mindfulnessStart, &classic->mindfulnessEnd, &classic->changeInMindfulness,
                       &classic->timeToEnterRelaxation, &classic->totalTimeInRelaxation}) {
        *field = ++number;
    }
    const auto tracked = AddPending(BrainTrackerRecord(1));
    for (int* field : {&tracked->averageAttention, &tracked->averageRelaxation,
                       &tracked->averageMentalWorkload, &tracked->averageHeartRate, &tracked->averageSPO2}) {
        *field = ++number;
    }
    tracked->kelviruneVersion = "KV2";
    tracked->kelviruneMCUID = "A1";
    classic->userID = tracked->userID = profile->userInfo.userId;
    SyncNow();

    EXPECT_EQ(Last(MENTAL_STATES).body, R"({"mentalState":"1,2;3,4","sessionEvents":""})");
    EXPECT_EQ(
        Last(CLASSIC).body,
        R"({"mentalStateSession":1,"method":"Breathe","mode":"Guided","exercise":1,"duration":300,)"
        R"("withKelvirune":false,"startTime":"2026-03-02T09:00:00Z","endTime":"2026-03-02T09:05:00Z",)"
        R"("dateTimeUploaded":"2026-03-02T09:05:00Z","avgRelaxationAtStart":2,"avgRelaxationAtEnd":3,)"
        R"("changeInRelaxation":4,"avgAttentionAtStart":5,"avgAttentionAtEnd":6,"mindfulnessAtStart":7,)"
        R"("mindfulnessAtEnd":8,"changeInMindfulness":9,"timeToEnterRelaxation":10,)"
        R"("totalTimeInRelaxation":11,"moodAtStart":"Tired","moodAtEnd":"Calm","deviceModel":"Model",)"
        R"("deviceName":"Name","deviceType":"Handheld","devicePlatform":"ANDROID"})");
    EXPECT_EQ(
        Last(TRACKER).body,
        R"({"mentalState":"1,2;3,4","avgAttention":12,"avgRelaxation":13,"avgMentalWorkload":14,)"
        R"("avgHeartRate":15,"avgSPO2":16,"moodAtStart":"Tired","moodAtEnd":"Calm","duration":300,)"
        R"("startTime":"2026-03-01T09:00:00Z","endTime":"2026-03-01T09:05:00Z",)"
        R"("dateTimeUploaded":"2026-03-01T09:05:00Z","kelviruneVersion":"KV2","deviceModel":"Model",)"
        R"("deviceName":"Name","deviceType":"Handheld","devicePlatform":"ANDROID","kelviruneMCUID":"A1"})");

    Finish(stage, profile->GetUploadedData());
    EXPECT_EQ(Last(std::string(HISTORY) + "?max=0&allData=true").headers, profile->GetAPIHeader());
    // The classic record was added first but has the later day, so the download puts it second.
    ASSERT_THAT(Days(), ElementsAre(1, 2));
    const ExerciseRecords records = profile->GetPlayerData()->exerciseRecord;
    // A different object shows that the record was rebuilt from the server's answer. Otherwise the
    // comparison below would hold the record against itself.
    EXPECT_NE(records[1], classic);
    EXPECT_TRUE(dynamic_cast<BrainTrackerExerciseRecord&>(*records[0]) == *tracked);
    EXPECT_TRUE(dynamic_cast<ClassicExerciseRecord&>(*records[1]) == *classic);
}

// After a 500 the session is held back and the record stays pending as a whole. After a 404 the
// session goes out with 0 as the number of its mental states, and these count as uploaded, so they
// are not tried again.
TEST_F(Sync, OnlyA404OfTheMentalStatesLetsTheSessionFollow) {
    const auto record = AddPending(ClassicRecord(1));
    server.AnswerWith(MENTAL_STATES, 500, "", 1);
    SyncNow();
    EXPECT_EQ(network.Count("POST", CLASSIC), 0);
    EXPECT_THAT(Days(), ElementsAre(-1));

    server.AnswerWith(MENTAL_STATES, 404, "", 1);
    SyncNow();
    EXPECT_THAT(Last(CLASSIC).body, testing::StartsWith(R"({"mentalStateSession":0,)"));
    EXPECT_EQ(record->mentalStatesUploadStatus, UploadStatus::Uploaded);
    EXPECT_THAT(Days(), ElementsAre(1));
}

// The upload hangs, so the record is still pending when the sync runs. The sync must pass over it,
// and the number of requests stays at 1.
TEST_F(Sync, ARecordOnItsWayIsLeftAloneUntilItsTaskEnds) {
    network.troubles = {{.pathPiece = TRACKER, .hangs = true}};
    const TaskSlot upload =
        profile->Start(profile->UploadBrainTrackerExerciseRecordsTask(AddPending(BrainTrackerRecord(1))));
    SyncNow();
    EXPECT_EQ(network.Count("POST", TRACKER), 1);

    // Stopping the task in the middle of its request has to release the record, or the next sync
    // would pass over it too.
    upload.Stop();
    network.troubles.clear();
    SyncNow();
    EXPECT_THAT(Days(), ElementsAre(1));
}

TEST_F(Sync, ALoginOnASlowLineUploadsAllThatTheLastSessionLeft) {
    for (int day : {1, 2, 3}) AddPending(ClassicRecord(day));
    // No Save follows, so this record outlives the relaunch only if the logout takes care of it.
    SaveLoadManager::AddExerciseRecord(BrainTrackerRecord(4), UploadStatus::Pending);
    LogOut();
    Relaunch();
    // Three classic records take two requests each and the tracker record one. Sent in turn, these
    // 7 requests need 10.5 s at this latency, longer than a hanging login is allowed to take. Slow
    // progress must therefore not be treated as a timeout.
    network.latency = 1.5f;
    SignIn(stage);
    EXPECT_THAT(Days(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(events, ElementsAre("success", "main"));
    EXPECT_EQ(Notice(), "");
}

// One round delays the history download, the other the upload of mental states. Each time the
// login of the first user times out with that request still open, and another user logs in before
// it is answered. None of the first user's records may then appear in the other's store or on the
// other's account.
TEST_F(Sync, WhatOutlivesATimedOutLoginNeverTouchesTheNextUser) {
    AddPending(ClassicRecord(1));
    SyncNow();
    for (const char* slowPath : {HISTORY, MENTAL_STATES}) {
        SCOPED_TRACE(slowPath);
        // The records so far are uploaded, so without new ones the second round would have no
        // mental states to send. The string_view makes this a comparison of text, where two plain
        // pointers would be compared by address.
        if (slowPath == std::string_view(MENTAL_STATES)) {
            for (int day : {2, 3}) AddPending(ClassicRecord(day));
        }
        LogOut();
        // The delay of 20 s is far longer than the 6 s that are run, so the request is still open
        // when the login gives up.
        network.troubles = {{.pathPiece = slowPath, .delaySeconds = 20}};
        profile->Login(EMAIL, PASSWORD);
        stage.Run(6s);
        EXPECT_EQ(Notice(), "Popup_RequestTimeout [x]");
        EXPECT_FALSE(profile->isLoggedIn);

        // The slow answer comes once the other user is known.
        server.AnswerWith(HISTORY, 500, "", 1);
        if (!server.FindAccount(OTHER)) server.CreateAccount({.email = OTHER}, PASSWORD);
        profile->Login(OTHER, PASSWORD);
        stage.Run(1s);
        network.troubles.clear();
        stage.Run(5s);
        EXPECT_EQ(profile->userInfo.email, OTHER);
        EXPECT_THAT(Days(), ElementsAre());
        EXPECT_EQ(server.SessionCount(OTHER), 0);
        SignIn(stage);
    }
    // Back with the first user, the records of both rounds are there and uploaded, so the
    // abandoned logins lost none.
    EXPECT_THAT(Days(), ElementsAre(1, 2, 3));
}

TEST_F(Sync, ANewAccountWithAnOldAddressInheritsNoRecord) {
    AddPending(ClassicRecord(1));
    // As if from another phone.
    profile->http->GET(profile->Url(), API_DELETEACCOUNT, profile->GetAPIHeader(), false);
    stage.Run(1s);
    LogOut();
    server.CreateAccount({.email = EMAIL}, PASSWORD);
    SignIn(stage);
    EXPECT_THAT(Days(), ElementsAre());
    EXPECT_EQ(server.SessionCount(EMAIL), 0);
    // The old database is set aside under another name, neither loaded for the new account nor
    // deleted.
    EXPECT_TRUE(HasFile("robin@example.com/gameDB.unreadable-1.zip"));
}

// Each round adds two records, starts a sync and kills the app after 0 to 7 frames, so the kill
// hits a different step each time. The next launch must finish the work: after the first round
// Days is 1, 2 and after the last it runs to 16. The server's count of 16 shows that nothing was
// sent twice.
TEST_F(Sync, AKillInAnyFrameLosesAndDoublesNothing) {
    std::vector<int> days;
    for (int frames = 0; frames < 8; ++frames) {
        // emplace_back returns the element it added, so one number both dates the record and joins
        // the expected days.
        AddPending(ClassicRecord(days.emplace_back(days.size() + 1)));
        AddPending(BrainTrackerRecord(days.emplace_back(days.size() + 1)));
        profile->Start(profile->SyncUnuploadedData());
        stage.RunFrames(frames);
        Relaunch();
        CheckToken();
        ASSERT_EQ(Days(), days);
    }
    EXPECT_EQ(server.SessionCount(EMAIL), 16);
}

TEST_F(Sync, RecordsMadeDuringTheDownloadAreKeptOnce) {
    // The cut comes after the request, so the phone never sees the answer and record 1 stays
    // pending, although the server may have it. It must still be held only once after the
    // download.
    server.CutConnections(CLASSIC, standins::Cut::After, 1);
    Finish(stage, profile->UploadClassicExerciseRecordsTask(AddPending(ClassicRecord(1))));
    network.troubles = {{.pathPiece = HISTORY, .delaySeconds = 2}};
    // Started without waiting, so that records 2 and 3 are made while the history is still on its
    // way. Putting the downloaded list in place of the held one would lose them.
    profile->Start(profile->GetUploadedData());
    stage.Run(0.5s);
    Finish(stage, profile->UploadClassicExerciseRecordsTask(AddPending(ClassicRecord(2))));
    AddPending(ClassicRecord(3));
    stage.Run(2s);
    EXPECT_THAT(Days(), ElementsAre(-1, 2, -3));
}

TEST_F(Sync, TheTokenCheckWritesTheDownloadedHistory) {
    AddPending(ClassicRecord(1));
    SyncNow();
    // With the database gone, the history can only come from the server. The last launch has no
    // network, so it sees record 1 only if the check before it wrote the download to disk.
    SaveLoadManager::DeleteSaveFile();
    Relaunch();
    CheckToken();
    Relaunch();
    network.isOn = false;
    CheckToken();
    EXPECT_THAT(Days(), ElementsAre(1));
}

TEST_F(Sync, AFaultyHistoryEntryCostsNoRecord) {
    AddPending(ClassicRecord(1));
    AddPending(BrainTrackerRecord(2));
    AddPending(BrainTrackerRecord(3));
    SyncNow();
    const std::string sound = HistoryAnswer();
    // Each pair spoils one thing in an otherwise good answer: a fraction where a whole number
    // belongs, a duration above the 32-bit limit of 2147483647, or a key that is no longer found.
    const std::pair<const char*, const char*> faults[] = {{R"("exercise":0)", R"("exercise":0.5)"},
                                                          {R"("duration":300)", R"("duration":3000000000)"},
                                                          {R"("mode")", R"("m")"},
                                                          {R"("user")", R"("u")"},
                                                          {R"("avgSPO2")", R"("a")"},
                                                          {R"("QIRASessions")", R"("q")"}};
    for (const auto& [from, to] : faults) {
        // A pattern that is not in the answer would replace nothing, and the case would pass
        // without testing a fault.
        ASSERT_THAT(sound, testing::HasSubstr(from));
        server.AnswerWith(HISTORY, 200, formats::ReplaceAll(sound, from, to), 1);
        Finish(stage, profile->GetUploadedData());
        EXPECT_THAT(Days(), ElementsAre(1, 2, 3)) << from;
    }

    // The word null with blanks around it, sent as a string, is read as an empty text.
    server.AnswerWith(HISTORY, 200, formats::ReplaceAll(sound, R"("Model")", R"(" null ")"), 1);
    Finish(stage, profile->GetUploadedData());
    for (const auto& record : profile->GetPlayerData()->exerciseRecord) EXPECT_EQ(record->deviceModel, "");
}

TEST_F(Sync, HostileAnswersTakeTheFailurePath) {
    // All of these arrive with status 200, so only the body can give them away. Among them are
    // bytes that are not UTF-8, a text cut off in the middle, 100,000 nested brackets, an array of
    // 3,000,001 zeros and fields of the wrong type.
    const Texts answers = {
        "",
        "<html>\xff\xfe",
        R"({"username":"r","id":7,"data":[],"access_token":"ab)",
        std::string(100'000, '[') + std::string(100'000, ']'),
        "[" + formats::ReplaceAll(std::string(3'000'000, '0'), "0", "0,") + "0]",
        R"({"username":1,"access_token":{},"id":[1],"emailAddress":2,"data":{},"QIRASessions":3})",
        R"({"username":null,"access_token":" ","id":1e999,"emailAddress":"","data":[null]})",
        R"(["username"])"};
    AddPending(ClassicRecord(1));
    SyncNow();
    AddPending(ClassicRecord(2));
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 60));
        for (const char* path : {MENTAL_STATES, CLASSIC, HISTORY}) {
            server.AnswerWith(path, 200, answer, 1);
            Finish(stage, path == std::string_view(HISTORY) ? profile->GetUploadedData()
                                                            : profile->SyncUnuploadedData());
            // Record 1 is neither lost nor doubled by a bad history, and record 2 may not count as
            // uploaded on the strength of a bad answer.
            EXPECT_THAT(Days(), ElementsAre(1, -2)) << path;
        }
    }

    LogOut();
    for (const std::string& answer : answers) {
        for (const char* path : {API_LOGIN, API_USERINFO}) {
            server.AnswerWith(path, 200, answer, 1);
            profile->Login(EMAIL, PASSWORD);
            stage.Run(2s);
            EXPECT_FALSE(profile->isLoggedIn) << path << answer.substr(0, 60);
            // An unusable login answer ends without a notice, just as a 500 does. An unusable user
            // info answer is reported as a timeout.
            EXPECT_EQ(Notice(), path == std::string_view(API_LOGIN) ? "" : "Popup_RequestTimeout [x]");
        }
    }
    SignIn(stage);
    EXPECT_THAT(Days(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace account
