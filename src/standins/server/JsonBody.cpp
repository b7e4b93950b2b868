/*
 * Parses a request body into one flat object and reads typed values from it. All the getters go
 * through Value, which turns a missing key or a wrong type into the same kind of refusal.
 */
#include "standins/server/JsonBody.h"

#include "standins/server/Refusal.h"

namespace standins {

JsonBody::JsonBody(const std::string& text, std::string refusalCode) : refusalCode(std::move(refusalCode)) {
    const auto refuseNesting = [this](int depth, Json::parse_event_t event, Json&) {
        // The outermost object starts at depth 0, so {"a":1} passes while {"a":{}} is refused at
        // its second brace, in the middle of parsing.
        if (event == Json::parse_event_t::array_start ||
            (event == Json::parse_event_t::object_start && depth > 0))
            Refuse("The body is not a flat object");
        return true;
    };
    // With exceptions off, malformed text gives a discarded value, which the next check refuses.
    object = Json::parse(text, refuseNesting, false);
    if (!object.is_object()) Refuse("The body is not a JSON object");
}

std::string JsonBody::Text(const std::string& key) const {
    return Value(key, &Json::is_string);
}

std::int32_t JsonBody::Integer(const std::string& key) const {
    // A double holds every 32-bit integer exactly, and 3000000000 still arrives large enough to
    // fail the range check.
    const double number = Value(key, &Json::is_number_integer);
    if (number < INT32_MIN || number > INT32_MAX) Refuse(key + " is out of range");
    return static_cast<std::int32_t>(number);
}

bool JsonBody::Flag(const std::string& key) const {
    return Value(key, &Json::is_boolean);
}

const Json& JsonBody::Value(const std::string& key, bool (Json::*hasType)() const noexcept) const {
    if (!Has(key) || !(object.at(key).*hasType)()) Refuse(key + " is missing or of the wrong type");
    return object.at(key);
}

void JsonBody::Refuse(const std::string& message) const {
    throw Refusal(400, refusalCode, message);
}

}  // namespace standins
