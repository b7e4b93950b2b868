#pragma once

#include <string>
#include <utility>
#include <vector>

namespace account {

/// The fields of a form or a query, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

constexpr const char* FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

/// As "key=value&key=value", with the values escaped.
std::string EncodeForm(const Form& form);

}  // namespace account
