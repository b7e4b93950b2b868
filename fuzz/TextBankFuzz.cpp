// The readers of the text banks: the built-in banks of format 1, the scene banks of the ';' form, the custom
// banks of the data folder in UTF-16, and language.dat, which names the language. None but the last may
// throw; that one's refusals are what the language file's loading catches.
#include "Fuzzing.h"
#include "foundation/localisation/CSVHandler.h"
#include "foundation/localisation/TextBank.h"
#include "foundation/localisation/TextHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace foundation;
    const std::string_view bytes = fuzzing::Text(data, size);
    const TextAsset csv{"Fuzz", std::string(bytes)};
    MessageTable table;
    for (const CSVHandler::Row& row : CSVHandler::CsvToStringArr2D(csv, 1)) AddMessage(table, row);
    ParseSceneBank(csv);
    for (const Language language : {Language::EN, Language::RO}) ParseCustomBank("Fuzz", bytes, language);
    try {
        DecodeLanguage(bytes);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
