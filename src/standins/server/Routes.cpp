/*
 * Maps requests to endpoint functions through one table, in two passes. HashFor does the slow
 * password work first, without the server's lock; Route then runs the endpoint under it, with
 * those results in Services. Both passes find the endpoint through EndpointOf, so they agree on
 * which requests are refused for their path, method or key. Endpoints report a refusal by
 * throwing, and leave it to the caller to turn that into an answer.
 */
#include "standins/server/Routes.h"

#include <httplib.h>

#include "standins/server/JsonBody.h"
#include "standins/server/Refusal.h"
#include "standins/server/data/Secrets.h"
#include "standins/server/data/Sessions.h"

namespace standins {
namespace {

// Everything in Services is a reference, so building one of these for each request copies no data
// but the user.
struct Call : Services {
    const Request& request;
    /// The owner of the token, where one is needed.
    Account user;
};

Answer Ok(const Json& body) {
    return {.body = body.dump()};
}

/// 0 for one born later in this year.
int Age(const std::string& dob, const Steering& steering) {
    using namespace std::chrono;
    const year_month_day today(floor<days>(steering.Now()));
    // Only the month is known, so the birthday counts from the first of it. For "061990", May 2025
    // gives 2025 - 1990 - 1 = 34, and June gives 35.
    const bool hadBirthday = today.month() >= month(std::stoi(dob.substr(0, 2)));
    return std::max(0, static_cast<int>(today.year()) - std::stoi(dob.substr(2)) - (hadBirthday ? 0 : 1));
}

/// Of a URL-encoded body alone: a login's password is not taken from the query, which logs and proxies keep.
std::string FormField(const Request& request, const std::string& name) {
    httplib::Params fields;
    httplib::detail::parse_query_text(request.body, fields);
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

/// The password that the body sets, hashed before the lock. Refuses a body in which it is not a text.
const NewPassword& PasswordSet(const Call& call, const JsonBody& body) {
    // This check has to come first. For a password that is no text, HashFor swallowed the refusal
    // and left no hash, so value() would throw and the client would get a 500 instead of the 400.
    body.Text("password");
    return call.hashes.password.value();
}

/// What the body leaves out stays as it is.
Account WithDetails(Account account, const JsonBody& body) {
    // The address and the name are required even in an update. The work is done on a copy, so a
    // refusal halfway leaves the caller's account as it was.
    account.email = body.Text("emailAddress");
    account.name = body.Text("name");
    if (body.Has("dob")) account.dob = body.Text("dob");
    if (body.Has("isMale")) account.isMale = body.Flag("isMale");
    if (body.Has("country")) account.country = body.Text("country");
    return account;
}

Answer Health(const Call&) {
    return Ok({{"status", "UP"}});
}

Answer CheckVersion(const Call& call) {
    const Release& release = call.steering.release;
    if (release.version.empty()) return {};
    Json update{{"applicationVersion", release.version}};
    if (!release.apkUrl.empty()) update["apkUrl"] = release.apkUrl;
    // Versions are compared only for equality: with 2.0 forced, 1.9 gets a 426, and so does 2.1.
    const bool isRefused = release.isForced && call.request.Parameter("version") != release.version;
    return {isRefused ? 426 : 200, Json{{"versionToUpdate", update}}.dump()};
}

Answer Register(const Call& call) {
    const JsonBody body(call.request.body, "REG003");
    // Clears the sample birth date and country that a default Account carries, so that details the
    // sign-up leaves out are stored as empty.
    const Account blank{.dob = "", .country = "", .isActive = call.steering.activatesAccounts};
    const NewPassword& password = PasswordSet(call, body);
    return Ok({{"id", call.accounts.Create(WithDetails(blank, body), password)}});
}

Answer ResetPassword(const Call& call) {
    const std::optional<Account> account = call.accounts.Find(call.request.Parameter("emailAddress"));
    // An account made since the address was first looked up counts as made after the reset.
    if (!account || !call.hashes.temporary)
        throw Refusal(404, "REG004", "No account has this e-mail address");
    const NewPassword& temporary = *call.hashes.temporary;
    call.accounts.SetTemporaryPassword(account->id, temporary);
    call.outbox.SendTemporaryPassword(account->email, temporary.text);
    return {};
}

Answer LogIn(const Call& call) {
    // The check is there whenever this runs: HashFor accepts the same requests as Route does, and
    // CheckLogin always fills it in.
    const std::string token = call.accounts.LogIn(call.hashes.login.value());
    // The username is that of the account the new token belongs to, not the text that was typed.
    return Ok({{"username", call.accounts.OwnerOf(token).email}, {"access_token", token}});
}

Answer LogOut(const Call& call) {
    call.accounts.LogOut(call.request.bearerToken);
    return {};
}

Answer DescribeUser(const Call& call) {
    const Account& user = call.user;
    Json info{{"id", user.id},
              {"emailAddress", user.email},
              {"name", user.name},
              {"isMale", user.isMale},
              {"country", user.country}};
    // An empty birth date would break the parsing in Age, so both fields are left out of the
    // answer.
    if (!user.dob.empty()) {
        info["dob"] = user.dob;
        info["age"] = Age(user.dob, call.steering);
    }
    return Ok(info);
}

Answer UpdateUser(const Call& call) {
    const JsonBody body(call.request.body, "REG003");
    // Starting from the stored user keeps the id and the active state, which the body cannot set.
    call.accounts.Update(WithDetails(call.user, body));
    // The password is optional here. If it is refused, the details are already written, but the
    // exception leaves the transaction in CarryOut uncommitted.
    if (body.Has("password"))
        call.accounts.SetPassword(call.user.id, PasswordSet(call, body), call.request.bearerToken);
    return {};
}

Answer DeleteUser(const Call& call) {
    call.accounts.Delete(call.user.id);
    return {};
}

Hashes HashPasswordSet(const Request& request, const Passwords& passwords, const StoredHashesOf&) {
    const JsonBody body(request.body, "REG003");
    // An update may leave the password out. A sign-up may not, and is refused for it later, in
    // PasswordSet.
    if (!body.Has("password")) return {};
    return {.password = passwords.Hash(body.Text("password"))};
}

/// None for an address without an account: anyone may ask, and an unknown address costs no hash.
Hashes HashTemporaryPassword(const Request& request, const Passwords& passwords,
                             const StoredHashesOf& storedHashesOf) {
    if (!storedHashesOf(request.Parameter("emailAddress"))) return {};
    return {.temporary = passwords.Temporary()};
}

Hashes CheckLogin(const Request& request, const Passwords& passwords, const StoredHashesOf& storedHashesOf) {
    const std::string email = FormField(request, "emailAddress");
    // The stored hashes are fetched before Check is entered, so the slow comparison itself holds
    // no lock.
    return {.login = passwords.Check(email, FormField(request, "password"), storedHashesOf(email))};
}

// Turns each upload method of Sessions into a plain function of its own, which fits the table's
// run pointer. The body is passed on as raw text.
template <int (Sessions::*ADD)(int, const std::string&)>
Answer Upload(const Call& call) {
    return Ok({{"id", (call.sessions.*ADD)(call.user.id, call.request.body)}});
}

Answer QueryHistory(const Call& call) {
    return Ok(call.sessions.HistoryOf(call.user.id));
}

// The key is checked in EndpointOf, and so before any hashing; the token is checked only in Route,
// which has the accounts at hand.
enum class Needs { Nothing, Key, KeyAndToken };

struct Endpoint {
    std::string_view method;
    std::string_view path;
    Needs needs;
    Answer (*run)(const Call&);
    /// Runs first, without the lock, when the endpoint needs passwords hashed or checked.
    Hashes (*hash)(const Request&, const Passwords&, const StoredHashesOf&) = nullptr;
};

// The search goes by path alone and takes the first match, so each path may appear only once, with
// one method.
constexpr Endpoint ENDPOINTS[] = {
    {"GET", "registration/health", Needs::Nothing, Health},
    {"POST", "registration/resetPassword", Needs::Nothing, ResetPassword, HashTemporaryPassword},
    // Its token is not looked at: the app takes any refusal for a forced update.
    {"GET", "registration/applicationValidation", Needs::Key, CheckVersion},
    {"POST", "registration", Needs::Key, Register, HashPasswordSet},
    {"POST", "api/login", Needs::Key, LogIn, CheckLogin},
    {"POST", "api/logout", Needs::KeyAndToken, LogOut},
    {"GET", "api/common/getCurrentUserInfo", Needs::KeyAndToken, DescribeUser},
    {"POST", "api/common/updateUserInfo", Needs::KeyAndToken, UpdateUser, HashPasswordSet},
    {"GET", "api/common/deleteMyUser", Needs::KeyAndToken, DeleteUser},
    {"POST", "api/common/uploadMentalStateSession", Needs::KeyAndToken, Upload<&Sessions::AddMentalState>},
    {"POST", "api/maruva/uploadSession", Needs::KeyAndToken, Upload<&Sessions::AddClassic>},
    {"POST", "api/maruva/uploadQIRATrackerSession", Needs::KeyAndToken, Upload<&Sessions::AddBrainTracker>},
    {"GET", "api/maruva/queryMaruvaSessions", Needs::KeyAndToken, QueryHistory},
};

// The order decides the answer: an unknown path gives 404 even with a wrong key, and a wrong
// method gives 405 before the key is looked at.
const Endpoint& EndpointOf(const Request& request, const std::string& apiKey) {
    const auto* endpoint = std::ranges::find(ENDPOINTS, request.path, &Endpoint::path);
    if (endpoint == std::end(ENDPOINTS)) throw Refusal(404, "NOT_FOUND", "There is no such endpoint");
    if (endpoint->method != request.method) throw Refusal(405, "METHOD", "The endpoint takes another method");
    if (endpoint->needs != Needs::Nothing && !IsSameSecret(request.apiKey, apiKey))
        throw Refusal(401, "AUTH001", "The API key is not valid");
    return *endpoint;
}

}  // namespace

// A refusal from the hash function itself, for instance over a malformed body, is swallowed here
// as well. Other exceptions pass through to the caller.
Hashes HashFor(const Request& request, const std::string& apiKey, const Passwords& passwords,
               const StoredHashesOf& storedHashesOf) try {
    const Endpoint& endpoint = EndpointOf(request, apiKey);
    return endpoint.hash ? endpoint.hash(request, passwords, storedHashesOf) : Hashes();
} catch (const Refusal&) {
    return {};  // `Route` refuses it again.
}

Answer Route(const Request& request, const Services& services) {
    const Endpoint& endpoint = EndpointOf(request, services.apiKey);
    Call call{services, request, {}};
    // For the other endpoints the user stays a default Account filled with sample values, so only
    // those marked KeyAndToken may read it.
    if (endpoint.needs == Needs::KeyAndToken) call.user = services.accounts.OwnerOf(request.bearerToken);
    return endpoint.run(call);
}

}  // namespace standins
