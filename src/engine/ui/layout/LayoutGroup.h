#pragma once

#include <vector>

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/Measurable.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

struct LayoutRules {
    /// Whether the group sets its own length along its axis. Only for a group that no other group places.
    enum class Fit { None, Content, ContentOrParent };

    Insets padding;
    float spacing = 0;
    /// Along the axis, when no child is flexible. The start is the left or the top.
    Align justify = Align::Start;
    /// Across the axis. By default a column stretches its children and a row centres them.
    std::optional<Align> align;
    Fit fit = Fit::None;
};

/// Places and sizes its active children in a row or a column.
class LayoutGroup : public Component, public Measurable {
public:
    explicit LayoutGroup(Axis axis, const LayoutRules& rules = {}) : axis(axis), rules(rules) {}

    Axis Direction() const { return axis; }
    const LayoutRules& Rules() const { return rules; }
    void SetSpacing(float spacing);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange();

private:
    struct Item;

    void OnEnable() override { Owner().InvalidateLayout(); }

    std::vector<Item> Items() const;
    /// The children with their sizes for this width, before any spare height is shared out.
    std::vector<Item> Measure(float width) const;
    float Length(const std::vector<Item>& items) const;
    void ShareOut(std::vector<Item>& items, float room) const;
    void FitOwnLength();

    Axis axis;
    LayoutRules rules;
};

}  // namespace engine
