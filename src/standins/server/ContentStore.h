#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "standins/server/http/Message.h"

namespace standins {

/// Files that anyone may download: those of one folder, and those that a test adds.
class ContentStore {
public:
    static constexpr std::string_view PATH = "content/";

    ContentStore(const platform::Files& files, std::string folder)
        : files(files), folder(std::move(folder)) {}

    void Offer(const std::string& name, std::string bytes) {
        offered[name] = std::make_shared<const std::string>(std::move(bytes));
    }
    /// Gives the file to be read as it goes out. Throws `Refusal`.
    Answer Fetch(const std::string& name);

private:
    const platform::Files& files;
    const std::string folder;
    /// Shared with the answers that are still going out.
    std::map<std::string, std::shared_ptr<const std::string>> offered;
    /// Of the folder's, those that answers are still reading: one handle serves them all, and a file is
    /// opened again, as it may have changed, once they are done with it.
    std::map<std::string, std::weak_ptr<const platform::ReadableFile>> opened;
};

}  // namespace standins
