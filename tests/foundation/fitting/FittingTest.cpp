/*
 * Checks the components that fit interface rectangles, sprites and the camera's viewport to the
 * screen. Each test builds a stage with a given window size, adds a component and compares the
 * resulting geometry with figures worked out by hand. Some components have done their work once
 * added; others follow changes frame by frame, so those tests step the stage first.
 */
#include "foundation/fitting/AspectRatioSprite2D.h"
#include "foundation/fitting/FixedAspectRatio.h"
#include "foundation/fitting/FullScreenSpriteRenderer.h"
#include "foundation/fitting/RectTransformDynamicHeight.h"
#include "foundation/fitting/RectTransformExtensions.h"
#include "foundation/fitting/StatusBarHandler.h"
#include "support/Stage.h"
#include "support/World.h"

namespace foundation {
namespace {

using namespace support;

// On the canvas the first is 405 by 720 units and the second 405 by 900, from which the expected
// rectangles below follow.
constexpr Vec2 NINE_BY_SIXTEEN{1080, 1920}, TALL{1080, 2400}, TABLET{1536, 2048};

struct BlankPicture : platform::Picture {
    explicit BlankPicture(Vec2 size) : size(size) {}
    Vec2 Size() const override { return size; }
    Vec2 size;
};

/// A `T` on a sprite of that many pixels, a hundred to the unit.
template <class T>
T& AddOnSprite(Vec2 pixels) {
    return AddToWorld<T>([&](T& fitter) {
        // The renderer goes on the fitter's own object. A picture of 200 by 100 pixels gives a
        // sprite of 2 by 1 units.
        fitter.Owner().template Add<SpriteRenderer>(std::make_shared<BlankPicture>(pixels));
    });
}

Camera& AddCameraAt(Vec2 position) {
    // The size stays at its default, which makes the view ten units high. On a screen of 1000 by
    // 2000 it is five wide, so at (1, 2) it spans (-1.5, -3) to (3.5, 7).
    return AddToWorld<Camera>([&](Camera& camera) { camera.Transform().SetPosition(position); });
}

TEST(StatusBarHandler, ShowsTheBarsAndMakesRoomForThemOnlyOnTallScreens) {
    using enum platform::BarState;
    const struct {
        Vec2 screen;
        bool padBottom;
        platform::BarState state;
        float top, bottom;
    } cases[] = {{TALL, true, VisibleOverContent, 21, 21},
                 {TALL, false, VisibleOverContent, 21, 0},
                 {NINE_BY_SIXTEEN, true, Hidden, 0, 0},
                 {TABLET, true, Hidden, 0, 0}};
    for (const auto& c : cases) {
        Stage stage({.size = c.screen});
        // The fields are set in the callback and no frame is stepped afterwards, so the handler
        // must be done when `Add` returns.
        const auto& added = stage.Add<StatusBarHandler>([&](StatusBarHandler& handler) {
            handler.rt = handler.Transform();
            // The 5 tells what the handler touches: it stays at the sides, while top and bottom
            // are replaced, even by 0.
            handler.rt->Stretch(Insets::All(5));
            handler.padBottom = c.padBottom;
        });
        const auto& bars = stage.device.phone.systemBars;
        EXPECT_EQ(bars.statusBar, c.state);
        EXPECT_EQ(bars.navigationBar, c.state);
        EXPECT_EQ(bars.statusBarColor, c.state == Hidden ? BLACK : TRANSPARENT);
        EXPECT_THAT(added.rt->OffsetMin(), IsNear(5, c.bottom));
        EXPECT_THAT(added.rt->OffsetMax(), IsNear(-5, -c.top));
    }
}

TEST(RectTransformExtensions, SidesMoveInward) {
    Stage stage({.size = NINE_BY_SIXTEEN});
    RectTransform& rect = stage.Canvas().AddChild("Rect").Transform();
    rect.Stretch(Insets::All(5));
    RectTransformExtensions::SetLeft(rect, 10);
    RectTransformExtensions::SetRight(rect, 30);
    // From 10 to 405 - 30 = 375 across; top and bottom keep their 5.
    EXPECT_THAT(rect.WorldRect(), Spans(Vec2(10, 5), Vec2(375, 715)));
}

TEST(RectTransformDynamicHeight, TakesTheFixedPlacementOnlyOnTallScreens) {
    // Fixed: 300 wide in 405 leaves 52.5 on each side, and the centre is at 900 / 2 + 20 = 470, so
    // the bottom is at 270. Stretched: 405 - 10 - 20 = 375 wide and 720 - 30 - 40 = 650 high.
    const std::pair<Vec2, Rect> cases[] = {{TALL, {52.5f, 270, 300, 400}},
                                           {NINE_BY_SIXTEEN, {10, 40, 375, 650}}};
    for (const auto& [screen, expected] : cases) {
        Stage stage({.size = screen});
        const auto& added = stage.Add<RectTransformDynamicHeight>([&](RectTransformDynamicHeight& chooser) {
            chooser.rectTransform = chooser.Transform();
            // Starts from a size and anchors unlike either choice, so anything that is not copied
            // over would show.
            chooser.rectTransform->Place(anchor::CENTER, {1, 1});
            chooser.rectTransform->SetAnchors(anchor::TOP, anchor::TOP);
            chooser.fixedRT = stage.Canvas().AddChild("Fixed").Transform();
            chooser.fixedRT->Place(anchor::CENTER, {300, 400}, {0, 20});
            chooser.stretchyRT = stage.Canvas().AddChild("Stretchy").Transform();
            chooser.stretchyRT->Stretch({10, 20, 30, 40});
        });
        EXPECT_THAT(added.Transform().WorldRect(), Spans(expected.Min(), expected.Max()));
    }
}

TEST(FixedAspectRatio, CentresANineBySixteenViewport) {
    // At 1080 by 2340 the picture needs 1920 of the height; half of the other 420 is 210, and 210
    // / 2340 = 0.0897. The tablet needs 1152 of its 1536 across, which leaves 192 / 1536 = 0.125
    // on each side.
    const std::pair<Vec2, Vec2> margins[] = {
        {{1080, 2340}, {0, 0.0897f}}, {TABLET, {0.125f, 0}}, {NINE_BY_SIXTEEN, {0, 0}}};
    for (const auto& [screen, margin] : margins) {
        Stage stage({.size = screen});
        Camera& camera = AddCameraAt({0, 0});
        camera.Owner().Add<FixedAspectRatio>();
        stage.Step();
        EXPECT_THAT(camera.viewport, Spans(margin, 1.0f - margin));
    }
}

TEST(AspectRatioSprite2D, ScalesByItsAxisAndFollowsChanges) {
    using enum AspectRatioSprite2D::ScaleAxis;
    Stage stage({.size = NINE_BY_SIXTEEN});
    AddCameraAt({1, 2});
    auto& fitter = AddOnSprite<AspectRatioSprite2D>({200, 100});
    EXPECT_THAT(fitter.GetWorldBounds(), Spans(Vec2(-0.3164, -0.1582), Vec2(0.3164, 0.1582)));

    const auto nextScale = [&] {
        // A field changed since the last frame has to take effect within this one.
        stage.Step();
        return fitter.Transform().Scale().x;
    };
    // `Width` gives the screen's aspect over that of 16 to 9, 0.5625 / 1.7778 = 0.3164; `Height`
    // gives the inverse, and `Cover` the larger of the two.
    for (const auto& [axis, scale] : {std::pair{Height, 3.1605}, {Width, 0.3164}, {Cover, 3.1605}}) {
        fitter.scaleAxis = axis;
        EXPECT_NEAR(nextScale(), scale, 1e-4);
    }
    stage.device.window.Resize({1920, 540});
    // 1920 / 540 = 3.5556 is twice 16 to 9, and the axis is still `Cover`.
    EXPECT_NEAR(nextScale(), 2, 1e-4);
    fitter.sizeMultiplier = 3;
    fitter.preservePixelPerfect = true;
    // The view's ten units take 540 pixels, or 54 to the unit, against the sprite's hundred: hence
    // the factor 0.54.
    EXPECT_NEAR(nextScale(), 2 * 3 * 0.54, 1e-4);
}

TEST(AspectRatioSprite2D, PinsTheSpriteToAPointOfTheView) {
    using enum AspectRatioSprite2D::AnchorPreset;
    Stage stage({.size = {1000, 2000}});
    AddCameraAt({1, 2});
    auto& fitter = AddOnSprite<AspectRatioSprite2D>({200, 100});
    // The offset counts in a view of 1920 by 1080, so it is a tenth of either side: 0.5 to the
    // right and 1 down in this view of 5 by 10. `TopLeft` is thus (-1.5 + 0.5, 7 - 1) = (-1, 6).
    fitter.anchorOffset = {192, -108};
    const std::pair<AspectRatioSprite2D::AnchorPreset, Vec2> cases[] = {
        {Center, {1.5, 1}},     {TopLeft, {-1, 6}},  {Top, {1.5, 6}},
        {TopRight, {4, 6}},     {Left, {-1, 1}},     {Right, {4, 1}},
        {BottomLeft, {-1, -4}}, {Bottom, {1.5, -4}}, {BottomRight, {4, -4}}};
    for (const auto& [preset, expected] : cases) {
        fitter.anchor = preset;
        fitter.Apply();
        EXPECT_THAT(fitter.Transform().WorldPosition(), IsNear(expected.x, expected.y));
    }
}

TEST(AspectRatioSprite2D, GivesItsMaterialOnceOrEveryFrame) {
    Stage stage;
    auto& fitter = AddOnSprite<AspectRatioSprite2D>({200, 100});
    Material& material = fitter.Owner().Get<SpriteRenderer>().material;
    fitter.spriteMaterial = Material{BLACK};
    stage.Step();
    // Puts the tint back to white while reading it, so that the next frame shows whether the
    // material is given again.
    EXPECT_EQ(std::exchange(material.tint, WHITE), BLACK);
    stage.Step();
    EXPECT_EQ(material.tint, WHITE);
    fitter.applyMaterialEveryFrame = true;
    stage.Step();
    EXPECT_EQ(material.tint, BLACK);
}

TEST(FullScreenSpriteRenderer, FillsTheViewAndMapsPointsIntoWhatIsSeen) {
    Stage stage({.size = {1000, 2000}});
    AddCameraAt({1, 2});
    auto& fitter = AddOnSprite<FullScreenSpriteRenderer>({200, 200});
    fitter.fitMode = FullScreenSpriteRenderer::FitMode::FitOutside;
    // Nothing has been fitted before the first frame, and the answer is zero.
    EXPECT_THAT(fitter.WorldRadiusToPixels(1), IsNear(0, 0));
    stage.Step();
    // The square must grow to 10 by 10 to cover a view of 5 by 10. It reaches 2.5 units beyond
    // either side, so only the middle half of its width is seen.
    EXPECT_THAT(fitter.Owner().Get<SpriteRenderer>().WorldBounds(), Spans(Vec2(-4, -3), Vec2(6, 7)));
    EXPECT_THAT(fitter.VisibleUVRect(), Spans(Vec2(0.25, 0), Vec2(0.75, 1)));
    EXPECT_THAT(fitter.VisibleSizePixels(), IsNear(500, 1000));
    // Measured within the view: (2.25 + 1.5) / 5 = 0.75 and (-1 + 3) / 10 = 0.2.
    EXPECT_THAT(fitter.WorldToVisibleUV({2.25, -1}), IsNear(0.75, 0.2));
    // Points outside the view are moved to its edge.
    EXPECT_THAT(fitter.WorldToVisibleUV({-3, 9}), IsNear(0, 1));
    EXPECT_THAT(fitter.WorldRadiusToPixels(0.5f), IsNear(50, 50));
}

TEST(FullScreenSpriteRenderer, FitsInsideAgainWhenTheScreenOrItsCameraChanges) {
    Stage stage({.size = {1000, 2000}});
    AddCameraAt({0, 0});
    auto& fitter = AddOnSprite<FullScreenSpriteRenderer>({200, 200});
    // Of the two cameras only this one is changed below, so the fitter must follow it and not the
    // first.
    fitter.targetCamera = AddCameraAt({0, 0});
    stage.Step();
    EXPECT_THAT(fitter.VisibleSizeWorld(), IsNear(5, 5));
    EXPECT_THAT(fitter.VisibleUVRect(), Spans(Vec2(0, 0), Vec2(1, 1)));
    stage.device.window.Resize({1500, 2000});
    stage.Step();
    EXPECT_THAT(fitter.VisibleSizeWorld(), IsNear(7.5, 7.5));
    // The view is now 4 high and 4 * 0.75 = 3 wide, and the narrower side decides.
    fitter.targetCamera->orthographicSize = 2;
    stage.Step();
    EXPECT_THAT(fitter.VisibleSizeWorld(), IsNear(3, 3));
}

TEST(FullScreenSpriteRenderer, LeavesASpriteOfNoSizeAlone) {
    Stage stage;
    AddCameraAt({1, 2});
    // A width of zero gives no ratio to scale by. The transform must stay the identity, and as the
    // camera is off the origin, a move would show as well.
    auto& fitter = AddOnSprite<FullScreenSpriteRenderer>({0, 200});
    stage.Step();
    EXPECT_EQ(fitter.Transform().ToWorld(), Affine{});
}

}  // namespace
}  // namespace foundation
