/*
 * Renders the animated clips in parallel and skips those whose inputs have not changed. Update
 * compares a fingerprint of the drawings and of the video tool's own sources with the stamp saved
 * beside the clip, and calls Render when they differ. Render pairs the drawings with their motions
 * and lets WriteVideo ask for the frames. A clip is written under another name and moved into
 * place when complete, so a failure while rendering leaves the old one.
 */
#include "content/video/Videos.h"

#include <algorithm>
#include <future>

#include "content/Recipe.h"
#include "content/video/Animations.h"

namespace content::video {
namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1600;

std::vector<std::string> SortedList(const platform::Files& project, const std::string& folder) {
    std::vector<std::string> names = project.List(folder);
    std::ranges::sort(names);
    return names;
}

std::string FingerprintOfFolder(const platform::Files& project, const std::string& folder) {
    std::string contents;
    for (const std::string& name : SortedList(project, folder))
        contents += name + project.Read(folder + name);
    // The name counts as well, since renaming a drawing can change its place in the stack.
    return Fingerprint(contents);
}

void Render(const Animation& animation, const platform::Files& project, const std::string& layerFolder,
            const std::string& path) {
    std::vector<std::pair<Cel, Motion>> layers;
    auto motions = animation.motions;
    for (const std::string& file : SortedList(project, layerFolder)) {
        // Taking motions out of the copy leaves behind those that match no drawing.
        const auto motion = motions.extract(file.substr(0, file.rfind('.')));
        layers.emplace_back(Cel(layerFolder + file, WIDTH, HEIGHT), motion ? motion.mapped() : Motion());
    }
    if (!motions.empty()) throw std::runtime_error(layerFolder + motions.begin()->first + ".svg is missing");

    // The last frame is the clip's very end, which in a loop is its beginning again.
    const int last = animation.seconds * animation.framesPerSecond;
    // The list of layers is complete by now, so the pointers to its cels stay valid.
    const auto paint = [&](int number, const FrameView& frame) {
        std::vector<PosedCel> posed;
        for (const auto& [cel, motion] : layers)
            posed.push_back({&cel, motion.At(static_cast<double>(number) / last, WIDTH)});
        Compose(posed, WIDTH, HEIGHT, frame);
    };
    // 60 seconds at 10 frames each make last 600 and the count 601, so progress reaches exactly 1.
    WriteVideo(path, {WIDTH, HEIGHT, animation.framesPerSecond, last + 1}, paint);
}

/// False when the clip was up to date.
bool Update(const Animation& animation, platform::Files& project, const std::string& store) {
    const std::string layerFolder =
        project.AppFolder() + "/assets/art/sceneries/layers/" + animation.name + "/";
    const std::string inputs = FingerprintOfFolder(project, project.AppFolder() + "/tools/content/video/") +
                               FingerprintOfFolder(project, layerFolder);
    const std::string clip = store + animation.name + ".mp4";
    const std::string stamp = store + animation.name + ".inputs";
    if (project.Exists(clip) && project.Exists(stamp) && project.Read(stamp) == inputs) return false;

    Render(animation, project, layerFolder, clip + ".part");
    // The stamp goes before the move. An interruption then leaves a clip without a stamp, which is
    // made again, and not a new clip beside an old stamp.
    project.Delete(stamp);
    project.Move(clip + ".part", clip);
    project.Replace(stamp, inputs);
    return true;
}

}  // namespace

std::size_t BuildVideos(platform::Files& project, const std::string& buildFolder) {
    const std::string store = buildFolder + "/content/videos/";
    project.CreateFolder(store);
    std::vector<std::future<bool>> updates;
    for (const Animation& animation : Animations())
        updates.push_back(std::async(std::launch::async, Update, animation, std::ref(project), store));
    // A failed update throws again from get. Futures from std::async wait for their threads when
    // destroyed, so no update still uses project after this function ends.
    return std::ranges::count_if(updates, &std::future<bool>::get);
}

}  // namespace content::video
