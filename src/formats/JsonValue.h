#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

/// A place in a JSON text of unknown shape, such as a server's answer. Nothing here throws: whatever is not
/// there, or not of the kind asked for, is an absent value.
class JsonValue {
public:
    JsonValue() = default;
    /// Absent when the text is broken, or absurdly deep or dense.
    static JsonValue Parse(std::string_view text);

    /// True for null as well.
    bool Exists() const { return node != nullptr; }
    /// It exists and is not null.
    bool IsPresent() const;
    bool IsString() const;
    bool IsArray() const;

    JsonValue operator[](std::string_view key) const;
    std::vector<JsonValue> Items() const;

    /// A value of any kind as text, with every double quote removed. Empty when it is not present.
    std::string Text() const;
    /// What `Text` reads as, so "7" is as good as 7. Spaces around it do not matter.
    std::optional<int> Int() const;
    std::optional<bool> Bool() const;
    /// A string as it is, quotes and all.
    std::optional<std::string> String() const;

private:
    explicit JsonValue(std::shared_ptr<const void> node) : node(std::move(node)) {}

    /// Points into the tree, and keeps all of it alive.
    std::shared_ptr<const void> node;
};

}  // namespace formats
