/*
 * Joins the table of voice lines with the texts of each voice's language, giving one line for each
 * track to be spoken. Rows are checked as they are read, and a fault throws with the row's name.
 * For each voice, the texts come from its readings and then from the text banks. English must be
 * complete, while another language may lack a text or a track and is then passed over.
 */
#include "content/VoiceLines.h"

#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <unicode/uniset.h>

#include "audio/channels/Tracks.h"
#include "foundation/localisation/MessageTable.h"

namespace content {
namespace {

using foundation::CSVHandler;
using foundation::Language;
using foundation::MessageTable;

constexpr const char* TABLE = "audio/VoiceLines.csv";

struct Row {
    audio::SFX track;
    std::string key;
};

[[noreturn]] void Fail(std::string_view row, std::string_view fault) {
    throw std::runtime_error(fmt::format("{}, {}: {}", TABLE, row, fault));
}

std::vector<CSVHandler::Row> ReadCsv(const platform::Files& project, const std::string& asset) {
    return CSVHandler::CsvToStringArr2D({asset, project.ReadAsset(asset)}, 1);
}

std::vector<Row> ReadRows(const platform::Files& project) {
    std::vector<Row> rows;
    for (const CSVHandler::Row& fields : ReadCsv(project, TABLE)) {
        // A blank line comes out as a single empty field.
        if (fields == CSVHandler::Row{""}) continue;
        if (fields.size() != 2) Fail(fields[0], "a row is a track and a message key");
        const auto track = audio::TrackNamed<audio::SFX>(fields[0]);
        if (!track) Fail(fields[0], "there is no such track");
        rows.push_back({*track, fields[1]});
    }
    return rows;
}

/// From the file that a language has in a folder of assets, if it has one.
void AddTexts(MessageTable& texts, const platform::Files& project, const std::string& folder,
              Language language) {
    const std::string asset = fmt::format("{}/{}.csv", folder, LanguageName(language));
    // A missing file adds nothing and is no error here; a text that English lacks is noticed in
    // ReadVoiceLines.
    if (!project.Exists(project.AppFolder() + "/assets/" + asset)) return;
    for (const CSVHandler::Row& row : ReadCsv(project, asset)) foundation::AddMessage(texts, row);
}

/// The first text of a key wins, so the readings go first.
MessageTable SpokenTexts(const platform::Files& project, Language language) {
    MessageTable texts;
    AddTexts(texts, project, "audio/readings", language);
    const std::filesystem::directory_iterator banks(project.AppFolder() + "/assets/text");
    // Sorting the banks settles which one wins when two have the same key, whatever order the
    // folder is listed in.
    for (const auto& bank : std::set<std::filesystem::path>(begin(banks), end(banks))) {
        AddTexts(texts, project, "text/" + bank.filename().string(), language);
    }
    // An empty text counts as none from here on: an error in English, a line left out in other
    // languages.
    std::erase_if(texts, [](const auto& entry) { return entry.second.empty(); });
    return texts;
}

bool HasKanji(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    // A single Han character is enough: "森" gives true, and its reading "もり" gives false.
    return icu::UnicodeSet(u"[:Han:]", status).containsSome(icu::UnicodeString::fromUTF8(text));
}

}  // namespace

std::vector<VoiceLine> ReadVoiceLines(const platform::Files& project) {
    const std::vector<Row> rows = ReadRows(project);
    std::vector<VoiceLine> lines;
    for (const Voice& voice : Voices()) {
        const MessageTable texts = SpokenTexts(project, voice.language);
        for (const auto& [base, key] : rows) {
            const audio::SFX track = audio::VoiceLine(base, voice.language);
            const std::string name(audio::TrackName(track));
            const auto text = texts.find(key);
            // The same track as the base means that the language has none of its own. Adding it
            // would give two clips of one name, which the bundle refuses. English is exempt, so
            // there the base track itself can be used.
            if (voice.language == Language::EN) {
                if (text == texts.end()) Fail(name, "no bank has an English text for " + key);
            } else if (text == texts.end() || track == base) {
                continue;
            }
            // The voice is given kana only, so a text with kanji stops the build until a reading
            // takes its place.
            if (voice.language == Language::JP && HasKanji(text->second))
                Fail(name, key + " needs a reading in kana, in audio/readings/JP.csv");
            lines.push_back({name, &voice, text->second});
        }
    }
    return lines;
}

}  // namespace content
