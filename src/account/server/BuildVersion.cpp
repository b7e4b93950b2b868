/*
 * Picks three comma-separated version fields out of a text's second line.
 */
#include "account/server/BuildVersion.h"

#include "formats/Text.h"

namespace account {

BuildVersion BuildVersion::Parse(std::string_view text) {
    const std::vector<std::string> lines = formats::Split(text, '\n');
    if (lines.size() < 2) return {};
    std::vector<std::string> fields = formats::Split(lines[1], ',');
    // Pads a short line with empty fields, so the indexes below stay in range; extra fields are
    // dropped.
    fields.resize(3);
    return {.buildVersion = formats::Trim(fields[0]),
            .appVersion = formats::Trim(fields[1]),
            .assetBundleVersion = formats::Trim(fields[2]),
            .buildNumber = fields[2]};
}

}  // namespace account
