#include "journey/Journey.h"
#include "journey/verbs/Choices.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

using standins::Account;
using standins::Cut;

// The names serve twice: ChoiceOf writes them into the verb's pattern and Chosen finds the value
// by them, so the two cannot drift apart.
constexpr std::pair<std::string_view, Cut> CUTS[] = {
    {"before", Cut::Before}, {"after", Cut::After}, {"midway", Cut::Midway}};

using Detail = std::string (*)(const Account&);
// Lambdas without captures convert to the plain function pointer Detail. The texts they return are
// what a script must give, so gender is compared as "Male" or "Female".
constexpr std::pair<std::string_view, Detail> DETAILS[] = {
    {"name", [](const Account& account) { return account.name; }},
    {"dob", [](const Account& account) { return account.dob; }},
    {"gender", [](const Account& account) { return std::string(account.isMale ? "Male" : "Female"); }},
    {"country", [](const Account& account) { return account.country; }}};

// An optional word left out makes the list shorter, so the index is checked first. To the callers
// a missing word and an empty one are the same.
std::string TextOrNone(const Words& words, std::size_t index) {
    return index < words.size() ? words[index].text : "";
}

int TimesOrAlways(const Words& words, std::size_t index) {
    return index < words.size() ? static_cast<int>(words[index].Number()) : standins::Fault::ALWAYS;
}

void GoDown(Journey& journey, const Words&) {
    journey.device.server.SetDown(true);
}

void Recover(Journey& journey, const Words&) {
    journey.device.server.Recover();
}

// The optional words go by position, so a count needs a body before it: after PATH and 500, the
// words "" and 2 give an empty body and a count of 2, while a lone 2 is taken as the body and the
// count is ALWAYS.
void AnswerWith(Journey& journey, const Words& words) {
    journey.device.server.AnswerWith(words[0].text, static_cast<int>(words[1].Number()), TextOrNone(words, 2),
                                     TimesOrAlways(words, 3));
}

void CutConnections(Journey& journey, const Words& words) {
    journey.device.server.CutConnections(words[0].text, Chosen(CUTS, words[1]), TimesOrAlways(words, 2));
}

void WithdrawUpdate(Journey& journey, const Words&) {
    journey.device.server.SetRelease({});
}

void OfferUpdate(Journey& journey, const Words& words) {
    standins::Server& server = journey.device.server;
    std::string link = TextOrNone(words, 2);
    if (!link.empty() && link.find(':') == link.npos) link = server.ContentUrl() + link;
    server.SetRelease({.version = words[1].text, .isForced = words[0].text == "forced", .apkUrl = link});
}

// The file is read as the line runs, from the path that InAppFolder gives for FILE. NAME is what
// the server is told, so the two may differ.
void OfferContent(Journey& journey, const Words& words) {
    journey.device.server.OfferContent(words[0].text,
                                       journey.device.files.Read(journey.device.InAppFolder(words[1].text)));
}

void CreateAccount(Journey& journey, const Words& words) {
    Account account{.email = words[0].text};
    // Name and birth date are set only when given, so that the defaults of Account stand
    // otherwise. A birth date is the fourth word and so needs a name before it.
    if (words.size() > 2) account.name = words[2].text;
    if (words.size() > 3) account.dob = words[3].text;
    journey.device.server.CreateAccount(account, words[1].text);
}

void SetNewAccounts(Journey& journey, const Words& words) {
    journey.device.server.SetActivatesAccounts(words[0].text == "active");
}

// The flag is a template argument so that both instances keep the plain signature of a handler and
// two verbs share one body.
template <bool IS_ACTIVE>
void SetActive(Journey& journey, const Words& words) {
    journey.device.server.SetActive(words[0].text, IS_ACTIVE);
}

void RevokeTokens(Journey& journey, const Words& words) {
    journey.device.server.RevokeTokens(words[0].text);
}

void TypeMailedPassword(Journey& journey, const Words&) {
    const std::optional<std::string> password = journey.device.server.LastTemporaryPassword();
    if (!password) throw Failure("no temporary password was mailed");
    // Runs the gestures' own "type" verb, so the password goes the way of any text that a script
    // types. It is passed as a single word, so spaces in it would not split it.
    const Command typing = Understand({{"type"}, {*password, true}}, GestureVerbs());
    typing.verb.perform(journey, typing.arguments);
}

template <bool EXISTS>
void ExpectAccount(Journey& journey, const Words& words) {
    journey.Expect([&] {
        // The complaint tells what was found, the opposite of EXISTS: when an account is expected
        // and missing, it says "there is none".
        return Unless(journey.device.server.FindAccount(words[0].text).has_value() == EXISTS, "there is {}",
                      EXISTS ? "none" : "one");
    });
}

void ExpectDetail(Journey& journey, const Words& words) {
    // The return type is spelled out because one branch returns a string literal and the other the
    // result of Unless, from which a lambda cannot deduce a single type.
    journey.Expect([&]() -> Complaint {
        const std::optional<Account> account = journey.device.server.FindAccount(words[0].text);
        if (!account) return "there is no such account";
        const std::string detail = Chosen(DETAILS, words[1])(*account);
        return Unless(detail == words[2].text, "it is {}", Quoted(detail));
    });
}

void AddSessions(Journey& journey, const Words& words) {
    journey.device.server.AddSessions(words[0].text, static_cast<int>(words[1].Number()));
}

void ExpectSessions(Journey& journey, const Words& words) {
    journey.Expect([&] {
        const int count = journey.device.server.SessionCount(words[0].text);
        // The count must match exactly, so too many sessions fail as well as too few.
        return Unless(count == static_cast<int>(words[1].Number()), "there are {}", count);
    });
}

}  // namespace

Verbs ServerVerbs() {
    return {
        {"server down", GoDown},
        {"server up", Recover},
        {"server answer PATH NUMBER [BODY] [NUMBER]", AnswerWith},
        {"server cut PATH " + ChoiceOf(CUTS) + " [NUMBER]", CutConnections},
        {"server no-update", WithdrawUpdate},
        {"server update optional|forced VERSION [PACKAGE]", OfferUpdate},
        {"server content NAME FILE", OfferContent},
        {"server account EMAIL PASSWORD [NAME] [BIRTH_MMYYYY]", CreateAccount},
        {"server new-accounts active|inactive", SetNewAccounts},
        {"server activate EMAIL", SetActive<true>},
        {"server deactivate EMAIL", SetActive<false>},
        {"server revoke-tokens EMAIL", RevokeTokens},
        {"server type-mailed-password", TypeMailedPassword},
        {"server expect-account EMAIL", ExpectAccount<true>},
        {"server expect-no-account EMAIL", ExpectAccount<false>},
        {"server expect-detail EMAIL " + ChoiceOf(DETAILS) + " TEXT", ExpectDetail},
        {"server sessions EMAIL NUMBER", AddSessions},
        {"server expect-sessions EMAIL NUMBER", ExpectSessions},
    };
}

}  // namespace journey
