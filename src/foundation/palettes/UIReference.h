#pragma once

#include <array>

#include "engine/scene/Singleton.h"
#include "foundation/Prelude.h"

namespace foundation {

/// The app-wide palette of the summaries and the history.
class UIReference : public Component {
public:
    enum class Colors { Green, Grey, Orange, Yellow, White, Black };

    static inline Ref<UIReference> instance;

    /// In the order of `Colors`.
    std::array<Color, 6> colors;

    Color GetColor(Colors color) const { return colors.at(static_cast<std::size_t>(color)); }

private:
    void OnCreate() override { KeepFirstCopy(instance, *this); }
};

}  // namespace foundation
