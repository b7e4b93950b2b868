/*
 * Renders a small world through a camera and checks the result pixel by pixel, along with the
 * coordinate mapping and mask data behind it. The fixture writes a flag picture to a temporary
 * folder, and its differently coloured corner reveals flips and rotations. PixelAt paints before
 * it reads, so a test can change the scene and look again at once. World positions count upward
 * from the centre of the screen, pixels downward from its top left.
 */
#include <filesystem>
#include <fstream>

#include "desktop/QtPictures.h"
#include "engine/ui/graphics/Box.h"
#include "engine/world/Camera.h"
#include "engine/world/MaskTarget.h"
#include "engine/world/SpriteRenderer.h"
#include "support/Stage.h"
#include "support/World.h"

namespace engine {
namespace {

using namespace support;

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// A screen of 400 by 800 pixels, on which a world unit takes 80.
class World : public testing::Test {
protected:
    World() {
        camera.backgroundColor = BLUE;
        std::filesystem::create_directory(assets.Folder() + "/art");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(assets.Folder() + "/art/flag.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">
                  <rect width="200" height="200" fill="#FFF"/><rect width="100" height="100" fill="#F00"/></svg>)";
    }

    /// Two units square and white, but for a red top left quarter.
    SpriteRenderer& AddFlag(Vec2 position = {0, 0}) {
        auto& renderer = AddToWorld<SpriteRenderer>();
        renderer.sprite = pictures.Load("flag");
        renderer.Transform().SetPosition(position);
        return renderer;
    }

    Color PixelAt(Vec2 fromTopLeft) {
        stage.Paint();
        return stage.device.window.PixelAt(fromTopLeft);
    }

