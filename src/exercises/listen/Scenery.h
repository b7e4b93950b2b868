#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/VideoPlayer.h"
#include "exercises/Prelude.h"
#include "foundation/helpers/TextAsset.h"

namespace exercises {

enum class SCENERY {
    A_DAY_AT_THE_BEACH,
    TREKKING_ON_THE_HILLS,
    COLOURS_OF_THE_SKY,
    FOREST_IN_WINTER,
    SUNSET
};

/// A place to listen in: what is seen, heard and said there.
struct Scenery {
    /// With "Description" in place of "Title", it is the key of the description.
    std::string sceneryTitle_MessageKey;
    SCENERY sceneryID{};

    bool useImagesInsteadOfVideo = false;
    VideoClip bgVideo;
    /// The video plays once, slowly, instead of looping.
    bool fitStretchToExerciseLength = false;
    /// The first is shown: with the settings, and in the session where there is no video.
    std::vector<Sprite> bgImages;

    /// In these two, "@" stands for the minutes until the session starts.
    std::string musicSequenceName;
    std::string staticBinauralBeatsSequenceName;
    /// The closing audio is this with "WithoutInstructions" added.
    std::string postSessionInstructionsSequenceName;

    TextAsset preSessionInstructionText;
    TextAsset postSessionInstructionText;
};

}  // namespace exercises
