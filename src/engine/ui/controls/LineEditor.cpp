/*
 * Edits a string with a caret and an anchor, between which the selection lies. Changes of the text
 * other than SetText end in ReplaceSelection, and nearly all moves end in MoveTo, which keeps
 * positions on grapheme boundaries. Input passes through Printable, Allowed and Fitting, in that
 * order, so that characters which are dropped do not use up the limit.
 */
#include "engine/ui/controls/LineEditor.h"

#include "engine/ui/Utf8.h"

namespace engine {

void LineEditor::SetText(std::string_view value) {
    text = Printable(value);
    caret = anchor = text.size();
}

void LineEditor::MoveTo(std::size_t position, bool selecting) {
    const Boundaries stops = GraphemeBoundaries(text);
    // Rounds up to the next boundary. The end of the text is one too, so the search finds a stop
    // even in an empty text.
    caret = *std::ranges::lower_bound(stops, std::min(position, text.size()));
    if (!selecting) anchor = caret;
}

void LineEditor::Move(Step step, bool selecting) {
    const bool collapses = HasSelection() && !selecting;
    // Without Shift, an arrow key goes to the edge of the selection and not one step beyond the
    // caret.
    if (collapses && step == Step::Left) return MoveTo(SelectionBegin());
    if (collapses && step == Step::Right) return MoveTo(SelectionEnd());
    MoveTo(Destination(step), selecting);
}

void LineEditor::SelectAll() {
    anchor = 0;
    caret = text.size();
}

void LineEditor::SelectWordAt(std::size_t position) {
    // A password does not give away where its words end.
    if (text.empty() || contentType == ContentType::Password) return SelectAll();
    const Boundaries stops = WordBoundaries(text);
    // At the end of the text this picks the last word: in "one two", position 7 becomes 6, which
    // lies between stops 4 and 7.
    const auto end = std::ranges::upper_bound(stops, std::min(position, text.size() - 1));
    MoveTo(*std::prev(end));
    MoveTo(*end, true);
}

void LineEditor::Insert(std::string_view input) {
    const std::string accepted = Fitting(Allowed(Printable(input)));
    if (!accepted.empty()) ReplaceSelection(accepted);
}

void LineEditor::Erase(Step step) {
    // Selects what the step passes; at the edge of the text that is nothing, and nothing is
    // erased.
    if (!HasSelection()) Move(step, true);
    EraseSelection();
}

std::size_t LineEditor::Destination(Step step) const {
    if (step == Step::Home) return 0;
    if (step == Step::End) return text.size();
    // MoveTo rounds this up past the whole grapheme, or cuts it to the end of the text.
    if (step == Step::Right) return caret + 1;
    const Boundaries stops = GraphemeBoundaries(text);
    return caret == 0 ? 0 : *std::prev(std::ranges::lower_bound(stops, caret));
}

std::string LineEditor::Allowed(std::string input) const {
    if (contentType == ContentType::Email) std::erase(input, ' ');
    if (contentType != ContentType::Integer) return input;

    // Nothing may go before a minus sign, unless the selection includes the sign.
    if (SelectionEnd() == 0 && text.starts_with('-')) return {};
    const bool negative = SelectionBegin() == 0 && input.starts_with('-');
    std::erase_if(input, [](char byte) { return byte < '0' || byte > '9'; });
    return negative ? '-' + input : input;
}

std::string LineEditor::Fitting(std::string input) const {
    if (characterLimit == 0) return input;
    const std::size_t following = GraphemeBoundaries(text.substr(SelectionEnd())).size() - 1;
    if (following >= characterLimit) return {};

    // Counted with what goes before it, because an accent joins its letter and takes no room.
    const Boundaries stops = GraphemeBoundaries(text.substr(0, SelectionBegin()) + input);
    // With limit 5, "abcd", the caret at 2 and input "xyz", 2 graphemes follow, so "abxyz" is cut
    // at stop 3 and only "x" goes in.
    const std::size_t end = stops[std::min(characterLimit - following, stops.size() - 1)];
    // SetText ignores the limit, so the cut may fall before the selection; the maximum then makes
    // the length 0.
    return input.substr(0, std::max(end, SelectionBegin()) - SelectionBegin());
}

void LineEditor::ReplaceSelection(std::string_view replacement) {
    const std::size_t begin = SelectionBegin();
    text.replace(begin, SelectionEnd() - begin, replacement);
    // Also drops the selection, and steps past an accent in the following text that joins the
    // inserted letter.
    MoveTo(begin + replacement.size());
}

}  // namespace engine
