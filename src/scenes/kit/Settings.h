#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "scenes/kit/Theme.h"

namespace scenes {

struct ProfileCardParts {
    Button& button;
    Label& name;
    Label& email;
};

/// The head of a list of settings: whose they are.
ProfileCardParts ProfileCard(Object& parent, std::string name);

/// One card for all the rows that `rows` adds, with a line between each two.
Object& SettingGroup(Object& parent, std::string name, const Blueprint& rows);

struct SettingParts {
    Button& button;
    /// Empty until code sets it.
    Label& value;
};

/// A row of a group: an icon, a text, what the setting is now, and a chevron.
SettingParts Setting(Object& group, std::string name, const std::string& icon, const std::string& key);

/// What a form is about: an icon in a halo, and a sentence or two below it.
void FormHead(Object& parent, const std::string& icon, const std::string& key, Color color = theme::accent);

}  // namespace scenes
