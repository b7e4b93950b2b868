#pragma once

#include "engine/Basics.h"
#include "journey/Failure.h"
#include "journey/screen/Sight.h"
#include "journey/script/Word.h"

namespace journey {

class Journey;

enum class Touch {
    /// It must land on the target, or on a control around it, and that must be usable.
    Press,
    /// It may land on anything around the target, such as the list that it is in.
    Slide,
};

/// Whether a finger at the middle of what shows of it lands on it, and can use it.
Complaint CheckReach(const Sight& sight, Touch touch);

/// Where a finger reaches the target, in canvas units. Scrolls it into view and lets it come to rest first.
/// Throws `Failure` when it stays hidden, covered, disabled or ambiguous.
engine::Vec2 AimAt(Journey& journey, const Word& target, Touch touch);

/// What a finger reaches of the target as soon as it is within reach, moving or not. Scrolls it into view
/// first. Throws `Failure` as `AimAt` does.
Sight FindInReach(Journey& journey, const Word& target, Touch touch);

/// Turns the wheel over the list that hides the target, if there is one, until the target's middle shows.
void ScrollIntoView(Journey& journey, const Word& target);

}  // namespace journey
