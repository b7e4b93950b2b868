/*
 * Reads JSON of unknown shape through handles that share one parsed tree. Parsing gives the root,
 * and each lookup gives a further handle into the same tree, so nothing is copied until a text is
 * asked for. Numbers and truth values are read by way of that text.
 */
#include "formats/JsonValue.h"

#include "formats/FormatError.h"
#include "formats/JsonTree.h"
#include "formats/Numbers.h"
#include "formats/Text.h"

namespace formats {
namespace {

const nlohmann::json& TreeOf(const std::shared_ptr<const void>& node) {
    // Stands in for an absent node, so that the queries and lookups need no check of their own.
    static const nlohmann::json null;
    return node ? *static_cast<const nlohmann::json*>(node.get()) : null;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    try {
        return JsonValue(std::make_shared<const nlohmann::json>(ParseJsonTree(text)));
    } catch (const FormatError&) {
        return {};
    }
}

bool JsonValue::IsPresent() const {
    return !TreeOf(node).is_null();
}

bool JsonValue::IsString() const {
    return TreeOf(node).is_string();
}

bool JsonValue::IsArray() const {
    return TreeOf(node).is_array();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const auto found = TreeOf(node).find(key);
    // The new pointer shares ownership of the whole tree but points at the member found.
    return found == TreeOf(node).end() ? JsonValue() : JsonValue({node, &*found});
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    if (!IsArray()) return items;
    for (const nlohmann::json& item : TreeOf(node)) items.push_back(JsonValue({node, &item}));
    return items;
}

std::string JsonValue::Text() const {
    if (!IsPresent()) return {};
    // A string is taken unescaped, whereas dump would keep its backslashes. Other kinds are
    // serialised, so {"a":1} gives {a:1}.
    std::string text = IsString() ? *String() : TreeOf(node).dump();
    std::erase(text, '"');
    return text;
}

std::optional<int> JsonValue::Int() const {
    return ParseInt(Text());
}

std::optional<bool> JsonValue::Bool() const {
    const std::string word = ToLower(Trim(Text()));
    // The number 1 is no truth value here.
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<std::string> JsonValue::String() const {
    if (!IsString()) return std::nullopt;
    return TreeOf(node).get<std::string>();
}

}  // namespace formats
