/*
 * Checks TOML files against a set of rules and stores their values in fields that the caller owns.
 * The Add methods file a rule under a full dotted key: a function that stores a value or refuses
 * it, and the words for what it expects. Read parses a file, and ReadTable goes down through its
 * sections and looks up the rule for each key. Rules refer to the caller's fields, which must
 * therefore outlive the last Read. The first fault ends the reading with a SettingsError, and what
 * was stored before it stays in the fields.
 */
#include "host/SettingsSchema.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "formats/Text.h"
#include "host/Settings.h"

namespace host {
namespace {

/// Names a line that could not be parsed, by its key if it has one.
std::string DescribeLine(const std::string& path, std::size_t number) {
    // Lines count from 1, so after that many reads `line` holds the wanted one. A broken
    // `sdk_level = ` gives "sdk_level" with its quotes; a line without an equals sign is just
    // called "the line".
    std::ifstream file(path);
    std::string line;
    while (number-- > 0) std::getline(file, line);
    const std::size_t equals = line.find('=');
    return equals == line.npos ? "the line" : fmt::format("{:?}", formats::Trim(line.substr(0, equals)));
}

toml::table Parse(const std::string& path) {
    // Directories are tested for on their own, because on Linux opening one as a stream can
    // succeed. The error code keeps is_directory from throwing, so a missing path fails at the
    // stream instead.
    if (std::error_code ignored; std::filesystem::is_directory(path, ignored) || !std::ifstream(path))
        throw SettingsError(fmt::format("{}: the settings file cannot be read", path));
    try {
        return toml::parse_file(path);
    } catch (const toml::parse_error& error) {
        const std::size_t line = error.source().begin.line;
        // The parser's description may span several lines; they are joined because a SettingsError
        // promises one.
        throw SettingsError(fmt::format("{}:{}: {} is not valid TOML: {}", path, line,
                                        DescribeLine(path, line),
                                        fmt::join(formats::SplitLines(error.description()), " ")));
    }
}

template <class Value>
bool StoreExact(const toml::node& node, Value& target) {
    // No conversion takes place: a 1 is not a bool here, and a refused value leaves the target as
    // it was.
    const std::optional<Value> value = node.value_exact<Value>();
    if (value) target = *value;
    return value.has_value();
}

template <class Value>
bool StoreEach(const toml::node& node, std::span<Value> targets) {
    const toml::array* list = node.as_array();
    if (!list || list->size() != targets.size()) return false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const toml::node& item = (*list)[i];
        const std::optional<Value> value = item.value<Value>();
        // Unlike value_exact, value() converts, so a whole 1 will do in a list of floats. The
        // second test keeps true from counting as a number, and a number as true.
        if (!value || item.is_boolean() != std::is_same_v<Value, bool>) return false;
        // Items before a refused one are stored already. ReadTable throws in that case, so
        // LoadSettings returns no half-filled list.
        targets[i] = *value;
    }
    return true;
}

}  // namespace

/// Keeps the TOML library out of the header.
struct SettingsSchema::Node {
    const toml::node& value;
};

// Adding a key again replaces its earlier rule.
void SettingsSchema::Add(const std::string& key, bool& target) {
    rules[key] = {"true or false", [&target](const Node& node) { return StoreExact(node.value, target); }};
}

void SettingsSchema::Add(const std::string& key, std::string& target) {
    rules[key] = {"a text in quotes", [&target](const Node& node) { return StoreExact(node.value, target); }};
}

void SettingsSchema::Add(const std::string& key, int& target, int least, int greatest) {
    const auto store = [&target, least, greatest](const Node& node) {
        // Read in 64 bits, so that 5000000000 is measured against the bounds before the cast to
        // int could change it.
        const auto number = node.value.value_exact<std::int64_t>();
        if (!number || *number < least || *number > greatest) return false;
        target = static_cast<int>(*number);
        return true;
    };
    rules[key] = {fmt::format("a whole number from {} to {}", least, greatest), store};
}

