#include "host/Logging.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

namespace host {

Logging::Logging(const std::string& file) : previous(spdlog::default_logger()) {
    const auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, /*truncate=*/true);
    const auto logger = std::make_shared<spdlog::logger>("maruva", sink);
    logger->set_pattern("%H:%M:%S.%e %l: %v");
    logger->set_level(spdlog::level::debug);
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::debug);
    spdlog::set_default_logger(logger);
}

Logging::~Logging() {
    spdlog::set_default_logger(previous);
}

}  // namespace host
