#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <spdlog/spdlog.h>

/// What every target shares: the input as text, and a log that stays quiet, since readers log each fault
/// they skip and a run reads millions of inputs. The lines are still formatted.
namespace fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void SilenceLog() {
    spdlog::set_level(spdlog::level::off);
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}
