#include "formats/JsonTree.h"

#include <fmt/core.h>

#include "formats/FormatError.h"

namespace formats {
namespace {

constexpr int MAX_DEPTH = 64;
/// Some fifty thousand sessions of history.
constexpr int MAX_VALUES = 2'000'000;

/// Before any tree is built, so that a run of brackets or commas costs neither memory nor stack.
void CheckShape(std::string_view text) {
    std::ptrdiff_t depth = 0;
    int values = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            if (letter == '\\') ++at;
        } else if (letter == '[' || letter == '{') {
            if (++depth > MAX_DEPTH) throw FormatError("JSON is nested too deeply");
        } else if (letter == ']' || letter == '}' || letter == ',') {
            if (letter != ',') --depth;
            if (++values > MAX_VALUES) throw FormatError("JSON holds too many values");
        }
    }
}

}  // namespace

// The library's own messages are not passed on: they quote the text, which may be long and private.
nlohmann::json ParseJsonTree(std::string_view text) {
    CheckShape(text);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw FormatError(fmt::format("JSON is broken at byte {}", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw FormatError("JSON holds a number that is too large");
    }
}

}  // namespace formats
