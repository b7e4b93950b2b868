#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// The one main action of a screen. With an empty key, here and below, code sets the label.
Button& PrimaryButton(Object& parent, std::string name, const std::string& key);
Button& SecondaryButton(Object& parent, std::string name, const std::string& key);
/// For what cannot be undone.
Button& DangerButton(Object& parent, std::string name, const std::string& key);
/// Only a text.
Button& LinkButton(Object& parent, std::string name, const std::string& key, Color color = theme::accent);
/// Only a text, in a row beside others: as wide as its word in any language, and wide enough to tap.
Button& InlineLink(Object& parent, std::string name, const std::string& key);
Button& IconButton(Object& parent, std::string name, const std::string& icon);

/// A card to tap, whose content lies in a row.
Button& CardButton(Object& parent, std::string name, const Blueprint& content);
/// A card that leads to another page: an icon, a text and a chevron.
Button& MenuRow(Object& parent, std::string name, const std::string& icon, const std::string& key);

/// Buttons of equal width, side by side.
Object& ButtonRow(Object& parent, std::string name, const Blueprint& buttons);

}  // namespace scenes
