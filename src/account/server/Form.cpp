#include "account/server/Form.h"

#include <fmt/core.h>

namespace account {
namespace {

bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') ||
           std::string_view("-._~").find(letter) != std::string_view::npos;
}

}  // namespace

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (IsUnreserved(letter)) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const auto& [key, value] : form) {
        if (!text.empty()) text += '&';
        text += key + '=' + UrlEscape(value);
    }
    return text;
}

}  // namespace account
