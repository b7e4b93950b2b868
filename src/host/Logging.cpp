#include "host/Logging.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace host {

Logging::Logging(const std::optional<std::string>& file) : previous(spdlog::default_logger()) {
    const auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    terminal->set_level(spdlog::level::warn);

    const auto logger = std::make_shared<spdlog::logger>("maruva", terminal);
    if (file)
        logger->sinks().push_back(
            std::make_shared<spdlog::sinks::basic_file_sink_mt>(*file, /*truncate=*/true));
    logger->set_pattern("%H:%M:%S.%e %^%l%$: %v");
    logger->set_level(spdlog::level::debug);
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::debug);
    spdlog::set_default_logger(logger);
}

Logging::~Logging() {
    spdlog::set_default_logger(previous);
}

}  // namespace host
