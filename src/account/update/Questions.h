#pragma once

#include "account/Prelude.h"
#include "foundation/popups/PopUpPanel.h"

/// Pop-ups as steps of a task. The form's own callbacks are not used.
namespace account {

/// Gives true for the first button and false for the second.
TaskOf<bool> Ask(PopUpPanel::YesNo question);
/// Ends when the user has pressed the button.
Task Tell(PopUpPanel::OneButton notice);

}  // namespace account
