#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PerLaunch.h"
#include "engine/ui/graphics/Label.h"
#include "foundation/Prelude.h"
#include "foundation/localisation/Language.h"
#include "foundation/localisation/MessageTable.h"
#include "foundation/localisation/TextListObject.h"

namespace foundation {

enum class FontType { Normal, Light, Bold };

/// The app-wide localisation service. It holds the current language, keeps it in `language.dat`, and hands
/// out that language's texts and fonts.
class TextHandler : public Component {
public:
    using MessageTextType = MessageText;

    /// The fonts of one language. A font with no families is a missing one.
    struct CustomFontSet {
        Language language = Language::NONE;
        Font RegularFont;
        /// For rich-text labels.
        Font SdfFont;
        Font LightFont;
        Font BoldFont;
    };

    static inline Ref<TextHandler> instance;
    static inline PerLaunch<Language> prefLanguage;
    static inline PerLaunch<bool> hasSavedLanguage;

    TextListObject TextList;
    /// The file names of the custom banks. Only the last one that can be read is used.
    std::vector<std::string> stringList;
    /// The profile's data folder. Without one, no custom bank is read.
    std::optional<std::string> customBankFolder;
    std::vector<CustomFontSet> CustomFontAssets;
    CustomFontSet defaultSet;
    /// A build made for China, whose first launch is in Chinese on any phone.
    bool ForChina = false;

    /// After every rebuild of the tables.
    Event<> e_languageChanged;

    /// A key that no table holds comes back as it is, so a ready text may be passed too.
    std::string GetLocalizedText(std::string_view messageKey,
                                 MessageTextType messageType = MessageTextType::All) const;
    /// Fonts are always the current language's, whichever is named.
    Font GetLocalizedFont(FontType fontType = FontType::Normal, Language language = Language::NONE) const;
    Font GetLocalizedSdfFont(FontType fontType = FontType::Normal, Language language = Language::NONE) const;

    static Language GetLanguage() { return *prefLanguage; }
    /// By list position.
    void SetLanguage(int index) { SetLanguage(LANGUAGES.at(index)); }
    void SetLanguage(Language language);

    void UpdateDictionary();
    /// Leaves the table as it is when there is no bank of that classification.
    void PopulateDictionaries(MessageText classification, Language languageID, MessageTable& table) const;

    static void Save();
    /// A file that cannot be read counts as no saved language.
    static void Load();

private:
    void OnCreate() override;

    void ReadCustomBanks();
    std::string_view Find(std::string_view key, MessageTextType scope) const;
    const CustomFontSet& CurrentFontSet() const;

    MessageTable uiMessageLookup;
    MessageTable gameMessageLookup;
    MessageTable otherMessageLookup;
    MessageTable customMessageLookup;
};

/// The language that the bytes of `language.dat` name. Throws `FormatError` for any other content.
Language DecodeLanguage(std::string_view bytes);
/// A custom bank of the data folder: UTF-16 with no header and a column per language. What follows the last
/// line feed is no row.
MessageTable ParseCustomBank(std::string_view name, std::string_view bytes, Language language);

/// The text of a key in the current language; the key itself where there is no text, or no `TextHandler`.
std::string Localized(std::string_view key);
/// Gives the label the current language's normal font, when there is one.
void UseLocalizedFont(Label& label);

}  // namespace foundation
