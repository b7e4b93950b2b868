/*
 * Finds the verb whose name begins a line and checks the remaining words against its usage. The
 * first verb whose name fits decides: if its arguments are wrong, that is a Failure and no later
 * verb is tried.
 */
#include "journey/script/Verb.h"

#include <algorithm>
#include <span>

#include "formats/Text.h"
#include "journey/Failure.h"

namespace journey {
namespace {

// TARGET, [NAME] and on|off are parameters, while a part such as long-press belongs to the name.
bool IsParameter(const std::string& part) {
    return part.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != part.npos;
}

void CheckKind(const Word& word, std::string parameter) {
    std::erase_if(parameter, [](char c) { return c == '[' || c == ']'; });
    if (parameter == "SECONDS") word.Seconds();
    if (parameter == "SIZE") word.Size();
    if (parameter == "NUMBER" || parameter == "DX" || parameter == "DY") word.Number();

    const std::vector<std::string> choices = formats::Split(parameter, '|');
    // A parameter without a bar, such as TARGET, splits into one part and takes any word.
    if (choices.size() > 1 && std::ranges::count(choices, word.text) == 0)
        throw Failure("{} is not one of {}", word.Written(), parameter);
}

void CheckArguments(const Command& command, std::span<const std::string> parameters) {
    const std::size_t given = command.arguments.size();
    // Looks at the first parameter without a word. For "hold TARGET SECONDS" with one argument
    // that is SECONDS, which has no bracket and so is missing.
    const bool tooFew = given < parameters.size() && !parameters[given].starts_with('[');
    const bool tooMany = given > parameters.size() && !command.verb.usage.ends_with("...]");
    if (tooFew || tooMany) throw Failure("the usage is: {}", command.verb.usage);

    for (std::size_t i = 0; i < std::min(given, parameters.size()); ++i)
        CheckKind(command.arguments[i], parameters[i]);
}

}  // namespace

Command Understand(const Words& words, const Verbs& verbs) {
    for (const Verb& verb : verbs) {
        const std::vector<std::string> usage = formats::Split(verb.usage, ' ');
        const auto [part, word] = std::ranges::mismatch(usage, words, {}, {}, &Word::text);
        const auto parameters = std::ranges::find_if(usage, IsParameter);
        if (part < parameters) continue;

        // An argument spelt like its parameter lets the match run past the name. In "hold TARGET
        // 2" it stops one part too late, so word is moved back by one.
        Command command{verb, Words(word - (part - parameters), words.end())};
        CheckArguments(command, {parameters, usage.end()});
        return command;
    }
    throw Failure("unknown verb; see docs/journeys.md");
}

}  // namespace journey
