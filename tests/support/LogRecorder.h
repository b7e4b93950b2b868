#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Takes every line of the log while it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    std::vector<std::string> LogLines() const;
    /// How many lines contain the text.
    int Logged(std::string_view text) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
