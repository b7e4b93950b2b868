#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/FormatError.h"

/// The fields of which every MS-NRBF message is made, for `Nrbf.h` and `NrbfClass.h`.
namespace formats::nrbf {

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

constexpr std::int32_t ROOT_ID = 1;

/// One message, which it opens with the header record.
class Writer {
public:
    Writer();

    /// A byte, or an enum of that size.
    void Byte(auto value) { bytes.push_back(static_cast<char>(value)); }
    void Int32(std::int32_t value);
    void String(std::string_view text);
    void StringRecord(std::int32_t objectId, std::string_view text);
    std::string End();

private:
    std::string bytes;
};

/// One message, whose header record it takes first. The texts it gives are views of the bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes);

    std::int32_t RootId() const { return rootId; }

    std::string_view Take(std::size_t count);
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }
    std::int32_t Int32();
    std::string_view String();
    void Expect(Record record);
    /// Takes the type of the next record only when it is this one.
    bool Accept(Record record);

private:
    std::size_t Length();

    std::string_view rest;
    std::int32_t rootId = 0;
};

}  // namespace formats::nrbf
