#pragma once

#include <gmock/gmock.h>

#include "account/store/SaveLoadManager.h"
#include "support/Account.h"
#include "support/PopUps.h"

namespace account {

using namespace support;
using Texts = std::vector<std::string>;

/// A profile and a pop-up panel on a phone whose server knows `EMAIL`.
class ProfileTest : public testing::Test {
protected:
    ProfileTest() {
        server.CreateAccount({.email = EMAIL}, PASSWORD);
        Open();
    }

    /// As if the app were killed.
    void Relaunch() {
        stage.Relaunch();
        Open();
    }

    void CheckToken() {
        Finish(stage, profile->StartAutoLoginCheck());
        stage.Run(8s);
    }

    template <class Record>
    std::shared_ptr<Record> AddPending(std::shared_ptr<Record> record) {
        SaveLoadManager::AddExerciseRecord(record, UploadStatus::Pending);
        SaveLoadManager::Save();
        return record;
    }

    /// The day of each record in the store; negative while it is pending.
    std::vector<int> Days() const {
        std::vector<int> days;
        for (const auto& record : profile->GetPlayerData()->exerciseRecord) {
            const int day = std::stoi(record->endTime.substr(8, 2));
            days.push_back(record->uploadStatus == UploadStatus::Pending ? -day : day);
        }
        return days;
    }

    /// The key on the pop-up, with " [x]" when it has its close button. Empty when there is no pop-up.
    std::string Notice() const {
        if (!popUp->GetPopupStatus()) return "";
        return popUp->popUpText->Text() + (popUp->closeButton->Owner().IsActive() ? " [x]" : "");
    }

    HttpRequest Last(const std::string& path) const {
        HttpRequest last;
        for (const auto& record : network.Records()) {
            if (record.path == "/" + path) last = record.request;
        }
        return last;
    }

    bool HasFile(const std::string& name) {
        return stage.device.files.Exists(SaveLoadManager::GetPath() + name);
    }

    Stage stage{AccountOptions()};
    standins::Server& server = stage.device.server;
    standins::Network& network = stage.device.network;
    Ref<Profile> profile;
    Ref<PopUpPanel> popUp;
    /// What the profile has raised in this launch.
    Texts events;

private:
    void Open() {
        popUp = AddPopUpPanel(stage);
        profile = AddProfile(stage);
        events.clear();
        Note(profile->OnTokenCheckDone, "checked");
        Note(profile->OnLoginSuccessful, "success");
        Note(profile->OnLoginOffline, "offline");
        Note(profile->OnGoToMainScreen, "main");
        Note(profile->OnGoToLoginScreen, "login");
        Note(profile->OnUserInfoUpdateEnded, "updated");
        profile->OnBlockInput.Add(*profile,
                                  [this](bool blocks) { events.push_back(blocks ? "block" : "free"); });
        stage.Step();
    }

    void Note(Event<>& event, const char* word) {
        event.Add(*profile, [this, word] { events.push_back(word); });
    }
};

}  // namespace account
