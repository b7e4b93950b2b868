/*
 * Defines the verbs that set up the phone around the app, from permissions, Bluetooth and camera
 * to storage, and those that check what the app has asked of it. Setting verbs write straight into
 * the parts of journey.device, and checking verbs read the same parts inside a check given to the
 * journey. States with names come from tables that serve both the usage and Chosen. Reset is the
 * one that reaches further, as it closes the app and empties its data folder.
 */
#include <fmt/format.h>

#include "journey/Journey.h"
#include "journey/verbs/Choices.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

using standins::BLUETOOTH_STATES;
using standins::PERMISSION_STATES;

// Lets scripts use the short name: CAMERA stands for android.permission.CAMERA. Setting, checking
// and the list of dialogs all go through here, so the names agree.
std::string PermissionNamed(const Word& word) {
    return "android.permission." + word.text;
}

void SetSdk(Journey& journey, const Words& words) {
    journey.device.phone.sdkLevel = static_cast<int>(words[0].Number());
}

void SetLanguage(Journey& journey, const Words& words) {
    journey.device.facts.systemLanguage = words[0].text;
}

void SetPermissions(Journey& journey, const Words& words) {
    journey.device.phone.permissions.SetAll(Chosen(PERMISSION_STATES, words[0]));
}

void SetPermission(Journey& journey, const Words& words) {
    journey.device.phone.permissions.Set(PermissionNamed(words[0]), Chosen(PERMISSION_STATES, words[1]));
}

void SetBluetooth(Journey& journey, const Words& words) {
    journey.device.phone.bluetooth = Chosen(BLUETOOTH_STATES, words[0]);
}

void ShowToCamera(Journey& journey, const Words& words) {
    // A file that cannot be read is turned into a Failure, the way other verbs report what is
    // wrong with a script. The message goes in as an argument, since braces in it would otherwise
    // be taken for format fields.
    try {
        journey.device.ShowToCamera(words[0].text);
    } catch (const platform::FileError& error) {
        throw Failure("{}", error.what());
    }
}

void RemoveCamera(Journey& journey, const Words&) {
    journey.device.phone.cameras.picture = nullptr;
}

void SignAppLike(Journey& journey, const Words& words) {
    const auto package = standins::ReadPackage(journey.device.InAppFolder(words[0].text));
    if (!package) throw Failure("that is no signed package");
    // Just the certificates are taken over; the rest of what is known about the running app stays
    // as it was.
    journey.device.phone.packages.runningApp.certificates = package->certificates;
}

void ExpectInstalls(Journey& journey, const Words& words) {
    journey.Expect([&] {
        const int count = static_cast<int>(journey.device.phone.installer.offered.size());
        // The count must be exact, whereas ExpectVibrations is content with more than it asks for.
        return Unless(count == words[0].Number(), "there were {}", count);
    });
}

void ExpectCamera(Journey& journey, const Words& words) {
    journey.Expect([&] {
        return Unless(journey.device.phone.cameras.IsPlaying() == (words[0].text == "on"), "it is not");
    });
}

// Compares the whole list of dialogs, in order, with the permissions named. No names means that no
// dialog may have been shown.
void ExpectDialogs(Journey& journey, const Words& words) {
    std::vector<std::string> wanted;
    for (const Word& word : words) wanted.push_back(PermissionNamed(word));
    // A reference, so that each check sees the dialogs of that moment and not those from when the
    // verb began.
    const standins::PermissionService& permissions = journey.device.phone.permissions;
    const auto check = [&]() -> Complaint {
        // Comes before the comparison, so a list that fits is not enough while a dialog is still
        // waiting for its answer.
        if (permissions.IsAsking()) return "a dialog is still open";
        return Unless(permissions.dialogs == wanted, "the dialogs were [{}]",
                      fmt::join(permissions.dialogs, ", "));
    };
    // Each dialog takes its time on the screen, so the patience grows with the number wanted: for
    // three it is PATIENCE plus three times DIALOG_SECONDS.
    journey.Expect(check, Journey::PATIENCE + wanted.size() * permissions.DIALOG_SECONDS);
}

