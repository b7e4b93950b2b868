#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "exercises/Prelude.h"

namespace exercises {

/// The pictures that show the breathing technique while the opening script explains it: each gets an equal
/// share of the tutorial's time, in place of the drink and the dial.
class BreathingTutorialManager : public Component {
public:
    struct Tutorials {
        std::string name;
        std::vector<Sprite> sprites;
        std::vector<std::string> texts;
    };
    struct TutorialImages {
        std::vector<Sprite> sprites;
        /// One for each picture.
        std::vector<bool> showNose;
        /// Degrees, one for each picture.
        std::vector<float> angles;
    };
    struct ExerciseTutorial {
        std::string name;
        TutorialImages images;
    };

    /// In seconds.
    float tutorialDuration = 10;
    std::vector<Tutorials> tutorials;
    /// One for each sub-exercise.
    std::vector<ExerciseTutorial> exerciseTutorials;
    Ref<Object> noseImage;
    Ref<Image> dynamicImage;
    Ref<Object> drinkSelectionParent;
    Ref<Object> circularGuide;
    int exerciseNumber = 0;
    bool isPaused = false;

    void ShowTutorials(Object* /*unused*/ = nullptr);
    /// Also ends a running tutorial, without bringing the drink back.
    void HideTutorialImages();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void SetTutorialDuration(float duration) { tutorialDuration = duration; }
    void SetExerciseNumber(int number) { exerciseNumber = number; }

private:
    void OnStart() override;

    Task RunSlides();
    void ShowPicture(int index);

    TaskSlot slideTask;
};

}  // namespace exercises
