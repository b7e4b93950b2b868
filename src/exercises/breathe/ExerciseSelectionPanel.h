#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Label.h"
#include "exercises/Prelude.h"

namespace exercises {

class SubExerciseSelectionPanel;

/// A name and the picture that stands for it.
struct stringImage {
    std::string imageDescription;
    Ref<Object> image;
};

/// Breathe's set-up: the sub-exercise's title and description, and the duration and the drink, each of
/// which steps to its next choice at a tap. Users of 17 and under are never offered a restricted drink.
class ExerciseSelectionPanel : public Component {
public:
    Ref<SubExerciseSelectionPanel> subExercisePanel;
    Ref<Label> exerciseText;
    Ref<Label> exerciseDescriptionText;
    Ref<Label> durationText;
    Ref<Label> drinkSelectionText;
    /// Minutes.
    std::vector<int> timeToShow{3, 5, 10, 15};
    /// Places in `drinkImage`; at least one drink must stay allowed.
    std::vector<int> restrictedDrinks{0};
    /// "Wine", "Coffee", "Tea" or "Water", each with its picture.
    std::vector<stringImage> drinkImage;

    void pumpExerciseIndex(int index);
    int getTime() const { return timeToShow.at(static_cast<std::size_t>(timeSubscript)); }
    const std::string& GetSelectedDrink() const {
        return drinkImage.at(static_cast<std::size_t>(selectedDrinkIndex)).imageDescription;
    }
    void changeDuration();
    void changeDrink();
    /// Back to the first duration and the first allowed drink.
    void reset();
    /// Has the next disabling reset the choices.
    void ResetTimerAndDrinkWhenDisabled() { resetTimerAndDrink = true; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    int RestrictDrink(int index, int step) const;
    void EnableDrinkImage(int index);
    void EnableDrinkTimer(int index);

    std::vector<std::string> exerciseName;
    int timeSubscript = 0;
    int drinkSubScript = 0;
    int selectedDrinkIndex = 0;
    bool resetTimerAndDrink = false;
};

}  // namespace exercises
