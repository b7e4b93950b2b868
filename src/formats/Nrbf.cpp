#include "formats/Nrbf.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "formats/Text.h"

namespace formats {
namespace {

enum class Record : std::uint8_t { SerializedStreamHeader = 0, BinaryObjectString = 6, MessageEnd = 11 };

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t NO_HEADER_ID = -1;
constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

constexpr std::size_t MAX_LENGTH = std::numeric_limits<std::int32_t>::max();
constexpr int MAX_LENGTH_BYTES = 5;
constexpr std::uint8_t LENGTH_BITS = 0x7F;
constexpr std::uint8_t LENGTH_CONTINUES = 0x80;

class Writer {
public:
    void Header() {
        Begin(Record::SerializedStreamHeader);
        for (const std::int32_t field : {ROOT_ID, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION}) Int32(field);
    }

    void StringRecord(std::int32_t objectId, std::string_view text) {
        Begin(Record::BinaryObjectString);
        Int32(objectId);
        String(text);
    }

    std::string End() {
        Begin(Record::MessageEnd);
        return std::move(bytes);
    }

private:
    void Begin(Record record) { Byte(static_cast<std::uint8_t>(record)); }
    void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }

    void Int32(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }

    void Length(std::size_t length) {
        if (length > MAX_LENGTH) throw FormatError("NRBF string is too long");
        for (; length > LENGTH_BITS; length >>= 7) Byte((length & LENGTH_BITS) | LENGTH_CONTINUES);
        Byte(static_cast<std::uint8_t>(length));
    }

    void String(std::string_view text) {
        if (!IsValidUtf8(text)) throw FormatError("NRBF string is not UTF-8");
        Length(text.size());
        bytes += text;
    }

    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    /// Gives the id of the root object.
    std::int32_t Header() {
        Expect(Record::SerializedStreamHeader);
        const std::int32_t rootId = Int32();
        Int32();  // The header id, which readers are to ignore.
        if (Int32() != MAJOR_VERSION || Int32() != MINOR_VERSION) throw FormatError("Unknown NRBF version");
        return rootId;
    }

    std::string_view StringRecord(std::int32_t objectId) {
        Expect(Record::BinaryObjectString);
        if (Int32() != objectId) throw FormatError("NRBF string is not the expected object");
        return String();
    }

    void End() { Expect(Record::MessageEnd); }

private:
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw FormatError("NRBF message is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    void Expect(Record record) {
        const int expected = static_cast<int>(record);
        if (const int found = Byte(); found != expected)
            throw FormatError(fmt::format("NRBF record of type {} where {} belongs", found, expected));
    }

    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(value);
    }

    std::size_t Length() {
        std::uint64_t length = 0;
        for (int index = 0; index < MAX_LENGTH_BYTES; ++index) {
            const std::uint64_t byte = Byte();
            length |= (byte & LENGTH_BITS) << 7 * index;
            if (!(byte & LENGTH_CONTINUES) && length <= MAX_LENGTH) return length;
        }
        throw FormatError("NRBF string has a malformed length");
    }

    std::string_view String() {
        const std::string_view text = Take(Length());
        if (!IsValidUtf8(text)) throw FormatError("NRBF string is not UTF-8");
        return text;
    }

    std::string_view rest;
};

}  // namespace

std::string WriteNrbfString(std::string_view text) {
    Writer writer;
    writer.Header();
    writer.StringRecord(ROOT_ID, text);
    return writer.End();
}

std::string ReadNrbfString(std::string_view bytes) {
    Reader reader(bytes);
    const std::int32_t rootId = reader.Header();
    const std::string_view text = reader.StringRecord(rootId);
    reader.End();
    return std::string(text);
}

}  // namespace formats
