/*
 * Encodes painted frames as H.264 and writes them to an MP4 file through libav. WriteVideo opens
 * the encoder first, because the file's stream takes its parameters from it, and reuses one frame
 * that the caller paints in place. Encode hands a frame over and writes whatever packets are
 * ready, which need not belong to that frame. A null frame flushes the rest before the trailer is
 * written.
 */
#include "content/video/VideoWriter.h"

#include "desktop/module/Libav.h"

namespace content::video {
namespace {

using namespace desktop::libav;

/// Bytes are cheap here, and decoding time is not. One fine quantiser for all frames keeps the dither in
/// dark gradients, and keeps key frames from showing as a pulse.
constexpr const char* X264_OPTIONS = "qp=10:ipratio=1:bframes=0:ref=1:keyint=120:scenecut=0:threads=3";

Owned<AVCodecContext> OpenEncoder(const Format& format) {
    const AVCodec* kind = avcodec_find_encoder_by_name("libx264");
    if (!kind) throw platform::FileError("libavcodec has no H.264 encoder");
    Owned<AVCodecContext> codec = Own(avcodec_alloc_context3(kind));
    codec->width = format.width;
    codec->height = format.height;
    codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    // One tick is one frame, so a frame's number serves as its timestamp.
    codec->time_base = {1, format.framesPerSecond};
    // MP4 keeps the stream headers apart from the packets. The flag must be set before the encoder
    // opens, and CreateFile copies the headers that result.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(av_opt_set(codec->priv_data, "preset", "superfast", 0));
    Check(av_opt_set(codec->priv_data, "tune", "fastdecode", 0));
    Check(av_opt_set(codec->priv_data, "x264-params", X264_OPTIONS, 0));
    Check(avcodec_open2(codec.get(), kind, nullptr));
    return codec;
}

Owned<AVFormatContext> CreateFile(const std::string& path, const AVCodecContext& codec) {
    AVFormatContext* allocated = nullptr;
    // The format is named because the path need not end in .mp4, as with the .part files of
    // Update.
    Check(avformat_alloc_output_context2(&allocated, nullptr, "mp4", nullptr));
    Owned<AVFormatContext> file = Own(allocated);
    AVStream* stream = avformat_new_stream(file.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = codec.time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, &codec));
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    // This may replace the stream's time base with one of the muxer's choosing, hence the
    // rescaling in Encode.
    Check(avformat_write_header(file.get(), nullptr));
    return file;
}

Owned<AVFrame> BlankFrame(const AVCodecContext& codec) {
    Owned<AVFrame> frame = Own(av_frame_alloc());
    frame->width = codec.width;
    frame->height = codec.height;
    frame->format = codec.pix_fmt;
    Check(av_frame_get_buffer(frame.get(), 0));
    return frame;
}

/// No frame ends the clip.
void Encode(AVCodecContext& codec, const AVFrame* frame, AVFormatContext& file) {
    Check(avcodec_send_frame(&codec, frame));
    const Owned<AVPacket> packet = Own(av_packet_alloc());
    for (;;) {
        const int result = avcodec_receive_packet(&codec, packet.get());
        // The first means that the encoder wants another frame, the second that it has been
        // flushed.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result);
        packet->duration = 1;
        av_packet_rescale_ts(packet.get(), codec.time_base, file.streams[0]->time_base);
        Check(av_interleaved_write_frame(&file, packet.get()));
    }
}

}  // namespace

void WriteVideo(const std::string& path, const Format& format,
                const std::function<void(int, const FrameView&)>& paint) {
    av_log_set_level(AV_LOG_ERROR);
    const Owned<AVCodecContext> codec = OpenEncoder(format);
    const Owned<AVFormatContext> file = CreateFile(path, *codec);
    const Owned<AVFrame> frame = BlankFrame(*codec);
    const auto plane = [&](int index) { return PlaneView{frame->data[index], frame->linesize[index]}; };
    for (int number = 0; number < format.frameCount; ++number) {
        // The encoder may still hold the buffer of the frame before, and then this moves to a new
        // one. It must come before plane reads the pointers, which can change here.
        Check(av_frame_make_writable(frame.get()));
        paint(number, {plane(0), plane(1), plane(2)});
        frame->pts = number;
        Encode(*codec, frame.get(), *file);
    }
    Encode(*codec, nullptr, *file);
    // Completes the index, without which an MP4 file written this way cannot be played.
    Check(av_write_trailer(file.get()));
}

}  // namespace content::video
