#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/history/HistoryRows.h"

namespace exercises {

/// A row of the history for a session of Breathe, Listen or Move: its picture, title, day and mood, and how
/// its relaxation and mindfulness went. `HistoryLogManager` fills it and binds its button.
class HistoryLogEntry : public Component {
public:
    Ref<Label> dateText, exerciseText, moodText, relaxationText, mindfulnessText;
    /// Holds the mood and what sets it off from the date. Hidden while there is no mood.
    Ref<Object> moodGroup;
    Ref<Button> viewSummaryBtn;
    Ref<Image> exerciseImage;
    /// By exercise number, from 1.
    std::vector<Sprite> breatheExerciseImages, listenExerciseImages, moveExerciseImages;
    /// For a session whose exercise has no picture.
    Sprite neutralImage;

    /// Local time; none when the record's could not be read.
    std::optional<platform::DateTime> date;

    /// `mode` and `mood` are localised.
    void NewEntry(const std::optional<platform::DateTime>& date, const std::string& method,
                  int exerciseNumber, const std::string& mode, const std::string& mood,
                  const FigureWord& relaxation, const FigureWord& mindfulness);

    /// A picture of the exercise, or the neutral one.
    const Sprite& PictureOf(const std::string& method, int exerciseNumber) const;
};

/// Shows a row's word in its colour.
void ShowWord(Label& label, const FigureWord& word);

}  // namespace exercises
