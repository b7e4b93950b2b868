/*
 * Turns the server's JSON answers into tokens, codes, user details and exercise records. The short
 * readers test a value before using it and give nothing when it does not fit. Exercise records are
 * read strictly: RequiredFields throws at the first bad field, ReadList catches that and reports
 * how the list ended, and ReadHistory decides whether the rest is still of use.
 */
#include "account/server/Answers.h"

#include <algorithm>

#include "account/server/SessionKeys.h"
#include "formats/FormatError.h"
#include "formats/Json.h"
#include "formats/JsonValue.h"
#include "formats/Text.h"
#include "platform/Log.h"

namespace account {
namespace {

using formats::FormatError;
using formats::JsonValue;
using formats::Trim;

/// Fills fields from the keys of one object. Throws `FormatError` for a missing key or an unreadable number.
struct RequiredFields {
    // Serves as the visitor for the Visit functions, where the type of each field picks the
    // overload that reads it.
    JsonValue object;

    JsonValue At(const std::string& key) const {
        if (!object[key].Exists()) throw FormatError("a session has no " + key);
        return object[key];
    }

    void operator()(const char* key, std::string& field) const { field = Trim(At(key).Text()); }
    // Only "true" counts, in lower case; "True" or "1" gives false without raising a fault.
    void operator()(const char* key, bool& field) const { field = Trim(At(key).Text()) == "true"; }

    void operator()(const char* key, std::int32_t& field) const {
        const std::optional<int> number = At(key).Int();
        if (!number) throw FormatError(std::string(key) + " is not a whole number");
        field = *number;
    }
};

void ReadCommonFields(const JsonValue& entry, ExerciseRecord& record) {
    RequiredFields{entry}("id", record.sessionID);
    RequiredFields{entry["user"]}("id", record.userID);
    const auto readOptional = [&](const char* key, std::string& field) {
        field = Trim(entry[key].Text());
        // The server's text "null" means no value here: " null " is trimmed, matches and ends up
        // empty.
        if (field == "null") field.clear();
    };
    VisitDevices(record, readOptional, readOptional);
    record.uploadStatus = UploadStatus::Uploaded;
}

std::shared_ptr<ExerciseRecord> ReadClassicRecord(const JsonValue& entry) {
    auto record = std::make_shared<ClassicExerciseRecord>();
    ReadCommonFields(entry, *record);
    VisitClassicFields(*record, RequiredFields{entry});
    // The mental states are optional as a whole. Without an id the record keeps its defaults, but
    // once there is one, a missing field below fails the entire record.
    if (const RequiredFields part{entry["mentalStateSession"]}; part.object["id"].IsPresent()) {
        part("id", record->mentalStateSession);
        VisitMentalStates(*record, part);
    }
    // Set even when the entry had no mental states.
    record->mentalStatesUploadStatus = UploadStatus::Uploaded;
    return record;
}

std::shared_ptr<ExerciseRecord> ReadBrainTrackerRecord(const JsonValue& entry) {
    auto record = std::make_shared<BrainTrackerExerciseRecord>();
    ReadCommonFields(entry, *record);
    VisitBrainTrackerFields(*record, RequiredFields{entry});
    return record;
}

/// Appends the entries up to the first faulty one. True when that was all of them.
bool ReadList(const JsonValue& list, auto readRecord, std::string_view noneFound, ExerciseRecords& records) {
    try {
        if (!list.IsArray()) throw FormatError("a list is missing");
        const std::vector<JsonValue> entries = list.Items();
        // An empty list is no fault: it is logged, and the result is still true.
        if (entries.empty()) platform::LogDebug("{}", noneFound);
        // Records are added one by one, so a fault in the third of five entries leaves the first
        // two in place and returns false.
        for (const JsonValue& entry : entries) records.push_back(readRecord(entry));
        return true;
    } catch (const FormatError& error) {
        platform::LogError("Cannot read the exercise records: {}", error.what());
        return false;
    }
}

}  // namespace

std::optional<std::string> ReadAccessToken(std::string_view answer) {
    const JsonValue value = JsonValue::Parse(answer)["access_token"];
    const std::string token = Trim(value.Text());
    // The answer must mention "username" somewhere, and the token must be a JSON string that is
    // not blank; a number is refused.
    if (!formats::Contains(answer, "username") || !value.IsString() || token.empty()) return std::nullopt;
    return token;
}

std::optional<std::string> ReadErrorCode(std::string_view answer) {
    const JsonValue code = JsonValue::Parse(answer)["code"];
    if (!code.IsPresent()) return std::nullopt;
    return Trim(code.Text());
}

std::optional<int> ReadId(std::string_view answer) {
    return JsonValue::Parse(answer)["id"].Int();
}

std::optional<UserInfo> ReadUserInfo(std::string_view answer, UserInfoRules rules) {
    const JsonValue user = JsonValue::Parse(answer);
    const auto text = [&](const char* key) {
        return rules == UserInfoRules::Login ? Trim(user[key].Text()) : user[key].Text();
    };

    UserInfo info;
    // Trimmed by either rule: it names the user's folder, and both must find the same.
    info.email = Trim(user["emailAddress"].Text());
    // Guards the dereference of the id below. An address of spaces alone is empty after trimming
    // and is refused too.
    if (!user["id"].Int() || !user["emailAddress"].IsString() || info.email.empty()) return std::nullopt;
    info.userId = *user["id"].Int();
    info.name = text("name");
    info.country = text("country");
    info.birthday = text("dob");
    info.age = user["age"].Int().value_or(0);
    if (rules == UserInfoRules::Login || user["isMale"].IsPresent()) {
        // Comparing with true sends a value that is not a readable boolean to "Female". Under the
        // TokenCheck rule a missing key does not get this far, and the gender stays empty.
        info.gender = user["isMale"].Bool() == true ? "Male" : "Female";
    }
    return info;
}

std::optional<History> ReadHistory(std::string_view answer) {
    const JsonValue lists = JsonValue::Parse(answer);
    History history;
    // A fault here gives up the whole history, whereas one in the second list only clears the flag
    // and keeps what was read.
    if (!ReadList(lists["data"], ReadClassicRecord, "No classic exercise records found", history.records))
        return std::nullopt;
    history.hasAllBrainTrackerRecords = ReadList(lists["QIRASessions"], ReadBrainTrackerRecord,
                                                 "No brain tracker exercise records found", history.records);
    // Being stable, the sort leaves records with equal end times in reading order, classic ones
    // first.
    std::ranges::stable_sort(history.records, {}, &ExerciseRecord::endTime);
    return history;
}

std::string ReadVersionUpdate(std::string_view answer, std::string_view key) {
    // Describes just the one key asked for, which is known only at run time and so travels in the
    // starting value given to FromJson.
    struct Update {
        std::string_view key;
        std::string text;
        void Describe(formats::JsonFields& fields) { fields.Add(key, text); }
    };
    struct Answer {
        Update update;
        void Describe(formats::JsonFields& fields) { fields.Add("versionToUpdate", update); }
    };
    try {
        // Quotation marks inside the text are dropped, so "1.2" sent with its own quotes comes out
        // as 1.2.
        return formats::ReplaceAll(formats::FromJson(answer, Answer{{key}}).update.text, "\"", "");
    } catch (const FormatError&) {
        return {};
    }
}

}  // namespace account
