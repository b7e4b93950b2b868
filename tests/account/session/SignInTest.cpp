/*
 * Drives a profile through pings, logins, token checks and logouts against the server and network
 * of a simulated phone. Each test judges the outcome by the events raised, the pop-up that is
 * left, the requests recorded and the files on the device. It starts with one known account and
 * nobody signed in. Login and LogOut only start their work, so the stage has to run before
 * anything is checked. Relaunch empties the event list, so expectations after it cover the new
 * launch alone.
 */
#include "ProfileTest.h"
#include "account/server/CheckInternetConnection.h"
#include "support/Headset.h"

namespace account {
namespace {

using testing::ElementsAre;

class Probe : public ProfileTest {
protected:
    static Task Ping() { co_await CheckInternetConnection::instance->PingServer(); }
};

// Runs each status through the bare ping and through the profile's own check, because they report
// differently: the ping gives 1, 0 or -1, the profile a ConnectionStatus. The order of the rows
// matters. The 500 row expects TIMEOUT_REQUEST only because the 504 row before it left that
// verdict.
TEST_F(Probe, BothFormsReadTheStatus) {
    using enum Profile::ConnectionStatus;
    // The profile keeps its last verdict after a 500.
    const std::tuple<int, int, Profile::ConnectionStatus> cases[] = {{200, 1, GOOD},
                                                                     {504, 0, TIMEOUT_REQUEST},
                                                                     {500, -1, TIMEOUT_REQUEST},
                                                                     {302, 1, GOOD},
                                                                     {0, -1, NO_INTERNET}};
    for (const auto& [status, result, connection] : cases) {
        network.isOn = status != 0;
        // Two answers are prepared, one for the ping and one for the profile's check, so that both
        // forms meet the same status.
        if (status != 0) server.AnswerWith(API_PING, status, "", 2);
        Finish(stage, Ping());
        Finish(stage, profile->CheckInternet());
        EXPECT_EQ(CheckInternetConnection::instance->PingServerResult(), result) << status;
        EXPECT_EQ(profile->connectionStatus, connection) << status;
    }
}

TEST_F(Probe, GivesUpAfterFiveSeconds) {
    network.latency = 20;
    const TaskSlot ping = profile->Start(Ping());
    stage.Run(4.9s);
    EXPECT_TRUE(ping.IsRunning());
    stage.Run(0.2s);
    EXPECT_FALSE(ping.IsRunning());
    EXPECT_EQ(CheckInternetConnection::instance->PingServerResult(), 0);
}

using Login = ProfileTest;

// The address is typed in mixed case but sent in lower case, and form encoding turns "@" into
// "%40" and the space in the password into "%20". The user's folder has the lower-case address as
// its name too.
TEST_F(Login, SendsTheFormAndKeepsTheSession) {
    profile->Login("Robin@Example.com", PASSWORD);
    stage.Run(4s);

    EXPECT_EQ(Last(API_LOGIN).body, "emailAddress=robin%40example.com&password=calm%20waters");
    EXPECT_EQ(Last(API_USERINFO).headers,
              (HttpHeaders{{"Authorization", "Bearer " + profile->userInfo.accessToken},
                           {"content-type", "application/json"},
                           {"BRELIN-API-KEY", API_KEY},
                           {"BRELIN-APP", "Maruva China  1_4"}}));
    EXPECT_EQ(profile->Versions().appVersion, "2_1_0");
    EXPECT_EQ(profile->GetPlayerData()->userProfile.name, "Robin Ashby");
    EXPECT_TRUE(HasFile("Token.dat") && HasFile("robin@example.com/gameDB.zip"));
    EXPECT_THAT(events, ElementsAre("success", "main"));
    EXPECT_EQ(Notice(), "");
}

TEST_F(Login, EveryRefusalEndsWithANoticeThatCanBeClosedOrNone) {
    server.CreateAccount({.email = "idle@example.com", .isActive = false}, PASSWORD);
    // Six seconds outlast the login's time limit, so even a request that hangs has come to its
    // notice. Each attempt must also leave neither a session nor a token file.
    const auto attempt = [&](const char* email, const char* password) {
        profile->Login(email, password);
        stage.Run(6s);
        EXPECT_FALSE(profile->isLoggedIn || HasFile("Token.dat"));
        return Notice();
    };
    EXPECT_EQ(attempt("robin", PASSWORD), "Popup_InvalidEmailPass [x]");
    // The address without an "@" was turned down on the phone, before any request was made.
    EXPECT_TRUE(network.Records().empty());
    EXPECT_EQ(attempt(EMAIL, "wrong"), "Popup_InvalidEmailPass [x]");
    EXPECT_EQ(attempt("idle@example.com", PASSWORD), "Popup_AccountNotActive [x]");
    server.AnswerWith(API_LOGIN, 500, "", 1);
    EXPECT_EQ(attempt(EMAIL, PASSWORD), "");
    // The login request itself succeeds here and only the user info hangs, so a token already
    // received must be dropped as well.
    network.troubles = {{.pathPiece = API_USERINFO, .hangs = true}};
    EXPECT_EQ(attempt(EMAIL, PASSWORD), "Popup_RequestTimeout [x]");
    network.isOn = false;
    EXPECT_EQ(attempt(EMAIL, PASSWORD), "Popup_NoInternet [x]");

    network.isOn = true;
    network.troubles.clear();
    // After all these refusals a normal login still has to work, so none of them may leave the
    // profile stuck.
    SignIn(stage);
}

TEST_F(Login, ItsTimeLimitEndsOnceTheUserIsIn) {
    profile->Login(EMAIL, PASSWORD);
    // Stops in the frame that raises the first event, so the troubles set below hit only what
    // follows the welcome. The cap of 1000 frames ends the loop if no event ever comes.
    for (int frame = 0; frame < 1000 && events.empty(); ++frame) stage.Step();
    ASSERT_THAT(events, ElementsAre("success"));
    // The check after the welcome is slow, and finds the server too busy.
    network.troubles = {{.pathPiece = API_PING, .delaySeconds = 4}};
    server.AnswerWith(API_PING, 504, "", 1);
    stage.Run(8s);
    // A late 504 takes the user offline but does not undo the login.
    EXPECT_THAT(events, ElementsAre("success", "main", "offline"));
    EXPECT_EQ(Notice(), "");
}

// With a latency of 1 the login is still under way at 1.5 s, when its panel is destroyed, and for
// the next second there is no panel at all. The welcome must then appear on the new panel, which
// the login cannot have known when it started.
TEST_F(Login, OutlivesThePanelOfItsScene) {
    network.latency = 1;
    profile->Login(EMAIL, PASSWORD);
    stage.Run(1.5s);
    popUp->Owner().Destroy();
    stage.Run(1s);
    popUp = AddPopUpPanel(stage);
    stage.Run(4s);
    EXPECT_EQ(Notice(), "Popup_LoginSuccessful");
    stage.Run(3s);
    EXPECT_THAT(events, ElementsAre("success", "main"));
}

using TokenCheck = ProfileTest;

// Without a token the check raises only "checked". With one it restores the session even without a
// network, and the record stays pending (-1). The next launch is online, so the same record is
// uploaded (1).
TEST_F(TokenCheck, RestoresTheSessionOnlineAndOffline) {
    CheckToken();
    EXPECT_THAT(events, ElementsAre("checked"));
    SignIn(stage);
    AddPending(ClassicRecord(1));

    Relaunch();
    network.isOn = false;
    CheckToken();
    EXPECT_THAT(events, ElementsAre("checked", "success", "main", "offline"));
    EXPECT_TRUE(profile->isLoggedIn && profile->isOffline);
    EXPECT_THAT(Days(), ElementsAre(-1));

    Relaunch();
    network.isOn = true;
    CheckToken();
    EXPECT_THAT(events, ElementsAre("checked", "success", "main"));
    EXPECT_TRUE(profile->isLoggedIn && !profile->isOffline);
    EXPECT_THAT(Days(), ElementsAre(1));
}

TEST_F(TokenCheck, ATapOnLogInDoesNotUndoTheOfflineSession) {
    SignIn(stage);
    Relaunch();
    network.isOn = false;
    Finish(stage, profile->StartAutoLoginCheck());
    // One second in, the check is done but the session is not yet restored. The empty login falls
    // into this gap, and the events must come out as if it had not happened.
    stage.Run(1s);
    ASSERT_THAT(events, ElementsAre("checked"));
    profile->Login("", "");
    stage.Run(5s);
    EXPECT_THAT(events, ElementsAre("checked", "success", "main", "offline"));
}

TEST_F(TokenCheck, ARejectedTokenEndsTheSessionButNoRecord) {
    SignIn(stage);
    AddPending(ClassicRecord(1));
    server.RevokeTokens(EMAIL);
    Relaunch();
    CheckToken();
    EXPECT_EQ(Notice(), "Popup_AuthenticationFailed [x]");
    EXPECT_FALSE(profile->isLoggedIn || HasFile("Token.dat"));
    // The rejected session leaves no record in memory, but the pending one stays on disk. The next
    // sign-in finds it and uploads it, hence the count of 1 below.
    EXPECT_THAT(Days(), ElementsAre());

    SignIn(stage);
    EXPECT_EQ(server.SessionCount(EMAIL), 1);
}

TEST_F(TokenCheck, ATokenThatCannotBeReadNowIsNotTakenForABadOne) {
    SignIn(stage);
    const std::string sealed = stage.device.files.DataFolder() + "/secrets/accessToken.sealed";
    ASSERT_TRUE(stage.device.files.Move(sealed, sealed + ".aside"));
    stage.device.files.CreateFolder(sealed);  // Read as a file, it fails.
    Relaunch();
    CheckToken();
    EXPECT_THAT(events, ElementsAre("checked"));
    EXPECT_FALSE(profile->isLoggedIn);
    // The one request counted is that of SignIn, so the check did not ask the server without a
    // token. It must not delete the session either, since the restored file has to work below.
    EXPECT_EQ(network.Count("GET", API_USERINFO), 1);

    stage.device.files.DeleteFolder(sealed);
    ASSERT_TRUE(stage.device.files.Move(sealed + ".aside", sealed));
    Relaunch();
    CheckToken();
    EXPECT_THAT(events, ElementsAre("checked", "success", "main"));
    EXPECT_TRUE(profile->isLoggedIn);
}

using Logout = ProfileTest;

TEST_F(Logout, EndsSessionAndLinkWhateverTheServerSaysAndKeepsTheFolder) {
    BKV_Manager& link = AddHeadsetLink(stage);
    ConnectHeadset(stage);
    SignIn(stage);
    server.AnswerWith(API_LOGOUT, 500);
    profile->LogOut();
    // The second call comes while the first logout is still under way, and must not send another
    // request.
    profile->LogOut();
    stage.Run(4s);

    EXPECT_EQ(Last(API_LOGOUT).body, " ");
    EXPECT_EQ(network.Count("POST", API_LOGOUT), 1);
    EXPECT_EQ(link.GetConnectionState(), KVConnectionState::NOTCONNECTED);
    EXPECT_TRUE(profile->userInfo == UserInfo());
    EXPECT_FALSE(profile->isLoggedIn || HasFile("Token.dat"));
    EXPECT_TRUE(HasFile("robin@example.com/gameDB.zip"));
    EXPECT_EQ(events.back(), "login");
    EXPECT_EQ(Notice(), "");
}

// Nobody is signed in, so there is no session to end. The confirmation question still has to close
// and the login screen still has to come.
TEST_F(Logout, WithoutATokenClosesTheQuestionAndReturnsToTheLoginScreen) {
    popUp->ShowPopUp("Popup_LogoutConfirmation", false);
    profile->LogOut();
    stage.Run(1s);
    EXPECT_THAT(events, ElementsAre("login"));
    EXPECT_EQ(Notice(), "");
}

}  // namespace
}  // namespace account
