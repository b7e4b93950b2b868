/*
 * Parses the current language's CSV into a lookup table and answers keys from it. Each request
 * first compares the table's language with the app-wide one and rebuilds on a difference, so the
 * bank listens for no event.
 */
#include "foundation/localisation/TextBank.h"

#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"

namespace foundation {
namespace {

constexpr char SEPARATOR = ';';

std::string_view RawSecondField(std::string_view line) {
    const std::vector<std::string_view> fields = CSVHandler::RawFields(line, SEPARATOR);
    return fields.size() > 1 ? fields[1] : "";
}

}  // namespace

MessageTable ParseSceneBank(const TextAsset& csv) {
    std::vector<std::string> lines = formats::Split(csv.text, '\n');
    // With "h\na\nb\n" the split gives four pieces, and the empty last one goes. A header with one
    // row and no final feed gives two, and both stay.
    if (lines.size() > 2) lines.pop_back();
    MessageTable table;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fault = AddMessage(table, CSVHandler::Fields(lines[i], SEPARATOR));
        if (fault) LogBadRow(csv.name, RawSecondField(lines[i]), i + 1, *fault);
    }
    return table;
}

void TextBank::UpdateDictionary() {
    languageBeingUsed = TextHandler::GetLanguage();
    if (sourceTextAssets.empty()) return;
    messageLookup = ParseSceneBank(sourceTextAssets.at(ListPosition(languageBeingUsed)));
}

std::string TextBank::GetLocalizedText(std::string_view messageKey) {
    if (languageBeingUsed != TextHandler::GetLanguage()) UpdateDictionary();
    return ForDisplay(TextOrKey(messageLookup, messageKey), languageBeingUsed);
}

}  // namespace foundation
