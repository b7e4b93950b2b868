/*
 * Supplies the exercise slideshow with Move's content: a cover and three pages in showing order,
 * each a picture path followed by two text keys.
 */
#pragma once

#include "scenes/exercise/Slideshow.h"

namespace scenes {

/// How Move works.
inline Slides MoveSlides() {
    return {.cover = {"tutorial/move", "MoveSlides_CoverTitle", "MoveSlides_CoverText"},
            .pages = {{"slides/move-circle", "MoveSlides_CircleTitle", "MoveSlides_CircleText"},
                      {"slides/move-uncover", "MoveSlides_UncoverTitle", "MoveSlides_UncoverText"},
                      {"tutorial/headband", "MoveSlides_HeadbandTitle", "MoveSlides_HeadbandText"}}};
}

}  // namespace scenes
