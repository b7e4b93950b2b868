/*
 * Builds one fixed list of awkward texts on the first call and hands out a reference to that same
 * list from then on. The walk picks an entry by its index, so adding, removing or moving one
 * changes what a given seed types.
 */
#include "journey/wander/HostileText.h"

namespace journey::wander {

const std::vector<std::string>& HostileTexts() {
    using namespace std::string_literals;
    // The entries are std::string because one has a zero byte in its middle: its s suffix keeps
    // all three characters, where a plain literal would end after the "a".
    static const std::vector<std::string> texts = {
        std::string(3000, 'W'),
        std::string(400, ' ') + "x",
        "supercalifragilistic-" + std::string(120, 'e') + "@example.com",
        "مرحبا بالعالم، هذا نص طويل",
        "שלום \u200F(עולם)\u200E!",
        "\u202Egnp.exe\u202C",
        "😀👍🏽👨‍👩‍👧‍👦🏳️‍🌈🇯🇵",
        "Z̤͔ͧ̑̓ä͖̭̈̇lͮ̒ͫǧ̗͚o̙̔ͮ̇͐̇",
        "e\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301",
        "ภาษาไทย ทดสอบ",
        "日本語のテキスト、中文，한국어",
        "a\0b"s,
        "\x01\x02\x03\x1b[31m\x7f",
        "line one\nline two\r\nline three\ttab",
        "'; DROP TABLE sessions; --",
        "\" OR \"1\"=\"1",
        "{\"id\":1,\"a\":[1,2,}",
        "\\u0000\\\"\\\\",
        "</b><color=#ff0000>red</color><b>",
        "%s%s%n%x",
        "{} {:>99999} {0}",
        "../../../../etc/passwd",
        "sam@example.com/../../Token.dat",
        "C:\\Windows\\..\\con",
        " sam@example.com ",
        "SAM@EXAMPLE.COM",
        "quiet-morning",
        "0",
        "-2147483649",
        "",
    };
    return texts;
}

}  // namespace journey::wander
