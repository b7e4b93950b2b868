/*
 * Hands finished lines to spdlog.
 */
#include "platform/Log.h"

#include <spdlog/spdlog.h>

namespace platform {

void WriteLog(LogLevel level, std::string_view line) {
    // Indexed by the value of `LogLevel`, so the two orders must match: `Warning` is 1 and picks
    // `warn`.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::warn,
                                                    spdlog::level::err};
    spdlog::default_logger_raw()->log(LEVELS[static_cast<int>(level)],
                                      spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace platform
