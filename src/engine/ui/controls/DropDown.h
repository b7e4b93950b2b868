#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"

namespace engine {

/// How the open list of a drop-down looks. The drop-down places the parts, and makes them scroll and click.
struct DropDownList {
    /// Optional. Dresses the whole screen behind the list.
    Blueprint backdrop;
    /// Dresses the rectangle on which the rows lie.
    Blueprint panel;
    std::function<void(Object& row, const std::string& text, bool chosen)> row;

    float rowHeight = 0;
    /// Of the rows' window.
    float maxHeight = 0;
    float cornerRadius = 0;
    /// The distance that the list keeps from the drop-down and from the screen's edges.
    float gap = 0;
};

/// One choice among texts. A click opens them as a list, on a canvas of its own above all others.
class DropDown : public Control {
public:
    /// Optional. Shows the chosen text.
    Ref<Label> caption;
    DropDownList list;

    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first, and tells nobody.
    void SetOptions(std::vector<std::string> texts);

    int Value() const { return value; }
    /// Clamped to the options.
    void SetValue(int index);
    /// Empty without options.
    std::string ChosenText() const { return options.empty() ? std::string() : options[value]; }

    bool IsOpen() const { return static_cast<bool>(sheet); }
    void Open();
    void Close();

    void OnClick(const PointerEvent&) override { Open(); }

private:
    void OnCreate() override { ShowCaption(); }
    void OnFrame() override;
    void OnDisable() override;

    void ShowCaption();
    void Choose(int index);
    float RowsHeight() const { return list.rowHeight * options.size(); }
    Rect ListRect() const;
    void BuildPanel(Object& object);
    void BuildRow(Object& row, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> sheet;
    Ref<RectTransform> panel;
};

}  // namespace engine
