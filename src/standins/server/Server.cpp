/*
 * Runs an HTTP server on the loopback address, together with the controls by which a test steers
 * it. A request enters at Respond, has its passwords hashed without the lock, and then passes
 * under the lock through the steering, which can substitute a fault, to CarryOut. That serves
 * content or runs a route inside a database transaction. The controls take the same mutex, while
 * the private helpers OpenData, AccountOf and RememberPort expect it to be held already. The
 * database is opened on first use, and the port is known only after Start.
 */
#include "standins/server/Server.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "formats/TimeText.h"
#include "platform/Log.h"
#include "standins/server/Refusal.h"
#include "standins/server/Routes.h"
#include "standins/server/data/Database.h"
#include "standins/server/data/Sessions.h"
#include "standins/server/http/LoopbackPort.h"

namespace standins {

namespace {

constexpr int SAMPLE_SECONDS = 75;
constexpr int SCENERIES = 5;

/// Relaxation that rises from a calm start, and attention that wanders around it.
std::string SampleMentalState(int session) {
    // Samples are joined by "|", each as attention, relaxation and 0. Session 0 opens with
    // "0.500,0.450,0", and its relaxation climbs to 0.746 in the last of the 75 seconds.
    std::string text;
    for (int second = 0; second < SAMPLE_SECONDS; ++second) {
        const double relaxation = 0.45 + 0.3 * second / SAMPLE_SECONDS + 0.02 * (session % 3);
        const double attention = 0.5 + 0.15 * std::sin(second / 9.0 + session);
        text += fmt::format("{}{:.3f},{:.3f},0", second > 0 ? "|" : "", attention, relaxation);
    }
    return text;
}

Json SampleSession(int session, platform::DateTime end, int mentalState) {
    const auto time = [](platform::DateTime at) {
        return formats::FormatDateTime(at, "yyyy-MM-ddTHH:mm:ssZ");
    };
    // Sceneries are numbered from 1: session 7 gives 7 % 5 + 1 = 3, and so the mode
    // "Listen3_Title".
    const int scenery = session % SCENERIES + 1;
    // The values depend only on the session number and the end time, so a run can be repeated. The
    // change in mindfulness matches its two ends: session 7 goes from 50 to 52, and 7 % 12 - 5 is
    // 2.
    return {{"method", "Listen"},
            {"mode", fmt::format("Listen{}_Title", scenery)},
            {"exercise", scenery},
            {"duration", SAMPLE_SECONDS - 10},
            {"withKelvirune", true},
            {"startTime", time(end - std::chrono::seconds(SAMPLE_SECONDS))},
            {"endTime", time(end)},
            {"dateTimeUploaded", time(end)},
            {"avgRelaxationAtStart", 50},
            {"avgRelaxationAtEnd", 60 + session % 7},
            {"changeInRelaxation", session % 9 - 3},
            {"avgAttentionAtStart", 50},
            {"avgAttentionAtEnd", 55},
            {"mindfulnessAtStart", 50},
            {"mindfulnessAtEnd", 45 + session % 12},
            {"changeInMindfulness", session % 12 - 5},
            {"timeToEnterRelaxation", 20},
            {"totalTimeInRelaxation", 30},
            {"moodAtStart", "TIRED"},
            {"moodAtEnd", session % 2 == 0 ? "RELAXED" : "GLAD"},
            {"mentalStateSession", mentalState}};
}

Answer Failed(const std::exception& error) {
    platform::LogError("The stand-in server failed: {}", error.what());
    return {.status = 500};
}

}  // namespace

// The database comes first because the other two are built on it, and is therefore destroyed last.
// CarryOut unpacks the members by position, so a change of their number or order has to be made
// there too.
struct Server::Data {
    Data(const Options& options, std::function<platform::DateTime()> clock)
        : database(options.folder + "/server.db", !options.isThrowaway),
          accounts(database, std::move(clock)) {}

