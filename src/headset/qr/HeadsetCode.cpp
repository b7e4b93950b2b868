/*
 * Accepts what follows the last marker in a text if it trims to 17 characters with a colon among
 * them; "kv02 AA:BB:CC:DD:EE:FF" yields the address after the space, and its digits are not
 * checked.
 */
#include "headset/qr/HeadsetCode.h"

#include "formats/Text.h"

namespace headset {
namespace {

constexpr std::string_view MARKER = "kv02";
constexpr std::size_t MAC_ADDRESS_LENGTH = 17;

}  // namespace

std::optional<HeadsetCode> HeadsetCode::Parse(const std::string& text) {
    const std::size_t marker = text.rfind(MARKER);
    if (marker == text.npos) return std::nullopt;
    const std::string tail = text.substr(marker + MARKER.size());
    const std::string address = formats::Trim(tail);
    if (address.size() != MAC_ADDRESS_LENGTH || !formats::Contains(address, ":")) return std::nullopt;
    return HeadsetCode{tail, address};
}

}  // namespace headset
