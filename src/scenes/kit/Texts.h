#pragma once

#include <string>

#include "scenes/kit/Theme.h"

namespace scenes {

/// The text of a message key, which also names its object. It follows the language.
Label& Text(Object& parent, const std::string& key, const TextStyle& style = theme::body);
/// A label whose text code sets. Only its font follows the language.
Label& Value(Object& parent, std::string name, const TextStyle& style = theme::body);
/// A text that reads the same in every language, in a font of its own.
Label& FixedText(Object& parent, const std::string& text, const TextStyle& style, Font font);

}  // namespace scenes
