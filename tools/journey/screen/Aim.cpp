/*
 * Works out where a finger has to go to reach what a script names. AimAt tries the world first;
 * otherwise it waits for exactly one reachable match on the canvases, lets it come to rest and
 * chooses again. ChooseInReach is the check behind both waits: it scrolls with the wheel, then
 * Choose puts the visible matches through CheckReach. An empty Complaint means success throughout.
 */
#include "journey/screen/Aim.h"

#include <algorithm>

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "journey/Journey.h"
#include "journey/screen/Target.h"

namespace journey {
namespace {

using namespace engine;

constexpr int FRAMES_AT_REST = 3;
constexpr int MOST_WHEEL_TURNS = 1000;

// Tests the middle of what masks and screen edges leave of the object, not the middle of the whole
// object.
Object* HitOn(const Sight& sight) {
    return Ui().HitTest(sight.area.Center());
}

/// Of the visible matches only those count that a finger reaches, and those on one control count as one.
Complaint Choose(const Word& target, Touch touch, Sight& chosen) {
    const std::vector<Sight> visible = FindVisible(target);
    if (visible.empty()) return ExplainAbsence(target);

    std::vector<Sight> reached;
    for (const Sight& sight : visible) {
        // HitOn serves as a projection here: a sight is left out when an earlier one is hit at the
        // same object. A button and its label that both match thus count once, and the first is
        // kept.
        if (!CheckReach(sight, touch) && std::ranges::count(reached, HitOn(sight), HitOn) == 0)
            reached.push_back(sight);
    }
    // Sights run from back to front, so this explains the frontmost match.
    if (reached.empty()) return CheckReach(visible.back(), touch);
    if (reached.size() > 1) return ExplainAmbiguity(reached);
    chosen = reached.front();
    return {};
}

/// Which way to turn the wheel, and where, to bring an object nearer.
struct Turn {
    Vec2 point;
    Vec2 notches;
    Vec2 objectCenter;
};

// Climbs to the nearest scroll view that does not contain the object's middle. A view that is
// itself covered at its middle is passed over, as the wheel would turn something else there.
std::optional<Turn> TurnToward(const Object& object) {
    const Vec2 center = object.Transform().WorldRect().Center();
    for (const Object* outer = object.Parent(); outer; outer = outer->Parent()) {
        const Rect view = outer->Transform().WorldRect();
        if (!outer->Find<ScrollView>() || view.Contains(center)) continue;
        const Object* hit = Ui().HitTest(view.Center());
        if (!hit || !hit->IsWithin(*outer)) continue;

        // Each axis gets -1, 0 or 1. For a view from y 100 to 500, a middle at 40 gives 0 - 1 =
        // -1, one at 700 gives 1 and one at 300 gives 0. The signs for x are the other way round.
        const Vec2 notches{(center.x < view.x) - (center.x >= view.Max().x),
                           (center.y >= view.Max().y) - (center.y < view.y)};
        return Turn{view.Center(), notches, center};
    }
    return {};
}

// One match that needs no turn and can be reached is enough to stop scrolling, even if others are
// still hidden. Otherwise the first match that a wheel can bring nearer decides.
std::optional<Turn> NextTurn(const Word& target) {
    std::optional<Turn> next;
    for (const Sight& sight : FindAll(target)) {
        const std::optional<Turn> turn = TurnToward(*sight.object);
        if (!turn && sight.isVisible && !CheckReach(sight, Touch::Slide)) return {};
        if (!next) next = turn;
    }
    return next;
}

void LetComeToRest(Journey& journey, const Word& target) {
    std::vector<std::pair<Rect, float>> last;
    int framesAtRest = 0;
    // What never rests, such as a pulsing button, is touched as it moves.
    journey.Await([&] {
        std::vector<std::pair<Rect, float>> now;
        for (const Sight& sight : FindVisible(target)) now.emplace_back(sight.area, sight.opacity);
        // Any change of area or opacity starts the count again. A visible target needs four looks:
        // the first differs from the empty list, and the next three must equal the one before.
        framesAtRest = now == last ? framesAtRest + 1 : 0;
        last = std::move(now);
        return Unless(framesAtRest >= FRAMES_AT_REST, "it moves");
    });
}

Complaint ChooseInReach(Journey& journey, const Word& target, Touch touch, Sight& chosen) {
    if (journey.device.phone.permissions.IsAsking()) return "a dialog of the phone is open";
    ScrollIntoView(journey, target);
    return Choose(target, touch, chosen);
}

/// An object of the world is reached where no control of the canvases lies over it.
Vec2 AimAtWorld(Journey& journey, const Word& target, Vec2 place) {
    journey.ExpectOnScreen([&]() -> Complaint {
        const Object* hit = Ui().HitTest(place);
        // Only a hit for which a Control is found counts as a cover, so a mere picture on a canvas
        // does not block the world.
        const bool isCovered = hit && hit->FindAbove<Control>();
        return Unless(!isCovered, "{} is covered by {}", target.Written(), isCovered ? hit->Path() : "");
    });
    return place;
}

}  // namespace

Complaint CheckReach(const Sight& sight, Touch touch) {
    const Object& object = *sight.object;
    const Object* hit = HitOn(sight);
    // The hit may lie inside the object, such as a label in a button, or around it, such as the
    // button when its label is the target. Anything else is a cover.
    if (hit && !hit->IsWithin(object) && !object.IsWithin(*hit))
        return fmt::format("{} is covered by {}", object.Path(), hit->Path());

    const Control* control = hit ? hit->Find<Control>() : nullptr;
    // A slide may land on whatever passed the test above. A press needs a Control on the hit
    // object, or a hit within the target itself.
    const bool lands = hit && (touch == Touch::Slide || control || hit->IsWithin(object));
    if (!lands) return object.Path() + " takes no touches";
    return Unless(touch == Touch::Slide || !control || control->IsUsable(), "{} is disabled", hit->Path());
}

void ScrollIntoView(Journey& journey, const Word& target) {
    std::optional<Turn> last;
    for (int i = 0; i < MOST_WHEEL_TURNS; ++i) {
        const std::optional<Turn> turn = NextTurn(target);
        // If the last turn has not moved the object, more turns will not help, as at the end of a
        // list. The caller then finds out why it is out of reach.
        if (!turn || (last && last->objectCenter == turn->objectCenter)) return;
        journey.TurnWheel(turn->point, turn->notches);
        journey.RunFrames(FRAMES_AT_REST);
        last = turn;
    }
}

Vec2 AimAt(Journey& journey, const Word& target, Touch touch) {
    if (const std::optional<Vec2> place = journey.IsRunning() ? FindInWorld(target) : std::nullopt)
        return AimAtWorld(journey, target, *place);
    // This has to come before the wait for rest, which would take no visible match at all for
    // rest, as one empty list equals the next.
    FindInReach(journey, target, touch);
    LetComeToRest(journey, target);
    // Chosen anew, since a Sight is good for one frame and the target may have moved meanwhile.
    Sight chosen;
    journey.ExpectOnScreen([&]() -> Complaint {
        if (const Complaint complaint = ChooseInReach(journey, target, touch, chosen)) return complaint;
        // A person gives what has just come under the finger a moment to be seen, as the engine wants.
        return Unless(touch == Touch::Slide || Ui().WouldTakeTapAt(chosen.area.Center()),
                      "{} has only just come within reach", chosen.object->Path());
    });
    return chosen.area.Center();
}

Sight FindInReach(Journey& journey, const Word& target, Touch touch) {
    Sight chosen;
    journey.ExpectOnScreen([&] { return ChooseInReach(journey, target, touch, chosen); });
    return chosen;
}

}  // namespace journey