    Database database;
    Accounts accounts;
    Sessions sessions{database};
};

Server::Server(platform::Files& files, Options options)
    : files(files),
      options(std::move(options)),
      passwords(this->options.isThrowaway, this->options.beforeHashing),
      content(files, files.AppFolder() + "/content"),
      outbox(files, Folder() + "/outbox") {}

Server::~Server() = default;

void Server::Start() {
    const std::string text = files.Exists(PortFile()) ? files.Read(PortFile()) : "";
    std::uint16_t lastPort = 0;
    // Empty or unreadable text leaves the number at 0, which asks for any free port.
    std::from_chars(text.data(), text.data() + text.size(), lastPort);
    try {
        Start(lastPort);
    } catch (const std::system_error&) {
        // The old port may have been taken by another program in the meantime. An error in this
        // second attempt goes to the caller.
        Start(0);
    }
}

void Server::Start(int wantedPort) {
    // Held until the port is set, so a request that comes in at once cannot reach RememberPort
    // before the number is there.
    const std::scoped_lock lock(mutex);
    listener = std::make_unique<LoopbackPort>(
        wantedPort,
        [this](int socket, const Arrived& request) {
            return ServeExchange(socket, request, std::bind_front(&Server::Respond, this));
        },
        Folder(), options.limits);
    port = listener->Port();
}

std::string Server::Url() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

std::string Server::ContentUrl() const {
    return Url().append(ContentStore::PATH);
}

void Server::SetDown(bool isDown) {
    const std::scoped_lock lock(mutex);
    steering.isDown = isDown;
}

void Server::AnswerWith(const std::string& path, int status, const std::string& body, int times) {
    const std::scoped_lock lock(mutex);
    steering.faults.push_back({.path = path, .times = times, .answer = {status, body}});
}

void Server::CutConnections(const std::string& path, Cut cut, int times) {
    const std::scoped_lock lock(mutex);
    steering.faults.push_back({.path = path, .times = times, .cut = cut});
}

void Server::Recover() {
    const std::scoped_lock lock(mutex);
    // Ends only the outage and the faults; the release, the time and the activation setting stay
    // as they were set.
    steering.isDown = false;
    steering.faults.clear();
}

void Server::SetRelease(const Release& release) {
    const std::scoped_lock lock(mutex);
    steering.release = release;
}

void Server::SetTime(platform::DateTime now) {
    const std::scoped_lock lock(mutex);
    steering.now = now;
}

std::string Server::OfferContent(const std::string& name, std::string bytes) {
    const std::scoped_lock lock(mutex);
    content.Offer(name, std::move(bytes));
    return ContentUrl() + name;
}

int Server::CreateAccount(const Account& account, const std::string& password) {
    // Hashed before the lock is taken, so that requests are not held up by it.
    const NewPassword hashed = passwords.Hash(password);
    const std::scoped_lock lock(mutex);
    return OpenData().accounts.Create(account, hashed);
}

std::optional<Account> Server::FindAccount(const std::string& email) {
    const std::scoped_lock lock(mutex);
    return OpenData().accounts.Find(email);
}

void Server::SetActivatesAccounts(bool activates) {
    const std::scoped_lock lock(mutex);
    steering.activatesAccounts = activates;
}

std::optional<std::string> Server::LastTemporaryPassword() {
    const std::scoped_lock lock(mutex);
    return outbox.LastTemporaryPassword();
}

void Server::SetActive(const std::string& email, bool isActive) {
    const std::scoped_lock lock(mutex);
    // The account is read, changed and written back under one lock, so no request can alter it in
    // between and have its change overwritten.
    Account account = AccountOf(email);
    account.isActive = isActive;
    OpenData().accounts.Update(account);
}

void Server::RevokeTokens(const std::string& email) {
    const std::scoped_lock lock(mutex);
    OpenData().accounts.RevokeTokens(AccountOf(email).id);
}

int Server::SessionCount(const std::string& email) {
    const std::scoped_lock lock(mutex);
    return OpenData().sessions.CountOf(AccountOf(email).id);
}

std::vector<std::pair<std::string, std::string>> Server::SessionTimes(const std::string& email) {
    const std::scoped_lock lock(mutex);
    const Json history = OpenData().sessions.HistoryOf(AccountOf(email).id);
    std::vector<std::pair<std::string, std::string>> times;
    // All sessions of the first kind come before those of the second; the two lists are not merged
    // by time.
    for (const char* kind : {"data", "QIRASessions"}) {
        for (const Json& session : history[kind])
            times.emplace_back(session["startTime"], session["endTime"]);
    }
    return times;
}

void Server::AddSessions(const std::string& email, int count) {
    const std::scoped_lock lock(mutex);
    const int user = AccountOf(email).id;
    Sessions& sessions = OpenData().sessions;
    const platform::DateTime today = steering.Now();
    for (int session = 0; session < count; ++session) {
        // Stored first, because the session has to name the id that this returns.
        const int mentalState = sessions.AddMentalState(
            user, Json{{"mentalState", SampleMentalState(session)}, {"sessionEvents", ""}}.dump());
        // One session a day, the last of them ending now: with a count of 3 they end 2, 1 and 0
        // days ago.
        const platform::DateTime end = today - std::chrono::days(count - 1 - session);
        sessions.AddClassic(user, SampleSession(session, end, mentalState).dump());
    }
}

Answer Server::Respond(const Request& request) try {
    const auto storedHashesOf = [this](const std::string& email) {
        // Locked for this lookup alone, so the hashing that follows it in HashFor leaves other
        // requests free to run.
        const std::scoped_lock lock(mutex);
        return OpenData().accounts.HashesOf(email);
    };
    for (;;) {
        const Hashes hashes = HashFor(request, options.apiKey, passwords, storedHashesOf);
        const std::scoped_lock lock(mutex);
        // A login whose password was matched against a hash that has gone since is checked again.
        if (hashes.login && !hashes.login->HoldsFor(OpenData().accounts.HashesOf(hashes.login->email)))
            continue;
        return steering.Apply(request, [&](const Request& carried) { return CarryOut(carried, hashes); });
    }
} catch (const std::exception& error) {
    return Failed(error);
}

Answer Server::CarryOut(const Request& request, const Hashes& hashes) try {
    // Done here rather than in Start, so the number is written only once a request is carried out.
    RememberPort();
    if (request.path.starts_with(ContentStore::PATH) && request.method != "POST")
        return content.Fetch(request.path.substr(ContentStore::PATH.size()));

    auto& [database, accounts, sessions] = OpenData();
    // Rolls back when destroyed without a commit. An exception from Route therefore undoes the
    // endpoint's writes before the handlers below build their answer.
    SQLite::Transaction transaction(database.connection);
    Answer answer = Route(request, {options.apiKey, steering, accounts, sessions, outbox, hashes});
    transaction.commit();
    return answer;
} catch (const Refusal& refusal) {
    return {refusal.status, Json{{"code", refusal.code}, {"message", refusal.what()}}.dump()};
} catch (const std::exception& error) {
    return Failed(error);
}

Server::Data& Server::OpenData() {
    if (!data) {
        // SQLite creates a missing database file but not the folder around it.
        files.CreateFolder(Folder());
        // The clock reads the steering anew at each call, so a later SetTime also reaches the
        // accounts.
        data = std::make_unique<Data>(options, [this] { return steering.Now(); });
    }
    return *data;
}

Account Server::AccountOf(const std::string& email) {
    const std::optional<Account> account = OpenData().accounts.Find(email);
    // Thrown to the test that called the control, as an unknown address there is a mistake in the
    // test.
    if (!account) throw std::runtime_error("the server has no account " + email);
    return *account;
}

std::string Server::PortFile() const {
    return Folder() + "/port";
}

void Server::RememberPort() {
    // The exchange sets the flag as it reads it, so the file is written once in the life of a
    // server.
    if (std::exchange(isPortRemembered, true)) return;
    // Not `Replace`, which waits for the disk: a lost number only means a new port.
    files.CreateFolder(Folder());
    // Append adds to what is there: without the deletion, 5000 followed by 6000 would be read back
    // as 50006000.
    files.Delete(PortFile());
    files.Append(PortFile(), std::to_string(port));
}

}  // namespace standins
