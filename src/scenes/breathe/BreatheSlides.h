/*
 * Lists the slides that explain Breathe: a cover, then four pages. Each entry names a picture and
 * two text keys, so wording changes belong in the texts and not here.
 */
#pragma once

#include "scenes/exercise/Slideshow.h"

namespace scenes {

/// How Breathe works.
inline Slides BreatheSlides() {
    return {.cover = {"tutorial/breathe", "BreatheSlides_CoverTitle", "BreatheSlides_CoverText"},
            .pages = {{"breathe/slides/dial", "BreatheSlides_DialTitle", "BreatheSlides_DialText"},
                      {"breathe/slides/drinks", "BreatheSlides_DrinkTitle", "BreatheSlides_DrinkText"},
                      {"tutorial/headband", "BreatheSlides_HeadbandTitle", "BreatheSlides_HeadbandText"},
                      {"tutorial/welcome", "BreatheSlides_RestTitle", "BreatheSlides_RestText"}}};
}

}  // namespace scenes
