#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// The texts are message keys.
struct FieldLook {
    /// Stands above the field.
    std::string label;
    /// Optional. Shows in the field while it is empty.
    std::string placeholder;
    ContentType type = ContentType::Standard;
};

/// A line to type in, below its label. The two share an object, which is the parent of the one returned.
InputField& TextField(Object& parent, std::string name, const FieldLook& look);
InputField& EmailField(Object& parent, std::string name);
/// A masked field with an eye that reveals it. It is emptied when it goes off the screen, unless `kept`.
InputField& PasswordField(Object& parent, std::string name, const FieldLook& look, bool kept = false);
/// Makes Enter lead from each field to the next, and from the last one press the button.
void EnterLeadsOn(const std::vector<Ref<InputField>>& fields, Button& button);

/// A drop-down below its label, with no options yet. In a row, pickers share the width.
DropDown& Picker(Object& parent, std::string name, const std::string& labelKey);

/// A box to tick, with its text beside it.
Toggle& CheckBox(Object& parent, std::string name, const std::string& key);

struct Choice {
    std::string name;
    std::string key;
};

/// Toggles side by side, of which one can be on. None is at first. The label is optional.
ToggleGroup& ChoicePills(Object& parent, std::string name, const std::string& labelKey,
                         const std::vector<Choice>& choices);

}  // namespace scenes
