#pragma once

#include <algorithm>
#include <string>

#include "journey/script/Word.h"

/// For arguments that come from a table of names and values.
namespace journey {

/// The names as a usage has them: "on|off".
std::string ChoiceOf(const auto& table) {
    std::string choice;
    for (const auto& [name, value] : table) choice.append(choice.empty() ? "" : "|").append(name);
    return choice;
}

/// The usage has made sure that the word is in the table.
auto Chosen(const auto& table, const Word& word) {
    return std::ranges::find(table, word.text, [](const auto& entry) { return entry.first; })->second;
}

}  // namespace journey
