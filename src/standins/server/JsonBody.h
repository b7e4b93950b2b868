#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace standins {

using Json = nlohmann::json;

/// The body of a request: one object, with nothing nested in it. Whatever is wrong with it is a `Refusal`
/// with status 400 and the given code.
class JsonBody {
public:
    JsonBody(const std::string& text, std::string refusalCode);

    bool Has(const std::string& key) const { return object.contains(key); }
    std::string Text(const std::string& key) const;
    std::int32_t Integer(const std::string& key) const;
    bool Flag(const std::string& key) const;

private:
    const Json& Value(const std::string& key, bool (Json::*hasType)() const noexcept) const;
    [[noreturn]] void Refuse(const std::string& message) const;

    std::string refusalCode;
    Json object;
};

}  // namespace standins
