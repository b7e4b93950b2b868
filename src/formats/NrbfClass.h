#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/FormatError.h"

/// MS-NRBF messages whose root is one class record of int32s and strings. Failures throw `FormatError`.
namespace formats {

/// Binds a member of the record to the variable that holds its value.
struct NrbfMember {
    std::string_view name;
    std::variant<std::int32_t*, std::string*> field;
};

std::string WriteNrbfClass(std::string_view library, std::string_view className,
                           const std::vector<NrbfMember>& members);

/// Fills the fields by name, whatever the class is called. One whose member is missing or null keeps its
/// value, and one whose member has another type is an error. Other members, of any type, are skipped: no
/// object is ever made from what the message says.
void ReadNrbfClass(std::string_view bytes, const std::vector<NrbfMember>& members);

}  // namespace formats
