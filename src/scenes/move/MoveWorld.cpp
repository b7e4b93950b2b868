/*
 * Assembles the world half of a Move session: camera, backdrop, circle, erasable pictures and
 * animals. The circle component is the hub: it is created first, and the other builders then fill
 * its references to the parts they make. One mask is shared between the upper picture and the
 * eraser, which ties the rubbing to what is hidden. Objects whose components need references are
 * switched off before those components are added. The finished handles go back to the caller in a
 * `MoveWorld`.
 */
#include "scenes/move/MoveWorld.h"

#include <cmath>
#include <numbers>

#include "engine/world/Camera.h"
#include "exercises/move/Exercise_Move_MaskCamera.h"
#include "scenes/kit/Theme.h"
#include "scenes/move/MoveAnimals.h"
#include "scenes/move/WorldKit.h"

namespace scenes {
namespace {

using namespace exercises;

/// The camera sees x from -2.8 to 2.8 and y from -4 to 6 on a 9:16 screen.
constexpr Vec2 VIEW_CENTRE{0, 1};
constexpr Vec2 CIRCLE_HOME{0, 0.7f};
constexpr Color BACKDROP = Color::Hex(0x0A1626);
/// The pictures are drawn 405 by 720, for 5.625 by 10 units.
constexpr float PICTURE_PIXELS_PER_UNIT = 72;
/// The circle's parts are drawn at twice their size at its smallest.
constexpr float PART_PIXELS_PER_UNIT = 200;
/// Fine enough that its cells are not seen, and still cheap to rub.
constexpr int MASK_WIDTH = 180;
// 180 by 320 has the same 9:16 shape as the 405 by 720 pictures, so stretched over one of them its
// cells are square, 1/32 of a unit wide.
constexpr int MASK_HEIGHT = 320;
constexpr int GUIDE_DOT_COUNT = 12;
constexpr float GUIDE_DOT_RADIUS = 0.78f;
constexpr float FISH_RADIUS = 1.7f;
constexpr float TOUCH_RADIUS = 0.8f;
constexpr float ANCHOR_DISTANCE = 1.9f;
constexpr float MAX_SIZE = 1.9f;
/// The middle of the arc's drawing, which is cut close around it.
constexpr Vec2 SPIN_ARC_PLACE{0.6f, 0.05f};
constexpr float ERASER_HARDNESS = 0.7f;

namespace order {
// The builders below share these layers. They are consecutive, so a new layer between two others
// means renumbering all that follow.
constexpr int UNDER = 0, TOP = 1, SWAP = 2, EXTRAS = 3, HALO = 4, GLOW = 5, RADAR = 6, RING = 7, GUIDES = 8,
              FEEDBACK = 9;
}  // namespace order

/// Darkens what the camera shows behind the pictures while it is on.
class Backdrop : public Component {
public:
    // Must be set before the object is first switched on, as `OnEnable` uses it at once.
    Ref<Camera> camera;

private:
    void OnEnable() override { camera->backgroundColor = BACKDROP; }
    // Returns to the colour that `BuildCamera` starts with, so the two have to change together.
    void OnDisable() override { camera->backgroundColor = theme::backgroundTop; }
};

Camera& BuildCamera(Object& scene) {
    Object& object = scene.AddChild("WorldCamera");
    object.Transform().SetPosition(VIEW_CENTRE);
    auto& camera = object.Add<Camera>();
    camera.backgroundColor = theme::backgroundTop;
    return camera;
}

// Makes a bare marker without a renderer. Its position counts from the parent, so it moves along
// with it.
Object& Point(Object& parent, std::string name, Vec2 position) {
    Object& point = parent.AddChild(std::move(name));
    point.Transform().SetPosition(position);
    return point;
}

// Needs the circle to exist already, as it stores the three renderers and the mask camera in it.
void BuildPictures(Object& scene, Exercise_Move_CircularMovingObj& circle) {
    Object& pictures = scene.AddChild("Pictures");
    pictures.Transform().SetPosition(VIEW_CENTRE);
    const auto picture = [&](std::string name, int sortingOrder) -> SpriteRenderer& {
        SpriteRenderer& renderer =
            WorldSprite(pictures, std::move(name), "", {PICTURE_PIXELS_PER_UNIT, sortingOrder});
        // Only the object is switched off; the renderer is there already, so the circle can hold
        // it and show it when needed.
        renderer.Owner().SetActive(false);
        return renderer;
    };
    circle.imageUnder = picture("ImageUnder", order::UNDER);
    circle.imageToErase = picture("ImageToErase", order::TOP);
    circle.swapTransitionImage = picture("SwapTransition", order::SWAP);

    // The upper picture's material and the mask camera must hold this same target. With one each,
    // rubbing in the one would not show in the other. Shared ownership keeps it alive as long as
    // either holds it.
    auto mask = std::make_shared<MaskTarget>(MASK_WIDTH, MASK_HEIGHT);
    circle.imageToErase->material.hiddenWhere = mask;
    Object& eraser = scene.AddChild("MaskCamera");
    // Switched off first, so that the component is not enabled before it has its mask and brush.
    eraser.SetActive(false);
    auto& maskCamera = eraser.Add<Exercise_Move_MaskCamera>();
    maskCamera.mask = mask;
    maskCamera.EraserMaterial = Brush{.hardness = ERASER_HARDNESS};
    circle.maskCamera = maskCamera;
}

void BuildGuides(Object& circleObject, Exercise_Move_CircularMovingObj& circle) {
    Object& dots = circleObject.AddChild("GuideDots");
    circle.guideDotsParent = dots;
    for (int i = 0; i < GUIDE_DOT_COUNT; ++i) {
        // Each dot lies in the middle of the share of the turn that lights it.
        const double angle = 2 * std::numbers::pi * (i + 0.5) / GUIDE_DOT_COUNT;
        const Vec2 place = GUIDE_DOT_RADIUS * Vec2(std::cos(angle), std::sin(angle));
        // The holder carries the place on the ring and the dot rests at its origin, so the dot can
        // be scaled or shifted without losing its place.
        Object& holder = Point(dots, "GuideDotHolder", place);
        SpriteRenderer& dot =
            WorldSprite(holder, "Dot", "move/guide-dot",
                        {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::GUIDES});
        // The dots stay active but start fully transparent, so lighting one is a matter of its
        // alpha.
        dot.color.a = 0;
        // The order matters: index i stands for the turn from i to i + 1 twelfths.
        circle.guideDots.push_back(dot);
    }
    Object& indicator = circleObject.AddChild("SpinIndicator");
    WorldSprite(indicator, "Arc", "move/spin-indicator",
                {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::GUIDES}, SPIN_ARC_PLACE);
    circle.spinIndicator = indicator;
    // Keeps the dot's object rather than its renderer, unlike the guide dots. It hangs from the
    // indicator, so it turns with the arc.
    circle.spinIndicatorDot =
        WorldSprite(indicator, "Dot", "move/guide-dot",
                    {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::GUIDES}, {0.64f, 0})
            .Owner();
    circle.spinIndicatorDot->Transform().SetScale(0.8f);
}

void BuildRadarLine(Object& circleObject, Exercise_Move_CircularMovingObj& circle) {
    Object& line = circleObject.AddChild("RadarLine");
    line.SetActive(false);
    circle.radarLine = line;
    // The graphic is centred at 0.39, half the guide dots' radius, while its parent stays at the
    // circle's centre. Turning the parent therefore swings the line around that centre instead of
    // spinning it about its own middle.
    circle.radarLineGraphic = WorldSprite(
        line, "Graphic", "move/radar-line",
        {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::RADAR}, {GUIDE_DOT_RADIUS / 2, 0});
}

Exercise_Move_CircularMovingObj& BuildCircle(Object& scene, Exercise_Move_MovePlayer& player) {
    Object& object = scene.AddChild("Circle");
    // Off before the component is added, so that the circle does not start while its references
    // are still being filled in here and in the later builders.
    object.SetActive(false);
    object.Transform().SetPosition(CIRCLE_HOME);
    auto& circle = object.Add<Exercise_Move_CircularMovingObj>();
    circle.player = player;
    // Grown further, the fish's circle would leave the screen.
    circle.maxSize = MAX_SIZE;
    circle.glowSprite = WorldSprite(object, "Glow", "move/glow",
                                    {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::GLOW});
    circle.glowSprite->color.a = 0;
    BuildRadarLine(object, circle);
    // The ring is round, so only its angle turns, which picks the guide dot to light; drawn upright it is
    // cheap.
    circle.objectGraphic = object.AddChild("Graphic");
    WorldSprite(object, "Ring", "move/ring",
                {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::RING});
    BuildGuides(object, circle);
    circle.loopVisualFeedback =
        WorldSprite(object, "LoopFeedback", "move/loop-feedback",
                    {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::FEEDBACK});
    circle.loopVisualFeedback->Owner().SetActive(false);
    // As children of the circle, these four points follow its scale and turn. At a scale of 1.5,
    // for example, this one lies 2.55 units from the centre instead of 1.7.
    circle.circlingOutermostPoint = Point(object, "CirclingOutermostPoint", {FISH_RADIUS, 0});
    circle.actualOutermostPoint = Point(object, "ActualOutermostPoint", {TOUCH_RADIUS, 0});
    circle.topAnchor = Point(object, "TopAnchor", {0, ANCHOR_DISTANCE});
    circle.bottomAnchor = Point(object, "BottomAnchor", {0, -ANCHOR_DISTANCE});
    return circle;
}

// Hangs both objects from the scene rather than the circle, so that they can be seen while the
// circle is off and do not inherit its scale.
void BuildCircleCompanions(Object& scene, Exercise_Move_CircularMovingObj& circle) {
    Object& popOff = scene.AddChild("CirclePopOff");
    popOff.SetActive(false);
    WorldSprite(popOff, "Glow", "move/glow",
                {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::GLOW});
    WorldSprite(popOff, "Ring", "move/ring",
                {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::RING});
    circle.circlePopOff = popOff;

    Object& halo = scene.AddChild("GlowParticle");
    SpriteRenderer& haze = WorldSprite(halo, "Haze", "move/halo",
                                       {.pixelsPerUnit = PART_PIXELS_PER_UNIT, .sortingOrder = order::HALO});
    haze.color.a = 0.55f;
    circle.glowParticle = halo;
}

}  // namespace

MoveWorld BuildMoveWorld(Object& scene, Exercise_Move_MovePlayer& player) {
    Camera& camera = BuildCamera(scene);
    MoveWorld world;
    world.backdrop = scene.AddChild("Backdrop");
    // The order counts: on an active object `OnEnable` could run before the camera is assigned on
    // the next line.
    world.backdrop->SetActive(false);
    world.backdrop->Add<Backdrop>().camera = camera;

    // Comes before the pictures and companions, which both write into the circle.
    Exercise_Move_CircularMovingObj& circle = BuildCircle(scene, player);
    BuildPictures(scene, circle);
    BuildCircleCompanions(scene, circle);
    world.circle = circle;
    for (const ANIMAL animal : {ANIMAL::DANDELION, ANIMAL::TURTLE, ANIMAL::FISH}) {
        // The enum's value is the slot in both arrays. `at` throws for a value of 3 or more, so a
        // new animal also needs larger arrays.
        const auto index = static_cast<std::size_t>(animal);
        world.extras.at(index) = BuildExtras(scene, animal, order::EXTRAS);
        world.animals.at(index) = BuildAnimal(scene, animal, player);
    }
    return world;
}

}  // namespace scenes
