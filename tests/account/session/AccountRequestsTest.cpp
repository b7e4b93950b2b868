#include "ProfileTest.h"
#include "foundation/localisation/TextHandler.h"

namespace account {
namespace {

using testing::ElementsAre;
using Feedback = RegistrationFeedback;

class AccountRequests : public ProfileTest {
protected:
    // The result stays empty if the task ends without calling back, which tells "no feedback" from
    // any refusal. The quotes in the name make the JSON escape them.
    std::optional<Feedback> Register(const std::string& email, const std::string& password = PASSWORD) {
        std::optional<Feedback> feedback;
        Finish(stage, profile->TryRegister("Sam \"S\" Lee", email, password, "031985", "Male", "SG",
                                           [&](Feedback given) { feedback = given; }));
        return feedback;
    }

    // Gives back a task that has yet to be run: the caller finishes it, or starts and stops it.
    Task Rename(const std::string& name, const std::string& password = "") {
        return profile->UpdateUserInfo(name, EMAIL, "121980", "Male", "JP", password, 0.5f);
    }
};

TEST_F(AccountRequests, RegistrationSpeaksTheLanguageOfBuildAndUser) {
    EXPECT_EQ(Register("sam@example.com"), Feedback::SignUpComplete);
    EXPECT_EQ(Last(API_REGISTRATION).headers,
              (HttpHeaders{{"Brelin-API-KEY", API_KEY}, {"content-type", "application/json"}}));
    EXPECT_EQ(Last(API_REGISTRATION).body,
              R"({"emailAddress":"sam@example.com","password":"calm waters","name":"Sam \"S\" Lee",)"
              R"("dob":"031985","isMale":true,"country":"SG"})");

