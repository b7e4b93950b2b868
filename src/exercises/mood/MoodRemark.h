#pragma once

#include <string>

namespace exercises {

/// What a summary says about the change of mood over a session.
struct MoodRemark {
    enum class Icon { Hidden, Positive, Negative };

    std::string remarkKey;
    std::string descriptionKey;
    Icon icon = Icon::Hidden;

    bool operator==(const MoodRemark&) const = default;
};

/// For the sub-moods before and after a session, each from 0 to 15. A lower one counts as better.
MoodRemark SelectMoodRemark(int pre, int post);

}  // namespace exercises
