/*
 * Answers downloads from two sources: bytes offered in memory, which win when names clash, and the
 * files of one folder. Either way the answer carries a readable file rather than a copy of its
 * contents. Folder files are shared through weak pointers, so a handle closes with its last
 * reader.
 */
#include "standins/server/ContentStore.h"

#include <algorithm>

#include "standins/server/Refusal.h"

namespace standins {
namespace {

constexpr const char* BYTES = "application/octet-stream";

// No slash and no leading dot, so a name such as "../server.db" cannot lead out of the folder.
bool IsPlainName(const std::string& name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, isPlain);
}

/// Bytes that a test offered, read as a file is.
class OfferedFile final : public platform::ReadableFile {
public:
    explicit OfferedFile(std::shared_ptr<const std::string> bytes) : bytes(std::move(bytes)) {}

    std::uint64_t Size() const override { return bytes->size(); }
    std::string ReadAt(std::uint64_t offset, std::size_t count) const override {
        // substr throws for an offset beyond the end, but shortens a count that is too long: 10
        // bytes read from offset 8 give 2.
        return offset < bytes->size() ? bytes->substr(offset, count) : "";
    }

private:
    const std::shared_ptr<const std::string> bytes;
};

Answer FileAnswer(std::shared_ptr<const platform::ReadableFile> file) {
    return {.body = "", .contentType = BYTES, .file = std::move(file)};
}

}  // namespace

Answer ContentStore::Fetch(const std::string& name) {
    if (const auto found = offered.find(name); found != offered.end())
        return FileAnswer(std::make_shared<OfferedFile>(found->second));
    const std::string path = folder + '/' + name;
    if (!IsPlainName(name) || !files.Exists(path)) throw Refusal(404, "NOT_FOUND", "There is no such file");
    std::erase_if(opened, [](const auto& entry) { return entry.second.expired(); });
    // A new name gets an empty entry here, whose lock gives null just as an expired one does.
    std::shared_ptr<const platform::ReadableFile> file = opened[name].lock();
    if (!file) {
        file = files.Open(path);
        opened[name] = file;
    }
    return FileAnswer(std::move(file));
}

}  // namespace standins
