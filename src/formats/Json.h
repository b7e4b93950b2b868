#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "formats/FormatError.h"

namespace formats {

/// Maps records to JSON objects and back. A record names its fields once, in the order in which they are
/// written, and a derived record calls its base first:
///
///     void Describe(JsonFields& fields) {
///         ExerciseRecord::Describe(fields);
///         fields.Add("method", method);
///     }
///
/// A field is a bool, an int32, a float, a string, an enum (stored as its number, and read back whether or
/// not it has a name), another record, or a vector of any of these.
class JsonFields {
public:
    template <class Value>
    void Add(std::string_view key, Value& field) {
        if (!EnterField(key)) return;
        Map(field);
        Leave();
    }

    /// No white space is added. Throws `FormatError` for a string that is not UTF-8 or a float that is not
    /// finite.
    template <class Record>
    friend std::string ToJson(const Record& record);

    /// Unknown keys are ignored, and a field whose key is missing or null keeps its value in `defaults`.
    /// Throws `FormatError` for broken JSON, a value of the wrong type or out of range, and absurdly deep
    /// nesting.
    template <class Record>
    friend Record FromJson(std::string_view text, Record defaults);

protected:
    explicit JsonFields(bool reading) : reading(reading) {}
    ~JsonFields() = default;

private:
    using Visit = std::function<void(JsonFields&)>;
    static std::string Write(const Visit& visit);
    static void Read(std::string_view text, const Visit& visit);

    // A cursor in the JSON tree. The `Map` functions exchange a field with the value under it.
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;
    virtual void BeginObject() = 0;
    /// Gives the number of items that the tree holds there.
    virtual std::size_t BeginList() = 0;
    virtual void Map(bool& value) = 0;
    virtual void Map(std::int32_t& value) = 0;
    virtual void Map(float& value) = 0;
    virtual void Map(std::string& value) = 0;

    template <class Value>
    void Map(Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            MapAs<std::int32_t, Value>(value);
        } else {
            BeginObject();
            value.Describe(*this);
        }
    }

    template <class Item>
    void Map(std::vector<Item>& list) {
        const std::size_t stored = BeginList();
        if (reading) list.clear();
        for (std::size_t index = 0; index < (reading ? stored : list.size()); ++index) {
            if (reading) list.emplace_back();
            EnterItem(index);
            if constexpr (std::is_same_v<Item, bool>) {
                MapAs<bool, bool>(list[index]);
            } else {
                Map(list[index]);
            }
            Leave();
        }
    }

    /// For a field to which no reference of the stored type can be made.
    template <class Stored, class Value>
    void MapAs(auto&& field) {
        auto stored = static_cast<Stored>(field);
        Map(stored);
        if (reading) field = static_cast<Value>(stored);
    }

    bool reading;
};

template <class Record>
std::string ToJson(const Record& record) {
    // `Describe` also serves reading, so it is not const; writing changes nothing through it.
    return JsonFields::Write([&](JsonFields& fields) { fields.Map(const_cast<Record&>(record)); });
}

template <class Record>
Record FromJson(std::string_view text, Record defaults) {
    JsonFields::Read(text, [&](JsonFields& fields) { fields.Map(defaults); });
    return defaults;
}

template <class Record>
Record FromJson(std::string_view text) {
    return FromJson(text, Record());
}

}  // namespace formats
