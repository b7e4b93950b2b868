/*
 * Turns one session's stored values into the row's labels and picture. `NewEntry` writes every
 * part again, because a pooled row still holds its last session.
 */
#include "exercises/history/HistoryLogEntry.h"

namespace exercises {

void ShowWord(Label& label, const FigureWord& word) {
    label.SetText(word.Shown());
    label.color = UIReference::instance->GetColor(word.color);
}

void HistoryLogEntry::NewEntry(const std::optional<platform::DateTime>& time, const std::string& method,
                               int exerciseNumber, const std::string& mode, const std::string& mood,
                               const FigureWord& relaxation, const FigureWord& mindfulness) {
    date = time;
    exerciseImage->sprite = PictureOf(method, exerciseNumber);
    dateText->SetText(RowDate(time));
    exerciseText->SetText(mode);
    moodText->SetText(mood);
    // Set both ways, so that a row hidden for a session without a mood comes back for one that has
    // it. A row may have no group.
    if (moodGroup) moodGroup->SetActive(!mood.empty());
    ShowWord(*relaxationText, relaxation);
    ShowWord(*mindfulnessText, mindfulness);
}

const Sprite& HistoryLogEntry::PictureOf(const std::string& method, int exerciseNumber) const {
    const std::vector<Sprite>* pictures = method == "Breathe"  ? &breatheExerciseImages
                                          : method == "Listen" ? &listenExerciseImages
                                          : method == "Move"   ? &moveExerciseImages
                                                               : nullptr;
    // Exercise 3 takes index 2. Number 0, a number past the last picture or an unknown method
    // gives the neutral picture instead of reading outside the list.
    if (!pictures || exerciseNumber < 1 || exerciseNumber > std::ssize(*pictures)) return neutralImage;
    return (*pictures)[exerciseNumber - 1];
}

}  // namespace exercises
