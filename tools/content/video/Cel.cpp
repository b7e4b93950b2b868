/*
 * Turns SVG drawings into planes of luma and chroma samples and blends them, shifted by fractions
 * of a pixel, into video frames. The constructor rasterises once and stores premultiplied rows.
 * Compose then goes through a frame row by row: it fills a float row with black, has the cels
 * blend onto it in their order, and dithers the sum to bytes. Converting colours before blending
 * works because the weights are linear and the chroma offset is scaled by alpha.
 */
#include "content/video/Cel.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content::video {
namespace {

constexpr int PLANES = 3;

/// The weights of red, green, blue and alpha in each plane.
constexpr float WEIGHTS[PLANES][4] = {{0.299f, 0.587f, 0.114f, 0},
                                      {-0.168736f, -0.331264f, 0.5f, 128 / 255.0f},
                                      {0.5f, -0.418688f, -0.081312f, 128 / 255.0f}};

/// Sixteenths of a level. The pattern stands still, so it costs the encoder nothing where nothing moves.
constexpr int DITHER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

/// How many pixels a sample of the plane spans, each way.
int PitchOf(int plane) {
    // A chroma sample covers a square of four pixels.
    return plane == 0 ? 1 : 2;
}

QImage Rasterise(const std::string& svgFile, int width, int height) {
    QSvgRenderer renderer(QString::fromStdString(svgFile));
    if (!renderer.isValid()) throw std::runtime_error("Cannot load the picture " + svgFile);
    QImage image(width, height, QImage::Format_RGBA64_Premultiplied);
    // A new QImage holds arbitrary memory, and the drawing need not cover it all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, image.rect());
    return image;
}

/// The mean of the pixels that a sample spans.
float Sample(const QImage& image, int pitch, int x, int y, const float (&weights)[4]) {
    float sum = 0;
    for (int line = y * pitch; line < (y + 1) * pitch; ++line) {
        const auto* pixels = reinterpret_cast<const QRgba64*>(image.constScanLine(line));
        for (const QRgba64 pixel : std::span(pixels + x * pitch, pitch)) {
            sum += pixel.red() * weights[0] + pixel.green() * weights[1] + pixel.blue() * weights[2] +
                   pixel.alpha() * weights[3];
        }
    }
    return sum / (65535.0f * pitch * pitch);
}

// Level 100.5 is 1608 sixteenths, or 100 and 8 over. The eight cells of the pattern that hold 8 or
// more lift it to 101, so half of the pixels get each level.
void Dither(std::span<const float> row, int y, std::uint8_t* target) {
    for (std::size_t x = 0; x < row.size(); ++x) {
        // Pure blue gives a Cb of 0.5 + 128 / 255, or 4088 sixteenths. With 15 added the shift
        // yields 256, which would wrap to 0 without the limit.
        const int sixteenths = static_cast<int>(row[x] * (255 * 16) + 0.5f) + DITHER[y % 4][x % 4];
        target[x] = static_cast<std::uint8_t>(std::min(sixteenths >> 4, 255));
    }
}

}  // namespace

Cel::Cel(const std::string& svgFile, int width, int height) {
    const QImage image = Rasterise(svgFile, width, height);
    for (int plane = 0; plane < PLANES; ++plane) {
        const int pitch = PitchOf(plane);
        const int samples = width / pitch;
        for (int y = 0; y < height / pitch; ++y) {
            Row row;
            // Goes one past the end, where the remainder leads back to sample 0, so that blending
            // finds a right-hand neighbour for the last sample too.
            for (int x = 0; x <= samples; ++x) {
                row.value.push_back(Sample(image, pitch, x % samples, y, WEIGHTS[plane]));
                row.alpha.push_back(Sample(image, pitch, x % samples, y, {0, 0, 0, 1}));
            }
            // An empty row lets BlendOnto pass over the transparent parts of a drawing.
            planes[plane].push_back(std::ranges::max(row.alpha) > 0 ? std::move(row) : Row());
        }
    }
}

void Cel::BlendOnto(std::span<float> row, int plane, int y, const Pose& pose) const {
    // Looks back from the target to its source. Shifted right by 3.25 pixels, luma sample 0 comes
    // from -3.25, so left is -4 and rightward 0.75.
    const platform::Vec2 source = platform::Vec2(0, y) - pose.offset / static_cast<float>(PitchOf(plane));
    const int left = static_cast<int>(std::floor(source.x));
    const int top = static_cast<int>(std::floor(source.y));
    const std::vector<Row>& rows = planes[plane];
    const Row& upper = rows[std::clamp<int>(top, 0, rows.size() - 1)];
    const Row& lower = rows[std::clamp<int>(top + 1, 0, rows.size() - 1)];
    if (pose.opacity <= 0 || (upper.alpha.empty() && lower.alpha.empty())) return;

    const float rightward = source.x - left;
    const float upperShare = upper.alpha.empty() ? 0 : (1 - (source.y - top)) * pose.opacity;
    const float lowerShare = lower.alpha.empty() ? 0 : (source.y - top) * pose.opacity;
    // A transparent row has no samples to read, so the other row stands in for it with a share of
    // 0.
    const Row& above = upperShare > 0 || lower.alpha.empty() ? upper : lower;
    const Row& below = lowerShare > 0 ? lower : above;
    // Bilinear weights of the four neighbours, with the opacity already in them.
    const std::array shares{upperShare * (1 - rightward), upperShare * rightward,
                            lowerShare * (1 - rightward), lowerShare * rightward};
    const auto blend = [&](std::span<float> run, int from) {
        const auto mix = [shares](const float* one, const float* other) {
            return one[0] * shares[0] + one[1] * shares[1] + other[0] * shares[2] + other[1] * shares[3];
        };
        for (std::size_t x = 0; x < run.size(); ++x) {
            // The row shows through by as much as the cel's alpha leaves uncovered. The cel's
            // value needs no further factor, being premultiplied.
            run[x] = mix(&above.value[from + x], &below.value[from + x]) +
                     run[x] * (1 - mix(&above.alpha[from + x], &below.alpha[from + x]));
        }
    };

    const int width = static_cast<int>(row.size());
    // Adding the width makes a negative remainder positive: -4 becomes 716 of 720. The row is then
    // filled in two runs, 4 samples from 716 on and 716 from the cel's start.
    const int start = (left % width + width) % width;
    blend(row.first(width - start), start);
    blend(row.last(start), 0);
}

void Compose(std::span<const PosedCel> cels, int width, int height, const FrameView& frame) {
    for (int plane = 0; plane < PLANES; ++plane) {
        std::vector<float> row(width / PitchOf(plane));
        for (int y = 0; y < height / PitchOf(plane); ++y) {
            // The alpha weight alone is opaque black: 0 for luma and the neutral middle for
            // chroma.
            std::ranges::fill(row, WEIGHTS[plane][3]);
            for (const auto& [cel, pose] : cels) cel->BlendOnto(row, plane, y, pose);
            Dither(row, y, frame[plane].samples + y * frame[plane].stride);
        }
    }
}

}  // namespace content::video
