/*
 * Turns markup into plain text and spans of byte positions, in one pass that either consumes a tag
 * or copies a byte. Bold is a depth and colours are a stack, so tags nest, may overlap, and hold
 * to the end if left open. A malformed tag, or a closing one with nothing open, is shown as text.
 * From "a<b>bc</b>" come "abc" and a bold span from 1 to 3.
 */
#include "engine/ui/graphics/Markup.h"

#include <charconv>

namespace engine {
namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<platform::Color> SkipColorTag(std::string_view& text) {
    constexpr std::size_t DIGITS = 6;
    std::string_view rest = text;
    // The size is checked before the byte after the digits is read.
    if (!Skip(rest, "<color=#") || rest.size() <= DIGITS || rest[DIGITS] != '>') return std::nullopt;
    std::uint32_t rgb = 0;
    // Parsing stops early at a byte that is no hex digit, which the end pointer reveals. `text` is
    // still untouched then.
    if (std::from_chars(rest.data(), rest.data() + DIGITS, rgb, 16).ptr != rest.data() + DIGITS)
        return std::nullopt;
    text = rest.substr(DIGITS + 1);
    return platform::Color::Hex(rgb);
}

/// Adds one byte, and extends the last span over it when that is set the same way.
void Append(StyledText& styled, char byte, bool bold, std::optional<platform::Color> color) {
    const std::size_t position = styled.text.size();
    styled.text += byte;
    if (!bold && !color) return;
    platform::TextSpan* last = styled.spans.empty() ? nullptr : &styled.spans.back();
    if (last && last->end == position && last->bold == bold && last->color == color) {
        ++last->end;
    } else {
        styled.spans.push_back({.begin = position, .end = position + 1, .bold = bold, .color = color});
    }
}

}  // namespace

StyledText ParseMarkup(std::string_view markup) {
    StyledText styled;
    int boldDepth = 0;
    std::vector<platform::Color> colors;
    while (!markup.empty()) {
        if (Skip(markup, "<b>")) {
            ++boldDepth;
        } else if (boldDepth > 0 && Skip(markup, "</b>")) {
            --boldDepth;
        } else if (const auto color = SkipColorTag(markup)) {
            colors.push_back(*color);
        } else if (!colors.empty() && Skip(markup, "</color>")) {
            colors.pop_back();
        } else {
            Append(styled, markup.front(), boldDepth > 0,
                   colors.empty() ? std::nullopt : std::optional(colors.back()));
            markup.remove_prefix(1);
        }
    }
    return styled;
}

}  // namespace engine
