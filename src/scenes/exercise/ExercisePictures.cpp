/*
 * Loads the thumbnails of the three exercises from their folders, one list for each.
 */
#include "scenes/exercise/ExercisePictures.h"

#include <string>

#include "scenes/kit/Pictures.h"

namespace scenes {
namespace {

std::vector<Sprite> LoadAll(const std::string& folder, std::initializer_list<const char*> names) {
    std::vector<Sprite> pictures;
    for (const char* name : names) pictures.push_back(LoadSprite(folder + name));
    return pictures;
}

}  // namespace

ExercisePictures LoadExercisePictures() {
    // Positions carry meaning: exercise number 3 of Breathe is "pause", at index 2. Add new names
    // at the end.
    return {.breathe = LoadAll("breathe/thumbnails/", {"long-exhale", "even", "pause", "unwind"}),
            .listen = LoadAll("sceneries/thumbnails/", {"beach", "forest", "sky", "snow", "sunset"}),
            .move = LoadAll("move/thumbnails/", {"dandelion", "turtle", "fish"})};
}

}  // namespace scenes
