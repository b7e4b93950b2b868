/*
 * Renders two mixed stills under a veil and compares pixels in two ways. A part drawn straight
 * into an image, and one handed out in strips, must equal the same pixels of the whole picture and
 * touch nothing outside. A picture with its veil mixed in must match, within rounding, the veil's
 * colours laid one after another over the bare picture.
 */
#include <QPainter>

#include <gtest/gtest.h>

#include "Stills.h"
#include "desktop/video/VideoPicture.h"

namespace desktop {
namespace {

// Opaque, because `pixel` reports full alpha for an RGB32 image; with any other alpha the
// comparison would fail on pixels that nobody wrote.
constexpr QRgb UNTOUCHED = 0xFF123456;

/// A level of one colour part with another laid over it, as a painter mixes them.
float Over(float below, float top, float alpha) {
    // `below` runs from 0 to 255 but `top` from 0 to 1: level 100 under 0.2 at alpha 0.35 gives
    // 0.35 * 51 + 0.65 * 100 = 82.85.
    return alpha * 255 * top + (1 - alpha) * below;
}

TEST(VideoPicture, APartMatchesTheWholeAndLeavesTheRestAlone) {
    const VideoPicture picture(MakeStill(3), MakeStill(100), 0.3);
    Veil veil;
    veil.Add({0, 0, 1, 0.3f});
    const QImage whole = picture.Whole(veil);
    constexpr QPoint CORNER{2, 1};

    // Some parts begin on an odd column or row, in the middle of a pair that shares its colour.
    for (const QRect part : {QRect(0, 0, 9, 7), QRect(1, 1, 5, 4), QRect(3, 2, 1, 1), QRect(2, 3, 6, 3)}) {
        SCOPED_TRACE(testing::Message()
                     << part.x() << "," << part.y() << " " << part.width() << "x" << part.height());
        QImage direct(STILL_SIZE + QSize(4, 4), QImage::Format_RGB32);
        direct.fill(UNTOUCHED);
        picture.Render(STILL_SIZE, part, direct, CORNER, veil);

        QImage strips = direct.copy();
        strips.fill(UNTOUCHED);
        QPainter painter(&strips);
        picture.Render(
            STILL_SIZE, part, [&](QPoint at, const QImage& strip) { painter.drawImage(CORNER + at, strip); },
            veil);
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

TEST(VideoPicture, AVeilMixedInLooksLikeOneLaidOver) {
    const VideoPicture picture(MakeStill(40), MakeStill(200), 0.5);
    constexpr platform::Color NAVY{0.05f, 0.1f, 0.2f, 0.35f};
    constexpr platform::Color WARM{0.9f, 0.6f, 0.3f, 0.2f};
    Veil veil;
    veil.Add(NAVY);
    veil.Add(WARM);

    const QImage bare = picture.Whole();
    const QImage veiled = picture.Whole(veil);
    const auto expected = [&](int level, float navy, float warm) {
        return Over(Over(static_cast<float>(level), navy, NAVY.a), warm, WARM.a);
    };
    for (int y = 0; y < STILL_SIZE.height(); ++y) {
        for (int x = 0; x < STILL_SIZE.width(); ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const QColor before = bare.pixelColor(x, y);
            const QColor after = veiled.pixelColor(x, y);
            EXPECT_NEAR(after.red(), expected(before.red(), NAVY.r, WARM.r), 2);
            EXPECT_NEAR(after.green(), expected(before.green(), NAVY.g, WARM.g), 2);
            EXPECT_NEAR(after.blue(), expected(before.blue(), NAVY.b, WARM.b), 2);
        }
    }
}

}  // namespace
}  // namespace desktop
