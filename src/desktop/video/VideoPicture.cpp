/*
 * Blends two frames of a clip, lays the veil over the result and converts it to 32-bit pixels. The
 * work stays in the three planes until the end: each ScalableStill gives its frame at the wanted
 * size, Blend and Cover write into a BlankStill, and Convert runs last. Render goes strip by strip
 * through one small buffer, while Whole does it all in one go. The colour planes have half the
 * resolution, so blended areas must begin on even coordinates.
 */
#include "desktop/video/VideoPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale.h>

namespace desktop {
namespace {

constexpr int PLANES = 3;
// Must be even: strips counted from an even row then all begin on even rows, as Blend needs.
constexpr int STRIP_HEIGHT = 32;

/// A length in pixels, as the plane measures it.
int In(int plane, int length) {
    // Rounds up, so the last column or row of an odd length still has a colour sample: 5 pixels
    // take 3.
    return plane == 0 ? length : (length + 1) / 2;
}

/// Planes that are yet to be written.
struct BlankStill {
    explicit BlankStill(QSize size) : still{.width = size.width(), .height = size.height()} {
        const auto bytesOf = [&](int plane) { return In(plane, size.width()) * In(plane, size.height()); };
        auto storage = std::make_unique_for_overwrite<std::uint8_t[]>(bytesOf(0) + 2 * bytesOf(1));
        std::uint8_t* next = storage.get();
        for (int plane = 0; plane < PLANES; next += bytesOf(plane++)) {
            still.planes[plane] = planes[plane] = next;
            still.strides[plane] = In(plane, size.width());
        }
        still.storage = std::shared_ptr<std::uint8_t[]>(std::move(storage));
    }

