/*
 * Goes through the visible labels and reports the first fault with the label's path and text, or
 * an empty Complaint. A label with several faults is reported for one: a raw key comes before a
 * cut-off text, and that before missing glyphs.
 */
#include "journey/screen/Proofreader.h"

#include <algorithm>

#include "engine/ui/controls/InputField.h"
#include "formats/Text.h"
#include "journey/screen/Sight.h"
#include "journey/script/Word.h"

namespace journey {
namespace {

/// In upper case, which also finds a key in a label of capitals.
constexpr std::string_view KEY_PREFIXES[] = {"POPUP_", "UI_", "BTN_", "SUMMARY_", "MOODREMARK_"};

// Only the beginning counts: ui_Start becomes UI_START and is found, while MY_UI_START is not.
bool HasKeyPrefix(const std::string& word) {
    const std::string upper = formats::ToUpper(word);
    return std::ranges::any_of(KEY_PREFIXES, [&](auto prefix) { return upper.starts_with(prefix); });
}

// Only the field's own text label is exempt; other labels below the field are still read.
bool IsTyped(const engine::Label& label) {
    const auto* field = label.Owner().FindAbove<engine::InputField>();
    return field && field->textLabel.Get() == &label;
}

}  // namespace

Complaint Proofreader::ReadScreen() const {
    for (const engine::Label* label : VisibleLabels()) {
        if (IsTyped(*label)) continue;
        const std::string text = label->ShownText();
        const char* fault = ShowsKey(text)         ? "shows a raw message key"
                            : label->IsCutOff()    ? "is cut off"
                            : label->LacksGlyphs() ? "lacks glyphs"
                                                   : nullptr;
        if (fault) return fmt::format("{} {}: {}", label->Owner().Path(), fault, Quoted(text));
    }
    return {};
}

// A known key must be the whole text, but prefixes are tried on each word. In "Press", a line
// break and "UI_Start", the second word is found.
bool Proofreader::ShowsKey(const std::string& text) const {
    return knownKeys.contains(text) ||
           std::ranges::any_of(formats::Split(formats::ReplaceAll(text, "\n", " "), ' '), HasKeyPrefix);
}

}  // namespace journey
