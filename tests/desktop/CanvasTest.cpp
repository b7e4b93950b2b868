/*
 * Draws small display lists into a 100 by 100 offscreen window and checks single pixels, or
 * compares the whole window with a new one that shows the same frame. The fixture's window lives
 * through a whole test, so each frame follows on what earlier frames left there, and the
 * comparison brings out traces that a partial repaint forgot. The order of the calls to Show
 * therefore matters, above all where painted frames are counted. Pictures come from two SVG files
 * that the fixture writes before a test loads them by name.
 */
#include <QPainter>
#include <cmath>

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Stills.h"
#include "desktop/DiskFiles.h"
#include "desktop/OffscreenWindow.h"
#include "desktop/QtPictures.h"
#include "desktop/QtTypesetter.h"
#include "desktop/painting/Damage.h"
#include "desktop/painting/ShapedText.h"
#include "support/TemporaryFolder.h"

namespace desktop {
namespace {

using namespace platform;

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};
constexpr Rect WHOLE{0, 0, 100, 100};

DrawCommand Box(Rect rect, Color color) {
    return {BoxShape{.rect = rect, .fill = {color}}};
}

struct CanvasTest : testing::Test {
    CanvasTest() {
        StartQtOnce();
        DiskFiles files(temporary.Folder(), temporary.Folder());
        files.CreateFolder(temporary.Folder() + "/art");
        // Both pictures have a view box of 2 by 2. This one is white on its left half and
        // transparent on its right, so at 20 wide it is white at x = 5 and lets the ground through
        // at x = 15.
        files.Replace(temporary.Folder() + "/art/half.svg",
                      R"(<svg viewBox="0 0 2 2"><rect width="1" height="2" fill="#fff"/></svg>)");
        files.Replace(temporary.Folder() + "/art/whole.svg",
                      R"(<svg viewBox="0 0 2 2"><rect width="2" height="2" fill="#fff"/></svg>)");
    }

    void Show(DisplayList frame) { window.Surface().Show(std::move(frame)); }

    /// The greatest difference in any colour part from a new window's picture of the frame.
    float DifferenceFromFresh(DisplayList frame) const {
        // A window that has shown nothing yet has no earlier frame to build on, so it has to paint
        // this one in full.
        OffscreenWindow fresh(window.Size());
        fresh.Surface().Show(std::move(frame));
        float greatest = 0;
        for (int y = 0; y < WHOLE.height; ++y) {
            for (int x = 0; x < WHOLE.width; ++x) {
                const Color a = window.PixelAt({x, y});
                const Color b = fresh.PixelAt({x, y});
                greatest =
                    std::max({greatest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return greatest;
    }

    // Declared before pictures, which is built from its folder, and so also destroyed after it.
    support::TemporaryFolder temporary;
    QtPictures pictures{temporary.Folder()};
    OffscreenWindow window{WHOLE.Size()};
};

TEST_F(CanvasTest, PixelsAreDrawnMirroredTurnedAndTinted) {
    // Red at the top left, white elsewhere.
    const auto picture = pictures.FromPixels(
        std::make_shared<Pixels>(Pixels{2, 2, {0xFFFF0000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}}));
    // Centred on the origin, so that the pose, which is applied before the translation, mirrors
    // and turns the picture about its own middle.
    const Rect centered{-50, -50, 100, 100};
    // The red corner starts at (-45, -45) from the middle. Mirroring takes it to (-45, 45), which
    // is (5, 95) in the window, and the turn by 90 degrees takes it to (45, -45), which is (95,
    // 5).
    const std::pair<Affine, Vec2> cases[] = {
        {{}, {5, 5}}, {Affine::Scale({1, -1}), {5, 95}}, {Affine::Rotation(90), {95, 5}}};
    for (const auto& [pose, redCorner] : cases) {
        Show({{PictureShape{picture, centered}, Affine::Translation({50, 50}) * pose}});
        EXPECT_EQ(window.PixelAt(redCorner), RED);
        EXPECT_EQ(window.PixelAt(WHOLE.Size() - redCorner), WHITE);
    }

    Show({{PictureShape{picture, WHOLE, BLUE}}});
    EXPECT_EQ(window.PixelAt({95, 95}), BLUE);
    // The same picture without its tint must be white again, so the tint may not stick to the
    // picture, and a change of tint alone must cause a repaint.
    Show({{PictureShape{picture, WHOLE}}});
    EXPECT_EQ(window.PixelAt({95, 95}), WHITE);
}

TEST_F(CanvasTest, AnEqualFrameIsNotPaintedUnlessItMustBe) {
    const DisplayList frame{Box(WHOLE, RED)};
    Show(frame);
    Show(frame);
    // The added box starts at x = 200, outside the window, so the list differs but nothing visible
    // does, and the count stays at 1.
    Show({frame[0], Box({200, 0, 10, 10}, BLUE)});
    EXPECT_EQ(window.PaintedFrames(), 1);
    window.Invalidate();
    Show(frame);
    EXPECT_EQ(window.PaintedFrames(), 2);
    // A new size also calls for painting an equal frame. (49, 49) is the last pixel of the smaller
    // window.
    window.Resize({50, 50});
    Show(frame);
    EXPECT_EQ(window.PixelAt({49, 49}), RED);
}

TEST_F(CanvasTest, RepaintingOnlyTheDamageLeavesNoTraces) {
    // Half a line height gives lines of 12 pixels for type of size 24 with stacked marks, so the
    // ink reaches beyond the lines and damage taken from their height alone would be too small.
    const auto text =
        QtTypesetter().Layout({.text = "Ẫjที่", .font = {{"Inter"}}, .size = 24, .lineHeight = 0.5f});
    const DisplayList things{
        {TextShape{text, {20, 30}}},
        {LineShape{{{10, 80}, {50, 60}, {70, 90}}, 7}},
        {.shape = BoxShape{{0, 0, 60, 60}, 9, {RED, BLUE}, WHITE, 2},
         .opacity = 0.5f,
         .clip = Clip{{9, 9, 50, 50}, 20}},
        {PictureShape{pictures.Load("half"), {60, 10, 30, 30}}},
    };
    // Each of the four things moves for six steps: step / 6 is 0 for steps 0 to 5 and 3 for steps
    // 18 to 23. The shifts are fractions of a pixel, and every other step adds a turn of 10
    // degrees.
    for (std::size_t step = 0; step < 24; ++step) {
        DisplayList frame = things;
        frame[step / 6].transform =
            Affine::Translation({step * 0.7f, step * -0.3f}) * Affine::Rotation(step % 2 * 10);
        // Steps 4, 9, 14 and 19 leave out things 0, 1, 2 and 3 in turn, so each one vanishes once
        // and comes back in the next step.
        if (step % 5 == 4) frame.erase(frame.begin() + step % 4);
        // From step 9 on a ground lies under everything. It goes in last, because in front it
        // would shift the indices used above.
        if (step > 8) frame.insert(frame.begin(), {BoxShape{.rect = WHOLE, .fill = {BLACK, BLUE}}});
        Show(frame);
        EXPECT_LT(DifferenceFromFresh(frame), 0.05f) << "step " << step;
    }
}

TEST_F(CanvasTest, ShadesOverAVideoLookTheSameMixedInOrLaidOver) {
    // Painted whole, the top shade covers too little to be mixed in. Painted in part, both are, wherever the
    // video fills the part: here it is cut to the window, or to a band down its middle.
    const auto video = std::make_shared<VideoPicture>(MakeStill(1), MakeStill(2), 0.25);
    for (const Rect& shown : {WHOLE, Rect{20, 0, 60, 100}}) {
        DisplayList frame{
            {.shape = PictureShape{video, {-10, -10, 120, 120}}, .clip = Clip{shown, 0}},
            Box({0, 0, 100, 60}, BLACK.WithAlpha(0.4f)),
            Box(WHOLE, BLUE.WithAlpha(0.3f)),
            Box({5, 5, 3, 3}, RED),
        };
        for (int step = 0; step < 8; ++step) {
            // The box moves from (5, 3) to (54, 38), and only its old and new places change. With
            // the band it lies beside the video at x = 5 and 12, straddles the edge at 20 when it
            // spans 19 to 22, and lies over the video from 26 on.
            frame.back() = Box({5.0f + 7 * step, 3.0f + 5 * step, 3, 3}, RED);
            Show(frame);
            EXPECT_LT(DifferenceFromFresh(frame), 0.02f) << shown.x << " step " << step;
        }
    }
}

TEST_F(CanvasTest, TitlesAndLinesFromTheirRastersLieWhereTheyWouldBeDrawn) {
    const auto title = QtTypesetter().Layout({.text = "Ag", .font = {{"Inter"}}, .size = 70});
    const std::vector<Vec2> points{{4, 90}, {40, 60.5f}, {96, 70}};
    QImage expected(100, 100, QImage::Format_RGB32);
    // Corners off the pixel grid, one of them above the window's top edge, show whether a raster
    // is placed as exactly as a direct drawing.
    for (const Vec2& corner : {Vec2{2.3f, 1.6f}, Vec2{3.7f, -0.4f}}) {
        SCOPED_TRACE(testing::Message() << corner.x << "," << corner.y);
        const Affine place = Affine::Translation(corner);
        Show({{TextShape{title, {}, WHITE}, place}, {LineShape{points, 5, RED}, place}});

        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(corner.x, corner.y);
        // Keeps whatever Paint changes in the painter's state away from the line drawn after it.
        painter.save();
        dynamic_cast<const ShapedText&>(*title).Paint(painter, WHITE);
        painter.restore();
        painter.setPen(QPen(Qt::red, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{{4, 90}, {40, 60.5}, {96, 70}});
        // The painter must be done with the image before its pixels are read.
        painter.end();

        float greatest = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const QColor want = expected.pixelColor(x, y);
                const Color got = window.PixelAt({static_cast<float>(x), static_cast<float>(y)});
                // Blue is not compared: in the white, red and black used here it equals green.
                greatest = std::max({greatest, std::abs(got.r - static_cast<float>(want.redF())),
                                     std::abs(got.g - static_cast<float>(want.greenF()))});
            }
        }
        EXPECT_LT(greatest, 0.06f);
    }
}

TEST_F(CanvasTest, ARoundedClipIsSmoothAndSparesWhatLiesBehind) {
    Show({Box(WHOLE, BLUE), {.shape = Box(WHOLE, RED).shape, .clip = Clip{{10, 10, 80, 80}, 30}}});
    EXPECT_EQ(window.PixelAt({9, 50}), BLUE);
    EXPECT_EQ(window.PixelAt({10, 50}), RED);
    // The clip's lower right arc has its centre at (60, 60) and a radius of 30. This pixel is
    // about 36 away from it, so it lies inside the clip's rectangle but outside its rounding.
    EXPECT_EQ(window.PixelAt({85, 85}), BLUE);
    // The arc crosses the diagonal at 40 - 30 / sqrt(2) = 18.8.
    const Color edge = window.PixelAt({18, 18});
    // Within this pixel the arc runs close to the line x + y = 37.6, which leaves a triangle with
    // legs of 0.43 and an area of 0.09 inside the clip.
    EXPECT_NEAR(edge.r, 0.1, 0.07);
    // Red and blue add up to 1 only if the edge is mixed with the blue box behind it and not with
    // black.
    EXPECT_NEAR(edge.r + edge.b, 1, 0.01);
}

TEST_F(CanvasTest, ATintMultipliesOnlyItsOwnUseOfAPicture) {
    const auto half = pictures.Load("half");
    // Over the black ground the tinted white gives 1 * 0.5 = 0.5 red and 0.5 * 0.5 = 0.25 green.
    // The second use of the same picture, in the same frame, has to stay white.
    Show({{PictureShape{half, {0, 0, 20, 20}, {1, 0.5f, 0, 0.5f}}}, {PictureShape{half, {50, 0, 20, 20}}}});
    EXPECT_NEAR(window.PixelAt({5, 5}).r, 0.5, 0.01);
    EXPECT_NEAR(window.PixelAt({5, 5}).g, 0.25, 0.01);
    EXPECT_EQ(window.PixelAt({15, 5}), BLACK);
    EXPECT_EQ(window.PixelAt({55, 5}), WHITE);
    EXPECT_THROW(pictures.Load("missing"), FileError);
}

TEST_F(CanvasTest, APictureTurnsSharpWhenItStopsGrowing) {
    DisplayList frame;
    for (const float side : {70, 72, 74}) {
        frame = {{PictureShape{pictures.Load("half"), {0.3f, 0, side, side}}}};
        Show(frame);
    }
    // While the size changes from frame to frame the picture may be less sharp than in a new
    // window. Without a difference here, the check after the next Show would prove nothing.
    ASSERT_GT(DifferenceFromFresh(frame), 0);
    // This frame equals the last one and is still painted, to make the picture sharp. The Show
    // after it finds nothing left to do and must not paint.
    Show(frame);
    EXPECT_EQ(DifferenceFromFresh(frame), 0);
    const int painted = window.PaintedFrames();
    Show(frame);
    EXPECT_EQ(window.PaintedFrames(), painted);
}

TEST_F(CanvasTest, WhatShowsBesideOrThroughAPictureThatSpansTheWindowIsRepaintedUnderIt) {
    // What lies under changes colour at every repaint, so any of it that is left out shows the one before.
    // The first picture falls a pixel short of the right and bottom edges once its corner is rounded.
    const std::pair<const char*, Rect> cases[] = {
        {"whole", {0.4f, 0.4f, 99.3f, 99.3f}},
        {"half", {-5, -5, 110, 110}},
        {"whole", {-2, -2, 104, 104}},
    };
    // The picture "half" spans the window but lets its right side show through, while the larger
    // "whole" hides all that lies under it.
    for (const auto& [name, place] : cases) {
        const auto picture = pictures.Load(name);
        for (int step = 0; step < 4; ++step) {
            const DisplayList frame{Box(WHOLE, step % 2 ? RED : BLUE), {PictureShape{picture, place}}};
            window.Invalidate();
            Show(frame);
            EXPECT_EQ(DifferenceFromFresh(frame), 0) << name << " step " << step;
        }
    }
}

/// Ten by ten cells, of which those listed are covered in full.
std::shared_ptr<const AlphaMask> Covered(std::vector<std::pair<int, int>> cells, std::uint64_t serial,
                                         std::uint64_t grewFrom = 0, Rect changed = {0, 0, 1, 1}) {
    // A mask that grew from another gives that one's serial in grewFrom, and in changed the part
    // that differs, as fractions of the whole: cells 3 to 4 across and 2 to 3 down are {0.3, 0.2,
    // 0.2, 0.2}.
    AlphaMask mask{.width = 10,
                   .height = 10,
                   .coverage = std::vector<std::uint8_t>(100),
                   .serial = serial,
                   .grewFrom = grewFrom,
                   .changed = changed};
    for (const auto& [x, y] : cells) mask.coverage[y * 10 + x] = 255;
    return std::make_shared<const AlphaMask>(std::move(mask));
}

TEST_F(CanvasTest, AMaskedPictureShowsWhatLiesUnderWhereItIsCoveredAndRepaintsOnlyWhatGrew) {
    const auto half = pictures.Load("half");
    const auto frameWith = [&](std::shared_ptr<const AlphaMask> mask) {
        return DisplayList{Box(WHOLE, BLUE),
                           {PictureShape{.picture = half, .rect = WHOLE, .hiddenWhere = mask}}};
    };
    const DisplayList first = frameWith(Covered({{0, 5}, {1, 5}, {0, 6}, {1, 6}}, 1));
    Show(first);
    // Each cell is 10 pixels wide here, so the covered cells hide the picture from (0, 50) to (20,
    // 70). At (75, 55) blue shows for another reason: that half of the picture is transparent.
    EXPECT_EQ(window.PixelAt({5, 60}), BLUE);
    EXPECT_EQ(window.PixelAt({5, 25}), WHITE);
    EXPECT_EQ(window.PixelAt({75, 55}), BLUE);

    const DisplayList second = frameWith(Covered(
        {{0, 5}, {1, 5}, {0, 6}, {1, 6}, {3, 2}, {4, 2}, {3, 3}, {4, 3}}, 2, 1, {0.3f, 0.2f, 0.2f, 0.2f}));
    Damage damage;
    damage.AddDifference(first, second);
    ASSERT_EQ(damage.Areas().size(), 1);
    // The new cells span pixels 30 to 50 across and 20 to 40 down. The damage may exceed them by
    // 15 pixels on each side, far less than a repaint of the whole picture.
    EXPECT_TRUE(QRect(15, 5, 50, 50).contains(damage.Areas()[0]));

    Show(second);
    EXPECT_EQ(window.PixelAt({40, 30}), BLUE);
    EXPECT_LT(DifferenceFromFresh(second), 0.01f);
    // A mask that did not grow from the one shown is applied afresh.
    const DisplayList unrelated = frameWith(Covered({{4, 4}}, 3, 1, {0.4f, 0.4f, 0.1f, 0.1f}));
    Show(unrelated);
    EXPECT_EQ(window.PixelAt({5, 60}), WHITE);
    EXPECT_LT(DifferenceFromFresh(unrelated), 0.01f);
}

}  // namespace
}  // namespace desktop