void SettingsSchema::Add(const std::string& key, std::vector<float>& target) {
    const auto store = [&target](const Node& node) {
        // StoreEach wants equal sizes, so the target first takes on the length of the list. A list
        // of two in a second file thus replaces one of five entirely. What is not a list leaves
        // the target alone and is refused below.
        if (node.value.is_array()) target.resize(node.value.as_array()->size());
        return StoreEach<float>(node.value, target);
    };
    rules[key] = {"a list of numbers", store};
}

// The span is copied but still views the caller's fields.
void SettingsSchema::AddEach(const std::string& key, std::span<bool> targets) {
    rules[key] = {fmt::format("a list of {} times true or false", targets.size()),
                  [targets](const Node& node) { return StoreEach(node.value, targets); }};
}

void SettingsSchema::AddEach(const std::string& key, std::span<float> targets) {
    rules[key] = {fmt::format("a list of {} numbers", targets.size()),
                  [targets](const Node& node) { return StoreEach(node.value, targets); }};
}

void SettingsSchema::AddChecked(const std::string& key, std::string& target, std::string expectation,
                                bool (*isValid)(std::string_view)) {
    const auto store = [&target, isValid](const Node& node) {
        // The text is stored first and judged in place, so a refused one stays in the target while
        // ReadTable throws. What is not a text does not reach isValid.
        return StoreExact(node.value, target) && isValid(target);
    };
    rules[key] = {std::move(expectation), store};
}

void SettingsSchema::AddPassword(const std::string& key, std::string& target) {
    AddChecked(key, target, "a text in quotes that is not empty",
               [](std::string_view text) { return !text.empty(); });
}

// The words are views, so their characters must outlive the schema. `choose` gets the position of
// the word found: 1 for the second.
void SettingsSchema::AddWords(const std::string& key, std::vector<std::string_view> words,
                              std::function<void(std::size_t)> choose) {
    const auto store = [words, choose](const Node& node) {
        // A value that is no text gives an empty optional, which equals none of the words.
        const auto found = std::find(words.begin(), words.end(), node.value.value_exact<std::string_view>());
        if (found == words.end()) return false;
        choose(found - words.begin());
        return true;
    };
    rules[key] = {fmt::format("one of \"{}\"", fmt::join(words, "\", \"")), store};
}

void SettingsSchema::Read(const std::string& path) const {
    // The parsed table is a temporary that lasts until ReadTable returns, so a store function must
    // copy what it keeps.
    ReadTable({Parse(path)}, "", path);
}

// The prefix grows with the depth: CAMERA under [phone.permissions] is reached by way of "phone"
// and "phone.permissions", and looked up as "phone.permissions.CAMERA".
void SettingsSchema::ReadTable(const Node& table, const std::string& prefix, const std::string& path) const {
    for (const auto& [name, value] : *table.value.as_table()) {
        const std::string key = prefix + std::string(name.str());
        const auto fault = [&, line = value.source().begin.line](std::string_view complaint) {
            return SettingsError(fmt::format("{}:{}: {:?} {}", path, line, key, complaint));
        };

        if (const auto rule = rules.find(key); rule != rules.end()) {
            if (!rule->second.store({value})) throw fault("must be " + rule->second.expectation);
        } else if (IsSection(key)) {
            if (!value.is_table()) throw fault("must be a section");
            ReadTable({value}, key + '.', path);
        } else {
            // A misspelt key ends here instead of being passed over in silence.
            throw fault("is not a setting");
        }
    }
}

// The dot makes whole names count: with a rule for "phone.sdk_level", "phone" is a section but
// "pho" is not.
bool SettingsSchema::IsSection(const std::string& key) const {
    return std::ranges::any_of(rules, [&](const auto& rule) { return rule.first.starts_with(key + '.'); });
}

}  // namespace host
