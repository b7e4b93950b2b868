/*
 * Cuts a connect id at its underscores to get the address and the kind of connection.
 */
#include "headset/link/ConnectId.h"

namespace headset {

std::string_view AddressOf(std::string_view connectId) {
    // Without an underscore `find` gives npos, and `substr` then keeps the whole id.
    return connectId.substr(0, connectId.find('_'));
}

std::optional<ConnectionType> ConnectionTypeOf(std::string_view connectId) {
    const std::size_t separator = connectId.find('_');
    if (separator == connectId.npos) return ConnectionType::Headset;

    // `AddressOf` also drops whatever follows a second underscore in the tag.
    const std::string_view family = AddressOf(connectId.substr(separator + 1));
    if (family.find("BRELIN") != family.npos) return ConnectionType::Headset;
    if (family.find("MAGENE") != family.npos) return ConnectionType::MageneSensor;
    return std::nullopt;
}

}  // namespace headset
