/*
 * Checks messages that hold a single string against bytes laid out by hand: a header, a string
 * record with its length, and an end record. Truncated or altered messages must end in a
 * FormatError.
 */
#include <gtest/gtest.h>

#include "formats/Nrbf.h"

namespace formats {
namespace {

using namespace std::string_literals;

const std::string HEADER = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"s;
// These 22 bytes put the length of a short string at position 22 and its text at 23, on which the
// positions given to `withByte` rely.
const std::string UP_TO_LENGTH = HEADER + "\x06\x01\x00\x00\x00"s;
const std::string END = "\x0B";

TEST(Nrbf, StringsHaveThePublishedLayout) {
    // A length has seven bits to a byte, lowest first, and the high bit says that more follow: 128
    // becomes 80 01.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\x00"s},
        {"禅\0!"s, "\x05"},
        {std::string(127, 'x'), "\x7F"},
        {std::string(128, 'x'), "\x80\x01"},
        {std::string(16384, 'x'), "\x80\x80\x01"},
    };
    for (const auto& [text, length] : cases) {
        const std::string message = UP_TO_LENGTH + length + text + END;
        EXPECT_EQ(WriteNrbfString(text), message);
        EXPECT_EQ(ReadNrbfString(message), text);
    }
}

TEST(Nrbf, EveryTruncationIsAnError) {
    // With 130 characters the length takes two bytes, so one cut falls between them.
    const std::string message = WriteNrbfString(std::string(130, 'x'));
    for (std::size_t size = 0; size < message.size(); ++size)
        EXPECT_THROW(ReadNrbfString(message.substr(0, size)), FormatError) << size;
}

TEST(Nrbf, HostileMessagesAreErrors) {
    const auto withByte = [](std::size_t position, char byte) {
        std::string message = WriteNrbfString("x");
        message.at(position) = byte;
        return message;
    };
    // The length that wraps is 1 + 2^32. Kept in 32 bits it would be 1 and match the single "x".
    const std::pair<const char*, std::string> cases[] = {
        {"no header", withByte(0, 6)},
        {"root is missing", withByte(1, 2)},
        {"major version", withByte(9, 2)},
        {"minor version", withByte(13, 1)},
        {"root is a class", withByte(17, 5)},
        {"bad UTF-8", withByte(23, '\xC3')},
        {"no end record", withByte(24, 6)},
        {"2 GB long", UP_TO_LENGTH + "\xFF\xFF\xFF\xFF\x07x" + END},
        {"length wraps to 1", UP_TO_LENGTH + "\x81\x80\x80\x80\x10x" + END},
        {"length never ends", UP_TO_LENGTH + std::string(64, '\x80') + "\x00"s + END},
    };
    for (const auto& [fault, message] : cases) EXPECT_THROW(ReadNrbfString(message), FormatError) << fault;
}

TEST(Nrbf, WritesNothingThatItCouldNotRead) {
    EXPECT_THROW(WriteNrbfString("\xFF"), FormatError);
}

}  // namespace
}  // namespace formats