    Still still;
    // Writable pointers to the memory that the still shows as read-only. Copies share that memory,
    // and even a const BlankStill can be written through them.
    std::array<std::uint8_t*, PLANES> planes;
};

Still Scaled(const Still& source, QSize size) {
    const BlankStill target(size);
    for (int plane = 0; plane < PLANES; ++plane) {
        libyuv::ScalePlane(source.planes[plane], source.strides[plane], In(plane, source.width),
                           In(plane, source.height), target.planes[plane], target.still.strides[plane],
                           In(plane, size.width()), In(plane, size.height()), libyuv::kFilterBilinear);
    }
    return target.still;
}

/// `part` begins on even coordinates.
void Blend(const Still& from, const Still& to, double progress, QRect part, const BlankStill& target) {
    // InterpolatePlane takes the later frame's share in 256ths, up to 255, so a progress of 0.5
    // gives 128 and 1 gives 255.
    const int share = std::clamp(static_cast<int>(progress * 256), 0, 255);
    for (int plane = 0; plane < PLANES; ++plane) {
        // Only the sources are offset by the part; the result starts at the target's top-left
        // corner. From an odd start, In would round up to the next colour sample.
        const auto corner = [&](const Still& still) {
            return still.planes[plane] + In(plane, part.y()) * still.strides[plane] + In(plane, part.x());
        };
        libyuv::InterpolatePlane(corner(from), from.strides[plane], corner(to), to.strides[plane],
                                 target.planes[plane], target.still.strides[plane], In(plane, part.width()),
                                 In(plane, part.height()), share);
    }
}

/// A still of one colour.
BlankStill Plain(QSize size, const std::array<std::uint8_t, PLANES>& levels) {
    const BlankStill still(size);
    for (int plane = 0; plane < PLANES; ++plane) {
        libyuv::SetPlane(still.planes[plane], still.still.strides[plane], In(plane, size.width()),
                         In(plane, size.height()), levels[plane]);
    }
    return still;
}

/// Mixes the veil, as a still of its colour at least as large, into the planes. The conversion to colours
/// is linear, so this gives the colours that laying the veil over them would.
void Cover(const BlankStill& target, QSize size, const Veil& veil, const BlankStill& colour) {
    // This must come first, because Render and Whole pass a colour still of one pixel when the
    // veil is empty.
    if (veil.IsEmpty()) return;
    for (int plane = 0; plane < PLANES; ++plane) {
        std::uint8_t* pixels = target.planes[plane];
        const int stride = target.still.strides[plane];
        libyuv::InterpolatePlane(pixels, stride, colour.planes[plane], colour.still.strides[plane], pixels,
                                 stride, In(plane, size.width()), In(plane, size.height()), veil.Share());
    }
}

/// Converts `part` of the still, whose top-left pixel is at `pixels`. Two neighbouring pixels share their
/// colour from an even column and row on, so an odd first row or column is converted on its own.
void Convert(const Still& still, QRect part, std::uint8_t* pixels, int bytesPerLine) {
    const auto convert = [&](QRect piece) {
        if (piece.isEmpty()) return;
        const auto corner = [&](int plane) {
            return still.planes[plane] + (plane ? piece.y() / 2 : piece.y()) * still.strides[plane] +
                   (plane ? piece.x() / 2 : piece.x());
        };
        std::uint8_t* target = pixels + (piece.y() - part.y()) * bytesPerLine + (piece.x() - part.x()) * 4;
        libyuv::J420ToARGB(corner(0), still.strides[0], corner(1), still.strides[1], corner(2),
                           still.strides[2], target, bytesPerLine, piece.width(), piece.height());
    };
    const int firstRows = part.y() & 1;
    const int firstColumns = part.x() & 1;
    // A part at column 3, 6 wide, becomes column 3 alone with colour sample 1, then columns 4 to 8
    // from sample 2. Rows are split the same way, and empty pieces are skipped.
    for (const QRect rows :
         {part.adjusted(0, 0, 0, firstRows - part.height()), part.adjusted(0, firstRows, 0, 0)}) {
        convert(rows.adjusted(0, 0, firstColumns - rows.width(), 0));
        convert(rows.adjusted(firstColumns, 0, 0, 0));
    }
}

void Convert(const Still& still, QImage& target) {
    Convert(still, target.rect(), target.bits(), static_cast<int>(target.bytesPerLine()));
}

}  // namespace

void Veil::Add(platform::Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto over = [&](float top, float below) { return top * alpha + below * (1 - alpha); };
    // Half white and then half black give 0.25 per channel here and 0.75 hidden. The alpha stays
    // 0, since the hidden share is kept apart.
    added = {over(color.r, added.r), over(color.g, added.g), over(color.b, added.b), 0};
    hidden = over(1, hidden);
}

int Veil::Share() const {
    return std::clamp(static_cast<int>(std::lround(hidden * 256)), 0, 255);
}

std::array<std::uint8_t, 3> Veil::Levels() const {
    // With nothing hidden there is no colour to recover, and the divisions below would be by zero.
    // Otherwise they undo the premultiplying: 0.25 added at 0.75 hidden gives 85.
    if (IsEmpty()) return {};
    // Full-range BT.601, as the stills are, with the colour planes centred on 128.
    const float r = 255 * added.r / hidden;
    const float g = 255 * added.g / hidden;
    const float b = 255 * added.b / hidden;
    const auto level = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return {level(0.299f * r + 0.587f * g + 0.114f * b),
            level(128 - 0.168736f * r - 0.331264f * g + 0.5f * b),
            level(128 + 0.5f * r - 0.418688f * g - 0.081312f * b)};
}

const Still& ScalableStill::At(QSize size) {
    // The scaled still starts as the original, so that size costs nothing at first. Each resize
    // starts from the original, so losses do not add up, and it replaces what earlier references
    // show.
    if (size != QSize(scaled.width, scaled.height)) scaled = Scaled(original, size);
    return scaled;
}

// The target is not clipped: the part, cut to the size and moved by the corner, must lie within
// it.
void VideoPicture::Render(QSize size, QRect part, QImage& target, QPoint corner, const Veil& veil) const {
    part &= QRect({}, size);
    if (part.isEmpty()) return;
    // Widens the part to the left and upwards to even coordinates and leaves its other edges:
    // column 3, 5 wide, becomes column 2, 6 wide.
    const QRect even(part.x() & ~1, part.y() & ~1, part.width() + (part.x() & 1),
                     part.height() + (part.y() & 1));

    const Still& from = earlier->At(size);
    const Still& to = later->At(size);
    const BlankStill blended({even.width(), STRIP_HEIGHT});
    const BlankStill colour =
        Plain(veil.IsEmpty() ? QSize(1, 1) : QSize(even.width(), STRIP_HEIGHT), veil.Levels());
    for (int y = even.top(); y <= even.bottom(); y += STRIP_HEIGHT) {
        const QRect strip = even & QRect(even.x(), y, even.width(), STRIP_HEIGHT);
        Blend(from, to, progress, strip, blended);
        Cover(blended, strip.size(), veil, colour);
        // Drops the extra column or row that the rounding added, so the target's pixels beside the
        // part stay as they are.
        const QRect wanted = part & strip;
        const QPoint at = corner + wanted.topLeft();
        Convert(blended.still, wanted.translated(-strip.topLeft()),
                target.bits() + at.y() * target.bytesPerLine() + at.x() * 4,
                static_cast<int>(target.bytesPerLine()));
    }
}

void VideoPicture::Render(QSize size, QRect part, const std::function<void(QPoint, const QImage&)>& onStrip,
                          const Veil& veil) const {
    part &= QRect({}, size);
    QImage pixels;
    for (int y = part.top(); y <= part.bottom(); y += STRIP_HEIGHT) {
        const QRect strip = part & QRect(part.x(), y, part.width(), STRIP_HEIGHT);
        // A new image is made for the first strip and for a shorter last one: 70 rows come as 32,
        // 32 and 6.
        if (pixels.size() != strip.size()) pixels = QImage(strip.size(), QImage::Format_RGB32);
        Render(size, strip, pixels, -strip.topLeft(), veil);
        onStrip(strip.topLeft(), pixels);
    }
}

QImage VideoPicture::Whole(const Veil& veil) const {
    QImage image(QSizeF(Size().x, Size().y).toSize(), QImage::Format_RGB32);
    const BlankStill blended(image.size());
    Blend(earlier->At(image.size()), later->At(image.size()), progress, image.rect(), blended);
    Cover(blended, image.size(), veil, Plain(veil.IsEmpty() ? QSize(1, 1) : image.size(), veil.Levels()));
    Convert(blended.still, image);
    return image;
}

}  // namespace desktop
