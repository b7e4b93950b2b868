/*
 * Turns recipes into one zip of clips and the two track lists that go with it, redoing only what
 * has changed. A clip's cache file has a fingerprint of its inputs in its name, so a file that
 * exists is up to date and needs no other check. BuildBundle first fills the cache in parallel,
 * then clears out files that no recipe names, and packs the rest. The outputs are written last,
 * and only where their bytes differ.
 */
#include "content/Bundle.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "account/server/BuildVersion.h"
#include "audio/channels/Tracks.h"
#include "formats/Zip.h"

namespace content {
namespace {

/// The cache file of each clip, by the clip's name.
using ClipFiles = std::map<std::string, std::string>;

ClipFiles ClipFilesIn(const std::string& cache, const std::vector<Recipe>& recipes) {
    ClipFiles files;
    for (const auto& [name, inputs, make] : recipes) {
        if (!audio::TrackNamed<audio::BGM>(name) && !audio::TrackNamed<audio::SFX>(name))
            throw std::runtime_error(name + " is not a track");
        // A clip "Rain" whose inputs hash to 0123456789abcdef is kept as
        // Rain.0123456789abcdef.ogg; other inputs give another name, which is then missing from
        // the cache. emplace refuses a name that is already there.
        if (!files.emplace(name, fmt::format("{}/{}.{}.ogg", cache, name, Fingerprint(inputs))).second)
            throw std::runtime_error(name + " has two clips");
    }
    return files;
}

// Each worker takes the next index from a shared counter, so a slow clip holds up only its own
// worker. An exception ends its worker and comes out of get; the other futures then wait for their
// threads as they are destroyed, before the counter they use goes.
void ForEachOnAllCores(const std::vector<Recipe>& recipes, const std::function<void(const Recipe&)>& action) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) action(recipes[i]);
    };
    // hardware_concurrency may return 0 when the number is not known, and without a worker nothing
    // would be made.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

std::size_t MakeMissing(platform::Files& disk, const std::vector<Recipe>& recipes, const ClipFiles& files) {
    std::atomic<std::size_t> made = 0;
    ForEachOnAllCores(recipes, [&](const Recipe& recipe) {
        const std::string& file = files.at(recipe.name);
        if (disk.Exists(file)) return;
        try {
            // Several threads use the disk at once, but on different files, since clip names are
            // unique.
            disk.Replace(file, recipe.make());
        } catch (const std::exception& error) {
            throw std::runtime_error(recipe.name + ": " + error.what());
        }
        ++made;
    });
    return made;
}

void DeleteOthers(platform::Files& disk, const std::string& cache, const ClipFiles& files) {
    const std::filesystem::directory_iterator entries(cache);
    // Lists the whole folder before the first deletion, so that the iteration does not run over a
    // folder that is changing.
    std::set<std::filesystem::path> others(begin(entries), end(entries));
    for (const auto& [name, file] : files) others.erase(file);
    for (const auto& file : others) disk.Delete(file);
}

std::string Pack(const platform::Files& disk, const ClipFiles& files) {
    std::map<std::string, std::string> clips;
    std::vector<formats::ZipEntry> entries;
    // The map keeps the bytes until the zip is written, and its elements stay in place as it
    // grows.
    for (const auto& [name, file] : files) entries.push_back({name + ".ogg", clips[name] = disk.Read(file)});
    // Entries in order of name and without dates give the same bytes for the same clips, which
    // lets Update leave the bundle alone. Vorbis is compressed already, so the clips are only
    // stored.
    return formats::WriteZip(entries, {.compression = formats::ZipCompression::Stored, .dated = false});
}

/// A clip's name and its track on each line. A line feed at the end would make the app refuse the list.
template <class Track>
std::string ListOf(const ClipFiles& files) {
    std::vector<std::string> lines;
    for (const std::string_view track : audio::TRACK_NAMES<Track>) {
        // The order is that of the track table, not of the recipes. A track "Rain" gives the line
        // "Rain,Rain".
        if (files.contains(std::string(track))) lines.push_back(fmt::format("{0},{0}", track));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

void Update(platform::Files& disk, const std::string& path, const std::string& bytes) {
    if (!disk.Exists(path) || disk.Read(path) != bytes) disk.Replace(path, bytes);
}

}  // namespace

std::string BundleName(const platform::Files& project) {
    const auto versions = account::BuildVersion::Parse(project.ReadAsset("BuildVersion.txt"));
    if (versions.assetBundleVersion.empty())
        throw std::runtime_error("BuildVersion.txt has no bundle version");
    return "maruva_a_" + versions.assetBundleVersion;
}

BundleReport BuildBundle(platform::Files& project, const std::string& buildFolder,
                         const std::vector<Recipe>& recipes) {
    const std::string cache = buildFolder + "/content-cache";
    const std::string store = buildFolder + "/content";
    const std::string path = store + "/" + BundleName(project);
    for (const std::string& folder : {cache, store}) project.CreateFolder(folder);

    const ClipFiles files = ClipFilesIn(cache, recipes);
    // A recipe that fails throws here, before the bundle and the lists are touched. Clips that
    // were finished stay in the cache for the next run.
    const std::size_t made = MakeMissing(project, recipes, files);
    DeleteOthers(project, cache, files);

    const std::string bundle = Pack(project, files);
    Update(project, path, bundle);
    Update(project, project.AppFolder() + "/assets/audio/MusicList.csv", ListOf<audio::BGM>(files));
    Update(project, project.AppFolder() + "/assets/audio/SoundList.csv", ListOf<audio::SFX>(files));
    return {.path = path, .bytes = bundle.size(), .made = made};
}

}  // namespace content
