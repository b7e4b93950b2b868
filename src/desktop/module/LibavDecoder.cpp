/*
 * Decodes single frames of an MP4 file by number. `Decode` turns the number into a time, seeks if
 * that helps, then pulls frames through `NextFrame` until it reaches that time; `NextFrame` calls
 * `Feed` whenever the codec wants more data. File position, codec state and `reached` have to move
 * together, so reading frames in rising order is cheapest. Failures surface as
 * `platform::FileError`.
 */
#include <algorithm>
#include <climits>

#include "desktop/module/Libav.h"
#include "desktop/video/VideoDecoder.h"

namespace desktop {
namespace {

using namespace libav;

Owned<AVFormatContext> OpenFile(const char* path) {
    AVFormatContext* file = nullptr;
    // On failure FFmpeg frees the context itself, so nothing leaks when `Check` throws before
    // `Own` takes over.
    Check(avformat_open_input(&file, path, av_find_input_format("mp4"), nullptr));
    return Own(file);
}

Still StillOf(Owned<AVFrame> frame) {
    if (frame->format != AV_PIX_FMT_YUVJ420P) throw platform::FileError("Not full-range 4:2:0");
    Still still{.width = frame->width, .height = frame->height};
    std::copy_n(frame->data, still.planes.size(), still.planes.begin());
    std::copy_n(frame->linesize, still.strides.size(), still.strides.begin());
    // The plane pointers lead into the frame's buffers, so the frame travels with the still to
    // keep them valid.
    still.storage = std::move(frame);
    return still;
}

/// Reads an MP4 file with a steady frame rate, on the caller's thread.
class LibavDecoder final : public VideoDecoder {
public:
    explicit LibavDecoder(const char* path) : file(OpenFile(path)) {
        const AVCodec* kind = nullptr;
        stream = file->streams[Check(av_find_best_stream(file.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0))];
        const AVRational rate = stream->avg_frame_rate;
        // The upper bound lets `FrameCount` narrow to `int` without loss, and the positive rate
        // lets `Decode` invert it.
        if (stream->nb_frames < 2 || stream->nb_frames > INT_MAX || rate.num <= 0 || rate.den <= 0)
            throw platform::FileError("No moving picture");

        codec = Own(avcodec_alloc_context3(kind));
        Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
        codec->err_recognition = AV_EF_EXPLODE;
        Check(avcodec_open2(codec.get(), kind, nullptr));
    }

    int FrameCount() const override { return static_cast<int>(stream->nb_frames); }
    double FramesPerSecond() const override { return av_q2d(stream->avg_frame_rate); }

    Still Decode(int number) override {
        // At 25 frames a second and a time base of 1/12800, frame 10 is at 10 * 512 = 5120.
        const std::int64_t wanted = av_rescale_q(number, av_inv_q(stream->avg_frame_rate), stream->time_base);
        // The codec only runs forwards, so an earlier or repeated frame needs a seek. A later one
        // gets it only when a key frame lies in between: with key frames at entries 0 and 50 and
        // the last frame at 10, number 60 seeks and number 20 decodes on.
        if (wanted <= reached || KeyFrameBefore(wanted) > KeyFrameBefore(reached + 1)) Seek(wanted);
        for (;;) {
            Owned<AVFrame> frame = NextFrame();
            reached = frame->best_effort_timestamp;
            if (reached >= wanted) return StillOf(std::move(frame));
        }
    }

private:
    int KeyFrameBefore(std::int64_t time) const {
        return av_index_search_timestamp(stream, time, AVSEEK_FLAG_BACKWARD);
    }

    void Seek(std::int64_t time) {
        Check(av_seek_frame(file.get(), stream->index, time, AVSEEK_FLAG_BACKWARD));
        // Drops what the codec holds from the old position, and lets it take packets again after
        // it was drained at the end of the file.
        avcodec_flush_buffers(codec.get());
    }

    Owned<AVFrame> NextFrame() {
        Owned<AVFrame> frame = Own(av_frame_alloc());
        int result = 0;
        while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
        Check(result);
        return frame;
    }

    void Feed() {
        const Owned<AVPacket> packet = Own(av_packet_alloc());
        const int result = av_read_frame(file.get(), packet.get());
        // At the end, the empty packet makes the decoder give up the frames that it still holds.
        if (result != AVERROR_EOF) Check(result);
        if (result == AVERROR_EOF || packet->stream_index == stream->index)
            Check(avcodec_send_packet(codec.get(), packet.get()));
    }

    Owned<AVFormatContext> file;
    // Belongs to `file` and is valid only as long as that is open.
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    /// The time of the last frame decoded, in the stream's units.
    std::int64_t reached = -1;
};

}  // namespace
}  // namespace desktop

desktop::VideoDecoder* MaruvaOpenVideo(const char* path) {
    av_log_set_level(AV_LOG_QUIET);
    return new desktop::LibavDecoder(path);
}
