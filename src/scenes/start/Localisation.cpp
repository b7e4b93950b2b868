/*
 * Loads the text banks into the text handler and gives it one font set as the default and one for
 * each of five further languages.
 */
#include "scenes/start/Localisation.h"

#include "scenes/kit/Fonts.h"

namespace scenes {
namespace {

// Each name is passed to `TextAssetCollection::Load`, and the banks are appended in this order.
constexpr const char* TEXT_BANKS[] = {
    "Common", "Session",       "Languages", "Menu",  "Headband",       "QrScanner",    "SignalCheck",
    "Login",  "Account",       "Update",    "Audio", "Listen",         "Summary",      "Moods",
    "Choice", "ListenScripts", "Breathe",   "Move",  "TrackerSummary", "BrainTracker", "History"};

TextHandler::CustomFontSet FontSetOf(Language language) {
    return {.language = language,
            .RegularFont = FontOf(language),
            .SdfFont = FontOf(language),
            .LightFont = FontOf(language, FontWeight::Light),
            .BoldFont = FontOf(language, FontWeight::SemiBold)};
}

}  // namespace

void SetUpLocalisation(TextHandler& texts) {
    for (const char* bank : TEXT_BANKS) texts.TextList.csvList.push_back(TextAssetCollection::Load(bank));

    // English is the default set and so stays out of the custom list; a language with its own
    // fonts has to be added below.
    texts.defaultSet = FontSetOf(Language::EN);
    for (Language language : {Language::CN, Language::JP, Language::KR, Language::ZH_TW, Language::TH}) {
        texts.CustomFontAssets.push_back(FontSetOf(language));
    }
}

}  // namespace scenes
