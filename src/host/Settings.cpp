/*
 * Ties the keys of settings.toml to the fields they fill and to the values they accept.
 * LoadSettings makes a Settings with its defaults, registers the keys with a schema that refers to
 * those fields, and then reads one or two files through it. A field whose key is in neither file
 * keeps its default. The helpers group the keys by section, and a new setting needs a line in one
 * of them or in LoadSettings, since the schema refuses a key it has not been told of.
 */
#include "host/Settings.h"

#include <algorithm>
#include <cctype>

#include "desktop/Environment.h"
#include "formats/Url.h"
#include "host/SettingsSchema.h"

namespace host {
namespace {

using platform::UrlType;

constexpr std::pair<std::string_view, UrlType> URL_TYPES[] = {
    {"development", UrlType::Development},
    {"production", UrlType::Production},
    {"china_development", UrlType::ChineseDevelopment},
    {"china_production", UrlType::ChineseProduction},
};

// The comparison covers the length too, so a text that is not 36 characters long fails. An x
// stands for one hexadecimal digit in either case, and the hyphens must be where the form has
// them.
bool IsGuid(std::string_view text) {
    constexpr std::string_view FORM = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // Taken as unsigned, because isxdigit is undefined for the negative values that a plain char
    // can have.
    return std::ranges::equal(text, FORM, [](unsigned char given, char wanted) {
        return wanted == 'x' ? std::isxdigit(given) != 0 : given == wanted;
    });
}

// "0042" passes with its zeros kept. A bare 42 does not get this far, as it is a number and no
// text.
bool IsFourDigits(std::string_view text) {
    return text.size() == 4 &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isdigit(digit); });
}

// Empty passes because WithEmbeddedServer puts an address of the server there later.
bool IsBaseAddress(std::string_view text) {
    return text.empty() || (formats::IsSecureAddress(text) && text.ends_with('/'));
}

void AddServerKeys(SettingsSchema& schema, platform::BuildSettings& build) {
    schema.Add("url_type", build.urlType, URL_TYPES);
    schema.AddChecked("api_key", build.apiKey, "a GUID: 8-4-4-4-12 hexadecimal digits", IsGuid);
    const std::string secure = "an https or loopback address";
    schema.AddChecked("addresses.store_page", build.storePageUrl, secure, formats::IsSecureAddress);
    schema.AddChecked("addresses.user_agreement", build.legalLinks.userAgreement, secure,
                      formats::IsSecureAddress);
    schema.AddChecked("addresses.privacy_policy", build.legalLinks.privacyPolicy, secure,
                      formats::IsSecureAddress);
    // These are the same six addresses that WithEmbeddedServer fills. One that is added here but
    // not there would stay empty when the settings leave it so. A refused value is reported as:
    // "addresses.development" must be an https or loopback address that ends in "/", or empty.
    const auto addBase = [&](const std::string& name, std::string& address) {
        schema.AddChecked("addresses." + name, address, secure + " that ends in \"/\", or empty",
                          IsBaseAddress);
    };
    addBase("development", build.addresses.development);
    addBase("production", build.addresses.production);
    addBase("china_development", build.addresses.chinaDevelopment);
    addBase("china_production", build.addresses.chinaProduction);
    addBase("asset_bundle", build.addresses.assetBundle);
    addBase("china_asset_bundle", build.addresses.chinaAssetBundle);
}

// These take a bare true or false; neither 1 nor "true" in quotes will do.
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
    schema.Add("developer.write_eeg_to_file", switches.writeEEGToFile);
}

void AddPhoneKeys(SettingsSchema& schema, standins::PhoneOptions& phone) {
    // Both bounds are allowed values.
    schema.Add("phone.sdk_level", phone.sdkLevel, 1, 99);
    schema.Add("phone.bluetooth", phone.bluetooth, standins::BLUETOOTH_STATES);
    schema.Add("phone.app_certificate", phone.appCertificate);
    schema.Add("phone.permissions.all", phone.allPermissions, standins::PERMISSION_STATES);
    for (const std::string name : {"ACCESS_FINE_LOCATION", "BLUETOOTH", "BLUETOOTH_ADMIN",
                                   "BLUETOOTH_CONNECT", "BLUETOOTH_SCAN", "CAMERA", "RECORD_AUDIO"}) {
        // The function runs during the later Read, when the loop is over, so it keeps its own copy
        // of the name. The key "phone.permissions.CAMERA" sets the entry
        // "android.permission.CAMERA".
        schema.AddChoice(
            "phone.permissions." + name, standins::PERMISSION_STATES,
            [&phone, name](auto state) { phone.permissions["android.permission." + name] = state; });
    }
}

void AddHeadbandKeys(SettingsSchema& schema, standins::HeadbandOptions& headband) {
    constexpr int MANY = 1'000'000;
    schema.Add("headband.seed", headband.seed, 0, MANY);
    schema.Add("headband.bluetooth_version", headband.bluetoothVersion);
    schema.Add("headband.mcu_id", headband.mcuId);
    schema.Add("headband.in_range", headband.inRange);
    schema.Add("headband.connect", headband.connect, standins::CONNECT_OUTCOMES);
    schema.Add("headband.drop_after_seconds", headband.dropAfterSeconds, 0, MANY);
    schema.Add("headband.lost_acknowledgements", headband.lostAcknowledgements, 0, MANY);
    schema.Add("headband.weak_link", headband.weakLink);
    schema.Add("headband.upside_down", headband.upsideDown);
    // The list must have as many items as the field has places; a shorter or longer one is
    // refused.
    schema.AddEach("headband.poor_contact", headband.poorContact);
    schema.AddEach("headband.impedance", headband.impedance);
    for (const auto& [name, reading] : standins::READINGS)
        schema.Add("headband.readings." + std::string(name), headband.scripts[reading]);
}

}  // namespace

// The rules refer to the local `settings`, so the schema is of use only within this function, and
// the keys must be registered before the first Read.
Settings LoadSettings(const std::optional<std::string>& overrideFile) {
    Settings settings;
    SettingsSchema schema;
    schema.Add("for_japan", settings.build.forJapan);
    schema.AddPassword("database_password", settings.build.databasePassword);
    schema.AddPassword("saved_data_password", settings.build.savedDataPassword);
    schema.AddChecked("export_password", settings.build.exportPassword, "four digits in quotes",
                      IsFourDigits);
    schema.Add("phone.system_language", settings.systemLanguage);
    schema.Add("phone.camera_picture", settings.cameraPicture);
    schema.Add("phone.version_name", settings.versionName);
    AddServerKeys(schema, settings.build);
    AddDeveloperKeys(schema, settings.build.developer);
    AddPhoneKeys(schema, settings.phone);
    AddHeadbandKeys(schema, settings.headband);

    // This file has to exist even if there is an override, because Read throws when it cannot open
    // one. The override goes second to win: with an SDK level of 30 here and 33 there, the result
    // is 33, while keys it leaves out keep their values from here.
    schema.Read(desktop::ExecutableFolder() + "/settings.toml");
    if (overrideFile) schema.Read(*overrideFile);
    return settings;
}

}  // namespace host
