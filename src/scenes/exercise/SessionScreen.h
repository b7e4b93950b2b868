#pragma once

#include <string>

#include "engine/ui/graphics/AlphaGroup.h"
#include "exercises/session/SessionPlayer.h"
#include "scenes/exercise/SessionOverlay.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// Gives the player's object the instructions, the overlay and the banner, and binds the overlay's buttons.
void BuildSessionScreen(SessionPlayer& player, MenuOpener opener);

/// A quiet line that tells of a change in the session, hidden at first.
AlphaGroup& BuildRemark(Object& parent, std::string name, const std::string& icon, const std::string& key);

/// A developer's read-out, hidden at first, so far below the top of the screen.
Label& BuildReadOut(Object& parent, std::string name, float depth);

}  // namespace scenes
