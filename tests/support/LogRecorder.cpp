/*
 * Swaps spdlog's default logger for one that writes to a ring buffer, and puts the old one back at
 * the end. Recorders that overlap must therefore end in the reverse order.
 */
#include "support/LogRecorder.h"

#include <algorithm>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace support {

struct LogRecorder::State {
    std::shared_ptr<spdlog::logger> previous = spdlog::default_logger();
    // Holds the latest 4096 messages; older ones drop out.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
};

LogRecorder::LogRecorder() : state(std::make_unique<State>()) {
    const auto logger = std::make_shared<spdlog::logger>("test", state->sink);
    // Debug messages are recorded, trace messages are not.
    logger->set_level(spdlog::level::debug);
    spdlog::set_default_logger(logger);
}

LogRecorder::~LogRecorder() {
    spdlog::set_default_logger(state->previous);
}

std::vector<std::string> LogRecorder::LogLines() const {
    std::vector<std::string> lines;
    // The raw payload is the bare message, without time or level.
    for (const auto& message : state->sink->last_raw())
        lines.emplace_back(message.payload.begin(), message.payload.end());
    return lines;
}

// Counts lines, so a text that occurs twice in one line counts once.
int LogRecorder::Logged(std::string_view text) const {
    return std::ranges::count_if(LogLines(),
                                 [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace support
