#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace engine {

enum class Align { Start, Center, End, Stretch };

/// What a child asks of the layout group above it. Where it says nothing, its content decides (a label, an
/// inner group), and without content its own size does.
struct LayoutWish {
    std::optional<float> width;
    std::optional<float> height;
    float minHeight = 0;
    /// Its share of the room that is left along the group's axis. In a row that share is its whole width.
    float flex = 0;
    /// Across the axis, in place of the group's own rule.
    std::optional<Align> align;
    /// The group leaves it where it is.
    bool ignored = false;

    bool operator==(const LayoutWish&) const = default;
};

class LayoutElement : public Component {
public:
    explicit LayoutElement(const LayoutWish& wish = {}) : wish(wish) {}

    const LayoutWish& Wish() const { return wish; }

    void SetWish(const LayoutWish& value) {
        if (wish == value) return;
        wish = value;
        Owner().InvalidateLayout();
    }

private:
    LayoutWish wish;
};

}  // namespace engine
