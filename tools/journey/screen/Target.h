#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journey/screen/Sight.h"
#include "journey/script/Word.h"

namespace journey {

/// Whether a shown text is the one that the word asks for: `@Key` stands for that key's text in the current
/// language, in any case, and every other word for itself.
bool Says(const std::string& shown, const Word& wanted);

/// All that a target names, visible or not. A quoted text or an `@Key` names labels. Any other word is the
/// end of an object's path, in which levels may be skipped.
std::vector<Sight> FindAll(const Word& target);
std::vector<Sight> FindVisible(const Word& target);

/// Where an active object of the world that the target names lies on the screen, in canvas units. None when
/// the target names nothing outside the canvases.
std::optional<engine::Vec2> FindInWorld(const Word& target);

/// For a target with nothing visible.
std::string ExplainAbsence(const Word& target);
std::string ExplainAmbiguity(const std::vector<Sight>& matches);

}  // namespace journey
