#pragma once

#include <exception>

namespace engine {

/// Logs an exception that the app did not handle, and adds it to `Engine::EscapedExceptions`.
void ReportEscaped(std::exception_ptr error);

/// Runs app code so that its failure harms nothing else.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        ReportEscaped(std::current_exception());
    }
}

}  // namespace engine
