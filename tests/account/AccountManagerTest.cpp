#include <gtest/gtest.h>

#include "account/screens/AccountManager.h"
#include "account/screens/CSVReader_Month.h"
#include "account/screens/Profanity.h"
#include "account/store/SaveLoadManager.h"
#include "support/Account.h"
#include "support/PopUps.h"

namespace account {
namespace {

using namespace support;

constexpr const char* UPDATE = "api/common/updateUserInfo";

class AccountScreen : public testing::Test {
protected:
    AccountScreen() {
        SignIn(stage);
        // Furnish fills in the references while the screen is being added, so they are set before
        // the stage first runs.
        screen = stage.Add<AccountManager>([&](AccountManager& added) { Furnish(added); });
        stage.Run(1s);
    }

    static void Furnish(AccountManager& added) {
        Object& object = added.Owner();
        object.Transform().Place(anchor::TOP_LEFT, {1, 1});  // Clear of the pop-up's buttons.
        for (Ref<Label>* label :
             {&added.nameDisplay, &added.genderText, &added.birthDateText, &added.emailText}) {
            *label = object.AddChild("Label").Add<Label>();
        }
        for (Ref<InputField>* field :
             {&added.nameText, &added.passwordText, &added.confirmPasswordText, &added.retypePasswordText}) {
            *field = object.AddChild("Field").Add<InputField>();
            (*field)->textLabel = (*field)->Owner().AddChild("Text").Add<Label>();
        }
        added.japaneseLanguageBtn = object.AddChild("Japanese");
        added.profanity = object.Add<Profanity>();
        added.profanity->textAsset.text = "darn";
        added.monthReader = object.Add<CSVReader_Month>();
        added.monthReader->textAsset = TextAsset::Load("tables/months.csv");
    }

    // Sets all three fields on each call, so nothing typed by an earlier case is left over. It
    // doesn't run the stage: the caller decides how far the update gets.
    void Save(const std::string& name, const std::string& password, const std::string& repetition) {
        screen->nameText->SetText(name);
        screen->passwordText->SetText(password);
        screen->confirmPasswordText->SetText(repetition);
        screen->UpdateAccountInformation();
    }

    // The screen takes up changed profile data when it is activated, so a test that alters the
    // profile directly calls this before it looks at the labels.
    void Reopen() {
        screen->Owner().SetActive(false);
        screen->Owner().SetActive(true);
        stage.Run(0.1s);
    }

    void Press(const Ref<Button>& button) {
        stage.Run(0.5s);
        stage.Tap(button->Owner());
    }

    std::string Message() const { return popUp.GetPopupStatus() ? popUp.popUpText->Text() : ""; }

    /// Each message as it came, frame by frame, with "" for a moment without a pop-up.
    std::vector<std::string> MessagesOver(float seconds) {
        // The state before the first step is recorded too, even when it is "". Repeats are dropped
        // only while they follow each other: "A", "A", "", "A" gives "A", "", "A", so a gap of a
        // single frame between two pop-ups is seen.
        std::vector<std::string> shown;
        for (float passed = 0; passed < seconds; passed += Stage::FRAME) {
            if (shown.empty() || shown.back() != Message()) shown.push_back(Message());
            stage.Step();
        }
        return shown;
    }
    standins::Account OnServer() { return stage.device.server.FindAccount(EMAIL).value(); }
    static UserProfile Stored() { return SaveLoadManager::GetPlayerData()->userProfile; }

    // Logs out first, so that isLoggedIn at the end tells of this login and not of the one before.
    // The session is replaced on the way, which is why tests call it after their other checks of
    // the account.
    bool LogsInWith(const std::string& password) {
        profile.LogOut();
        stage.Run(4s);
        profile.Login(EMAIL, password);
        stage.Run(4s);
        return profile.isLoggedIn;
    }

