#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Byte offsets, rising from 0 to the text's length.
using Boundaries = std::vector<std::size_t>;

/// Around each character as a person counts them.
Boundaries GraphemeBoundaries(std::string_view text);
inline std::size_t GraphemeCount(std::string_view text) {
    return GraphemeBoundaries(text).size() - 1;
}
Boundaries WordBoundaries(std::string_view text);

/// Without bad UTF-8, control characters and line breaks.
std::string Printable(std::string_view bytes);

}  // namespace engine
