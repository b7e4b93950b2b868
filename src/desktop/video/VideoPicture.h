#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

#include "desktop/video/VideoDecoder.h"
#include "platform/Color.h"
#include "platform/Pictures.h"

namespace desktop {

/// A still that remembers the last size it was asked for, since several pictures are blended from it.
class ScalableStill {
public:
    explicit ScalableStill(Still still) : original(still), scaled(std::move(still)) {}

    platform::Vec2 Size() const { return {original.width, original.height}; }
    const Still& At(QSize size);

private:
    Still original;
    Still scaled;
};

/// Plain colours laid over a picture, as one: how much of the picture shows through, and what they add.
class Veil {
public:
    /// Lays a colour, whose alpha says how much it hides, over what the veil holds so far.
    void Add(platform::Color color);
    bool IsEmpty() const { return hidden <= 0; }

    /// How much of the picture the veil hides, in 256ths.
    int Share() const;
    /// The veil's colour in the levels of a still's planes: brightness, then the two colour planes.
    std::array<std::uint8_t, 3> Levels() const;

private:
    /// Premultiplied.
    platform::Color added = platform::TRANSPARENT;
    float hidden = 0;
};

/// A moment between two frames of a clip. It stays in their colour space until a canvas knows which pixels
/// it needs.
class VideoPicture final : public platform::Picture {
public:
    /// `progress` runs from 0, all of the earlier frame, to 1.
    VideoPicture(std::shared_ptr<ScalableStill> earlier, std::shared_ptr<ScalableStill> later,
                 double progress)
        : earlier(std::move(earlier)), later(std::move(later)), progress(progress) {}

    platform::Vec2 Size() const override { return earlier->Size(); }

    /// Writes `part` of the picture as it looks at `size`, under the veil, into the pixels of `target`, 32
    /// bits each, with the picture's corner at `corner`. Only the part's pixels change.
    void Render(QSize size, QRect part, QImage& target, QPoint corner, const Veil& veil = {}) const;
    /// Gives the part in strips that fit the processor's cache. Their pixels last only for the call.
    void Render(QSize size, QRect part, const std::function<void(QPoint, const QImage&)>& onStrip,
                const Veil& veil = {}) const;
    /// All of it, at its own size.
    QImage Whole(const Veil& veil = {}) const;

private:
    std::shared_ptr<ScalableStill> earlier;
    std::shared_ptr<ScalableStill> later;
    double progress;
};

}  // namespace desktop
