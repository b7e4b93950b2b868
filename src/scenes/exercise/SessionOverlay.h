#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "exercises/session/BlinkingUI.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/InstructionManager.h"
#include "foundation/popups/ToastPrompt.h"

/// What every exercise lays over its running session. Each part fills its parent and shows with it.
namespace scenes {

/// The overlay, and what the user asks of it, for the scene to bind to its player.
struct SessionOverlay {
    exercises::ExerciseMenu& menu;
    /// A tap, or the open menu's idle time running out. Its listener toggles the menu.
    engine::Event<>& onTap;
    engine::Event<>& onPause;
    engine::Event<>& onResume;
    /// After the user has confirmed it.
    engine::Event<>& onStop;
};

/// What opens the menu. An exercise that is played by touch takes the button.
enum class MenuOpener { TapAnywhere, CornerButton };

/// Build these two in this order, in one parent over the exercise's background. It stays inactive until the
/// session begins, which is when the overlay looks for a headband.
exercises::InstructionManager& BuildInstructions(engine::Object& parent);
SessionOverlay BuildSessionOverlay(engine::Object& parent, MenuOpener opener = MenuOpener::TapAnywhere);

exercises::BlinkingUI& BuildDisconnectBanner(engine::Object& parent);

/// A hint above the page's main button, or at the top of the page, hidden at first.
foundation::ToastPrompt& Toast(engine::Object& parent, const std::string& key,
                               engine::Align place = engine::Align::End);

}  // namespace scenes
