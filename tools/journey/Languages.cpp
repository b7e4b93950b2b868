/*
 * Saves a language choice through the app's own text handler, and gathers from the English banks
 * the keys that differ from their text.
 */
#include "journey/Languages.h"

#include <filesystem>

#include "formats/Text.h"
#include "foundation/localisation/CSVHandler.h"
#include "foundation/localisation/TextHandler.h"
#include "journey/Failure.h"

namespace journey {

using foundation::TextHandler;

void SaveLanguage(const std::string& name) {
    const auto language = foundation::LanguageNamed(name);
    if (!language || language == foundation::Language::NONE)
        throw Failure("{} is not a language such as DE", name);
    *TextHandler::prefLanguage = *language;
    TextHandler::Save();
}

std::set<std::string> KeysUnlikeTheirText(const platform::Files& files) {
    std::set<std::string> keys;
    // With an error code, a missing folder gives no entries in place of an exception, and so an
    // empty set.
    std::error_code noBanks;
    for (const auto& bank :
         std::filesystem::directory_iterator(files.AppFolder() + "/assets/text", noBanks)) {
        const std::string path = bank.path() / "EN.csv";
        if (!files.Exists(path)) continue;
        for (const auto& row : foundation::CSVHandler::CsvToStringArr2D({path, files.Read(path)}, 1)) {
            // A key OK with the text " OK " is left out, as its text looks the same as the key.
            if (row.size() > 1 && row[0] != formats::Trim(row[1])) keys.insert(row[0]);
        }
    }
    return keys;
}

}  // namespace journey
