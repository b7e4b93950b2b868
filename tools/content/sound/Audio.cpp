/*
 * Decodes sound files held in memory to float samples and encodes samples as Ogg Vorbis, with
 * libsndfile doing the coding. The library reads and writes a MemoryFile's string through
 * callbacks, so nothing touches the disk. Encoding closes the sound file first and rewrites the
 * finished pages afterwards, so that equal input gives equal bytes.
 */
#include "content/sound/Audio.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>

#include <ogg/ogg.h>
#include <sndfile.h>

namespace content {
namespace {

/// The encoder takes stack in proportion to what it is given at once.
constexpr sf_count_t BLOCK_FRAMES = 4096;

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// Open gives libsndfile this object's address, so the object must stay in place and outlive the
// SoundFile, whose closing can still write to it.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // Clamping keeps the position inside the string; beyond its end, copy and replace would
        // throw.
        return Of(self).position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        count = Of(self).bytes.copy(static_cast<char*>(target), count, Tell(self));
        Of(self).position += count;
        return count;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* self) {
        // Overwrites what lies at the position, and lengthens the string where the data runs past
        // its end.
        Of(self).bytes.replace(Tell(self), count, static_cast<const char*>(source), count);
        Of(self).position += count;
        return count;
    }

    SoundFile Open(int mode, SF_INFO& format) {
        SF_VIRTUAL_IO access = {Length, Seek, Read, Write, Tell};
        SoundFile file(sf_open_virtual(&access, mode, &format, this), sf_close);
        if (!file) throw std::runtime_error(sf_strerror(nullptr));
        return file;
    }
};

/// libsndfile draws a stream's serial number at random, and writes it into every page.
void ClearSerialNumber(std::string& ogg) {
    constexpr int SERIAL_AT = 14, SERIAL_SIZE = 4, SEGMENT_COUNT_AT = 26, SEGMENT_SIZES_AT = 27;
    auto* const start = reinterpret_cast<unsigned char*>(ogg.data());
    for (unsigned char* header = start; header < start + ogg.size();) {
        // The header ends with a table of segment sizes, whose sum is the body's length: sizes
        // 255, 255 and 10 make a 30-byte header and a 520-byte body.
        unsigned char* const body = header + SEGMENT_SIZES_AT + header[SEGMENT_COUNT_AT];
        ogg_page page = {header, body - header, body, std::accumulate(header + SEGMENT_SIZES_AT, body, 0L)};
        std::fill_n(header + SERIAL_AT, SERIAL_SIZE, 0);
        // The checksum covers the serial number, so it is worked out after the clearing.
        ogg_page_checksum_set(&page);
        header = body + page.body_len;
    }
}

}  // namespace

Audio Decode(std::string_view bytes) {
    MemoryFile memory{std::string(bytes)};
    SF_INFO format{};
    const SoundFile file = memory.Open(SFM_READ, format);
    Audio audio{format.samplerate, format.channels, std::vector<float>(format.frames * format.channels)};
    // The count is in samples, not frames. Fewer may arrive than the header announced, and the
    // rest is cut off.
    audio.samples.resize(sf_read_float(file.get(), audio.samples.data(), std::ssize(audio.samples)));
    return audio;
}

std::string EncodeVorbis(const Audio& audio, double quality) {
    MemoryFile memory;
    SF_INFO format = {.samplerate = audio.sampleRate,
                      .channels = audio.channels,
                      .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SoundFile file = memory.Open(SFM_WRITE, format);
    // The encoder takes its quality from here when the first samples arrive, so this precedes
    // every write.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    const sf_count_t frames = audio.Frames();
    for (sf_count_t done = 0; done < frames; done += BLOCK_FRAMES) {
        const sf_count_t count = std::min(BLOCK_FRAMES, frames - done);
        if (sf_writef_float(file.get(), &audio.samples[done * audio.channels], count) != count)
            throw std::runtime_error(sf_strerror(file.get()));
    }
    file.reset();  // Closing writes the last page.
    ClearSerialNumber(memory.bytes);
    return std::move(memory.bytes);
}

}  // namespace content