    // Must stay above popUp and profile, whose initialisers use it. All three are ready before the
    // constructor's body signs in.
    Stage stage{AccountOptions()};
    PopUpPanel& popUp = AddPopUpPanel(stage);
    Profile& profile = AddProfile(stage);
    Ref<AccountManager> screen;
};

// The rows fix the order of the checks. "Darn it" with seven characters of password is refused for
// the password, so the bad word is looked for later. An empty password is too short once a
// repetition is given, but with both empty the password is skipped and "Da rn it" gets as far as
// the word check.
TEST_F(AccountScreen, RefusesAnEntryForItsFirstFault) {
    const struct {
        const char *name, *password, *repetition, *message;
    } cases[] = {
        {"  ", "short", "short", "Popup_NameEmpty"},
        {" Zoë ", "short", "short", "Popup_NameMin"},
        {"Darn it", "1234567", "1234567", "Popup_PasswordMin"},
        {"Robin", "12345678", "12345679", "Popup_PasswordMismatch"},
        {"Robin", "", "12345678", "Popup_PasswordMin"},
        {"Da rn it", "", "", "Popup_NameBadword"},
    };
    for (const auto& [name, password, repetition, message] : cases) {
        Save(name, password, repetition);
        stage.Run(2s);
        EXPECT_EQ(Message(), message) << name;
    }

    screen->nameText->SetText("");
    screen->ChangeName(screen->nameText);
    EXPECT_EQ(Message(), "Popup_NameMin");
    // The repetition is still "" from the last row above, so eight good characters fail on the
    // mismatch.
    screen->passwordText->SetText("12345678");
    screen->ChangePassword(screen->passwordText);
    EXPECT_EQ(Message(), "Popup_PasswordMismatch");
}

TEST_F(AccountScreen, SendsANewPasswordWithTheNameAndNeverLogsIt) {
    Save("Robin Reed", "still lake", "still lake");
    stage.Run(3s);
    EXPECT_EQ(OnServer().name, "Robin Reed");
    EXPECT_EQ(screen->nameDisplay->Text(), "Robin Reed");
    // Logging in comes before the search of the log, so the search covers the update and the login
    // alike.
    EXPECT_TRUE(LogsInWith("still lake"));
    EXPECT_FALSE(stage.Logged("still lake"));
}

TEST_F(AccountScreen, ARefusedUpdateChangesNothingNowOrWithTheNextOne) {
    UserProfile expected = Stored();
    // The 500 is given once; the change of gender further down gets the server's ordinary answer.
    stage.device.server.AnswerWith(UPDATE, 500, "", 1);
    Save("Robin Reed", "still lake", "still lake");
    stage.Run(3s);
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(screen->nameText->Text(), expected.name);

    // This second update would carry the refused name or password along if the screen had kept
    // them. The server still has the old name, and the old password still logs in.
    screen->ChangeGender(1);
    stage.Run(3s);
    EXPECT_EQ(screen->genderText->Text(), "UI_Female");
    EXPECT_EQ(OnServer().name, expected.name);
    EXPECT_EQ(OnServer().dob, expected.Birthday);
    EXPECT_TRUE(LogsInWith(PASSWORD));
}

TEST_F(AccountScreen, ShowsOddDetailsSafely) {
    profile.userInfo.name = "<b>Ro\nbin</b>";
    profile.userInfo.gender = "";
    // Month 13 and "xx" both fall back to January, while "1990" is too short to hold a month and a
    // year and shows nothing.
    for (const auto& [birthday, shown] : {std::pair{"121985", "December 1985"},
                                          {"131990", "January 1990"},
                                          {"xx1990", "January 1990"},
                                          {"1990", ""}}) {
        profile.userInfo.birthday = birthday;
        Reopen();
        EXPECT_EQ(screen->birthDateText->Text(), shown);
    }
    // The line break is gone from the name, and the tags appear as typed instead of making it
    // bold.
    EXPECT_EQ(screen->nameDisplay->ShownText(), "<b>Robin</b>");
    EXPECT_EQ(screen->genderText->Text(), "");
}

TEST_F(AccountScreen, OffersJapaneseOnlyInABuildForJapan) {
    for (const bool forJapan : {false, true}) {
        profile.b_ForJapan = forJapan;
        Reopen();
        EXPECT_EQ(screen->japaneseLanguageBtn->IsActive(), forJapan);
    }
}

TEST_F(AccountScreen, HiddenInTheMiddleOfATaskItLeavesNothingBehind) {
    Save("Robin Reed", "still lake", "still lake");
    stage.Run(0.2s);
    Reopen();
    stage.Run(2s);
    EXPECT_EQ(Message(), "");

    screen->SyncUnaploaded();
    stage.Run(0.5s);
    // An assertion that ends the test, because hiding the screen proves nothing unless the sync is
    // really under way.
    ASSERT_EQ(Message(), "PleaseWait");
    Reopen();
    stage.Run(2s);
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(screen->IsSyncing());

    // A fresh update after the interrupted save: the old password must still work, so "still lake"
    // was not sent with either.
    screen->ChangeGender(0);
    stage.Run(3s);
    EXPECT_TRUE(LogsInWith(PASSWORD));
}

TEST_F(AccountScreen, ALogoutWithPendingSessionsOffersToSyncOrToGoOn) {
    SaveLoadManager::AddExerciseRecord(BrainTrackerRecord(1), UploadStatus::Pending);
    screen->ConfirmLogout();
    Press(popUp.noButton);
    // The first no declines the sync and leads on to the plain logout question; the second
    // declines that as well, and the record stays pending for the round below.
    EXPECT_EQ(Message(), "Popup_LogoutConfirmation");
    Press(popUp.noButton);
    stage.Run(1s);

    screen->ConfirmLogout();
    Press(popUp.yesButton);
    stage.Run(4s);
    EXPECT_EQ(Message(), "SyncSuccessfulMessage");
    EXPECT_EQ(stage.device.server.SessionCount(EMAIL), 1);
    EXPECT_TRUE(profile.isLoggedIn);
}

TEST_F(AccountScreen, ASyncKeepsItsWaitUpUntilItsOutcomeTakesItsPlace) {
    // A "" between two messages would mean that the screen stood uncovered for a frame. The
    // leading "" is the moment before the first step.
    const struct {
        bool hasPending;
        std::vector<std::string> shown;
    } cases[] = {
        {false, {"", "PleaseWait", "SyncSuccessfulMessage"}},
        {true, {"", "PleaseWait", "Popup_UploadingUnsynchedFiles", "SyncSuccessfulMessage"}},
    };
    for (const auto& [hasPending, expected] : cases) {
        if (hasPending) SaveLoadManager::AddExerciseRecord(BrainTrackerRecord(1), UploadStatus::Pending);
        screen->SyncUnaploaded();
        EXPECT_EQ(MessagesOver(4), expected) << hasPending;
        // Closes the outcome, so that the next row starts from "" again.
        popUp.HidePopUp();
        stage.Run(1s);
    }
}

TEST_F(AccountScreen, TheYesToADeletionGivesItsPlaceToTheWaitAtOnce) {
    stage.device.server.AnswerWith(API_DELETEACCOUNT, 500, "", 1);
    screen->retypePasswordText->SetText(EMAIL);
    screen->ConfirmDeleteAccount(screen->retypePasswordText);
    Press(popUp.yesButton);
    // The list starts with the wait, so the question is already gone when the first message is
    // read. The failure closes by itself, hence the last "".
    EXPECT_EQ(MessagesOver(5), (std::vector<std::string>{"PleaseWait", "UI_DeleteFailed", ""}));
    EXPECT_TRUE(profile.isLoggedIn);
}

TEST_F(AccountScreen, ASyncThatFailsKeepsTheSessionsAndFreesTheScreen) {
    SaveLoadManager::AddExerciseRecord(BrainTrackerRecord(1), UploadStatus::Pending);
    // No count is given here, so the 500 holds for each upload and not just for the first.
    stage.device.server.AnswerWith("api/maruva/uploadQIRATrackerSession", 500);
    screen->SyncUnaploaded();
    stage.Run(4s);
    EXPECT_EQ(Message(), "");

    stage.device.server.SetDown(true);
    // Starting again also shows that the failed sync before it let go of the screen. The same
    // record serves both rounds, as neither uploads it.
    screen->SyncUnaploaded();
    stage.Run(8s);
    EXPECT_EQ(Message(), "Popup_NoInternet");
    EXPECT_FALSE(screen->IsSyncing());
    EXPECT_TRUE(profile.HasUnsynchedData());
}

}  // namespace
}  // namespace account
