// The other tables that the app reads: the months and the countries of the account screens, the instruction
// scripts of the exercises, and BuildVersion.txt.
#include "Fuzzing.h"
#include "account/screens/CSVReader_Month.h"
#include "account/screens/CSVReader_String.h"
#include "account/server/BuildVersion.h"
#include "exercises/session/InstructionScript.h"

namespace {

// Asks for every column up to Thai's, whatever the table holds, so tables with fewer columns are
// tried too.
void ReadMonths(std::string_view text) {
    account::CSVReader_Month months;
    months.textAsset.text = text;
    for (int column = 0; column <= static_cast<int>(account::CSVReader_Month::SelectedLanguage::Thai);
         ++column)
        months.GetParsedList(column);
}

// The flag is set before reading, and each setting gets a new reader, so nothing is left over from
// the other pass.
void ReadCountries(std::string_view text) {
    for (const bool readWithComma : {false, true}) {
        account::CSVReader_String countries;
        countries.readWithComma = readWithComma;
        countries.ReadTable(text);
    }
}

// The parsed rows go on into the length, so that odd values are also tried in the sum.
void ReadScript(std::string_view text) {
    using foundation::Language;
    for (const Language language : {Language::EN, Language::CN, Language::MY}) {
        exercises::ScriptLength(exercises::ParseInstructionScript(text, language).rows);
    }
}

}  // namespace

// Nothing is caught here, so an exception that leaves any of these readers ends the run as a
// finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::Text(data, size);
    ReadMonths(text);
    ReadCountries(text);
    ReadScript(text);
    account::BuildVersion::Parse(text);
    return 0;
}