    Stage stage{{.size = {400, 800}}};
    TemporaryFolder assets;
    desktop::QtPictures pictures{assets.Folder()};
    Camera& camera = AddToWorld<Camera>();
};

// The viewport covers pixels 0 to 400 across and 400 to 600 up, so its centre is (200, 500) and
// its aspect 400 / 200 = 2. Its top right corner lies 5 units above the camera and 5 * 2 = 10 to
// the right, at (11, 7).
TEST_F(World, CameraMapsItsViewportToTheWorldAroundIt) {
    camera.Transform().SetPosition({1, 2});
    camera.viewport = {0, 0.5f, 1, 0.25f};
    EXPECT_EQ(camera.Aspect(), 2);
    EXPECT_THAT(camera.WorldToScreen({1, 2}), IsNear(200, 500));
    EXPECT_THAT(camera.ScreenToWorld({400, 600}), IsNear(11, 7));

    camera.orthographic = false;
    // At 90 degrees half the view's height equals the distance to the plane. That is 10 here, so
    // the corner moves to (1 + 20, 2 + 10).
    camera.fieldOfView = 90;
    EXPECT_THAT(camera.ScreenToWorld({400, 600}), IsNear(21, 12));
}

// Being switched off or destroyed takes a camera out of the choice at once, and with no candidate
// left the result is null.
TEST_F(World, MainCameraIsTheFirstThatIsMarkedAndOn) {
    AddToWorld<Camera>().isMain = false;
    Camera& spare = AddToWorld<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &spare);
    spare.Owner().Destroy();
    EXPECT_EQ(Camera::Main(), nullptr);
}

// The flag spans x 0 to 2 and y 1 to 3, which is pixels 200 to 360 across and 160 to 320 down. The
// three probes sit 5 pixels from its corners, the last one just outside.
TEST_F(World, SpritesAreDrawnUprightAndFollowTheirTransform) {
    SpriteRenderer& flag = AddFlag({1, 2});
    EXPECT_EQ(PixelAt({205, 165}), RED);
    EXPECT_EQ(PixelAt({355, 315}), WHITE);
    EXPECT_EQ(PixelAt({195, 165}), BLUE);

    // Scaling applies before the turn: 4 wide and 2 high becomes 2 wide and 4 high around (1, 2).
    // The turn is counterclockwise, so the red corner goes from top left to bottom left.
    flag.Transform().SetRotation(90);
    flag.Transform().SetScale({2, 1});
    EXPECT_THAT(flag.WorldBounds(), Spans(Vec2(0, 0), Vec2(2, 4)));
    EXPECT_EQ(PixelAt({205, 395}), RED);
    EXPECT_EQ(PixelAt({205, 85}), WHITE);
}

TEST_F(World, SortingOrderThenTreeOrderSaysWhatIsOnTopAndTheUiCoversAll) {
    // Inside the white lower right quarter of both flags, which share the same place.
    const Vec2 spot{240, 440};
    SpriteRenderer& first = AddFlag();
    SpriteRenderer& second = AddFlag();
    second.color = {1, 1, 0};
    // Colour and tint multiply: (1, 1, 0) times (0, 1, 1) leaves green.
    second.material.tint = {0, 1, 1};
    EXPECT_EQ(PixelAt(spot), GREEN);
    first.sortingOrder = 1;
    EXPECT_EQ(PixelAt(spot), WHITE);
    first.Owner().SetActive(false);
    EXPECT_EQ(PixelAt(spot), GREEN);
    stage.Canvas().AddChild("Cover").Add<Box>(BoxStyle{.color = RED});
    EXPECT_EQ(PixelAt(spot), RED);
}

// The viewport is the lower half, pixel rows 400 to 800, and the flag is far larger than it. Just
// above the border the screen is black rather than blue, so the camera's background stops there as
// well.
TEST_F(World, NothingIsDrawnOutsideTheViewport) {
    camera.viewport = {0, 0, 1, 0.5f};
    AddFlag().Transform().SetScale(20);
    EXPECT_EQ(PixelAt({100, 405}), RED);
    EXPECT_EQ(PixelAt({100, 395}), BLACK);
}

TEST_F(World, AMaskHidesItsSpriteWhereItIsDrawnAndSoftlyAtTheRim) {
    SpriteRenderer& flag = AddFlag();
    auto mask = std::make_shared<MaskTarget>(20, 20);
    flag.material.hiddenWhere = mask;
    // The flag's bottom left quarter, 80 pixels square, from (120, 400) to (200, 480).
    mask->DrawQuad({0, 0}, {0.5f, 0.5f}, {.hardness = 0.5f});
    EXPECT_EQ(PixelAt({160, 440}), BLUE);
    EXPECT_EQ(PixelAt({240, 440}), WHITE);
    EXPECT_EQ(PixelAt({160, 360}), RED);
    // Three quarters of the way out from the stamp's centre, half of the sprite is left.
    const Color rim = PixelAt({190, 440});
    // The stamp is full up to half its radius and fades to nothing at the edge. This pixel is 30
    // of 40 pixels out, in the middle of the fade. Red is 1 in the white sprite and 0 in the blue
    // behind it, so it measures how much sprite is left.
    EXPECT_GT(rim.r, 0.3f);
    EXPECT_LT(rim.r, 0.7f);
    EXPECT_EQ(mask->CoverageAt({0.25f, 0.25f}), 1);
    EXPECT_EQ(mask->CoverageAt({0.75f, 0.25f}), 0);
    // Outside the range 0 to 1 there is no coverage.
    EXPECT_EQ(mask->CoverageAt({1.5f, 0.25f}), 0);
}

// An unchanged mask hands out the same snapshot again. After drawing, a new one names its
// predecessor by serial and gives the changed area, while the older one keeps its contents. A
// serial of 0 in grewFrom means that it did not grow from another, as at first and after Clear.
TEST_F(World, AMaskSnapshotTellsWhatItGrewFromAndWhere) {
    MaskTarget mask(20, 10);
    const auto first = mask.Snapshot();
    EXPECT_EQ(mask.Snapshot(), first);
    EXPECT_EQ(first->grewFrom, 0);

    mask.DrawQuad({0.5f, 0}, {1, 0.4f});
    const auto second = mask.Snapshot();
    EXPECT_EQ(second->grewFrom, first->serial);
    // Its first row is the top one.
    EXPECT_EQ(second->changed, (Rect{0.5f, 0.6f, 0.5f, 0.4f}));
    EXPECT_EQ(second->At(15, 8), 255);
    EXPECT_EQ(second->At(15, 1), 0);
    EXPECT_EQ(first->At(15, 8), 0);

    mask.Clear();
    const auto cleared = mask.Snapshot();
    EXPECT_EQ(cleared->grewFrom, 0);
    EXPECT_EQ(cleared->At(15, 8), 0);
}

}  // namespace
}  // namespace engine
