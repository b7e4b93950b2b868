#include "standins/server/data/Sessions.h"

#include "standins/server/Refusal.h"
#include "standins/server/data/Database.h"
#include "standins/server/data/Secrets.h"

namespace standins {
namespace {

using Keys = std::initializer_list<const char*>;

constexpr const char* BAD_SESSION = "SES001";
constexpr const char* CLASSIC = "classic";
constexpr const char* BRAIN_TRACKER = "brain tracker";

/// Those that every session has, and the texts and integers of its kind.
Json SessionFields(const JsonBody& body, Keys texts, Keys integers) {
    Json fields;
    for (const char* key : texts) fields[key] = body.Text(key);
    for (const char* key : integers) fields[key] = body.Integer(key);
    for (const char* key : {"startTime", "endTime", "dateTimeUploaded", "moodAtStart", "moodAtEnd"})
        fields[key] = body.Text(key);
    fields["duration"] = body.Integer("duration");
    for (const char* key :
         {"kelviruneVersion", "deviceModel", "deviceName", "deviceType", "devicePlatform", "kelviruneMCUID"})
        if (body.Has(key)) fields[key] = body.Text(key);
    return fields;
}

Json WithId(const SQLite::Column& id, const SQLite::Column& storedFields) {
    Json fields = Json::parse(storedFields.getString());
    fields["id"] = id.getInt();
    return fields;
}

}  // namespace

int Sessions::AddMentalState(int user, const std::string& text) {
    const JsonBody body(text, BAD_SESSION);
    const std::string fields =
        Json{{"mentalState", body.Text("mentalState")}, {"sessionEvents", body.Text("sessionEvents")}}.dump();
    const std::string digest = Digest(fields);
    database.Run("INSERT OR IGNORE INTO mental_states (user, digest, fields) VALUES (?, ?, ?)", user, digest,
                 fields);
    return database.Number("SELECT id FROM mental_states WHERE user = ? AND digest = ?", user, digest);
}

int Sessions::AddClassic(int user, const std::string& text) {
    const JsonBody body(text, BAD_SESSION);
    Json fields =
        SessionFields(body, {"method", "mode"},
                      {"exercise", "avgRelaxationAtStart", "avgRelaxationAtEnd", "changeInRelaxation",
                       "avgAttentionAtStart", "avgAttentionAtEnd", "mindfulnessAtStart", "mindfulnessAtEnd",
                       "changeInMindfulness", "timeToEnterRelaxation", "totalTimeInRelaxation"});
    fields["withKelvirune"] = body.Flag("withKelvirune");

    const int mentalState = body.Integer("mentalStateSession");
    if (mentalState == 0) return Add(user, CLASSIC, fields);
    if (!database.Number("SELECT id FROM mental_states WHERE id = ? AND user = ?", mentalState, user))
        throw Refusal(403, "SES002", "The user has no such mental-state session");
    const int id = Add(user, CLASSIC, fields);
    database.Run("UPDATE sessions SET mental_state = ? WHERE id = ?", mentalState, id);
    return id;
}

int Sessions::AddBrainTracker(int user, const std::string& text) {
    return Add(
        user, BRAIN_TRACKER,
        SessionFields(JsonBody(text, BAD_SESSION), {"mentalState"},
                      {"avgAttention", "avgRelaxation", "avgMentalWorkload", "avgHeartRate", "avgSPO2"}));
}

Json Sessions::HistoryOf(int user) {
    return {{"data", List(user, CLASSIC)}, {"QIRASessions", List(user, BRAIN_TRACKER)}};
}

int Sessions::CountOf(int user) {
    return database.Number("SELECT COUNT(*) FROM sessions WHERE user = ?", user);
}

int Sessions::Add(int user, const std::string& kind, const Json& fields) {
    // A second attempt may be made at another time.
    Json identity = fields;
    identity.erase("dateTimeUploaded");
    const std::string digest = Digest(identity.dump());
    database.Run("INSERT OR IGNORE INTO sessions (user, kind, digest, fields) VALUES (?, ?, ?, ?)", user,
                 kind, digest, fields.dump());
    return database.Number("SELECT id FROM sessions WHERE user = ? AND digest = ?", user, digest);
}

Json Sessions::List(int user, const std::string& kind) {
    SQLite::Statement rows = database.Query(
        "SELECT session.id, session.fields, state.id, state.fields FROM sessions session "
        "LEFT JOIN mental_states state ON state.id = session.mental_state "
        "WHERE session.user = ? AND session.kind = ? ORDER BY session.id",
        user, kind);
    Json list = Json::array();
    while (rows.executeStep()) {
        Json session = WithId(rows.getColumn(0), rows.getColumn(1));
        session["user"]["id"] = user;
        if (!rows.isColumnNull(2))
            session["mentalStateSession"] = WithId(rows.getColumn(2), rows.getColumn(3));
        list.push_back(std::move(session));
    }
    return list;
}

}  // namespace standins
