#pragma once

#include "engine/ui/graphics/Label.h"
#include "scenes/Prelude.h"

namespace scenes {

/// How a kind of text is set.
struct TextStyle {
    float size = 16;
    FontWeight weight = FontWeight::Regular;
    Color color = WHITE;
    TextAlign align = TextAlign::Left;
    /// Shrinks to fit its width instead of wrapping.
    bool oneLine = false;
    bool tabularDigits = false;
    /// A line that is still too long ends in "…".
    bool ellipsis = false;
    /// Wraps, and shrinks as well when its lines still overflow their box.
    bool shrinks = false;

    constexpr TextStyle In(Color other) const { return With(&TextStyle::color, other); }
    constexpr TextStyle Centered() const { return With(&TextStyle::align, TextAlign::Center); }
    constexpr TextStyle RightAligned() const { return With(&TextStyle::align, TextAlign::Right); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::oneLine, true); }
    /// One line, for a text of any length, such as a user's name.
    constexpr TextStyle Shortened() const { return OneLine().With(&TextStyle::ellipsis, true); }
    /// Wrapped into a small box of its own, such as a label beside a graph.
    constexpr TextStyle Squeezed() const {
        return With(&TextStyle::oneLine, false).With(&TextStyle::shrinks, true);
    }

private:
    template <class Value>
    constexpr TextStyle With(Value TextStyle::*field, Value value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// The colours of one activity: a bright one for marks, and the two ends of its card's gradient.
struct Hue {
    Color bright;
    Color deep;
    Color dusk;
};

/// The app's look: calm, dark and spacious, with one accent. Each text colour has at least 5:1 contrast on a
/// card.
namespace theme {

inline constexpr Color backgroundTop = Color::Hex(0x0E1B2C);
inline constexpr Color backgroundBottom = Color::Hex(0x15293F);
inline constexpr Color card = Color::Hex(0x1E3852);
inline constexpr Color outline = Color::Hex(0x3A5B7B);
inline constexpr Color scrim = Color::Hex(0x050B14).WithAlpha(0.72f);

inline constexpr Color text = Color::Hex(0xF4F8FA);
inline constexpr Color softText = Color::Hex(0xB4C6D4);
inline constexpr Color accent = Color::Hex(0x71D1C5);
inline constexpr Color onAccent = Color::Hex(0x08222A);

inline constexpr Color relaxation = accent;
inline constexpr Color attention = Color::Hex(0xF6B17A);
inline constexpr Color workload = Color::Hex(0xB3AEF7);

inline constexpr Color green = Color::Hex(0x7BDCA0);
inline constexpr Color yellow = Color::Hex(0xF3D673);
inline constexpr Color orange = Color::Hex(0xF59B6B);
inline constexpr Color red = Color::Hex(0xF58A8F);
inline constexpr Color deepGreen = Color::Hex(0x3FAE9C);
inline constexpr Color deepRed = Color::Hex(0xD4688A);

inline constexpr Hue breathe{relaxation, Color::Hex(0x1F7072), Color::Hex(0x1B4259)};
inline constexpr Hue listen{workload, Color::Hex(0x54489F), Color::Hex(0x293A68)};
inline constexpr Hue move{attention, Color::Hex(0x96503C), Color::Hex(0x453A55)};
inline constexpr Hue brainTracker{Color::Hex(0x8CC8F8), Color::Hex(0x26649E), Color::Hex(0x1E3F66)};

inline constexpr TextStyle title{28, FontWeight::SemiBold, text};
inline constexpr TextStyle subtitle{22, FontWeight::SemiBold, text};
inline constexpr TextStyle heading{17, FontWeight::SemiBold, text};
inline constexpr TextStyle body{16, FontWeight::Regular, text};
inline constexpr TextStyle softBody = body.In(softText);
inline constexpr TextStyle caption{13, FontWeight::Regular, softText};
inline constexpr TextStyle finePrint{11, FontWeight::Regular, softText, TextAlign::Left, true, true};
inline constexpr TextStyle figure{15, FontWeight::Regular, text, TextAlign::Left, true, true};
inline constexpr TextStyle cardTitle{20, FontWeight::SemiBold, text};
inline constexpr TextStyle cardText{14, FontWeight::Regular, text};
inline constexpr TextStyle tabLabel = TextStyle{12, FontWeight::Regular, softText}.Centered().OneLine();
inline constexpr TextStyle action = TextStyle{16, FontWeight::SemiBold, text}.Centered().OneLine();
inline constexpr TextStyle clock{44, FontWeight::Light, text, TextAlign::Center, true, true};

inline constexpr float gutter = 24;
inline constexpr float gap = 12;
inline constexpr float tightGap = 4;
inline constexpr float cardPadding = 16;
inline constexpr float cardRadius = 20;
inline constexpr float lineWidth = 1.5f;
inline constexpr float buttonHeight = 52;
inline constexpr float rowHeight = 64;
inline constexpr float touchTarget = 48;
inline constexpr float iconSize = 24;
/// Content stays this narrow on wide screens.
inline constexpr float contentWidth = 520;

inline constexpr float transitionSeconds = 0.3f;

}  // namespace theme
}  // namespace scenes
