#include "host/Settings.h"

#include "desktop/Environment.h"
#include "host/SettingsSchema.h"

namespace host {
namespace {

void AddDeveloperKeys(SettingsSchema& schema, platform::DeveloperSwitches& switches) {
    schema.Add("developer.add_1_min_breathe_test_timer", switches.add1MinBreatheTestTimer);
    schema.Add("developer.add_1_min_listen_test_timer", switches.add1MinListenTestTimer);
    schema.Add("developer.add_1_min_move_test_timer", switches.add1MinMoveTestTimer);
    schema.Add("developer.show_breathe_debug_display", switches.showBreatheDebugDisplay);
    schema.Add("developer.show_listen_debug_display", switches.showListenDebugDisplay);
    schema.Add("developer.show_move_debug_display", switches.showMoveDebugDisplay);
    schema.Add("developer.show_summary_panel_debug_display", switches.showSummaryPanelDebugDisplay);
    schema.Add("developer.show_listen_raw_data_debug_display", switches.showListenRawDataDebugDisplay);
    schema.Add("developer.enable_exercise_menu_sfx", switches.enableExerciseMenuSFX);
}

void AddPhoneKeys(SettingsSchema& schema, standins::PhoneOptions& phone) {
    schema.Add("phone.sdk_level", phone.sdkLevel, 1, 99);
    schema.Add("phone.bluetooth", phone.bluetooth, standins::BLUETOOTH_STATES);
    schema.Add("phone.permissions.all", phone.allPermissions, standins::PERMISSION_STATES);
    for (const std::string name : {"ACCESS_FINE_LOCATION", "BLUETOOTH", "BLUETOOTH_ADMIN",
                                   "BLUETOOTH_CONNECT", "BLUETOOTH_SCAN", "CAMERA", "RECORD_AUDIO"}) {
        schema.AddChoice(
            "phone.permissions." + name, standins::PERMISSION_STATES,
            [&phone, name](auto state) { phone.permissions["android.permission." + name] = state; });
    }
}

}  // namespace

Settings LoadSettings(const std::optional<std::string>& overrideFile) {
    Settings settings;
    SettingsSchema schema;
    schema.Add("for_china", settings.build.forChina);
    schema.AddPassword("saved_data_password", settings.build.savedDataPassword);
    schema.Add("phone.system_language", settings.systemLanguage);
    schema.Add("phone.camera_picture", settings.cameraPicture);
    AddDeveloperKeys(schema, settings.build.developer);
    AddPhoneKeys(schema, settings.phone);

    schema.Read(desktop::ExecutableFolder() + "/settings.toml");
    if (overrideFile) schema.Read(*overrideFile);
    return settings;
}

}  // namespace host
