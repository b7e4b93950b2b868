/*
 * Drives the server of standins/server the way an app on a phone does, over real HTTP, and
 * compares the replies with what the server object says about its accounts and sessions. Most
 * tests join or log in for a token, pass it to the calls that follow, and move the server's clock
 * or queue faults through the server object. The later ones write raw bytes to sockets, so that
 * requests can stop half way, and measure how long others wait and what the server spends
 * meanwhile. Their limits are wall-clock times and bytes of memory, so a heavily loaded machine
 * can affect them.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "Clients.h"
#include "desktop/DiskFiles.h"
#include "standins/server/Server.h"
#include "standins/server/http/LoopbackPort.h"
#include "support/TemporaryFolder.h"

namespace standins {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using namespace clients;

constexpr const char* ANN = "ann@example.com";
constexpr const char* BOB = "bob@example.com";

constexpr const char* USER_INFO = "api/common/getCurrentUserInfo";
constexpr const char* UPDATE = "api/common/updateUserInfo";
constexpr const char* DELETE = "api/common/deleteMyUser";
constexpr const char* CLASSIC = "api/maruva/uploadSession";
constexpr const char* HISTORY = "api/maruva/queryMaruvaSessions?max=0&allData=true";
constexpr const char* VERSION = "registration/applicationValidation?application=maruva&version=1.0";

// The address has a leading space and capitals, and the server is expected to give it back as ANN.
// The name is SQL text that must come back unchanged as plain data. The dob is a month and a year:
// 121990 is December 1990.
const json SIGN_UP = json::parse(R"({"emailAddress":" Ann@Example.com","password":"quiet river",
    "name":"Ann'); DROP TABLE users;--","dob":"121990","isMale":false,"country":"Peru"})");
const json STATES = json::parse(R"({"mentalState":"1,2;3,4","sessionEvents":""})");
// The relaxation, attention and mindfulness figures all differ, so two fields swapped on their way
// through the store would show. A mentalStateSession of 0 refers to no mental state, and the
// history then leaves the field out.
const json CLASSIC_SESSION = json::parse(R"({"mentalStateSession":0,"method":"Breathe","mode":"Guided",
    "exercise":1,"duration":300,"withKelvirune":true,"startTime":"2025-03-01T09:00:00Z",
    "endTime":"2025-03-01T09:05:00Z","dateTimeUploaded":"2025-03-01T09:05:01Z","avgRelaxationAtStart":2,
    "avgRelaxationAtEnd":3,"changeInRelaxation":-4,"avgAttentionAtStart":5,"avgAttentionAtEnd":6,
    "mindfulnessAtStart":7,"mindfulnessAtEnd":8,"changeInMindfulness":9,"timeToEnterRelaxation":10,
    "totalTimeInRelaxation":11,"moodAtStart":"Tired","moodAtEnd":"Calm","deviceModel":"M","deviceName":"N",
    "deviceType":"Handheld","devicePlatform":"ANDROID"})");

// Applies a JSON merge patch to a copy, so the shared constants stay as they are. A null in the
// changes removes the key rather than storing null: with {"password", nullptr} the result has no
// password at all. An object given for a key that held a number replaces the number.
json With(json object, const json& changes) {
    object.merge_patch(changes);
    return object;
}

using ServerTest = ServerFixture;

TEST_F(ServerTest, SignsUpLogsInAndDescribesTheUser) {
    ASSERT_EQ(Post("registration?lang=cn", SIGN_UP).status, 200);
    const Reply login = LogIn(ANN);
    EXPECT_EQ(login["username"], ANN);

    // On 30 November 2024 the birth month of December has not begun, so the age is 2024 - 1990 - 1
    // = 33. A day later it is 34.
    server->SetTime(std::chrono::sys_days(2024y / 11 / 30));
    // The reply must match exactly, so a password sent back in any form would fail here. The id is
    // 1 because this is the first account in a new store.
    EXPECT_EQ(Get(USER_INFO, login["access_token"]).Json(),
              With(SIGN_UP, {{"id", 1}, {"emailAddress", ANN}, {"age", 33}, {"password", nullptr}}));
    server->SetTime(std::chrono::sys_days(2024y / 12 / 1));
    EXPECT_EQ(Get(USER_INFO, login["access_token"])["age"], 34);

    EXPECT_EQ(PostText("api/logout", " ", login["access_token"]).status, 200);
    // Logging out ends the token itself; the account is still there.
    EXPECT_EQ(Get(USER_INFO, login["access_token"]).status, 401);
}

TEST_F(ServerTest, RefusalsCarryTheirCodes) {
    // Each patch spoils one field of an otherwise good sign-up, so the refusal can come from that
    // field alone. The null removes the name, which tests a missing field and not a null one.
    for (const json& wrong :
         {json{{"emailAddress", "ann"}}, json{{"emailAddress", "a@b\nTo: c"}}, json{{"password", "short"}},
          json{{"name", nullptr}}, json{{"dob", "131990"}}, json{{"isMale", "yes"}}})
        EXPECT_EQ(Post("registration", With(SIGN_UP, wrong))["code"], "REG003") << wrong;

    // Accounts now start inactive. A second sign-up and a login with the right password both say
    // REG002, but a wrong password still says REG000, so the state of an account is told only to
    // someone who knows its password.
    server->SetActivatesAccounts(false);
    ASSERT_EQ(Post("registration", SIGN_UP).status, 200);
    EXPECT_EQ(Post("registration", SIGN_UP)["code"], "REG002");
    EXPECT_EQ(LogIn(ANN)["code"], "REG002");
    EXPECT_EQ(LogIn(ANN, "wrong")["code"], "REG000");
    // The byte 0xff is not valid UTF-8, so this checks that such input gets the ordinary refusal
    // and no failure while the reply is built.
    EXPECT_EQ(LogIn("' OR 1=1 --\xff")["code"], "REG000");

    server->SetActive(ANN, true);
    // The same sign-up now gets REG001 where it got REG002 before, because the account has become
    // active.
    EXPECT_EQ(Post("registration", SIGN_UP)["code"], "REG001");
    EXPECT_EQ(LogIn(ANN, "").status, 401);
    EXPECT_EQ(LogIn(ANN).status, 200);
}

TEST_F(ServerTest, BirthsAreTakenFromJanuary1900ToTheServersYear) {
    struct Case {
        const char* dob;
        bool isTaken;
    };
    // The month must be 01 to 12 and the year 1900 to the server's, in exactly six digits, or the
    // text empty. 122026 is taken in June 2026, so the month is not held against the clock.
    // "-11990" and "01 990" have the right length, but a lenient number parser would let them
    // through.
    const Case cases[] = {{"011900", true},   {"122026", true},  {"062026", true},  {"", true},
                          {"121899", false},  {"010000", false}, {"012027", false}, {"019999", false},
                          {"001990", false},  {"131990", false}, {"991990", false}, {"11990", false},
                          {"0119900", false}, {"-11990", false}, {"01 990", false}};
    server->SetTime(std::chrono::sys_days(2026y / 6 / 15));
    const std::string token = Join(BOB);
    // Follows the last birth that was taken, starting with the one Bob joined with. After a
    // refused row the stored birth must still equal it, which shows that a refused update changes
    // nothing.
    std::string bobsBirth = Account().dob;
    // The row number gives each sign-up an address of its own, so none is refused as a duplicate.
    // The first row is user0 and the second, 122026, is user1, which is looked up after the loop.
    for (int row = 0; const auto& [dob, isTaken] : cases) {
        const std::string email = "user" + std::to_string(row++) + "@example.com";
        const json details = With(SIGN_UP, {{"emailAddress", email}, {"dob", dob}});
        const Reply signUp = Post("registration", details);
        EXPECT_EQ(signUp.status, isTaken ? 200 : 400) << dob;
        EXPECT_EQ(Post(UPDATE, With(details, {{"emailAddress", BOB}}), token).status, isTaken ? 200 : 400)
            << dob;
        if (isTaken) bobsBirth = dob;
        EXPECT_EQ(server->FindAccount(BOB)->dob, bobsBirth) << dob;
        if (!isTaken) {
            EXPECT_EQ(signUp["code"], "REG003") << dob;
            // The direct way of making an account must refuse the same births as the HTTP calls.
            // It uses ANN, whom no row signs up, so the check after the loop can tell that nothing
            // was stored before the throw.
            EXPECT_THROW(server->CreateAccount({.email = ANN, .dob = dob}, PASSWORD), std::exception) << dob;
        }
    }
    EXPECT_FALSE(server->FindAccount(ANN));
    // user1 is born in December 2026 and the clock stands at June 2026, so plain arithmetic gives
    // -1. The age must stop at 0.
    EXPECT_EQ(Get(USER_INFO, LogIn("user1@example.com")["access_token"])["age"], 0);

    // 012027 was refused while the clock stood in 2026. The limit follows the server's clock and
    // not a fixed year.
    server->SetTime(std::chrono::sys_days(2027y / 1 / 1));
    EXPECT_EQ(Post(UPDATE, {{"emailAddress", BOB}, {"name", "Bob"}, {"dob", "012027"}}, token).status, 200);
}

TEST_F(ServerTest, ALoginTakesItsFormFromTheBodyAlone) {
    Join(ANN);
    const std::string query = "/api/login?emailAddress=ann%40example.com&password=quiet%20river";
    const httplib::Params form{{"emailAddress", ANN}, {"password", PASSWORD}};
    // The right address and password stand in the query but the body is empty, so the login must
    // fail. Credentials in a URL would be easily left in logs and histories.
    EXPECT_EQ(Reply(Client().Post(query, Headers(""), "", "application/x-www-form-urlencoded"))["code"],
              "REG000");
    // Half of the form is in the body and the other half in the query. The two must not be put
    // together.
    EXPECT_EQ(Reply(Client().Post(query, Headers(""), httplib::Params{{"emailAddress", ANN}}))["code"],
              "REG000");
    // A wrong password in the query must not override the right one in the body.
    EXPECT_EQ(Reply(Client().Post("/api/login?password=wrong", Headers(""), form)).status, 200);
}

TEST_F(ServerTest, EveryCallChecksItsKeyAndToken) {
    const std::string valid = Join(ANN);
    // STATES is no proper body for several of these paths, so a 401 in place of a 400 also shows
    // that the token is checked before the body. DELETE is a GET, and the refusal must leave Ann's
    // account in place for the checks that follow.
    const auto expectRefused = [&](const std::string& token) {
        for (const char* path : {USER_INFO, DELETE, HISTORY}) EXPECT_EQ(Get(path, token).status, 401) << path;
        for (const char* path : {UPDATE, MENTAL_STATE, CLASSIC, TRACKER, "api/logout"})
            EXPECT_EQ(Post(path, STATES, token).status, 401) << path;
    };
    expectRefused("");
    expectRefused(valid + 'x');
    // The version check needs the key but no login, so a stale token does not matter to it.
    EXPECT_EQ(Get(VERSION, "stale").status, 200);

    // From here the requests carry a key the server does not know. A token that is still valid
    // must not make up for that, so the same calls are refused again.
    key = "another";
    expectRefused(valid);
    for (const Reply& reply : {Get(VERSION), Post("registration", SIGN_UP), LogIn(ANN)})
        EXPECT_EQ(reply["code"], "AUTH001");
    EXPECT_EQ(Get(HEALTH).status, 200);
}

TEST_F(ServerTest, ASessionSentTwiceIsStoredOnceAndComesBackWhole) {
    const std::string token = Join(ANN);
    // Stores a new mental state for each try and then a session that refers to it, as a client
    // that starts over would. Two uploads of one session therefore differ in their mental state
    // and their upload time.
    const auto upload = [&](const char* time) {
        const json state = Post(MENTAL_STATE, STATES, token)["id"];
        return Post(CLASSIC,
                    With(CLASSIC_SESSION, {{"mentalStateSession", state}, {"dateTimeUploaded", time}}),
                    token);
    };
    // The cut comes after the server has stored the session, so the client sees no status,
    // reported as 0, and has to send it again. The count of 1 shows that the first try did arrive.
    server->CutConnections(CLASSIC, Cut::After, 1);
    EXPECT_EQ(upload("2025-03-01T09:05:01Z").status, 0);
    EXPECT_EQ(server->SessionCount(ANN), 1);
    // Must be recognised as the session already stored although its upload time and mental state
    // are new. The reply still gives an id, so the client can treat the retry as a success.
    const json classicId = upload("2025-03-05T10:00:00Z")["id"];
    const json trackerId = Post(TRACKER, TRACKER_SESSION, token)["id"];
    EXPECT_EQ(Post(TRACKER, TRACKER_SESSION, token)["id"], trackerId);

    const json user{{"id", 1}};
    const Reply history = Get(HISTORY, token);
    // The first upload is the one that stays: the time uploaded is still that of CLASSIC_SESSION,
    // and the mental state is number 1 although the retry made a second. The history holds the
    // whole mental state where the upload held only its id.
    EXPECT_EQ(history["data"],
              json::array({With(
                  CLASSIC_SESSION,
                  {{"id", classicId}, {"user", user}, {"mentalStateSession", With(STATES, {{"id", 1}})}})}));
    EXPECT_EQ(history["QIRASessions"],
              json::array({With(TRACKER_SESSION, {{"id", trackerId}, {"user", user}})}));

    // Another start time makes another session, listed second. It keeps the 0 of CLASSIC_SESSION,
    // so it has no mental state to show.
    Post(CLASSIC, With(CLASSIC_SESSION, {{"startTime", "2025-03-01T08:00:00Z"}}), token);
    EXPECT_FALSE(Get(HISTORY, token)["data"].at(1).contains("mentalStateSession"));
}

TEST_F(ServerTest, SessionsFromAnotherPhoneComeBackOldestFirstWithTheirMentalStates) {
    const std::string token = Join(ANN);
    // The sessions made below are placed by the server's clock, so it is set first. The last ends
    // at that moment and the others a day apart before it: 8, 9 and 10 March.
    server->SetTime(platform::DateTime(std::chrono::sys_days(std::chrono::year(2025) / 3 / 10)));
    server->AddSessions(ANN, 3);
    const Reply history = Get(HISTORY, token);
    ASSERT_EQ(history["data"].size(), 3u);
    EXPECT_EQ(history["data"][0]["endTime"], "2025-03-08T00:00:00Z");
    EXPECT_EQ(history["data"][2]["endTime"], "2025-03-10T00:00:00Z");
    EXPECT_EQ(history["data"][2]["mode"], "Listen3_Title");
    EXPECT_TRUE(history["data"][1]["mentalStateSession"]["mentalState"].get<std::string>().starts_with("0."));
    EXPECT_EQ(server->SessionCount(ANN), 3);
}

TEST_F(ServerTest, UsersReachOnlyTheirOwnData) {
    const std::string ann = Join(ANN);
    const std::string bob = Join(BOB);
    // The session names a mental state that belongs to Ann. Bob sending the same body must get
    // 403, or he could read her answers through his own history.
    const json annsSession =
        With(CLASSIC_SESSION, {{"mentalStateSession", Post(MENTAL_STATE, STATES, ann)["id"]}});
    Post(CLASSIC, annsSession, ann);

    EXPECT_EQ(Post(CLASSIC, annsSession, bob).status, 403);
    EXPECT_EQ(Get(HISTORY, bob)["data"], json::array());
    // SIGN_UP carries Ann's address with its space and capitals, so the clash is found only if the
    // address is tidied before it is compared.
    EXPECT_EQ(Post(UPDATE, SIGN_UP, bob)["code"], "REG001");
    // Equal to Ann's session except for the mental state. Duplicates are looked for within one
    // user, so Bob's upload is stored as his own.
    EXPECT_EQ(Post(CLASSIC, CLASSIC_SESSION, bob).status, 200);

    EXPECT_EQ(Get(DELETE, ann).status, 200);
    EXPECT_EQ(Get(USER_INFO, ann).status, 401);
    // Joining again with the same address makes a new account that must not inherit the old
    // sessions. Bob's session must outlive the deletion.
    EXPECT_EQ(Get(HISTORY, Join(ANN))["data"], json::array());
    EXPECT_EQ(server->SessionCount(BOB), 1);
}

TEST_F(ServerTest, AnUpdateIsWholeOrNothingAndANewPasswordEndsOtherLogins) {
    const std::string here = Join(ANN);
    const std::string elsewhere = LogIn(ANN)["access_token"];
    const json change{{"emailAddress", ANN}, {"name", "Annie"}, {"password", "new password"}};
    // The name is good and only the password is too short. The whole update has to be refused, so
    // the name must not have changed either.
    EXPECT_EQ(Post(UPDATE, With(change, {{"password", "short"}}), here).status, 400);
    EXPECT_NE(Get(USER_INFO, here)["name"], "Annie");

    // The change has no dob, and a field left out keeps its value. The login that made the change
    // goes on, while the one elsewhere ends together with the old password.
    EXPECT_EQ(Post(UPDATE, change, here).status, 200);
    EXPECT_EQ(Get(USER_INFO, here)["name"], "Annie");
    EXPECT_EQ(Get(USER_INFO, here)["dob"], Account().dob);
    EXPECT_EQ(Get(USER_INFO, elsewhere).status, 401);
    EXPECT_EQ(LogIn(ANN).status, 401);
    EXPECT_EQ(LogIn(ANN, "new password").status, 200);
}

TEST_F(ServerTest, AResetLocksNobodyOutUntilItsPasswordIsUsed) {
    const std::string token = Join(ANN);
    EXPECT_EQ(Reset(BOB).status, 404);
    ASSERT_EQ(Reset(ANN).status, 200);
    // Anyone who knows an address can ask for a reset, so asking must not end the owner's logins
    // or password. Both passwords work until the temporary one is used.
    EXPECT_EQ(Get(USER_INFO, token).status, 200);
    EXPECT_EQ(LogIn(ANN).status, 200);

    const std::string temporary = server->LastTemporaryPassword().value();
    // This first use is what makes the temporary password the real one: the old password and the
    // tokens from before stop working, and the temporary one can be used again.
    EXPECT_EQ(LogIn(ANN, temporary).status, 200);
    EXPECT_EQ(Get(USER_INFO, token).status, 401);
    EXPECT_EQ(LogIn(ANN).status, 401);
    EXPECT_EQ(LogIn(ANN, temporary).status, 200);
}

TEST_F(ServerTest, FilesAreTheOwnersAloneAndTheDatabaseHoldsOnlyHashes) {
    const std::string token = Join(ANN);
    // Done before the files are read, so that there is a temporary password to look for and a
    // message in the outbox whose permissions can be checked.
    Reset(ANN);
    const std::string stored = files.Read(options.folder + "/server.db");
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    for (const std::string& secret : {token, std::string(PASSWORD), server->LastTemporaryPassword().value()})
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    // The mask removes the owner's bits, so what remains are rights of the group or others, and
    // there must be none. The empty name stands for the folder itself.
    for (const char* name : {"", "/server.db", "/outbox", "/outbox/1.txt"})
        EXPECT_EQ(fs::status(options.folder + name).permissions() & ~fs::perms::owner_all, fs::perms::none)
            << name;
}

TEST_F(ServerTest, HostileBodiesAreRefusedAndThoseUpToTheLimitTaken) {
    const std::string token = Join(ANN);
    // A million open brackets would overflow the stack of a parser that calls itself for each
    // level. 1e999 is too large for a double, 1 << 31 is one more than a 32-bit int holds, and the
    // null takes the endTime out of the body.
    const std::string bodies[] = {"",
                                  "null",
                                  "{\"mentalState\":",
                                  "{\"a\":" + std::string(1'000'000, '['),
                                  "{\"a\":1e999}",
                                  With(TRACKER_SESSION, {{"duration", 1LL << 31}}).dump(),
                                  With(TRACKER_SESSION, {{"duration", 1.5}}).dump(),
                                  With(TRACKER_SESSION, {{"endTime", nullptr}}).dump()};
    for (const std::string& body : bodies)
        EXPECT_EQ(PostText(TRACKER, body, token).status, 400) << body.substr(0, 20);
    EXPECT_EQ(PostText(TRACKER, std::string(MAX_REQUEST_BYTES + 1, ' '), token).status, 413);
    EXPECT_EQ(server->SessionCount(ANN), 0);

    // Spaces after a JSON value are allowed, so the padding brings the body to exactly the limit
    // without changing its meaning. One byte more was refused above.
    std::string padded = TRACKER_SESSION.dump();
    padded.resize(MAX_REQUEST_BYTES, ' ');
    EXPECT_EQ(PostText(TRACKER, padded, token).status, 200);
    // Sends the body in two chunks with no Content-Length, so the server cannot know its size
    // beforehand and has to count what arrives. The second chunk takes the rest, which keeps the
    // last byte of a body of odd length.
    const auto postInChunks = [&](std::string body) {
        const auto provide = [body = std::move(body)](std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            sink.write(body.data() + body.size() / 2, body.size() - body.size() / 2);
            sink.done();
            return true;
        };
        return Reply(Client().Post('/' + std::string(TRACKER), Headers(token), provide, "application/json"));
    };
    EXPECT_EQ(postInChunks(std::string(MAX_REQUEST_BYTES + 1, ' ')).status, 413);
    // The duration of 61 makes this a different session from the padded one, so the count goes to
    // 2.
    EXPECT_EQ(postInChunks(With(TRACKER_SESSION, {{"duration", 61}}).dump()).status, 200);
    EXPECT_EQ(server->SessionCount(ANN), 2);
}

TEST_F(ServerTest, TheStoreServesPlainNamesOnly) {
    files.CreateFolder(Folder() + "/content");
    files.Append(Folder() + "/content/maruva_a_1", "sound");
    // Lies beside the content folder and not in it, so a name that climbs out of the folder would
    // find a real file.
    files.Append(Folder() + "/secret", "no");
    server->OfferContent("Maruva.apk", "package");

    EXPECT_EQ(Client().Head("/content/maruva_a_1")->get_header_value("Content-Length"), "5");
    EXPECT_EQ(Get("content/maruva_a_1").body, "sound");
    EXPECT_EQ(Get("content/Maruva.apk").body, "package");
    // %2e%2e%2f decodes to ../ and so tests the name after decoding. %00 decodes to a zero byte,
    // at which a C path would end, leaving the name of a file that exists.
    for (const std::string name : {"", "missing", "..", "../secret", "%2e%2e%2fsecret", "maruva_a_1%00"})
        EXPECT_EQ(Get("content/" + name).status, 404) << name;
}

TEST_F(ServerTest, TellsOfReleases) {
    EXPECT_EQ(Get(VERSION).body, "{}");
    // VERSION asks on behalf of 1.0. A newer release alone does not stop the app; it takes the
    // second field as well to get 426. A release equal to the app's own version never does, even
    // with that field set.
    server->SetRelease({.version = "1.1"});
    EXPECT_EQ(Get(VERSION).status, 200);
    server->SetRelease({"1.1", true, "link"});
    EXPECT_EQ(Get(VERSION).status, 426);
    EXPECT_EQ(Get(VERSION).body, R"({"versionToUpdate":{"apkUrl":"link","applicationVersion":"1.1"}})");
    server->SetRelease({"1.0", true});
    EXPECT_EQ(Get(VERSION).status, 200);
}

TEST_F(ServerTest, FaultsComeInTheirOrderAndRunOut) {
    // The faults for one path are used up in the order they were set: two answers of 504, then the
    // cut. The cut for "*" is still unused after that and falls on the next request, which is the
    // health check.
    server->AnswerWith("registration", 504, "", 2);
    server->CutConnections("registration", Cut::Before, 1);
    server->CutConnections("*", Cut::Midway, 1);
    for (const int status : {504, 504, 0}) EXPECT_EQ(Post("registration", SIGN_UP).status, status);
    // None of the three tries may have reached the accounts, unlike a cut that comes after the
    // request was handled.
    EXPECT_FALSE(server->FindAccount(ANN));
    for (const int status : {0, 200}) EXPECT_EQ(Get(HEALTH).status, status);

    server->SetDown(true);
    EXPECT_EQ(Get(HEALTH).status, 0);
    server->Recover();
    EXPECT_EQ(Get(HEALTH).status, 200);
}

TEST_F(ServerTest, KeepsItsPortAndDataButSharesNoPort) {
    // Has to stand before the first request: the folder is not there until the server has
    // something to keep.
    EXPECT_FALSE(files.Exists(options.folder));
    const std::string token = Join(ANN);
    const std::string url = server->Url();
    Restart();
    EXPECT_EQ(server->Url(), url);
    EXPECT_EQ(Get(USER_INFO, token).status, 200);

    // Shares the folder with a server that is still running. Asking for the port in use must fail
    // loudly, while starting without a port picks a free one.
    Server second(files, options);
    EXPECT_THROW(second.Start(Port()), std::system_error);
    second.Start();
    EXPECT_NE(second.Url(), url);
}

TEST_F(ServerTest, AnIdleConnectionDelaysNeitherOthersNorTheEnd) {
    // Connects and never sends a byte. A server that reads from one connection at a time, or waits
    // for its clients when it ends, would hang on it.
    const int idle = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Address();
    ASSERT_EQ(connect(idle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get(HEALTH).status, 200);
    // Ends the server while the idle client is still connected. The 4 s cover both the answer and
    // the end, well below the ten seconds a stalled request is given.
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    close(idle);
}

TEST_F(ServerTest, ARequestMayComeInPartsButNotStallForMoreThanTenSeconds) {
    const std::string line = "GET /registration/health HTTP/1.1\r\n";
    const std::string rest = "Host: 127.0.0.1\r\n\r\n";
    const auto start = std::chrono::steady_clock::now();
    // Both clients send the request line alone. One is left like that to be timed out; the other
    // finishes after a pause and must be served.
    const int stalled = Connect(line);
    const int halves = Connect(line);
    std::this_thread::sleep_for(2s);
    send(halves, rest.data(), rest.size(), MSG_NOSIGNAL);
    EXPECT_EQ(FirstLine(halves), "HTTP/1.1 200 OK\r\n");

    const std::string body = SIGN_UP.dump();
    // With Expect: 100-continue a client holds its body back until the server tells it to go on,
    // so a server that just waits for the body would leave both sides waiting.
    const int asking = Connect(
        "POST /registration HTTP/1.1\r\nBRELIN-API-KEY: the-key\r\n"
        "Content-Type: application/json\r\nExpect: 100-continue\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n");
    EXPECT_EQ(FirstLine(asking), "HTTP/1.1 100 Continue\r\n");
    send(asking, body.data(), body.size(), MSG_NOSIGNAL);
    // The interim answer ends with an empty line, which has to be read before the status line of
    // the real answer.
    EXPECT_EQ(FirstLine(asking), "\r\n");
    EXPECT_EQ(FirstLine(asking), "HTTP/1.1 200 OK\r\n");
    EXPECT_TRUE(server->FindAccount(ANN));

    // Waits until the server closes the connection; an empty line means that it closed without
    // answering. The time counts from before the connection was made, so it may be slightly over
    // ten seconds.
    EXPECT_EQ(FirstLine(stalled), "");
    const auto closedAfter = std::chrono::steady_clock::now() - start;
    EXPECT_GE(closedAfter, 10s);
    EXPECT_LT(closedAfter, 12s) << "closed after " << closedAfter / 1ms << " ms";
    for (const int client : {stalled, halves, asking}) close(client);
}

TEST_F(ServerTest, ARequestThatWillBeRefusedWhateverComesNextIsRefusedAtOnce) {
    const std::string post = "POST /registration HTTP/1.1\r\nBRELIN-API-KEY: the-key\r\n";
    struct Case {
        std::string request;
        std::string answer;
    };
    // Forty hexadecimal digits make a chunk size of 160 bits, which no 64-bit size can hold, so
    // nothing that follows could make the request valid. 16777217 is 16 MiB and one byte: the
    // refusal must come in place of 100 Continue, before the client sends any of it.
    const Case cases[] = {
        {post + "Transfer-Encoding: chunked\r\n\r\n" + std::string(40, 'F') + "\r\n",
         "HTTP/1.1 400 Bad Request\r\n"},
        {post + "Expect: 100-continue\r\nContent-Length: 16777217\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large\r\n"},
    };
    for (const auto& [request, answer] : cases) {
        const auto start = std::chrono::steady_clock::now();
        const int client = Connect(request, {.tv_sec = 3, .tv_usec = 0});
        EXPECT_EQ(FirstLine(client), answer) << request.substr(post.size(), 20);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, 1s) << "waited " << waited / 1ms << " ms";
        close(client);
    }
}

TEST_F(ServerTest, StalledRequestsBeyondItsWorkersAndFileHandlesHoldUpNeitherHealthNorACore) {
    // With 201 clients, the 200 that stall are twice as many as the handles to spare. The one
    // asking for health connects last, behind all of them.
    constexpr int SPARE_HANDLES = 100;
    const std::string stall = "GET / HTTP/1.1\r\n";
    const std::string health = "GET /registration/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Opened first, so that only the server runs out of handles. Health is its first request, for which it
    // opens its database.
    std::vector<int> clients(2 * SPARE_HANDLES + 1);
    for (int& client : clients) client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int asking = clients.back();
    // Shorter than the ten seconds after which stalled requests are closed, so an answer cannot
    // come merely from waiting for them to time out.
    constexpr timeval PATIENCE{.tv_sec = 8, .tv_usec = 0};
    setsockopt(asking, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    const sockaddr_in address = Address();

    std::string answer;
    const auto [waited, held, busy, added] = CostOf(SPARE_HANDLES, [&] {
        for (const int client : clients) {
            connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            const std::string& text = client == asking ? health : stall;
            send(client, text.data(), text.size(), MSG_NOSIGNAL);
        }
        answer = FirstLine(asking);
    });
    EXPECT_EQ(answer, "HTTP/1.1 200 OK\r\n");
    EXPECT_LT(waited, 5s) << "waited " << waited / 1ms << " ms";
    // When accept fails for want of handles, the connection stays in the queue and the listening
    // socket stays ready, so a loop that tries again at once would use a whole core. Here the
    // server may be busy for less than a tenth of the time, such as 300 ms in 3 s.
    EXPECT_LT(busy * 10, held) << "busy for " << busy / 1ms << " ms in " << held / 1ms << " ms";
    for (const int client : clients) close(client);
}

TEST_F(ServerTest, ConnectionsBeyondItsFileHandlesMakeRoomByClosingIdleOnesAndCostNoCore) {
    constexpr int SPARE_HANDLES = 64;
    constexpr timeval PATIENCE{.tv_sec = 8, .tv_usec = 0};
    const std::string line = "GET /registration/health HTTP/1.1\r\n";
    const std::string rest = "Host: 127.0.0.1\r\n\r\n";
    // Used before, so that its database is open, and the sanitizers, which need a handle to check a type the
    // first time, have seen those of serving.
    ASSERT_EQ(Get(HEALTH).status, 200);
    // Opened first, so that only the server runs out of handles. The first begins to ask before the others
    // come and ends after, the last asks at once, and those between never do.
    std::vector<int> clients(SPARE_HANDLES * 3 / 2);
    for (int& client : clients) {
        client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    }
    const int slow = clients.front();
    const int hasty = clients.back();
    const sockaddr_in address = Address();

    std::string hastyAnswer;
    const auto [waited, held, busy, added] = CostOf(SPARE_HANDLES, [&] {
        for (const int client : clients) {
            connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            // Sent before the next client connects, so the server has a request under way here by
            // the time it must choose which connections to close.
            if (client == slow) send(slow, line.data(), line.size(), MSG_NOSIGNAL);
        }
        send(hasty, (line + rest).data(), line.size() + rest.size(), MSG_NOSIGNAL);
        hastyAnswer = FirstLine(hasty);
    });
    send(slow, rest.data(), rest.size(), MSG_NOSIGNAL);
    const std::string slowAnswer = FirstLine(slow);
    EXPECT_EQ(hastyAnswer, "HTTP/1.1 200 OK\r\n");
    // Far less than the ten seconds for a stalled request, so room has to be made by closing idle
    // connections and not by their running out of time.
    EXPECT_LT(waited, 2s) << "for room to be made";
    EXPECT_LT(busy * 10, held) << "busy for " << busy / 1ms << " ms in " << held / 1ms << " ms";
    EXPECT_EQ(slowAnswer, "HTTP/1.1 200 OK\r\n") << "for the request that was under way";
    for (const int client : clients) close(client);
}

TEST_F(ServerTest, OnceFileHandlesComeBackAfterRunningOutACrowdOfSlowClientsIsServedWhole) {
    constexpr int SPARE_HANDLES = 32;
    constexpr int SLOW_CLIENTS = 30;
    const std::string line = "GET /registration/health HTTP/1.1\r\n";
    const std::string rest = "Host: 127.0.0.1\r\n\r\n";
    // Used before, so that its database is open. Opened first, so that only the server runs out of handles.
    ASSERT_EQ(Get(HEALTH).status, 200);
    std::vector<int> crowd(2 * SPARE_HANDLES);
    for (int& client : crowd) client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Address();
    {
        // Holds for this block alone. The crowd closes inside it, after half a second in which the
        // server has run out, so the clients that follow meet a server with its handles back.
        const HandleLimit limit(SPARE_HANDLES);
        for (const int client : crowd)
            connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        std::this_thread::sleep_for(500ms);
        for (const int client : crowd) close(client);
    }

    std::vector<int> slow;
    for (int client = 0; client < SLOW_CLIENTS; ++client)
        slow.push_back(Connect(line, {.tv_sec = 5, .tv_usec = 0}));
    // Lets the server take in all thirty half-sent requests before the first is finished. A server
    // still making room as if it were short of handles would close some of them, and the count
    // would fall below 30.
    std::this_thread::sleep_for(200ms);
    int served = 0;
    for (const int client : slow) send(client, rest.data(), rest.size(), MSG_NOSIGNAL);
    for (const int client : slow) {
        served += FirstLine(client) == "HTTP/1.1 200 OK\r\n";
        close(client);
    }
    EXPECT_EQ(served, SLOW_CLIENTS);
}

TEST_F(ServerTest, ClientsThatNeverReadADownloadHoldUpNeitherHealthNorMemoryAndASlowReaderGetsItWhole) {
    // More readers than there are workers. If a worker stayed with its client until the download
    // was read, none would be left for the health check.
    constexpr int IDLE_READERS = LoopbackPort::MAX_WORKERS + 6;
    constexpr int SMALL_BUFFER = 4 << 10;
    constexpr timeval PATIENCE{.tv_sec = 8, .tv_usec = 0};
    // Out of step with the parts in which it is read, so that a part out of place shows.
    std::string bytes(16 << 20, '\0');
    // 251 is prime, so parts whose size is a power of two begin with different bytes: the one at
    // 65536 begins with 25 and not 0. Repeated, missing or exchanged parts are thus seen in the
    // comparison.
    for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at % 251);
    files.CreateFolder(Folder() + "/content");
    files.Append(Folder() + "/content/maruva_a_9", bytes);
    const std::string ask = "GET /content/maruva_a_9 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const sockaddr_in address = Address();

    std::vector<int> idle(IDLE_READERS);
    std::string answer;
    const auto [waited, held, busy, added] = CostOf(ALL_HANDLES, [&] {
        for (int& client : idle) {
            client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // Takes nothing, and has room for little.
            setsockopt(client, SOL_SOCKET, SO_RCVBUF, &SMALL_BUFFER, sizeof SMALL_BUFFER);
            // Connects after the buffer is set, because the window a TCP connection can offer is
            // settled as it is made.
            connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            send(client, ask.data(), ask.size(), MSG_NOSIGNAL);
        }
        const int asking = Connect("GET /registration/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", PATIENCE);
        answer = FirstLine(asking);
        close(asking);
    });
    EXPECT_EQ(answer, "HTTP/1.1 200 OK\r\n");
    EXPECT_LT(waited, 5s) << "waited " << waited / 1ms << " ms";
    // A part of the file for each answer, and room for what the sanitizers hold of 64 workers: far less than
    // a copy for each, or a few MiB for each.
    const std::size_t copies = IDLE_READERS * bytes.size();
    constexpr std::size_t ROOM = 256 << 20;
    EXPECT_LT(added, ROOM) << "held " << (added >> 20) << " MiB more at the peak, where a copy for each is "
                           << (copies >> 20) << " MiB";

    // The idle readers are still connected, so this download has to make progress beside theirs.
    // The answer must end in exactly the bytes of the file after its headers, with nothing lost
    // where the server had to pause.
    const int slow = Connect(ask, PATIENCE);
    const std::string slowAnswer = Slowly(slow);
    EXPECT_TRUE(slowAnswer.starts_with("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(slowAnswer.ends_with("\r\n\r\n" + bytes)) << "got " << slowAnswer.size() << " bytes";
    close(slow);
    for (const int client : idle) close(client);
}

TEST_F(ServerTest, StalledUploadsHoldNoMoreThanTheirBudgetAndHoldUpNeitherHealthNorAWholeUploadAfter) {
    // Room for four of the 48 uploads at 8 MiB each. Together they send 384 MiB, and the peak may
    // grow by less than 128 MiB, so holding them all would show.
    constexpr std::size_t BUDGET = 32 << 20;
    constexpr int UPLOADS = 48;
    constexpr std::size_t LENGTH = 8 << 20;
    constexpr timeval PATIENCE{.tv_sec = 8, .tv_usec = 0};
    options.limits.arrivingBytes = BUDGET;
    // The server is started again so that it runs with the smaller budget.
    Restart();
    const std::string token = Join(ANN);
    const std::string head =
        "POST /" + std::string(TRACKER) +
        " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(LENGTH) +
        "\r\n\r\n";
    // A byte short of whole.
    const std::string stall = head + std::string(LENGTH - 1, ' ');
    std::vector<int> uploads(UPLOADS);
    for (int& client : uploads) client = Connect("");

    std::string answer;
    const auto [waited, held, busy, added] = CostOf(ALL_HANDLES, [&] {
        Push(uploads, stall);
        const int asking = Connect("GET /registration/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", PATIENCE);
        answer = FirstLine(asking);
        close(asking);
    });
    EXPECT_EQ(answer, "HTTP/1.1 200 OK\r\n");
    EXPECT_LT(waited, 5s) << "waited " << waited / 1ms << " ms";
    EXPECT_LT(added, 4 * BUDGET) << "held " << (added >> 20) << " MiB more at the peak, for "
                                 << (UPLOADS * LENGTH >> 20) << " MiB sent";

    for (const int client : uploads) {
        // Reset, as a client that has gone does.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(client);
    }
    // A body of the largest size allowed is sent once the stalled clients are gone. It gets
    // through only if what they held of the budget has been given back.
    std::string padded = TRACKER_SESSION.dump();
    padded.resize(MAX_REQUEST_BYTES, ' ');
    EXPECT_EQ(PostText(TRACKER, padded, token).status, 200);
}

}  // namespace
}  // namespace standins
