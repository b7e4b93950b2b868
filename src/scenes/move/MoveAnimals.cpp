/*
 * Builds the creature of each Move scene and the small pieces that drift about with it, out of
 * sprites moved by code. Each builder hands an animator pose functions, which work out rotations,
 * scales and positions from the progress of a loop. The poses hold on to the transforms of the
 * parts, so the parts must live as long as the animator.
 */
#include "scenes/move/MoveAnimals.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "exercises/move/Exercise_Move_Animal.h"
#include "scenes/move/WorldKit.h"

namespace scenes {
namespace {

using namespace exercises;

constexpr float TAU = 2 * std::numbers::pi_v<float>;
constexpr int ANIMAL_ORDER = 12;
constexpr Vec2 ANIMAL_START{1.4f, -2.2f};

/// A part that turns about the joint at `joint`, drawn from `offset` beyond it.
RectTransform& Limb(Object& body, std::string name, const std::string& art, Vec2 joint, Vec2 offset,
                    int depth) {
    // The sprite hangs on an empty joint object, so turning or scaling the joint moves the art
    // about that point, not about its own middle. The joint is what comes back.
    Object& pivot = body.AddChild(name + "Joint");
    pivot.Transform().SetPosition(joint);
    WorldSprite(pivot, std::move(name), art, {.pixelsPerUnit = 200, .sortingOrder = ANIMAL_ORDER + depth},
                offset);
    return pivot.Transform();
}

/// A swim that beats once a round, and an idle one at half the pace and a third of the sweep.
void AddSwimming(Animator& animator, Exercise_Move_Animal& animal, float seconds,
                 const std::function<void(float beat)>& pose) {
    // Turns progress into a sine beat: 0, 1, 0, -1 and 0 again at the quarters, times the
    // strength. Both states start and end at 0, so a loop closes without a jump.
    const auto cycle = [pose](float strength) {
        return [pose, strength](float progress) { pose(strength * std::sin(TAU * progress)); };
    };
    const Action check = [&animal] { animal.CheckIfSwitchAnimationAfter(); };
    animator.AddState({.name = "Swim", .seconds = seconds, .loops = true, .pose = cycle(1), .onEnd = check});
    animator.AddState(
        {.name = "Idle", .seconds = 2 * seconds, .loops = true, .pose = cycle(0.35f), .onEnd = check});
    animator.AddTransition(
        {.from = "Swim", .to = "Idle", .when = [](const Animator& a) { return a.GetBool("SwimIdle"); }});
    animator.AddTransition(
        {.from = "Idle", .to = "Swim", .when = [](const Animator& a) { return !a.GetBool("SwimIdle"); }});
}

void BuildButterfly(Object& body, Animator& animator, Exercise_Move_Animal& animal) {
    RectTransform& left = Limb(body, "LeftWing", "move/butterfly-wing", {-0.02f, 0}, {-0.22f, 0}, 0);
    RectTransform& right = Limb(body, "RightWing", "move/butterfly-wing", {0.02f, 0}, {-0.22f, 0}, 0);
    // With the -1 in the pose below, the half turn mirrors the left wing: a point at x, y lands at
    // -x, y, so one drawing serves both sides.
    right.SetRotation(180);
    WorldSprite(body, "Body", "move/butterfly-body",
                {.pixelsPerUnit = 200, .sortingOrder = ANIMAL_ORDER + 1});
    AddSwimming(animator, animal, 0.5f, [&left, &right](float beat) {
        // Runs from 0.1 to 1 while swimming and from about 0.39 to 0.71 while idle, so the wings
        // neither fold to nothing nor flip over.
        const float fold = 0.55f + 0.45f * beat;
        left.SetScale({fold, 1});
        right.SetScale({fold, -1});
    });
}

void BuildTurtle(Object& body, Animator& animator, Exercise_Move_Animal& animal) {
    struct Flipper {
        const char* name;
        Vec2 joint;
        float rest;
        float sweep;
    };
    // Each right rest angle is 180 minus the left one and the sweep changes sign, so the sides
    // mirror each other: at beat 1 the front pair stands at 58 and 122.
    constexpr Flipper FLIPPERS[] = {{"FrontLeft", {-0.2f, 0.14f}, 30, 28},
                                    {"FrontRight", {0.2f, 0.14f}, 150, -28},
                                    {"BackLeft", {-0.16f, -0.2f}, -30, 16},
                                    {"BackRight", {0.16f, -0.2f}, 210, -16}};
    std::vector<std::pair<RectTransform*, Flipper>> flippers;
    for (const Flipper& flipper : FLIPPERS) {
        RectTransform& joint = Limb(body, flipper.name, "move/turtle-flipper", flipper.joint, {-0.13f, 0}, 0);
        joint.SetRotation(flipper.rest);
        flippers.emplace_back(&joint, flipper);
    }
    RectTransform& head = Limb(body, "Head", "move/turtle-head", {0, 0.26f}, {0, 0.08f}, 0);
    WorldSprite(body, "Shell", "move/turtle-shell", {.pixelsPerUnit = 200, .sortingOrder = ANIMAL_ORDER + 1});
    // Holds its own copy of the list, since the local one is gone by the time the animator calls
    // the pose.
    AddSwimming(animator, animal, 1.6f, [flippers, &head](float beat) {
        for (const auto& [joint, flipper] : flippers) joint->SetRotation(flipper.rest + flipper.sweep * beat);
        head.SetRotation(4 * beat);
    });
}

void BuildKoi(Object& body, Animator& animator, Exercise_Move_Animal& animal) {
    RectTransform& tail = Limb(body, "Tail", "move/koi-tail", {0, -0.2f}, {0, -0.17f}, 0);
    RectTransform& left = Limb(body, "LeftFin", "move/koi-fin", {-0.07f, 0.08f}, {-0.07f, -0.02f}, 0);
    RectTransform& right = Limb(body, "RightFin", "move/koi-fin", {0.07f, 0.08f}, {-0.07f, -0.02f}, 0);
    right.SetScale({-1, 1});
    WorldSprite(body, "Body", "move/koi-body", {.pixelsPerUnit = 200, .sortingOrder = ANIMAL_ORDER + 1});
    AddSwimming(animator, animal, 0.9f, [&tail, &left, &right](float beat) {
        tail.SetRotation(24 * beat);
        // The rest angles mirror each other, but both fins swing the same way as the tail: the
        // left from -22 to 2, the right from -2 to 22.
        left.SetRotation(-10 + 12 * beat);
        right.SetRotation(10 + 12 * beat);
    });
}

/// Things that rise or drift across the picture and come round again, each on its own lane.
Ref<Object> Drifting(Object& scene, std::string name, const std::string& art, int count, Vec2 travel,
                     int sortingOrder) {
    Object& object = scene.AddChild(std::move(name));
    object.SetActive(false);
    auto& animator = object.Add<Animator>();
    std::vector<std::pair<RectTransform*, Vec2>> lanes;
    for (int i = 0; i < count; ++i) {
        // The lanes are spread evenly from -2.2 to 2.2. This needs a count of two or more, as
        // count - 1 is the divisor.
        const Vec2 start{-2.2f + 4.4f * static_cast<float>(i) / static_cast<float>(count - 1),
                         -4.5f + 2.5f * static_cast<float>((i * 7) % count) / static_cast<float>(count)};
        SpriteRenderer& piece = WorldSprite(object, "Piece", art, {.sortingOrder = sortingOrder}, start);
        piece.Transform().SetScale(0.7f + 0.1f * static_cast<float>(i % 4));
        lanes.emplace_back(&piece.Transform(), start);
    }
    animator.AddState(
        {.name = "Drift", .seconds = 24, .loops = true, .pose = [lanes, travel](float progress) {
             for (std::size_t i = 0; i < lanes.size(); ++i) {
                 const auto& [transform, start] = lanes[i];
                 // Sets each piece 0.37 of a trip ahead of the one before: at progress 0.5, piece
                 // 3 is at 1.61, which wraps to 0.61. Progress going from 1 back to 0 leaves the
                 // phase as it was, so the loop does not show.
                 const float phase = std::fmod(progress + static_cast<float>(i) * 0.37f, 1.0f);
                 const float sway = 0.25f * std::sin(TAU * (2 * phase + static_cast<float>(i) / 3));
                 transform->SetPosition(start + travel * phase + Vec2{sway, 0});
                 transform->SetRotation(20 * sway);
             }
         }});
    return object;
}

}  // namespace

Ref<Object> BuildAnimal(Object& scene, ANIMAL kind, Exercise_Move_MovePlayer& player) {
    Object& object = scene.AddChild("Animal");
    object.SetActive(false);
    object.Transform().SetPosition(ANIMAL_START);
    auto& animator = object.Add<Animator>();
    auto& animal = object.Add<Exercise_Move_Animal>();
    animal.animator = animator;
    animal.player = player;
    // For t from 0 to 1, the first curve rises from 0.35 to 1 at the middle and falls back, while
    // the second slows steadily from 1 to 0.4.
    animal.wanderSpeedCurves = {
        [](float t) { return 0.35f + 0.65f * std::sin(std::numbers::pi_v<float> * t); },
        [](float t) { return 1 - 0.6f * t; }};
    // DANDELION gets the butterfly. A setting that a case leaves out, such as the koi's wander
    // speeds, keeps the default of Exercise_Move_Animal.
    switch (kind) {
        case ANIMAL::DANDELION:
            animal.minWanderSpeed = 0.4f;
            animal.maxWanderSpeed = 0.9f;
            animal.fleeOnCircleFail = true;
            BuildButterfly(object, animator, animal);
            break;
        case ANIMAL::TURTLE:
            animal.minWanderSpeed = 0.2f;
            animal.maxWanderSpeed = 0.5f;
            BuildTurtle(object, animator, animal);
            break;
        case ANIMAL::FISH:
            animal.fleeOnCircleFail = true;
            BuildKoi(object, animator, animal);
            break;
    }
    return object;
}

Ref<Object> BuildExtras(Object& scene, ANIMAL kind, int sortingOrder) {
    switch (kind) {
        case ANIMAL::DANDELION: return Drifting(scene, "Seeds", "move/seed", 7, {1.2f, 11}, sortingOrder);
        case ANIMAL::TURTLE: return Drifting(scene, "Bubbles", "move/bubble", 8, {0, 11}, sortingOrder);
        case ANIMAL::FISH: return Drifting(scene, "Petals", "move/petal", 5, {0.8f, 11}, sortingOrder);
    }
    return {};
}

}  // namespace scenes
