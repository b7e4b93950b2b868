#pragma once

#include <stdexcept>

namespace formats {

/// The bytes or the text are not in the format that was asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace formats
