#pragma once

#include <array>
#include <memory>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include "platform/Files.h"

/// What reading and writing clips with FFmpeg's libraries have in common.
namespace desktop::libav {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFormatContext* file) const {
        if (file->iformat) return avformat_close_input(&file);
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

template <class T>
Owned<T> Own(T* allocated) {
    if (!allocated) throw std::bad_alloc();
    return Owned<T>(allocated);
}

/// Turns an error code into a `platform::FileError`, and lets any other result through.
inline int Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw platform::FileError(reason.data());
}

}  // namespace desktop::libav
