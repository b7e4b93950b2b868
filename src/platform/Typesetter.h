#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace platform {

enum class FontWeight { Light = 300, Regular = 400, Medium = 500, SemiBold = 600, Bold = 700 };

struct Font {
    /// Tried in order for each character, before the system's own fallbacks.
    std::vector<std::string> families;
    FontWeight weight = FontWeight::Regular;

    bool operator==(const Font&) const = default;
};

enum class TextAlign { Left, Center, Right };

/// A stretch of a text that is set differently. Positions in texts are UTF-8 byte offsets throughout.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool bold = false;
    bool underline = false;
    std::optional<Color> color;

    bool operator==(const TextSpan&) const = default;
};

/// A text to be set. Lengths are in the units of whoever draws it, not in pixels.
struct TextBlock {
    std::string text;
    std::vector<TextSpan> spans;
    Font font;
    float size = 16;
    /// Height of a line as a multiple of `size`, the same for every script. The glyphs are centred in it.
    float lineHeight = 1.35f;
    /// Lines wrap at this width and are aligned in it. Without one they end only at line feeds, and are
    /// aligned in the width of the longest.
    std::optional<float> wrapWidth;
    TextAlign align = TextAlign::Left;
    /// Gives all digits one width, so that a running clock stands still.
    bool tabularDigits = false;

    bool operator==(const TextBlock&) const = default;
};

/// A shaped and wrapped text, with y downward from its top left corner. It looks the same at any scale.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    /// The width of the longest line, and the height of all lines. An empty text has one line.
    virtual Vec2 Size() const = 0;
    /// All that drawing may touch.
    virtual Rect InkBounds() const = 0;
    /// A word was wider than the wrap width and had to be split.
    virtual bool SplitsAWord() const = 0;
    virtual bool LacksGlyphs() const = 0;

    /// The caret before the character at `position`: no width, and the height of its line.
    virtual Rect CaretAt(std::size_t position) const = 0;
    /// The caret position nearest to a point; never inside a grapheme.
    virtual std::size_t PositionAt(Vec2 point) const = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;
    virtual std::shared_ptr<const TextLayout> Layout(const TextBlock& block) = 0;
};

}  // namespace platform
