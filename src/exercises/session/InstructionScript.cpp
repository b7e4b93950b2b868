#include "exercises/session/InstructionScript.h"

#include <optional>

#include "audio/channels/Tracks.h"
#include "formats/Numbers.h"
#include "formats/Text.h"

namespace exercises {
namespace {

using foundation::Language;

enum Column : std::size_t { TYPE, DELAY, SCREEN_TIME, TEXT_KEY, VOICE, CHINESE_VOICE, COLUMN_COUNT };

bool IsChinese(Language language) {
    return language == Language::CN || language == Language::ZH_TW;
}

std::optional<float> TimeFor(std::string_view column, Language language) {
    const auto variants = formats::Split(column, ',');
    const std::size_t ownVariant = IsChinese(language) ? 1 : language == Language::MY ? 2 : 0;
    const std::size_t variant = variants.size() == 1 ? 0 : ownVariant;
    if (variant >= variants.size()) return std::nullopt;
    const auto seconds = formats::ParseFloat(variants[variant]);
    return seconds >= 0 ? seconds : std::nullopt;
}

std::string VoiceFor(std::string_view name, std::string_view chineseName, Language language) {
    if (IsChinese(language)) return std::string(chineseName);
    return name.empty() ? "" : std::string(audio::VoicePrefix(language)).append(name);
}

InstructionRow::BoxType BoxTypeNamed(std::string_view name) {
    using enum InstructionRow::BoxType;
    return name == "A" ? Scrolling : name == "B" ? Still : None;
}

std::optional<InstructionRow> ParseRow(std::string_view line, Language language) {
    auto columns = formats::Split(line, ';');
    if (columns.size() <= TEXT_KEY) return std::nullopt;
    columns.resize(COLUMN_COUNT);
    const auto delay = TimeFor(columns[DELAY], language);
    const auto screenTime = TimeFor(columns[SCREEN_TIME], language);
    if (!delay || !screenTime) return std::nullopt;
    return InstructionRow{BoxTypeNamed(columns[TYPE]), *delay, *screenTime, std::string(columns[TEXT_KEY]),
                          VoiceFor(columns[VOICE], columns[CHINESE_VOICE], language)};
}

}  // namespace

InstructionScript ParseInstructionScript(std::string_view text, Language language) {
    InstructionScript script;
    const auto lines = formats::Split(text, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto line = formats::Trim(lines[i]);
        if (line.empty()) continue;
        if (auto row = ParseRow(line, language)) {
            script.rows.push_back(std::move(*row));
        } else {
            script.malformedLines.emplace_back(line);
        }
    }
    return script;
}

float ScriptLength(const std::vector<InstructionRow>& rows) {
    if (rows.empty()) return 0;
    float delays = 0;
    for (const InstructionRow& row : rows) delays += row.delay;
    return delays + rows.back().screenTime;
}

}  // namespace exercises
