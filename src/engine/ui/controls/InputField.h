#pragma once

#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/controls/EditMarks.h"
#include "engine/ui/controls/KeyboardTarget.h"
#include "engine/ui/controls/LineEditor.h"

namespace engine {

/// A single line of text for the user to edit.
class InputField : public KeyboardTarget {
public:
    InputField() { pressedOpacity = 1; }

    /// A plain label. A long text scrolls inside its rectangle, and is cut off at the sides.
    Ref<Label> textLabel;
    /// Optional. Enabled while the field is empty.
    Ref<Graphic> placeholder;
    CaretStyle caretStyle;

    /// Also for a change made by `SetText`.
    Event<const std::string&> onValueChanged;
    /// The field has lost the keyboard, for whatever reason.
    Event<const std::string&> onEndEdit;
    /// Enter was pressed. It follows `onEndEdit`.
    Event<const std::string&> onSubmit;
    Event<bool> onFocusChanged;

    const std::string& Text() const { return editor.Text(); }
    void SetText(const std::string& value);

    ContentType Type() const { return editor.contentType; }
    void SetContentType(ContentType type);
    /// For what the user enters; 0 is none.
    void SetCharacterLimit(std::size_t limit) { editor.characterLimit = limit; }

    bool IsFocused() const;
    /// Takes the keyboard, if the field is usable.
    void Activate();
    void Deactivate();

    void OnClick(const PointerEvent& event) override;
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragPoint.reset(); }

    void OnFocusGained() override;
    void OnFocusLost() override;
    bool OnKey(const platform::KeyEvent& key) override;
    void OnText(const std::string& text) override;
    void OnComposition(const std::string& text) override;

private:
    struct Click {
        double time;
        Vec2 position;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Runs a change of the editor, then shows and reports it.
    void Edit(const std::function<void()>& change);
    void ApplyEditingKey(const platform::KeyEvent& key);
    bool CopySelection() const;
    void Submit();
    void FocusNeighbour(bool backward);
    void PlaceCaret(Vec2 point, bool selecting);

    bool IsMasked() const { return Type() == ContentType::Password; }
    /// The text, or a part of it, as the label has it.
    std::string Shown(const std::string& text) const;
    std::size_t ToShown(std::size_t position) const { return Shown(Text().substr(0, position)).size(); }
    std::size_t PositionAt(Vec2 point) const;
    void ShowText();
    void ShowCaret();
    void RequestKeyboard(const Rect& caret) const;

    LineEditor editor;
    std::string composition;
    Ref<EditMarks> marks;
    std::size_t shownCaret = 0;
    double lastEditTime = 0;
    std::optional<Click> lastClick;
    std::optional<Vec2> dragPoint;
};

}  // namespace engine
