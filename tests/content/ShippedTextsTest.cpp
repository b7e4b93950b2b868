/*
 * Checks the shipped texts, scripts and voice lines against each other, the app's code and the
 * bundle. EnglishKeys() gathers the keys of every text bank, Literals() finds quoted names in the
 * source, and ForEachScript() parses each script in each language with the drinks filled in. The
 * tests combine these to find keys without text, missing translations, and lines whose voice is
 * absent, wrong or too long. Everything is read from the project's folders, so a new bank or
 * script is covered without a change here.
 */
#include <filesystem>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "audio/channels/Tracks.h"
#include "audio/download/DownloadSize.h"
#include "content/Shipped.h"
#include "exercises/breathe/BreathePlan.h"
#include "exercises/breathe/playBreathingSoundScript.h"
#include "exercises/session/InstructionScript.h"
#include "formats/Text.h"
#include "foundation/localisation/CSVHandler.h"

namespace shipped {
namespace {

using foundation::Language;

std::vector<foundation::CSVHandler::Row> ReadCsv(const std::string& asset) {
    return foundation::CSVHandler::CsvToStringArr2D({asset, project.ReadAsset(asset)}, 1);
}

// A multiset keeps a count for each key, which shows a key that one bank repeats as well as one
// that two banks share.
std::multiset<std::string> EnglishKeys() {
    std::multiset<std::string> keys;
    for (const std::string& bank : project.List(PROJECT_FOLDER "/assets/text")) {
        for (const auto& row : ReadCsv("text/" + bank + "/EN.csv")) keys.insert(row[0]);
    }
    keys.erase("");
    return keys;
}

/// Every text in quotes in the app's code that has this form, with the file that holds it.
std::map<std::string, std::string> Literals(const std::string& pattern) {
    // The quotes are part of the pattern, so a literal must match from end to end; a longer text
    // that merely contains such a name is not found.
    const std::regex quoted('"' + pattern + '"');
    std::map<std::string, std::string> literals;
    for (const auto& file : std::filesystem::recursive_directory_iterator(PROJECT_FOLDER "/src")) {
        if (!file.is_regular_file()) continue;
        const std::string code = project.Read(file.path());
        // Cuts off the quotes: a match of 7 characters at position 40 gives the 5 characters from
        // 41. If several files hold the same literal, the first one visited is kept for the
        // message.
        for (std::sregex_iterator match(code.begin(), code.end(), quoted), end; match != end; ++match)
            literals.emplace(code.substr(match->position() + 1, match->length() - 2), file.path().filename());
    }
    // A pattern that finds nothing would let the caller's loop pass without checking anything.
    EXPECT_FALSE(literals.empty()) << pattern;
    return literals;
}

/// A script as each drink fills its placeholders in, or as it stands if it has none.
std::vector<exercises::InstructionScript> DrinkVariants(const exercises::InstructionScript& script,
                                                        Language language) {
    // Only a text key that starts with the sign marks a script as having placeholders. One such
    // row is enough to make the whole script vary by drink.
    const auto isFilledIn = [](const exercises::InstructionRow& row) { return row.textKey.starts_with('@'); };
    if (std::ranges::none_of(script.rows, isFilledIn)) return {script};
    std::vector<exercises::InstructionScript> variants;
    for (const char* drink : {"Wine", "Coffee", "Tea", "Water"}) {
        const auto lines = exercises::DrinkLines(drink, language);
        // Each drink starts from a fresh copy, because replacing uses the placeholders up.
        exercises::InstructionScript variant = script;
        for (exercises::InstructionRow& row : variant.rows) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // Lines and placeholders are paired by index. More lines than placeholders would
                // make at() throw.
                const std::string placeholder = exercises::playBreathingSoundScript::replaceTexts.at(i);
                row.textKey = formats::ReplaceAll(row.textKey, placeholder, lines[i]);
                row.voice = formats::ReplaceAll(row.voice, placeholder, lines[i]);
            }
        }
        variants.push_back(std::move(variant));
    }
    return variants;
}

