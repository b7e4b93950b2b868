/*
 * Checks that a file is Ogg Vorbis and works out its length without decoding it. The sample rate
 * comes from the fixed layout of the first page, the sample count from the last page, which is
 * searched for from the back. The rate check has to come first, because the search relies on the
 * file beginning with a page mark.
 */
#include "desktop/sound/OggClip.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace desktop {
namespace {

// The layout of a page is that of RFC 3533.
constexpr std::string_view PAGE_MARK = "OggS";
constexpr std::size_t FLAGS_AT = 5;
constexpr std::size_t GRANULE_AT = 6;
constexpr std::size_t SEGMENT_COUNT_AT = 26;
constexpr std::size_t SEGMENT_SIZES_AT = 27;
constexpr unsigned ENDS_STREAM = 4;

// The first page holds the Vorbis identification header alone.
constexpr std::string_view VORBIS_MARK = "\x01vorbis";
// Past the 27 bytes of the page header and a table of one segment size.
constexpr std::size_t VORBIS_MARK_AT = 28;
constexpr std::size_t CHANNELS_AT = 39;
constexpr std::size_t RATE_AT = 40;
constexpr std::size_t FIRST_PAGE_SIZE = 58;

constexpr std::uint64_t LOWEST_RATE = 8000;
constexpr std::uint64_t HIGHEST_RATE = 192000;

// Goes from the highest byte down: 44 AC 00 00 in hexadecimal gives 0xAC44, which is 44100. The
// caller makes sure that the bytes exist.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size = 1) {
    std::uint64_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[at + size]);
    return number;
}

// The mark can turn up by chance within compressed data, so the page must also carry the end flag
// and reach exactly to the end of the file. Segments of 255, 255 and 10 bytes make a page of 27 +
// 3 + 520 = 550.
bool IsLastPage(std::string_view page) {
    if (page.size() < SEGMENT_SIZES_AT || !(LittleEndian(page, FLAGS_AT) & ENDS_STREAM)) return false;
    const std::size_t segments = LittleEndian(page, SEGMENT_COUNT_AT);
    std::size_t size = SEGMENT_SIZES_AT + segments;
    for (const unsigned char segmentSize : page.substr(SEGMENT_SIZES_AT, segments)) size += segmentSize;
    return size == page.size();
}

std::optional<std::uint64_t> SampleRate(std::string_view file) {
    // The size check covers all the fixed offsets read below.
    if (file.size() < FIRST_PAGE_SIZE || !file.starts_with(PAGE_MARK)) return std::nullopt;
    if (!file.substr(VORBIS_MARK_AT).starts_with(VORBIS_MARK)) return std::nullopt;
    const std::uint64_t channels = LittleEndian(file, CHANNELS_AT);
    const std::uint64_t rate = LittleEndian(file, RATE_AT, 4);
    if (channels < 1 || channels > 2 || rate < LOWEST_RATE || rate > HIGHEST_RATE) return std::nullopt;
    return rate;
}

std::int64_t SampleCount(std::string_view file) {
    // Stops at the first page, which holds no sound. As the file starts with a mark, `rfind`
    // always finds one.
    for (std::size_t at = file.rfind(PAGE_MARK); at > 0; at = file.rfind(PAGE_MARK, at - 1)) {
        if (IsLastPage(file.substr(at)))
            return static_cast<std::int64_t>(LittleEndian(file, at + GRANULE_AT, 8));
    }
    return 0;
}

}  // namespace

OggClip::OggClip(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {
    // Goes through the getter because `bytes` is the parameter here, already moved from.
    const std::optional<std::uint64_t> rate = SampleRate(Bytes());
    if (!rate) throw std::runtime_error("The clip " + Name() + " is not Ogg Vorbis in mono or stereo");
    const std::int64_t samples = SampleCount(Bytes());
    // Catches both the 0 for no last page and a position with all bits set, which reads as -1.
    if (samples <= 0) throw std::runtime_error("The clip " + Name() + " is empty or cut short");
    length = static_cast<float>(static_cast<double>(samples) / static_cast<double>(*rate));
}

}  // namespace desktop
