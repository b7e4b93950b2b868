/*
 * Plays one sub-exercise's pictures as a timed slideshow in place of the drink and the dial.
 * ShowTutorials() swaps the objects and starts the slide task, which shows the clock's current
 * picture on each frame, then hides the images and brings the drink back after a short wait. The
 * task takes the duration and picture count once, at its start, but reads `exerciseNumber` again
 * for each picture, so the number must stay the same during a show.
 */
#include "exercises/breathe/BreathingTutorialManager.h"

#include "exercises/breathe/BreathePlan.h"

namespace exercises {
namespace {

/// Between the last picture and the drink's return.
constexpr float DRINK_RETURN_SECONDS = 2;

}  // namespace

void BreathingTutorialManager::OnStart() {
    for (const Tutorials& tutorial : tutorials) {
        if (tutorial.sprites.size() == tutorial.texts.size()) continue;
        LogError("Tutorial {} must have an equal images and texts lengths", tutorial.name);
    }
}

void BreathingTutorialManager::ShowTutorials(Object* /*unused*/) {
    drinkSelectionParent->SetActive(false);
    circularGuide->SetActive(false);
    dynamicImage->Owner().SetActive(true);
    Restart(slideTask, RunSlides());
}

void BreathingTutorialManager::HideTutorialImages() {
    noseImage->SetActive(false);
    dynamicImage->Owner().SetActive(false);
    slideTask.Stop();
}

Task BreathingTutorialManager::RunSlides() {
    // A number past the list counts as no pictures; so does a negative one, which the cast turns
    // into a huge value.
    const auto count = static_cast<std::size_t>(exerciseNumber) < exerciseTutorials.size()
                           ? exerciseTutorials[static_cast<std::size_t>(exerciseNumber)].images.sprites.size()
                           : 0;
    SlideClock clock(tutorialDuration, static_cast<int>(count));
    LogDebug("exerciseNumber {}", exerciseNumber);
    while (clock.IsRunning()) {
        if (!isPaused) {
            ShowPicture(clock.Index());
            clock.Advance(FrameTime());
        }
        // Outside the pause check, so that a paused show still yields to the next frame instead of
        // looping without end.
        co_await NextFrame();
    }
    noseImage->SetActive(false);
    dynamicImage->Owner().SetActive(false);
    co_await Seconds(DRINK_RETURN_SECONDS);
    drinkSelectionParent->SetActive(true);
}

void BreathingTutorialManager::ShowPicture(int index) {
    const TutorialImages& images = exerciseTutorials[static_cast<std::size_t>(exerciseNumber)].images;
    const auto i = static_cast<std::size_t>(index);
    dynamicImage->sprite = images.sprites[i];
    // Missing angles read as 0 and missing nose flags as hidden, so only `sprites` must cover the
    // index.
    dynamicImage->Transform().SetRotation(i < images.angles.size() ? images.angles[i] : 0);
    noseImage->SetActive(i < images.showNose.size() && images.showNose[i]);
}

}  // namespace exercises
