#include "standins/server/ContentStore.h"

#include <algorithm>

#include "standins/server/Refusal.h"

namespace standins {
namespace {

constexpr const char* BYTES = "application/octet-stream";

bool IsPlainName(const std::string& name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, isPlain);
}

}  // namespace

Answer ContentStore::Fetch(const std::string& name) const {
    if (offered.contains(name)) return {200, offered.at(name), BYTES};
    const std::string path = folder + '/' + name;
    if (!IsPlainName(name) || !files.Exists(path)) throw Refusal(404, "NOT_FOUND", "There is no such file");
    return {200, files.Read(path), BYTES};
}

}  // namespace standins
