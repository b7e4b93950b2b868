/*
 * Turns account details and exercise records into compact JSON text for the server. Each function
 * fills one `Body`, which appends a key and value per call, and takes its text at the end. For
 * records the `Body` itself is handed by reference to the visitors of `SessionKeys.h`, so those
 * lists decide the keys and their order.
 */
#include "account/server/RequestBodies.h"

#include "account/server/SessionKeys.h"
#include "formats/Json.h"

namespace account {
namespace {

/// A JSON object without white space, its keys in the order in which they come.
class Body {
public:
    // The key is written unescaped, so it must need no escaping. The first pair gives
    // `"name":"Ann"`, the next `,"dob":"061990"`.
    template <class Value>
    void operator()(std::string_view key, Value value) {
        members += (members.empty() ? "\"" : ",\"") + std::string(key) + "\":" + formats::ToJson(value);
    }

    void UnlessEmpty(std::string_view key, const std::string& text) {
        if (!text.empty()) (*this)(key, text);
    }

    void AddDevices(const ExerciseRecord& record) {
        // The phone's fields go through `*this` and are sent even when empty; the headband's are
        // left out then.
        VisitDevices(record, *this,
                     [this](const char* key, const std::string& text) { UnlessEmpty(key, text); });
    }

    std::string Text() const { return "{" + members + "}"; }

private:
    std::string members;
};

}  // namespace

std::string RegistrationBody(const AccountDetails& details, bool forChina) {
    Body body;
    body("emailAddress", details.email);
    body("password", details.password);
    body("name", details.fullName);
    body("dob", details.dob);
    body("isMale", details.gender == "Male");
    body("country", details.country);
    if (forChina) body("lang", std::string("zh_CN"));
    return body.Text();
}

std::string UserInfoUpdateBody(const AccountDetails& details) {
    Body body;
    body("name", details.fullName);
    body("emailAddress", details.email);
    body.UnlessEmpty("password", details.password);
    body.UnlessEmpty("dob", details.dob);
    // Without this test an unknown gender would be sent as `false`, since only "Male" gives
    // `true`.
    if (!details.gender.empty()) body("isMale", details.gender == "Male");
    body.UnlessEmpty("country", details.country);
    return body.Text();
}

std::string MentalStateBody(const ClassicExerciseRecord& record) {
    Body body;
    VisitMentalStates(record, body);
    return body.Text();
}

std::string SessionBody(const ClassicExerciseRecord& record) {
    Body body;
    body("mentalStateSession", record.mentalStateSession);
    VisitClassicFields(record, body);
    body.AddDevices(record);
    return body.Text();
}

std::string SessionBody(const BrainTrackerExerciseRecord& record) {
    Body body;
    VisitBrainTrackerFields(record, body);
    body.AddDevices(record);
    return body.Text();
}

}  // namespace account
