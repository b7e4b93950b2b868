#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Sprite.h"
#include "exercises/Prelude.h"
#include "foundation/helpers/TextAsset.h"

namespace exercises {

/// The three Move scenes, in the order of their list.
enum class ANIMAL { DANDELION, TURTLE, FISH };

/// One Move scene: how its circle is worked, what it uncovers, and who joins in.
struct Animal {
    std::string animalTitle;
    /// With "Description" in place of "Title", it is the key of the description.
    std::string exerciseTitle_MessageKey;
    ANIMAL animalID{};
    TextAsset preSessionInstructionText;
    TextAsset postSessionInstructionText;
    TextAsset sessionInstructionText_touchCircle;
    TextAsset sessionInstructionText_animal;
    /// Seconds per revolution: the pace at the start, and the far end of the adaptive range.
    float initialMinSecondsPerRev = 4;
    float finalMinSecondsPerRev = 8;
    /// The picture to scratch off, and the one beneath it.
    Sprite bgInitialSprite;
    Sprite bgUnderSprite;
    /// Switched on for the session.
    std::vector<Ref<Object>> extraObjectsToActivate;
    Ref<Object> animalObj;
};

}  // namespace exercises
