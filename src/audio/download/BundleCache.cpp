#include "audio/download/BundleCache.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

#include "audio/Prelude.h"
#include "formats/Zip.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Sound.h"

namespace audio::BundleCache {
namespace {

constexpr std::string_view CLIP_EXTENSION = ".ogg";
constexpr std::size_t LARGEST_CLIP = 16 << 20;
constexpr std::size_t MOST_ENTRIES = 4096;

/// A frame's share of the work, which takes a few milliseconds.
constexpr std::size_t BYTES_PER_FRAME = 2 << 20;
/// Opening a clip, however short, takes about as long as reading this much.
constexpr std::size_t OPENING_COST = 128 << 10;

std::string Folder() {
    return Device().files.DataFolder() + "/bundles";
}

/// By the text's FNV-1a hash, which stays the same from one build to the next. The text is the bundle's name,
/// and was its address before.
std::string FileName(std::string_view text, int version) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{:016x}-{}.zip", hash, version);
}

std::string FileName(const BundleKey& key) {
    return FileName(key.name, key.version);
}

std::string PathOf(const BundleKey& key) {
    return Folder() + '/' + FileName(key);
}

/// A folder in a bundle's place goes as well, or no bundle could take it.
void Discard(const std::string& path) {
    try {
        if (Device().files.Exists(path)) Device().files.DeleteFolder(path);
    } catch (const platform::FileError& error) {
        LogWarning("{}", error.what());
    }
}

std::string CandidatePathOf(const BundleKey& key) {
    return PathOf(key) + ".unchecked";
}

/// Where a download waits for its check. The file goes with its task, however that ends.
class Candidate {
public:
    explicit Candidate(const BundleKey& key) : path(CandidatePathOf(key)) { Discard(path); }
    Candidate(const Candidate&) = delete;
    Candidate& operator=(const Candidate&) = delete;
    ~Candidate() { Discard(path); }

    const std::string path;
};

/// What a download left to be checked when the app ended with it, which the next download clears first.
std::uint64_t LeftUnchecked(const BundleKey& key) {
    const std::string path = CandidatePathOf(key);
    try {
        if (Device().files.Exists(path)) return Device().files.Open(path)->Size();
    } catch (const platform::FileError& error) {
        LogWarning("{}", error.what());
    }
    return 0;
}

Task WriteBody(std::string path, std::shared_ptr<platform::HttpExchange> download) {
    Device().files.CreateFolder(Folder());
    const std::string_view body = download->Response().body;
    // Or there would be no file to read back, which would count against the storage.
    if (body.empty()) throw std::runtime_error("It is empty");
    for (std::size_t written = 0; written < body.size(); written += BYTES_PER_FRAME) {
        Device().files.Append(path, body.substr(written, BYTES_PER_FRAME));
        co_await NextFrame();
    }
}

/// Throws unless there are clips, and each one is within the limits, matches its checksum and opens.
TaskOf<Clips> OpenClips(std::string path) {
    const auto archive = formats::ZipReader::OfFile(Device().files.Open(path));
    const std::vector<std::string> names = archive.Names();
    if (names.size() > MOST_ENTRIES) throw std::runtime_error("It has too many entries");

    Clips clips;
    std::size_t room = LARGEST_BUNDLE;
    std::size_t workInFrame = 0;
    for (const std::string& name : names) {
        if (!name.ends_with(CLIP_EXTENSION)) continue;
        std::string bytes = archive.Read(name, std::min(room, LARGEST_CLIP));
        room -= bytes.size();
        workInFrame += bytes.size() + OPENING_COST;
        const std::string clipName = name.substr(0, name.size() - CLIP_EXTENSION.size());
        clips.push_back(Device().sound.OpenClip(clipName, std::move(bytes)));
        if (workInFrame < BYTES_PER_FRAME) continue;
        workInFrame = 0;
        co_await NextFrame();
    }
    if (clips.empty()) throw std::runtime_error("It has no clips");
    co_return clips;
}

}  // namespace

bool IsCached(const BundleKey& key) {
    return Device().files.Exists(PathOf(key));
}

bool MakeRoomFor(const BundleKey& key, std::uint64_t bytes) {
    ClearAllBut(key);
    const std::optional<std::uint64_t> room = Device().files.FreeBytes(Folder());
    if (room && *room + LeftUnchecked(key) < bytes) {
        LogWarning("The phone has room for {} bytes, and the bundle {} needs {}", *room, key.name, bytes);
        return false;
    }
    return true;
}

void AdoptFormerFile(const BundleKey& key, const std::string& address) {
    const std::string former = Folder() + '/' + FileName(address, key.version);
    try {
        if (IsCached(key)) return Discard(former);
        if (!Device().files.Move(former, PathOf(key))) return;
        LogDebug("The cached bundle of {} is now known by its name, {}", address, key.name);
    } catch (const platform::FileError& error) {
        LogWarning("{}", error.what());
    }
}

TaskOf<Outcome> Load(BundleKey key) {
    const std::string path = PathOf(key);
    try {
        Clips clips = co_await OpenClips(path);
        co_return Outcome{.clips = std::move(clips)};
    } catch (const platform::FileError& error) {
        LogWarning("Cannot read the cached bundle {} for now: {}", key.name, error.what());
        co_return Outcome{.fault = Outcome::Fault::STORAGE};
    } catch (const std::runtime_error& error) {
        LogWarning("Evicted the cached bundle {}: {}", key.name, error.what());
    }
    Discard(path);
    co_return Outcome{.fault = Outcome::Fault::DAMAGED};
}

TaskOf<Outcome> Admit(BundleKey key, std::shared_ptr<platform::HttpExchange> download) {
    const Candidate candidate(key);
    try {
        co_await WriteBody(candidate.path, download);
        download.reset();
        Clips clips = co_await OpenClips(candidate.path);
        Discard(PathOf(key));
        Device().files.Move(candidate.path, PathOf(key));
        co_return Outcome{.clips = std::move(clips)};
    } catch (const platform::FileError& error) {
        LogWarning("Cannot keep the bundle {}: {}", key.name, error.what());
        co_return Outcome{.fault =
                              error.IsForLackOfRoom() ? Outcome::Fault::NO_ROOM : Outcome::Fault::STORAGE};
    } catch (const std::runtime_error& error) {
        LogWarning("Refused the bundle {}: {}", key.name, error.what());
    }
    co_return Outcome{.fault = Outcome::Fault::DAMAGED};
}

void ClearAllBut(const BundleKey& spared) {
    try {
        for (const std::string& name : Device().files.List(Folder())) {
            if (!name.starts_with(FileName(spared))) Discard(Folder() + '/' + name);
        }
    } catch (const platform::FileError& error) {
        LogWarning("{}", error.what());
    }
}

}  // namespace audio::BundleCache
