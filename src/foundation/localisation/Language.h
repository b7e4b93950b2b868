#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace foundation {

/// The languages that the app speaks. The values are stored, and order every per-language list.
enum class Language { NONE, EN, CN, JP, KR, ZH_TW, TH, TR, PL, DE, ID, ES, HU, VN, MY, RO };

/// Each language at its list position.
inline constexpr std::array LANGUAGES = {
    Language::EN, Language::CN, Language::JP, Language::KR, Language::ZH_TW,
    Language::TH, Language::TR, Language::PL, Language::DE, Language::ID,
    Language::ES, Language::HU, Language::VN, Language::MY, Language::RO,
};

/// Where a language stands in a per-language list. `NONE` borrows the first place.
constexpr int ListPosition(Language language) {
    return language == Language::NONE ? 0 : static_cast<int>(language) - 1;
}

/// The enumerator's name, such as "ZH_TW".
std::string_view LanguageName(Language language);
std::optional<Language> LanguageNamed(std::string_view name);

/// The language of a first launch, for a phone whose own is this BCP 47 tag.
Language DefaultLanguage(std::string_view systemLanguage, bool forChina);

}  // namespace foundation
