#pragma once

#include <functional>
#include <string>

#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// What a light says. The headset's components only set colours, so marks and words are read off those.
enum class Verdict { Good, Weak, Bad, Unknown };

inline constexpr Color UNLIT = theme::softText;

Verdict VerdictOf(const Graphic& light);

/// A round light with a tick, a cross or a dash to match its colour. Unlit at first.
Box& StatusLight(Object& parent, std::string name, float size);
/// Only the mark, for a light of another shape.
Object& VerdictMark(Object& parent, const Graphic& light, float size);
/// A text whose key is asked for every frame.
Label& LiveText(Object& parent, const TextStyle& style, std::function<const char*()> key);
/// Runs whenever the object appears, and every frame while it shows.
void KeepUpToDate(Object& object, Action update);

}  // namespace scenes