    // With this build and traditional Chinese preferred, the language goes out as zh_CN, in the
    // query and again at the end of the body. The request above carries none.
    profile->urlType = Profile::UrlType::ChineseProduction;
    *TextHandler::prefLanguage = Language::ZH_TW;
    Register("lee@example.com");
    EXPECT_THAT(Last("registration?lang=zh_CN").body, testing::EndsWith(R"("country":"SG","lang":"zh_CN"})"));
}

TEST_F(AccountRequests, RegistrationReportsEachRefusal) {
    const std::tuple<const char*, std::optional<Feedback>, const char*> cases[] = {
        {R"({"code":"REG001"})", Feedback::EmailTaken, "Popup_EmailTaken [x]"},
        {R"({"code":"REG002"})", Feedback::AccountNotActivated, "Popup_EmailNotActive [x]"},
        {R"({"code":"REG003"})", Feedback::InvalidAccountInfo, "Popup_InvalidAccountInfo [x]"},
        {"<html>", std::nullopt, "Popup_PleaseWait [x]"}};
    for (const auto& [answer, feedback, notice] : cases) {
        server.AnswerWith(API_REGISTRATION, 400, answer, 1);
        EXPECT_EQ(Register(EMAIL), feedback) << answer;
        EXPECT_EQ(Notice(), notice);
    }
    server.AnswerWith(API_PING, 504);
    EXPECT_EQ(Register(EMAIL), Feedback::ServerBusy);
    // The ping would still answer 504, yet being offline is what gets reported.
    network.isOn = false;
    EXPECT_EQ(Register(EMAIL), Feedback::NoInternet);
}

TEST_F(AccountRequests, AnUpdateIsStoredOnlyOnceTheServerAgrees) {
    SignIn(stage);
    server.AnswerWith(API_UPDATEUSERINFO, 500, "", 1);
    Finish(stage, profile->UpdateUserInfo("Refused", EMAIL, "", "", "", "", 0.5f));
    // Empty values are left out of the body instead of being sent as "", which could be taken for
    // a wish to clear them.
    EXPECT_EQ(Last(API_UPDATEUSERINFO).body, R"({"name":"Refused","emailAddress":"robin@example.com"})");
    EXPECT_EQ(Notice(), "Popup_FailedToUpdated");
    EXPECT_EQ(profile->GetPlayerData()->userProfile.name, "Robin Ashby");

    // Stopping the task doesn't take the request back: it still reaches the server, and the new
    // name is the one found after the relaunch. Only the notice is missing.
    profile->Start(Rename("Robin Vale", "new password")).Stop();
    stage.Run(2s);
    EXPECT_EQ(Last(API_UPDATEUSERINFO).body,
              R"({"name":"Robin Vale","emailAddress":"robin@example.com","password":"new password",)"
              R"("dob":"121980","isMale":true,"country":"JP"})");
    EXPECT_EQ(Notice(), "");

    network.isOn = false;
    Finish(stage, Rename("Offline"));
    EXPECT_EQ(Notice(), "ProfileUpdateFailed\nPopup_CheckInternet");
    // One "updated" for each of the three attempts, whether refused, stopped or offline, so the
    // event doesn't mean success.
    EXPECT_THAT(events, ElementsAre("success", "main", "updated", "updated", "updated"));
    Relaunch();
    CheckToken();
    EXPECT_EQ(profile->userInfo.name, "Robin Vale");
}

TEST_F(AccountRequests, AgeTurnsWithTheBirthMonth) {
    using namespace std::chrono;
    stage.device.clock.SetUtcNow(sys_days(2024y / November / 15));
    // In November 2024 a birthday in December 1990 is still to come, which gives 33, while the
    // month of birth itself already counts as reached, which gives 34. Text that isn't a month and
    // a year gives 1.
    const std::pair<const char*, int> cases[] = {
        {"121990", 33}, {"111990", 34}, {"", 1}, {"7", 1}, {"junk!!", 1}};
    for (const auto& [dob, age] : cases) EXPECT_EQ(Profile::mmyyyyToAge(dob), age) << dob;
}

TEST_F(AccountRequests, PasswordReset) {
    const auto reset = [&](const char* email) {
        Finish(stage, profile->ResetPassword(email));
        stage.Run(1s);
        return Notice();
    };
    EXPECT_EQ(reset(""), "Popup_InvalidInput [x]");
    EXPECT_EQ(reset("nobody@example.com"), "Popup_EmailDoesNotExist [x]");
    EXPECT_EQ(reset(EMAIL), "");
    EXPECT_EQ(Last(API_RESETPASSWORD).body, "emailAddress=robin%40example.com&name=");
    // One "login" for three resets: the two refused ones don't leave the page.
    EXPECT_THAT(events, ElementsAre("login"));

    // The request never ends by itself, so the notice can go only because the task is stopped.
    network.troubles = {{.pathPiece = API_RESETPASSWORD, .hangs = true}};
    const TaskSlot task = profile->Start(profile->ResetPassword(EMAIL));
    stage.Run(1s);
    EXPECT_EQ(Notice(), "Popup_PleaseWait");
    task.Stop();
    stage.Run(1s);
    EXPECT_EQ(Notice(), "");
}

TEST_F(AccountRequests, OnlyADeletionThatSucceedsRemovesTheUsersData) {
    SignIn(stage);
    AddPending(ClassicRecord(1));
    server.AnswerWith(API_DELETEACCOUNT, 500, "", 1);
    profile->DeleteAccount();
    stage.Run(5s);
    // A pending record is there to be lost, and the refused deletion must leave both it and the
    // login alone.
    EXPECT_TRUE(profile->isLoggedIn && HasFile(EMAIL));
    EXPECT_EQ(Notice(), "");

    profile->DeleteAccount();
    stage.Run(5s);
    EXPECT_FALSE(profile->isLoggedIn || HasFile(EMAIL) || HasFile("Token.dat") || server.FindAccount(EMAIL));
    // Two attempts, but a single pair of "block" and "free", with the move to the login between
    // them.
    EXPECT_THAT(events, ElementsAre("success", "main", "block", "login", "free"));
    EXPECT_EQ(Notice(), "");
}

TEST_F(AccountRequests, NoSecretReachesTheLogEvenWhenTheServerRepeatsIt) {
    // The server repeats secrets in four shapes: escaped inside JSON, in plain text, in JSON that
    // is cut off, and as the token at logout.
    server.AnswerWith(API_REGISTRATION, 400, R"({"message":"bad: my \"zq7\" phrase"})", 1);
    Register(EMAIL, "my \"zq7\" phrase");
    SignIn(stage);
    // Copied while signed in, because the search for it comes after the logout.
    const std::string token = profile->userInfo.accessToken;
    server.AnswerWith(API_UPDATEUSERINFO, 200, "now zq7-again", 1);
    Finish(stage, Rename("Robin Vale", "zq7-again"));
    server.AnswerWith(API_RESETPASSWORD, 200, R"({"temporaryPassword":"zq7)", 1);
    Finish(stage, profile->ResetPassword(EMAIL));
    server.AnswerWith(API_LOGOUT, 200, "ended " + token, 1);
    profile->LogOut();
    stage.Run(3s);

    // Shows that answers do get logged; otherwise the zeros below would prove nothing.
    EXPECT_GT(stage.Logged(R"(WWW Ok!: {"status")"), 0);
    for (const std::string& secret : Texts{"zq7", "waters", token})
        EXPECT_EQ(stage.Logged(secret), 0) << secret;
}

}  // namespace
}  // namespace account
