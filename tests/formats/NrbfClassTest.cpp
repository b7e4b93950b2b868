/*
 * Checks the reading and writing of a message whose root is a class with named members. Small
 * helpers assemble the expected bytes by hand, independently of the writer. `Read` then fills a
 * fresh `User`, whose defaults reveal which members the message left alone.
 */
#include <gtest/gtest.h>

#include "formats/NrbfClass.h"

namespace formats {
namespace {

using namespace std::string_literals;

// Lowest byte first: 302 is 0x12E and becomes 2E 01 00 00.
std::string Int(std::int32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Text(const std::string& text) {
    // The length is a single byte here, so this holds only for texts of less than 128 bytes.
    return char(text.size()) + text;
}

std::string StringRecord(int id, const std::string& text) {
    return "\x06" + Int(id) + Text(text);
}

/// Whose root has these members, with their types and the details of those, and then these values.
std::string Message(const std::vector<std::string>& names, const std::string& types,
                    const std::string& values) {
    // The `s` suffix keeps the zero byte, at which a plain literal would end. The header takes 1 +
    // 4 * 4 = 17 bytes; the library that follows has the id 2, to which the class refers after its
    // types.
    std::string bytes = "\x00"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + Text("Lib");
    bytes += "\x05" + Int(1) + Text("User") + Int(static_cast<int>(names.size()));
    for (const std::string& name : names) bytes += Text(name);
    return bytes + types + Int(2) + values + "\x0B";
}

struct User {
    std::int32_t id = 5;
    std::string name = "unset";

    // The pointers lead into this object, which must outlive their use.
    std::vector<NrbfMember> Members() { return {{"id", &id}, {"name", &name}}; }
};

std::pair<int, std::string> Read(const std::string& bytes) {
    User user;
    ReadNrbfClass(bytes, user.Members());
    return {user.id, user.name};
}

TEST(NrbfClass, HasThePublishedLayout) {
    // The types of both members come first, then the detail 08 that belongs to `id` alone.
    const std::string message = Message({"id", "name"}, "\x00\x01\x08"s, Int(-2) + StringRecord(3, "禅"));
    EXPECT_EQ(WriteNrbfClass("Lib", "User", User{-2, "禅"}.Members()), message);
    EXPECT_EQ(Read(message), std::pair(-2, "禅"s));
}

TEST(NrbfClass, NullAndMissingMembersKeepTheirValues) {
    EXPECT_EQ(Read(Message({"name"}, "\x01", "\x0A")), std::pair(5, "unset"s));
}

TEST(NrbfClass, FollowsReferencesToStrings) {
    const std::string reference = "\x09" + Int(3);
    const std::string text = StringRecord(3, "Ann");
    EXPECT_EQ(Read(Message({"alias", "name"}, "\x01\x01", text + reference)).second, "Ann");
    // The string stands after the reference to it, so the name cannot be filled in when the
    // reference is met.
    EXPECT_EQ(Read(Message({"name"}, "\x01", reference + text)).second, "Ann");
}

TEST(NrbfClass, SkipsUnknownMembersOfAnyType) {
    // Has an `id` of its own, 9, which must not end up in the user's.
    const std::string inner = "\x04" + Int(4) + Text("Inner") + Int(1) + Text("id") + "\x00\x08"s + Int(9);
    // Counts have to add up across records: the array of 302 holds one object, a second of the
    // same class and a run of 300 nulls. The last array has 2 * 3 elements, hence six bytes.
    const struct {
        std::string type, details, value;
    } cases[] = {
        {"\x00"s, "\x01", "\x01"},
        {"\x00"s, "\x03", "禅"},
        {"\x00"s, "\x05", Text("1.5")},
        {"\x00"s, "\x0D", Int(1) + Int(2)},
        {"\x02", "", "\x08\x07\x01\x02"},
        {"\x03", Text("Inner"), inner},
        {"\x04", Text("Other") + Int(7),
         "\x0C" + Int(7) + Text("More") + "\x05" + Int(-4) + Text("Other") + Int(0) + Int(7)},
        {"\x05", "",
         "\x10" + Int(5) + Int(302) + inner + "\x01" + Int(6) + Int(4) + Int(8) + "\x0E" + Int(300)},
        {"\x06", "", "\x11" + Int(5) + Int(3) + "\x0D\x02" + StringRecord(6, "x")},
        {"\x07", "\x02", "\x0F" + Int(5) + Int(3) + "\x02xyz"},
        {"\x02", "",
         "\x07" + Int(5) + "\x05" + Int(2) + Int(2) + Int(3) + Int(1) + Int(1) + "\x00\x02uvwxyz"s},
    };
    for (const auto& [type, details, value] : cases) {
        const std::string message =
            Message({"extra", "name"}, type + "\x01" + details, value + StringRecord(3, "Ann"));
        EXPECT_EQ(Read(message), std::pair(5, "Ann"s)) << testing::PrintToString(value);
    }
}

TEST(NrbfClass, HostileMessagesAreErrors) {
    const auto extra = [](const std::string& value) { return Message({"extra"}, "\x02", value); };
    const std::string most = Int(0x7FFFFFFF);
    std::string deep;
    // Each level is another object of the root's class, whose single member holds the next level.
    for (int level = 0; level < 100'000; ++level) deep += "\x01" + Int(9) + Int(1);
    std::vector<std::string> cases = {
        Message({"id"}, "\x01", StringRecord(3, "7")),
        Message({"name"}, "\x00\x08"s, Int(7)),
        Message({"name"}, "\x01", "\x09" + Int(1)),
        Message({"name"}, "\x01", StringRecord(3, "\xFF")),
        Message({"extra"}, "\x08", "\x0A"),
        Message({}, "", "").substr(0, 17) + StringRecord(1, "Ann") + "\x0B",
        extra(deep),
        extra("\x01" + Int(9) + Int(8)),
        extra("\x04" + Int(1) + Text("Again") + Int(0)),
        extra("\x04" + Int(4) + Text("Wide") + most),
        extra("\x0F" + Int(5) + most + "\x11"),
        extra("\x10" + Int(5) + Int(-1)),
        extra("\x07" + Int(5) + "\x02" + Int(3) + most + most + most + "\x02"),
        extra("\x15"),
    };
    const std::string whole = WriteNrbfClass("Lib", "User", User().Members());
    // Every proper prefix, from nothing to all but the last byte.
    for (std::size_t size = 0; size < whole.size(); ++size) cases.push_back(whole.substr(0, size));
    for (const std::string& message : cases)
        EXPECT_THROW(Read(message), FormatError) << testing::PrintToString(message.substr(0, 120));
}

}  // namespace
}  // namespace formats
