#include "exercises/history/HistoryLogEntry.h"

#include "foundation/localisation/TextHandler.h"

namespace exercises {

void ShowWord(Label& label, const RowWord& word) {
    label.SetText(word.key.empty() ? word.text : Localized(word.key));
    label.color = UIReference::instance->GetColor(word.color);
}

void HistoryLogEntry::NewEntry(const std::optional<platform::DateTime>& time, const std::string& method,
                               int exerciseNumber, const std::string& mode, const std::string& mood,
                               const RowWord& relaxation, const RowWord& mindfulness) {
    date = time;
    exerciseImage->sprite = PictureOf(method, exerciseNumber);
    dateText->SetText(RowDate(time));
    exerciseText->SetText(mode);
    moodText->SetText(mood);
    if (moodGroup) moodGroup->SetActive(!mood.empty());
    ShowWord(*relaxationText, relaxation);
    ShowWord(*mindfulnessText, mindfulness);
}

const Sprite& HistoryLogEntry::PictureOf(const std::string& method, int exerciseNumber) const {
    const std::vector<Sprite>* pictures = method == "Breathe"  ? &breatheExerciseImages
                                          : method == "Listen" ? &listenExerciseImages
                                          : method == "Move"   ? &moveExerciseImages
                                                               : nullptr;
    if (!pictures || exerciseNumber < 1 || exerciseNumber > std::ssize(*pictures)) return neutralImage;
    return (*pictures)[exerciseNumber - 1];
}

}  // namespace exercises
