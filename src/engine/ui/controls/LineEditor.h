#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

enum class ContentType { Standard, Email, Integer, Password };

/// One line of text with a caret and a selection. Positions are byte offsets, and never inside a grapheme.
class LineEditor {
public:
    enum class Step { Left, Right, Home, End };

    /// These two restrict `Insert` only. The limit counts graphemes; 0 is none.
    ContentType contentType = ContentType::Standard;
    std::size_t characterLimit = 0;

    const std::string& Text() const { return text; }
    /// Keeps what is printable, and puts the caret at the end.
    void SetText(std::string_view value);

    std::size_t Caret() const { return caret; }
    std::size_t SelectionBegin() const { return std::min(anchor, caret); }
    std::size_t SelectionEnd() const { return std::max(anchor, caret); }
    bool HasSelection() const { return anchor != caret; }
    std::string Selection() const { return text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    void MoveTo(std::size_t position, bool selecting = false);
    void Move(Step step, bool selecting = false);
    void SelectAll();
    void SelectWordAt(std::size_t position);

    /// Replaces the selection with as much of the input as is allowed, unless that is nothing.
    void Insert(std::string_view input);
    /// The selection, or without one the text that the step passes.
    void Erase(Step step);
    void EraseSelection() { ReplaceSelection({}); }

private:
    std::size_t Destination(Step step) const;
    std::string Allowed(std::string input) const;
    std::string Fitting(std::string input) const;
    void ReplaceSelection(std::string_view replacement);

    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
};

}  // namespace engine
