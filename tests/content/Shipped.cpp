/*
 * Unpacks the built bundle of clips on the first call of Bundle() and hands the same map to later
 * callers.
 */
#include "content/Shipped.h"

#include "content/Bundle.h"
#include "desktop/DiskFiles.h"
#include "desktop/sound/OggClip.h"
#include "formats/Zip.h"

namespace shipped {
namespace {

Clips OpenBundle() {
    constexpr std::size_t LARGEST_CLIP = 16 << 20;
    const desktop::DiskFiles files(BUILD_FOLDER, BUILD_FOLDER);
    const auto zip =
        formats::ZipReader::OfFile(files.Open(BUILD_FOLDER "/content/" + content::BundleName(project)));
    Clips clips;
    for (const std::string& file : zip.Names()) {
        // The key is the file's name up to its last dot, so a name without a dot stays whole.
        const std::string track = file.substr(0, file.rfind('.'));
        clips[track] = std::make_shared<desktop::OggClip>(track, zip.Read(file, LARGEST_CLIP));
    }
    return clips;
}

}  // namespace

const Clips& Bundle() {
    static const Clips clips = OpenBundle();
    return clips;
}

}  // namespace shipped