// Calls the check once for each file, language and drink variant, so a script with placeholders is
// checked four times per language. It returns nothing because ASSERT_FALSE can leave only a void
// function; the caller still goes on after such a failure.
void ForEachScript(const std::function<void(const exercises::InstructionScript&, Language)>& check) {
    const std::vector<std::string> files = project.List(PROJECT_FOLDER "/assets/scripts");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string text = project.ReadAsset("scripts/" + file);
        for (const Language language : foundation::LANGUAGES) {
            // Names the script and language in whatever failure the check reports.
            SCOPED_TRACE(file + " in " + std::string(LanguageName(language)));
            for (const auto& variant :
                 DrinkVariants(exercises::ParseInstructionScript(text, language), language)) {
                check(variant, language);
            }
        }
    }
}

TEST(ShippedTexts, NoKeyHasTwoEnglishTexts) {
    const auto keys = EnglishKeys();
    for (const std::string& key : keys) EXPECT_EQ(keys.count(key), 1) << key;
}

TEST(ShippedTexts, EveryKeyInTheCodeHasAnEnglishText) {
    const auto keys = EnglishKeys();
    // The code completes these at run time, as it does whatever ends in an underscore.
    const std::set<std::string> stems = {"UI_Accept", "UI_Qr"};
    for (const auto& [key, file] :
         Literals(R"((?:UI|Btn|Pop[uU]p|Listen\d|Breathe\d?|MoodRemark|MoodRemarkDesc)_\w*)")) {
        if (key.ends_with("_Post")) continue;  // the stem of a closing sequence
        // Keys are sorted, so the first key not below a stem starts with that stem if any key
        // does. With UI_Pause and UI_QrHelp as keys, the stem UI_Qr finds UI_QrHelp. A complete
        // key must be found exactly.
        const auto nearest = keys.lower_bound(key);
        const bool isStem = key.ends_with('_') || stems.contains(key);
        EXPECT_TRUE(nearest != keys.end() && (isStem ? nearest->starts_with(key) : *nearest == key))
            << key << " in " << file;
    }
}

/// What a translation must carry over unchanged: a name to fill in, a drink's placeholder.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(<\w+>|@\w*)");
    // Equal multisets mean the same placeholders, each as often; their order is free, since a
    // translation may need another word order.
    std::multiset<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match)
        found.insert(match->str());
    return found;
}

/// Words apart from placeholders: a text that only orders placeholders may stand in another language as it
/// is.
bool IsPhrase(const std::string& text) {
    static const std::regex placeholder(R"(<\w+>|@\w*)");
    const std::string words = std::regex_replace(text, placeholder, "");
    // "OK" has letters but no space, and "<name> @size" leaves a space but no letters, so neither
    // is a phrase; "Good morning" is. The cast matters because isalpha is undefined for negative
    // values, which the bytes of UTF-8 text can be.
    return words.find(' ') != std::string::npos && std::ranges::any_of(words, [](char c) {
               return std::isalpha(static_cast<unsigned char>(c)) != 0;
           });
}

TEST(ShippedTexts, EveryLanguageTranslatesEveryEnglishText) {
    for (const std::string& bank : project.List(PROJECT_FOLDER "/assets/text")) {
        std::map<std::string, std::string> english;
        // An English row without a text column throws here, whereas a translated row that short is
        // skipped below and then reported as having no translation.
        for (const auto& row : ReadCsv("text/" + bank + "/EN.csv")) english[row.at(0)] = row.at(1);
        for (const Language language : foundation::LANGUAGES) {
            if (language == Language::EN) continue;
            const std::string name{LanguageName(language)};
            std::map<std::string, std::string> translated;
            for (const auto& row : ReadCsv("text/" + bank + "/" + name + ".csv")) {
                if (row.size() > 1) translated[row[0]] = row[1];
            }
            for (const auto& [key, text] : english) {
                SCOPED_TRACE(bank + " " + name + " " + key);
                const auto found = translated.find(key);
                if (found == translated.end()) {
                    ADD_FAILURE() << "no translation";
                    // The checks below read the found entry, so a missing one must end this round
                    // first.
                    continue;
                }
                EXPECT_FALSE(found->second.empty());
                EXPECT_EQ(Placeholders(found->second), Placeholders(text));
                // A word may be shared (OK, SpO2, April); a phrase that reads as in English is not
                // translated.
                if (IsPhrase(text)) {
                    EXPECT_NE(found->second, text);
                }
            }
        }
    }
}