void ExpectPermission(Journey& journey, const Words& words) {
    journey.Expect([&] {
        const bool granted = journey.device.phone.permissions.IsGranted(PermissionNamed(words[0]));
        return Unless(granted == (words[1].text == "granted"), "it is not");
    });
}

void ExpectBluetooth(Journey& journey, const Words& words) {
    journey.Expect([&] {
        return Unless(journey.device.phone.bluetooth == Chosen(BLUETOOTH_STATES, words[0]), "it is not");
    });
}

void ExpectOpened(Journey& journey, const Words& words) {
    const std::vector<std::string>& opened = journey.device.phone.browser.opened;
    journey.Expect([&] {
        // Only the latest address counts, though the complaint lists them all. The test for an
        // empty list has to come first, as back() needs an element.
        return Unless(!opened.empty() && opened.back() == words[0].text, "the addresses were [{}]",
                      fmt::join(opened, ", "));
    });
}

void ExpectVibrations(Journey& journey, const Words& words) {
    journey.Expect([&] {
        const auto count = static_cast<float>(journey.device.phone.vibrator.vibrations.size());
        return Unless(count >= words[0].Number(), "there were {}", count);
    });
}

void ExpectAwake(Journey& journey, const Words&) {
    journey.Expect([&] { return Unless(journey.device.phone.screen.neverSleep, "the screen may sleep"); });
}

/// As if the same person had a new phone: the app is closed and everything it kept is gone but the language
/// that the person picks. The server, whose files lie beside the data folder, keeps what it has.
void Reset(Journey& journey, const Words&) {
    // The app goes first, so that it does not run on while its files vanish.
    if (journey.IsRunning()) journey.Close();
    platform::Files& files = journey.device.files;
    files.DeleteFolder(files.DataFolder());
    // The folder is made again at once, because code such as the search behind expect-zip walks
    // through it and would throw if it were missing.
    files.CreateFolder(files.DataFolder());
    // Just a note for later: nothing is launched here. Settings made by other phone verbs, such as
    // the SDK level, are not touched by this one.
    journey.onNewPhone = true;
}

void FailReads(Journey& journey, const Words& words) {
    journey.device.storage.FailReadsOf(words[0].text);
}

void MendReads(Journey& journey, const Words&) {
    journey.device.storage.FailReadsOf("");
}

void LimitRoom(Journey& journey, const Words& words) {
    constexpr double BYTES_PER_MEGABYTE = 1e6;
    if (words.empty()) return journey.device.storage.LimitRoom(std::nullopt);
    // A megabyte is a million bytes here, and the product is a double, so fractions work: 1.5
    // gives 1500000 bytes.
    journey.device.storage.LimitRoom(static_cast<std::uint64_t>(words[0].Number() * BYTES_PER_MEGABYTE));
}

}  // namespace

Verbs PhoneVerbs() {
    return {
        {"phone reset", Reset},
        {"phone sdk NUMBER", SetSdk},
        {"phone language TAG", SetLanguage},
        {"phone permissions " + ChoiceOf(PERMISSION_STATES), SetPermissions},
        {"phone permission NAME " + ChoiceOf(PERMISSION_STATES), SetPermission},
        {"phone bluetooth " + ChoiceOf(BLUETOOTH_STATES), SetBluetooth},
        {"phone camera FILE", ShowToCamera},
        {"phone no-camera", RemoveCamera},
        {"phone unreadable PATH", FailReads},
        {"phone readable", MendReads},
        {"phone room [NUMBER]", LimitRoom},
        {"phone app-signed-like FILE", SignAppLike},
        {"phone expect-installs NUMBER", ExpectInstalls},
        {"phone expect-camera on|off", ExpectCamera},
        {"phone expect-dialogs [NAME...]", ExpectDialogs},
        {"phone expect-permission NAME granted|denied", ExpectPermission},
        {"phone expect-bluetooth " + ChoiceOf(BLUETOOTH_STATES), ExpectBluetooth},
        {"phone expect-opened ADDRESS", ExpectOpened},
        {"phone expect-awake", ExpectAwake},
        {"phone expect-vibrations NUMBER", ExpectVibrations},
    };
}

}  // namespace journey
