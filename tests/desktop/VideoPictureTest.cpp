#include <QPainter>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/video/VideoPicture.h"

namespace desktop {
namespace {

constexpr QSize SIZE{9, 7};
constexpr QRgb UNTOUCHED = 0xFF123456;

/// A still in which every pixel has its own brightness, and every pair of pixels its own colour.
std::shared_ptr<ScalableStill> MakeStill(int seed) {
    const int chromaWidth = (SIZE.width() + 1) / 2;
    const int chromaHeight = (SIZE.height() + 1) / 2;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    for (int i = 0; i < SIZE.width() * SIZE.height(); ++i) bytes->push_back((seed + 29 * i) % 256);
    for (int i = 0; i < 2 * chromaWidth * chromaHeight; ++i) bytes->push_back((seed + 71 * i) % 256);
    const std::uint8_t* planes = bytes->data();
    const int lumaBytes = SIZE.width() * SIZE.height();
    return std::make_shared<ScalableStill>(
        Still{.width = SIZE.width(),
              .height = SIZE.height(),
              .planes = {planes, planes + lumaBytes, planes + lumaBytes + chromaWidth * chromaHeight},
              .strides = {SIZE.width(), chromaWidth, chromaWidth},
              .storage = bytes});
}

TEST(VideoPicture, APartMatchesTheWholeAndLeavesTheRestAlone) {
    const VideoPicture picture(MakeStill(3), MakeStill(100), 0.3);
    const QImage whole = picture.Whole();
    constexpr QPoint CORNER{2, 1};

    for (const QRect part : {QRect(0, 0, 9, 7), QRect(1, 1, 5, 4), QRect(3, 2, 1, 1), QRect(2, 3, 6, 3)}) {
        SCOPED_TRACE(testing::Message()
                     << part.x() << "," << part.y() << " " << part.width() << "x" << part.height());
        QImage direct(SIZE + QSize(4, 4), QImage::Format_RGB32);
        direct.fill(UNTOUCHED);
        picture.Render(SIZE, part, direct, CORNER);

        QImage strips = direct.copy();
        strips.fill(UNTOUCHED);
        QPainter painter(&strips);
        picture.Render(SIZE, part,
                       [&](QPoint at, const QImage& strip) { painter.drawImage(CORNER + at, strip); });
        painter.end();

        for (int y = 0; y < direct.height(); ++y) {
            for (int x = 0; x < direct.width(); ++x) {
                const QPoint inPicture = QPoint(x, y) - CORNER;
                const QRgb expected = part.contains(inPicture) ? whole.pixel(inPicture) : UNTOUCHED;
                ASSERT_EQ(direct.pixel(x, y), expected) << x << "," << y;
                ASSERT_EQ(strips.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace desktop
