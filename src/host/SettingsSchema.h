#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

/// The keys that a TOML file may hold, by their dotted names, and where the value of each goes.
class SettingsSchema {
public:
    void Add(const std::string& key, bool& target);
    void Add(const std::string& key, std::string& target);
    void Add(const std::string& key, int& target, int least, int greatest);
    void Add(const std::string& key, std::vector<float>& target);
    /// A list with a value for each of the targets.
    void AddEach(const std::string& key, std::span<bool> targets);
    void AddEach(const std::string& key, std::span<float> targets);
    /// A text that passes a check, which `expectation` describes to the user.
    void AddChecked(const std::string& key, std::string& target, std::string expectation,
                    bool (*isValid)(std::string_view));
    /// A text that is not empty.
    void AddPassword(const std::string& key, std::string& target);

    /// One of several words, each of which stands for a value.
    template <class Value, std::size_t COUNT, class Setter>
    void AddChoice(const std::string& key, const std::pair<std::string_view, Value> (&choices)[COUNT],
                   Setter set) {
        std::vector<std::string_view> words;
        for (const auto& choice : choices) words.push_back(choice.first);
        AddWords(key, std::move(words), [&choices, set](std::size_t index) { set(choices[index].second); });
    }

    template <class Value, std::size_t COUNT>
    void Add(const std::string& key, Value& target,
             const std::pair<std::string_view, Value> (&choices)[COUNT]) {
        AddChoice(key, choices, [&target](Value value) { target = value; });
    }

    /// Stores the values that the file gives. Throws `SettingsError` at the first thing that is wrong.
    void Read(const std::string& path) const;

private:
    struct Node;
    struct Rule {
        std::string expectation;
        /// False when the value does not meet the expectation.
        std::function<bool(const Node&)> store;
    };

    void AddWords(const std::string& key, std::vector<std::string_view> words,
                  std::function<void(std::size_t)> choose);
    void ReadTable(const Node& table, const std::string& prefix, const std::string& path) const;
    bool IsSection(const std::string& key) const;

    std::map<std::string, Rule> rules;
};

}  // namespace host
