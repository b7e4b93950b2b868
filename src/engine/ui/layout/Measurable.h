#pragma once

namespace engine {

/// A component whose content knows how much room it wants. Widths are settled first, then heights.
class Measurable {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

}  // namespace engine