TEST(ShippedTexts, TheAudioQuestionsReadWellWithoutTheirSize) {
    for (const Language language : foundation::LANGUAGES) {
        const std::string bank = "text/Audio/" + std::string(LanguageName(language)) + ".csv";
        const auto rows = ReadCsv(bank);
        for (const char* key : {"UI_AdditionalResources", "UI_AudioStillUnreadable"}) {
            const auto row = std::ranges::find(rows, key, [](const auto& row) { return row[0]; });
            // Must stop the test on failure, since the row is dereferenced next.
            ASSERT_NE(row, rows.end()) << bank << " " << key;
            const std::string question = audio::WithSize(row->at(1), -1);
            // These are the traces that a cut-out size could leave: a placeholder, a bracket of
            // either width, a doubled space, or a space before punctuation.
            for (const char* flaw : {"@", "(", "（", "  ", " .", " ,", " ?"})
                EXPECT_THAT(question, testing::Not(testing::HasSubstr(flaw))) << bank << " " << key;
        }
    }
}

TEST(ShippedScripts, RowsSpeakTheTextThatTheyShow) {
    const auto keys = EnglishKeys();
    std::map<std::string, std::string> spokenKeys;
    // Maps the first column, a line's name without its language prefix, to the last, the key of
    // the text that it speaks.
    for (const auto& row : ReadCsv("audio/VoiceLines.csv")) spokenKeys[row.front()] = row.back();

    ForEachScript([&](const exercises::InstructionScript& script, Language language) {
        EXPECT_THAT(script.malformedLines, testing::IsEmpty());
        EXPECT_FALSE(script.rows.empty());
        for (const exercises::InstructionRow& row : script.rows) {
            EXPECT_TRUE(keys.contains(row.textKey)) << row.textKey;
            // A row may be silent, but its text key has been checked by now.
            if (row.voice.empty()) continue;
            const std::string_view prefix = audio::VoicePrefix(language);
            // The prefix is cut off by length below, which gives the right name only if the voice
            // really starts with it. A failure leaves the check for this script variant.
            ASSERT_THAT(row.voice, testing::StartsWith(prefix));
            EXPECT_TRUE(audio::TrackNamed<audio::SFX>(row.voice)) << row.voice;
            // A voice that the table does not list yields an empty key here, and so fails against
            // the row's key.
            EXPECT_EQ(spokenKeys[row.voice.substr(prefix.size())], row.textKey);
        }
    });
}

TEST(ShippedVoices, EveryLineThatHasVoicesIsSpokenAndHeardInEachLanguagesOwn) {
    std::set<std::string> spoken;
    ForEachScript([&](const exercises::InstructionScript& script, Language) {
        // Rows without a voice add an empty name, which does no harm: the set is only asked for
        // names of tracks.
        for (const exercises::InstructionRow& row : script.rows) spoken.insert(row.voice);
    });
    // The breathing guide's lines are in no script.
    for (const auto& [line, file] : Literals("[A-Z_]+_LINE[0-9]+")) {
        for (const Language language : foundation::LANGUAGES)
            spoken.insert(exercises::GuideVoiceName(line, language));
    }

    for (const std::string_view name : audio::SFX_NAMES) {
        if (!name.starts_with("MY_")) continue;
        // What follows the three characters of the prefix must itself name a track; if it does
        // not, value() throws. That base track is then looked up in every language.
        const audio::SFX base = audio::TrackNamed<audio::SFX>(name.substr(3)).value();
        for (const Language language : foundation::LANGUAGES) {
            const std::string heard(audio::TrackName(audio::VoiceLine(base, language)));
            SCOPED_TRACE(heard + " in " + std::string(LanguageName(language)));
            EXPECT_THAT(heard, testing::StartsWith(audio::VoicePrefix(language)));
            EXPECT_TRUE(spoken.contains(heard));
            EXPECT_TRUE(Bundle().contains(heard));
        }
    }
}

TEST(ShippedScripts, EveryVoiceLineEndsBeforeTheNextRow) {
    ForEachScript([](const exercises::InstructionScript& script, Language) {
        const auto& rows = script.rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto clip = Bundle().find(rows[i].voice);
            if (rows[i].voice.empty()) continue;
            if (clip == Bundle().end()) {
                ADD_FAILURE() << "no clip " << rows[i].voice;
                continue;
            }
            // A clip may last until the next row's delay has run out; the last row has its own
            // screen time instead. If the next row waits 6 s, a clip of 6 s is already too long.
            const float room = i + 1 < rows.size() ? rows[i + 1].delay : rows[i].screenTime;
            EXPECT_LT(clip->second->Length(), room) << rows[i].voice;
        }
    });
}

}  // namespace
}  // namespace shipped
