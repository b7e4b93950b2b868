#pragma once

#include "exercises/summary/MoodChart.h"
#include "scenes/Prelude.h"

namespace scenes {

/// Adds to a column the plane of moods and, below it, the remark.
MoodChart BuildMoodChart(Object& column);

}  // namespace scenes
