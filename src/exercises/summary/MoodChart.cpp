/*
 * Puts the two moods, their line and the remark into the chart; `Show` only fills it, and `Reveal`
 * makes it visible.
 */
#include "exercises/summary/MoodChart.h"

#include "exercises/mood/MoodRemark.h"
#include "exercises/mood/MoodSurvey.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {

bool MoodChart::IsMood(int mood) {
    return mood >= 0 && mood < MoodSurvey::COUNT;
}

void MoodChart::Show(int preMood, int postMood) const {
    const auto place = [this](const Point& point, int mood) {
        // `at` throws for a mood outside the 16 places, which also guards the unchecked indexing
        // further down.
        Pin(*point.transform, moodGraphPointPositions.at(mood));
        point.face->sprite = faces.at(mood);
        point.mood->SetText(Localized(MoodSurvey::MoodIndexToText(mood)));
    };
    place(preMoodPoint, preMood);
    place(postMoodPoint, postMood);
    moodGraphLineValue->SetRelativePoints(
        {moodGraphPointPositions[preMood], moodGraphPointPositions[postMood]});

    const MoodRemark remark = SelectMoodRemark(preMood, postMood);
    moodResultRemark->SetText(Localized(remark.remarkKey));
    moodResultDescription->SetText(Localized(remark.descriptionKey));
}

void MoodChart::ShowNone() const {
    // The points and the line keep their former content and are merely hidden, so a later `Reveal`
    // above 0 would bring them back.
    Reveal(0);
    moodResultRemark->SetText("");
    moodResultDescription->SetText("");
}

void MoodChart::Reveal(float shown) const {
    moodGraphLineMask->fillAmount = shown;
    moodGraphPointMask->SetAlpha(shown);
}

}  // namespace exercises
