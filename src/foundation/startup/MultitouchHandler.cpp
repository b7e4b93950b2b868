/*
 * The handler holds the default, and a `SetMultitouchBehaviour` overrides it at its start and
 * raises the handler's event when destroyed, which brings the default back.
 */
#include "foundation/startup/MultitouchHandler.h"

#include "engine/Input.h"
#include "engine/scene/SceneDirector.h"

namespace foundation::InputHandlers {

void MultitouchHandler::SetMultitouch(bool enableMultitouch) {
    multitouchEnabled = enableMultitouch;
    Input().SetMultitouch(enableMultitouch);
}

void MultitouchHandler::OnCreate() {
    Scenes().KeepAcrossScenes(Owner());
    // Saved before the reset below, which would otherwise overwrite the configured value with
    // false.
    defaultValue = multitouchEnabled;
    instance = this;
    e_OnUnloadScene.Clear();
    e_OnUnloadScene.Add(*this, &MultitouchHandler::ResetMultitouch);
    ResetMultitouch();
}

void SetMultitouchBehaviour::OnStart() {
    // Needs a handler that has already been created.
    MultitouchHandler::instance->SetMultitouch(TempoararilyEnableMultitouch);
}

void SetMultitouchBehaviour::OnDestroy() {
    if (MultitouchHandler::instance) MultitouchHandler::instance->e_OnUnloadScene.Raise();
}

}  // namespace foundation::InputHandlers
