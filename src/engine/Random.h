#pragma once

namespace engine {

/// Uniform from `min` to `max`.
float RandomRange(float min, float max);
/// Uniform from 0 to `count` - 1; `count` must be positive.
int RandomIndex(int count);

}  // namespace engine
