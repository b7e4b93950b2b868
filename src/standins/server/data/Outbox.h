#pragma once

#include <optional>
#include <string>

#include "platform/Files.h"

namespace standins {

/// Where mail goes in place of being sent: 1.txt, 2.txt and so on.
class Outbox {
public:
    Outbox(platform::Files& files, std::string folder) : files(files), folder(std::move(folder)) {}

    void SendTemporaryPassword(const std::string& email, const std::string& password);
    std::optional<std::string> LastTemporaryPassword() const;

private:
    std::string PathOf(int number) const;
    int Count() const;

    platform::Files& files;
    const std::string folder;
};

}  // namespace standins
