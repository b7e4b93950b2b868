/*
 * Keeps a layer listed in the UI system while it is enabled.
 */
#include "engine/ui/Layer.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Layer::OnEnable() {
    Ui().Add(*this);
}

void Layer::OnDisable() {
    Ui().Remove(*this);
}

}  // namespace engine
