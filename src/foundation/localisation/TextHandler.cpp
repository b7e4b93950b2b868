/*
 * Keeps the language, the message tables and the fonts in step. Startup takes the saved language
 * or a default and then builds the tables; `SetLanguage` stores the new value, rebuilds and then
 * saves. Lookups go through `Find`, which gives views, and `ForDisplay` turns these into strings
 * of their own. The language is static, so it can be loaded, saved and read without an instance.
 */
#include "foundation/localisation/TextHandler.h"

#include <algorithm>
#include <clocale>

#include "engine/scene/Singleton.h"
#include "formats/Nrbf.h"
#include "formats/Numbers.h"
#include "formats/Text.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"

namespace foundation {
namespace {

/// For all threads. C++ streams keep the classic locale from the start, so only the C library needs telling.
void UseDecimalPoint() {
    // Under a locale with a decimal comma, `strtof` would stop at the point in "1.5" and give 1.
    std::setlocale(LC_NUMERIC, "C");
}

std::string LanguageFile() {
    return Device().files.DataFolder() + "/language.dat";
}

/// The file's string is a JSON number: the language's value.
std::string EncodeLanguage(Language language) {
    return formats::WriteNrbfString(std::to_string(static_cast<int>(language)));
}

// The table is not cleared here, so several banks can be added to it in turn.
void AddBank(MessageTable& table, const TextAssetCollection& bank, Language language) {
    const auto rows = CSVHandler::CsvToStringArr2D(bank.csvList.at(ListPosition(language)), 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const auto fault = AddMessage(table, rows[i]))
            LogBadRow(bank.name, rows[i].front(), i + 1, *fault);
    }
}

}  // namespace

Language DecodeLanguage(std::string_view bytes) {
    const std::optional<int> value = formats::ParseInt(formats::ReadNrbfString(bytes));
    // Checked before the cast, so that no number outside 0 to the size of `LANGUAGES` becomes a
    // language.
    if (!value || *value < 0 || *value > std::ssize(LANGUAGES))
        throw formats::FormatError("No such language");
    return static_cast<Language>(*value);
}

/// UTF-16 with no header and a column per language. What follows the last line feed is no row.
MessageTable ParseCustomBank(std::string_view name, std::string_view bytes, Language language) {
    const std::vector<std::string> lines = formats::Split(formats::Utf16LeToUtf8(bytes), '\n');
    MessageTable table;
    // Written as `i + 1 < size` because `size - 1` would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const CSVHandler::Row row = CSVHandler::Fields(lines[i]);
        // Column 0 holds the key, so the language at list position 2 has its texts in column 3.
        if (const auto fault = AddMessage(table, row, ListPosition(language) + 1))
            LogBadRow(name, row.front(), i + 1, *fault);
    }
    return table;
}

void TextHandler::OnCreate() {
    // A copy that is not kept stops here, and neither loads the language nor builds tables.
    if (!KeepFirstCopy(instance, *this)) return;
    UseDecimalPoint();
    Load();
    // `Load` has to come first, because it sets the flag tested here. The default is held in
    // memory and is not written to the file at this point.
    if (!*hasSavedLanguage) *prefLanguage = DefaultLanguage(Device().facts.systemLanguage, ForChina);
    UpdateDictionary();
}

std::string TextHandler::GetLocalizedText(std::string_view messageKey, MessageTextType messageType) const {
    return ForDisplay(Find(messageKey, messageType), GetLanguage());
}

// The result points into a table or at the caller's own key, so it must be used before either of
// them changes or goes away.
std::string_view TextHandler::Find(std::string_view key, MessageTextType scope) const {
    switch (scope) {
        case MessageTextType::All:
            // The order decides between tables: a key in both the UI and the custom table gives
            // the UI text.
            for (const MessageTable* table :
                 {&uiMessageLookup, &gameMessageLookup, &otherMessageLookup, &customMessageLookup}) {
                // `TextOrKey` would not do here: it gives the key back on a miss, which would look
                // like a hit and end the search at the first table.
                if (const auto found = table->find(key); found != table->end()) return found->second;
            }
            return key;
        case MessageTextType::UI: return TextOrKey(uiMessageLookup, key);
        case MessageTextType::Game: return TextOrKey(gameMessageLookup, key);
        case MessageTextType::Other: return TextOrKey(otherMessageLookup, key);
        case MessageTextType::Custom: return TextOrKey(customMessageLookup, key);
    }
    // Each scope returns above, so this is reached only by a value outside the enum.
    return "";
}

