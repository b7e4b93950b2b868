/*
 * Joins form fields into one text; only values are escaped, so keys must already be URL-safe.
 */
#include "account/server/Form.h"

#include "formats/Url.h"

namespace account {

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const auto& [key, value] : form) {
        if (!text.empty()) text += '&';
        text += key + '=' + formats::UrlEscape(value);
    }
    return text;
}

}  // namespace account
