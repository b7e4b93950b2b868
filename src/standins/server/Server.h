#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standins/server/Account.h"
#include "standins/server/ContentStore.h"
#include "standins/server/Steering.h"
#include "standins/server/data/Outbox.h"
#include "standins/server/data/Passwords.h"
#include "standins/server/http/LoopbackPort.h"

namespace standins {

struct Hashes;

/// The maker's REST server and content store, on loopback. It answers on threads of its own, and touches the
/// disk only once it is used. It is steered through these methods alone, never over HTTP. Paths are written
/// as the app does: "api/login", "content/NAME".
class Server {
public:
    struct Options {
        /// Gets server.db, outbox/, the number of the port and, unnamed, what requests bring beyond what
        /// memory keeps of them.
        std::string folder;
        std::string apiKey;
        /// For tests: passwords are hashed at the lowest cost, and the database does not wait for the disk.
        bool isThrowaway = false;
        /// For tests: runs before each hash or check of a password, on the thread of its request, without the
        /// lock. A hash takes about 95 ms, and other requests go on meanwhile.
        std::function<void()> beforeHashing;
        /// What its port may hold of requests, and for how long.
        LoopbackPort::Limits limits;
    };

    /// The content is that of content/ in the app's folder.
    Server(platform::Files& files, Options options);
    ~Server();

    /// On the port of last time, or on a free one if that is busy.
    void Start();
    /// 0 takes a free port. Throws `std::system_error` for a busy one.
    void Start(int port);
    bool IsStarted() const { return listener != nullptr; }

    /// Both end with a slash.
    std::string Url() const;
    std::string ContentUrl() const;
    const std::string& Folder() const { return options.folder; }

    void SetDown(bool isDown);
    void AnswerWith(const std::string& path, int status, const std::string& body = "",
                    int times = Fault::ALWAYS);
    void CutConnections(const std::string& path, Cut cut, int times = Fault::ALWAYS);
    /// Ends what the three above began.
    void Recover();

    void SetRelease(const Release& release);
    void SetTime(platform::DateTime now);
    /// Gives the file's address.
    std::string OfferContent(const std::string& name, std::string bytes);

    /// Gives the id. Throws for details that a sign-up would be refused for.
    int CreateAccount(const Account& account, const std::string& password);
    std::optional<Account> FindAccount(const std::string& email);
    /// Whether those who sign up from now on are active at once.
    void SetActivatesAccounts(bool activates);
    std::optional<std::string> LastTemporaryPassword();

    // These throw when no account has the address.
    void SetActive(const std::string& email, bool isActive);
    void RevokeTokens(const std::string& email);
    int SessionCount(const std::string& email);
    /// The start and end times of each of the account's sessions, of both kinds, as they were sent.
    std::vector<std::pair<std::string, std::string>> SessionTimes(const std::string& email);
    /// Stores sessions as if another phone had sent them: Listen with a headband at each scenery in turn, a
    /// day apart, the last ending on the server's day.
    void AddSessions(const std::string& email, int count);

private:
    struct Data;

    Answer Respond(const Request& request);
    Answer CarryOut(const Request& request, const Hashes& hashes);
    Data& OpenData();
    Account AccountOf(const std::string& email);
    std::string PortFile() const;
    void RememberPort();

    platform::Files& files;
    const Options options;
    const Passwords passwords;

    /// Guards all below: requests are carried out one at a time, but hash their passwords before.
    std::mutex mutex;
    int port = 0;
    bool isPortRemembered = false;
    Steering steering;
    ContentStore content;
    Outbox outbox;
    std::unique_ptr<Data> data;

    /// Last, because its threads use the rest.
    std::unique_ptr<LoopbackPort> listener;
};

}  // namespace standins
