/*
 * Carries records to and from JSON text by running the same description of fields against two
 * cursors. The writer appends to one growing string and keeps a stack of closing brackets, while
 * the reader parses the whole text first and keeps a stack of the places entered. Both are driven
 * in one order: enter a field or item, map it, then leave, so that each push meets its pop. A
 * value that does not fit ends the walk with a FormatError.
 */
#include "formats/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "formats/JsonTree.h"
#include "formats/Text.h"

namespace formats {
namespace {

/// Writes straight into the text: a tree would hold a second copy of a long history.
class Writer final : public JsonFields {
public:
    Writer() : JsonFields(false) {}

    std::string Finish() {
        // Closes the outermost value, whose entry the stack holds from the start. The text is then
        // moved out, so a writer serves once.
        Leave();
        return std::move(text);
    }

private:
    void EnterValue() {
        // An opening bracket at the end means that this is the first value inside it. A string
        // that ends in a bracket cannot mislead the test, as its closing quote comes last.
        if (text.back() != '{' && text.back() != '[') text += ',';
        // Stays empty for a plain value, so that Leave adds nothing after it.
        closers.emplace_back();
    }

    bool EnterField(std::string_view key) override {
        EnterValue();
        Quote(key);
        text += ':';
        return true;
    }

    void EnterItem(std::size_t) override { EnterValue(); }

    void Leave() override {
        text += closers.back();
        closers.pop_back();
    }

    void BeginObject() override {
        text += '{';
        closers.back() = "}";
    }

    std::size_t BeginList() override {
        text += '[';
        closers.back() = "]";
        // Unused when writing, as the caller then counts by its own list.
        return 0;
    }

    void Map(bool& value) override { text += value ? "true" : "false"; }
    void Map(std::int32_t& value) override { text += std::to_string(value); }
    void Map(std::string& value) override { Quote(value); }

    void Map(float& value) override {
        if (!std::isfinite(value)) throw FormatError("A JSON number must be finite");
        const std::string number = fmt::format("{}", value);
        text += number;
        // Keeps a whole float recognisable as one: 3 becomes 3.0, while 0.5 and 1e+20 stay as they
        // are.
        if (number.find_first_of(".e") == std::string::npos) text += ".0";
    }

    void Quote(std::string_view value) {
        if (!IsValidUtf8(value)) throw FormatError("A JSON string is not UTF-8");
        // Taken as unsigned, since the bytes of a non-ASCII letter could otherwise be negative and
        // count as control characters.
        const auto needsEscape = [](unsigned char byte) { return byte < ' ' || byte == '"' || byte == '\\'; };
        text += '"';
        while (true) {
            // Copies each run of plain bytes in one go, then escapes the byte that stopped it.
            const std::size_t plain = std::ranges::find_if(value, needsEscape) - value.begin();
            text += value.substr(0, plain);
            if (plain == value.size()) break;
            Escape(value[plain]);
            value.remove_prefix(plain + 1);
        }
        text += '"';
    }

    void Escape(char byte) {
        constexpr std::string_view NAMED = "\"\\\b\f\n\r\t";
        constexpr std::string_view NAMES = "\"\\bfnrt";
        const std::size_t index = NAMED.find(byte);
        text += '\\';
        text += index == NAMED.npos ? fmt::format("u{:04x}", int{byte}) : std::string(1, NAMES[index]);
    }

    std::string text;
    /// What ends each value that has been entered.
    std::vector<std::string_view> closers{""};
};

class Reader final : public JsonFields {
public:
    explicit Reader(std::string_view text) : JsonFields(true), root(ParseJsonTree(text)) {}

private:
    struct Step {
        const nlohmann::json* value;
        // Borrows the caller's key, which outlives the step because Leave comes before Add
        // returns.
        std::string_view name;
    };

    const nlohmann::json& Here() const { return *path.back().value; }

    void Expect(bool met, std::string_view kind) const {
        if (!met) throw FormatError(fmt::format("JSON: {} must be {}", path.back().name, kind));
    }

    template <class Number>
    bool Fits() const {
        const auto number = Here().get<double>();
        // Rounded first, as the shortest text of the greatest float lies a little above it.
        if constexpr (std::is_floating_point_v<Number>) return std::isfinite(static_cast<Number>(number));
        // A double holds each 32-bit integer exactly, so 2147483647 passes and 2147483648 does
        // not.
        return number >= std::numeric_limits<Number>::min() && number <= std::numeric_limits<Number>::max();
    }

    bool EnterField(std::string_view key) override {
        const auto found = Here().find(key);
        // Nothing is pushed here, and Add then skips both Map and Leave.
        if (found == Here().end() || found->is_null()) return false;
        path.push_back({&*found, key});
        return true;
    }

    // The index must lie below what BeginList gave. Unlike a null field, a null item is not
    // skipped, and its Map refuses it.
    void EnterItem(std::size_t index) override { path.push_back({&Here()[index], "an item of a list"}); }
    void Leave() override { path.pop_back(); }
    void BeginObject() override { Expect(Here().is_object(), "an object"); }

    std::size_t BeginList() override {
        Expect(Here().is_array(), "a list");
        return Here().size();
    }

    void Map(bool& value) override {
        Expect(Here().is_boolean(), "true or false");
        Here().get_to(value);
    }

    void Map(std::int32_t& value) override {
        // The kind is tested first, as Fits needs a number. 3.0 is refused too, being stored as a
        // float.
        Expect(Here().is_number_integer() && Fits<std::int32_t>(), "a 32-bit whole number");
        Here().get_to(value);
    }

    void Map(float& value) override {
        Expect(Here().is_number() && Fits<float>(), "a number that fits a float");
        Here().get_to(value);
    }

    void Map(std::string& value) override {
        Expect(Here().is_string(), "a string");
        Here().get_to(value);
    }

    nlohmann::json root;
    std::vector<Step> path{{&root, "the text"}};
};

}  // namespace

std::string JsonFields::Write(const Visit& visit) {
    Writer writer;
    visit(writer);
    return writer.Finish();
}

void JsonFields::Read(std::string_view text, const Visit& visit) {
    Reader reader(text);
    // A throw can leave the record half filled; FromJson fills its own copy, so its caller never
    // sees that.
    visit(reader);
}

}  // namespace formats
