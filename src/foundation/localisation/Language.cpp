/*
 * Converts between languages and their names, and picks a first language from a system tag by its
 * lower-cased subtags.
 */
#include "foundation/localisation/Language.h"

#include <algorithm>

#include "formats/Text.h"

namespace foundation {
namespace {

// Indexed by the `Language` value, so the order must match the enum, with `NONE` at 0.
constexpr std::array<std::string_view, LANGUAGES.size() + 1> NAMES = {
    "NONE", "EN", "CN", "JP", "KR", "ZH_TW", "TH", "TR", "PL", "DE", "ID", "ES", "HU", "VN", "MY", "RO"};

/// The script decides, and the region where a tag names no script.
bool IsTraditionalChinese(const std::vector<std::string>& subtags) {
    const auto has = [&](std::string_view subtag) { return std::ranges::count(subtags, subtag) > 0; };
    // An explicit "hans" outweighs the region: "zh-Hans-HK" is not traditional.
    if (subtags.front() != "zh" || has("hans")) return false;
    return has("hant") || has("tw") || has("hk") || has("mo");
}

}  // namespace

std::string_view LanguageName(Language language) {
    return NAMES.at(static_cast<std::size_t>(language));
}

std::optional<Language> LanguageNamed(std::string_view name) {
    // `LANGUAGES` leaves out `NONE`, so the name "NONE" finds nothing.
    const auto found = std::ranges::find(LANGUAGES, name, LanguageName);
    if (found == LANGUAGES.end()) return std::nullopt;
    return *found;
}

Language DefaultLanguage(std::string_view systemLanguage, bool forChina) {
    const std::vector<std::string> subtags = formats::Split(formats::ToLower(systemLanguage), '-');
    const std::string& spoken = subtags.front();
    // Comes before the check of `forChina`, so "zh-TW" gives `ZH_TW` even there, while "en-US"
    // with `forChina` gives `CN`.
    if (IsTraditionalChinese(subtags)) return Language::ZH_TW;
    if (forChina || spoken == "zh") return Language::CN;
    if (spoken == "ja") return Language::JP;
    if (spoken == "ko") return Language::KR;
    if (spoken == "th") return Language::TH;
    if (spoken == "tr") return Language::TR;
    return Language::EN;
}

}  // namespace foundation
