#pragma once

#include "platform/Typesetter.h"

namespace desktop {

/// Shapes and wraps text with the system's fonts. Needs a `QtSession`.
class QtTypesetter final : public platform::Typesetter {
public:
    std::shared_ptr<const platform::TextLayout> Layout(const platform::TextBlock& block) override;
};

}  // namespace desktop
