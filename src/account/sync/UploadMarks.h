#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "account/store/ExerciseRecord.h"

namespace account {

/// Knows the records whose upload is under way. The uploading task holds the mark, so it ends with that task,
/// however the task ends.
class UploadMarks {
public:
    using Mark = std::shared_ptr<const ExerciseRecord*>;

    [[nodiscard]] Mark Set(const ExerciseRecord& record) {
        std::erase_if(marks, [](const auto& mark) { return mark.expired(); });
        Mark mark = std::make_shared<const ExerciseRecord*>(&record);
        marks.push_back(mark);
        return mark;
    }

    bool IsSet(const ExerciseRecord& record) const {
        return std::ranges::any_of(
            marks, [&](const auto& mark) { return !mark.expired() && *mark.lock() == &record; });
    }

private:
    std::vector<Mark::weak_type> marks;
};

}  // namespace account
