#include "formats/NrbfBytes.h"

#include <limits>
#include <utility>

#include <fmt/core.h>

#include "formats/Text.h"

namespace formats::nrbf {
namespace {

constexpr std::int32_t NO_HEADER_ID = -1;
constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

constexpr std::size_t MAX_LENGTH = std::numeric_limits<std::int32_t>::max();
constexpr int MAX_LENGTH_BYTES = 5;
constexpr std::uint8_t LENGTH_BITS = 0x7F;
constexpr std::uint8_t LENGTH_CONTINUES = 0x80;

}  // namespace

Writer::Writer() {
    Byte(Record::SerializedStreamHeader);
    for (const std::int32_t field : {ROOT_ID, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION}) Int32(field);
}

void Writer::Int32(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
}

void Writer::String(std::string_view text) {
    if (!IsValidUtf8(text)) throw FormatError("NRBF string is not UTF-8");
    std::size_t length = text.size();
    if (length > MAX_LENGTH) throw FormatError("NRBF string is too long");
    // With room for the end record, which would otherwise make a long text move.
    bytes.reserve(bytes.size() + MAX_LENGTH_BYTES + length + sizeof(Record));
    for (; length > LENGTH_BITS; length >>= 7) Byte((length & LENGTH_BITS) | LENGTH_CONTINUES);
    Byte(length);
    bytes += text;
}

void Writer::StringRecord(std::int32_t objectId, std::string_view text) {
    Byte(Record::BinaryObjectString);
    Int32(objectId);
    String(text);
}

std::string Writer::End() {
    Byte(Record::MessageEnd);
    return std::move(bytes);
}

Reader::Reader(std::string_view bytes) : rest(bytes) {
    Expect(Record::SerializedStreamHeader);
    rootId = Int32();
    Int32();  // The header id, which readers are to ignore.
    if (Int32() != MAJOR_VERSION || Int32() != MINOR_VERSION) throw FormatError("Unknown NRBF version");
}

std::string_view Reader::Take(std::size_t count) {
    if (count > rest.size()) throw FormatError("NRBF message is cut short");
    return std::exchange(rest, rest.substr(count)).substr(0, count);
}

std::int32_t Reader::Int32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
}

std::string_view Reader::String() {
    const std::string_view text = Take(Length());
    if (!IsValidUtf8(text)) throw FormatError("NRBF string is not UTF-8");
    return text;
}

void Reader::Expect(Record record) {
    const int expected = static_cast<int>(record);
    if (const int found = Byte(); found != expected)
        throw FormatError(fmt::format("NRBF record of type {} where {} belongs", found, expected));
}

bool Reader::Accept(Record record) {
    if (!rest.starts_with(static_cast<char>(record))) return false;
    rest.remove_prefix(1);
    return true;
}

std::size_t Reader::Length() {
    std::uint64_t length = 0;
    for (int index = 0; index < MAX_LENGTH_BYTES; ++index) {
        const std::uint64_t byte = Byte();
        length |= (byte & LENGTH_BITS) << 7 * index;
        if (!(byte & LENGTH_CONTINUES) && length <= MAX_LENGTH) return length;
    }
    throw FormatError("NRBF string has a malformed length");
}

}  // namespace formats::nrbf
