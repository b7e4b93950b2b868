/*
 * Puts a profile on a stage, signs it in against the stage's server and makes exercise records for
 * it. AddProfile comes first, since SignIn and Finish reach the profile through Profile::instance.
 * Both then step the stage frame by frame until the work has ended.
 */
#include "support/Account.h"

#include <gtest/gtest.h>

#include "account/server/CheckInternetConnection.h"

namespace support {
namespace {

using namespace account;

// Gives up after 8100 frames. The expectation does not stop the caller, which goes on after a
// failure.
void RunUntil(Stage& stage, const std::function<bool()>& isOver) {
    for (int frames = 0; frames < 180 * 45 && !isOver(); ++frames) stage.Step();
    EXPECT_TRUE(isOver());
}

// Fills the fields that both kinds of record share.
template <class Record>
std::shared_ptr<Record> RecordOf(int day) {
    auto record = std::make_shared<Record>();
    // Matches the five minutes between the start and the end.
    record->duration = 300;
    // Two digits keep the date well formed: day 7 becomes "07".
    record->startTime = fmt::format("2026-03-{:02}T09:00:00Z", day);
    record->endTime = record->uploadTime = fmt::format("2026-03-{:02}T09:05:00Z", day);
    record->moodAtStart = "Tired";
    record->moodAtEnd = "Calm";
    record->mentalState = "1,2;3,4";
    record->deviceModel = "Model";
    record->deviceName = "Name";
    record->deviceType = "Handheld";
    record->devicePlatform = "ANDROID";
    return record;
}

}  // namespace

host::HeadlessDevice::Options AccountOptions() {
    host::HeadlessDevice::Options options;
    options.settings.build.apiKey = API_KEY;
    options.settings.build.databasePassword = "twelveletter";
    return options;
}

Profile& AddProfile(Stage& stage) {
    stage.Add<CheckInternetConnection>();
    return stage.Add<Profile>([&](Profile& profile) {
        profile.Configure(stage.device.settings.build);
        // The blanks and the Windows line ends make the reader of the version trim its fields.
        profile.buildVersionTextAsset =
            TextAsset{"BuildVersion.txt", "Build,App,Bundle\n12, 2_1_0 , 1_4\r\n"};
        profile.http = profile.Owner().Add<HTTP>();
    });
}

void SignIn(Stage& stage, const std::string& email) {
    // Signing in again with the same address uses the account that is there, which must have
    // PASSWORD.
    if (!stage.device.server.FindAccount(email))
        stage.device.server.CreateAccount({.email = email}, PASSWORD);
    Profile& profile = *Profile::instance;
    profile.Login(email, PASSWORD);
    // A login that fails ends too, so the outcome is checked separately below.
    RunUntil(stage, [&] { return !profile.IsSigningIn(); });
    EXPECT_TRUE(profile.isLoggedIn);
}

void Finish(Stage& stage, Task task) {
    const TaskSlot slot = Profile::instance->Start(std::move(task));
    RunUntil(stage, [&] { return !slot.IsRunning(); });
}

std::shared_ptr<ClassicExerciseRecord> ClassicRecord(int day) {
    auto record = RecordOf<ClassicExerciseRecord>(day);
    record->method = "Breathe";
    record->mode = "Guided";
    return record;
}

std::shared_ptr<BrainTrackerExerciseRecord> BrainTrackerRecord(int day) {
    return RecordOf<BrainTrackerExerciseRecord>(day);
}

}  // namespace support
