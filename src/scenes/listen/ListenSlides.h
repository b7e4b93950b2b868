/*
 * Holds the slides that explain Listen as plain data: a cover and four pages, each with an art
 * path, a title key and a text key, in the order they are listed.
 */
#pragma once

#include "scenes/exercise/Slideshow.h"

namespace scenes {

/// How Listen works.
inline Slides ListenSlides() {
    return {.cover = {"tutorial/listen", "ListenSlides_CoverTitle", "ListenSlides_CoverText"},
            .pages = {{"slides/places", "ListenSlides_PlaceTitle", "ListenSlides_PlaceText"},
                      {"slides/two-tones", "ListenSlides_BeatTitle", "ListenSlides_BeatText"},
                      {"tutorial/headband", "ListenSlides_HeadbandTitle", "ListenSlides_HeadbandText"},
                      {"tutorial/welcome", "ListenSlides_RestTitle", "ListenSlides_RestText"}}};
}

}  // namespace scenes