Font TextHandler::GetLocalizedFont(FontType fontType, Language /*language*/) const {
    const CustomFontSet& set = CurrentFontSet();
    // A missing light or bold font falls back to the regular one of the same set, not to
    // `defaultSet`. A missing regular font is returned as it is.
    const auto orRegular = [&](const Font& font) { return font.families.empty() ? set.RegularFont : font; };
    switch (fontType) {
        case FontType::Normal: return set.RegularFont;
        case FontType::Light: return orRegular(set.LightFont);
        case FontType::Bold: return orRegular(set.BoldFont);
    }
    return {};
}

Font TextHandler::GetLocalizedSdfFont(FontType fontType, Language /*language*/) const {
    // Only the normal type follows the language. Light and bold both get the default set's font.
    return fontType == FontType::Normal ? CurrentFontSet().SdfFont : defaultSet.SdfFont;
}

const TextHandler::CustomFontSet& TextHandler::CurrentFontSet() const {
    // The first set listed for the language wins.
    const auto found = std::ranges::find(CustomFontAssets, GetLanguage(), &CustomFontSet::language);
    return found == CustomFontAssets.end() ? defaultSet : *found;
}

void TextHandler::SetLanguage(Language language) {
    *prefLanguage = language;
    // The rebuild comes before the save, so a failed write still leaves the new language in use.
    UpdateDictionary();
    Save();
}

void TextHandler::UpdateDictionary() {
    if (customBankFolder) ReadCustomBanks();
    PopulateDictionaries(MessageText::Game, GetLanguage(), gameMessageLookup);
    PopulateDictionaries(MessageText::UI, GetLanguage(), uiMessageLookup);
    PopulateDictionaries(MessageText::Other, GetLanguage(), otherMessageLookup);
    // Raised last, so that listeners asking for texts find the tables already rebuilt.
    e_languageChanged.Raise();
}

void TextHandler::PopulateDictionaries(MessageText classification, Language languageID,
                                       MessageTable& table) const {
    const auto banks = TextList.FindAssetsByType(classification);
    if (banks.empty()) return;
    // The first text of a key wins, so rows left from the language before would keep the new ones
    // out.
    table.clear();
    for (const TextAssetCollection* bank : banks) AddBank(table, *bank, languageID);
}

void TextHandler::ReadCustomBanks() {
    customMessageLookup.clear();
    for (const std::string& name : stringList) {
        try {
            // A failed read throws before the assignment below, so the table of an earlier bank
            // survives it.
            const std::string bytes = Device().files.Read(*customBankFolder + "/" + name);
            customMessageLookup = ParseCustomBank(name, bytes, GetLanguage());
        } catch (const platform::FileError& error) {
            LogError("Skipping a custom text bank: {}", error.what());
        }
    }
}

void TextHandler::Save() {
    platform::Files& files = Device().files;
    try {
        files.CreateFolder(files.DataFolder());
        // The flag below is set only once this call has returned without an error.
        files.Replace(LanguageFile(), EncodeLanguage(GetLanguage()));
        *hasSavedLanguage = true;
        LogDebug("Saving Language");
    } catch (const platform::FileError& error) {
        LogError("The language was not saved: {}", error.what());
    }
}

void TextHandler::Load() {
    // A missing file is the normal state before the first save, so it logs nothing.
    if (!Device().files.Exists(LanguageFile())) return;
    // If reading or decoding throws, the language and the flag keep their values, and `OnCreate`
    // then picks the default.
    try {
        *prefLanguage = DecodeLanguage(Device().files.Read(LanguageFile()));
        *hasSavedLanguage = true;
        LogDebug("Loaded Language: {}", LanguageName(GetLanguage()));
    } catch (const std::runtime_error& error) {
        LogWarning("Ignoring the saved language: {}", error.what());
    }
}

std::string Localized(std::string_view key) {
    return TextHandler::instance ? TextHandler::instance->GetLocalizedText(key) : std::string(key);
}

void UseLocalizedFont(Label& label) {
    if (!TextHandler::instance) return;
    Font font = TextHandler::instance->GetLocalizedFont();
    if (!font.families.empty()) label.SetFont(std::move(font));
}

}  // namespace foundation
