/*
 * Walks the object tree below a canvas to lay it out, draw it, hit-test it and survey what can be
 * reached. Drawing paints an object before its children, and the children by rising index.
 * Hit-testing and the survey therefore go the other way, from the last child to the first and then
 * to the object itself, so that they meet what is on top first. An inactive object ends each of
 * these walks for all that is below it.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/PointerHandler.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TouchGate.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "platform/Window.h"

namespace engine {
namespace {

// The painter is taken by value, so an effect applied here reaches this object and its children
// but not its siblings.
void DrawTree(const Object& object, const Affine& parentToPixels, Painter painter) {
    if (!object.IsActive()) return;
    const Affine toPixels = parentToPixels * object.Transform().ToParent();
    painter.MoveTo(object.Transform().LocalRect(), toPixels);
    object.ForEachEnabled<PaintEffect>([&](const PaintEffect& effect) { effect.Apply(painter); });
    // Must come after the effects, which may have left nothing to see; the children are then
    // skipped too.
    if (!painter.LeavesMarks()) return;

    object.ForEachEnabled<Graphic>([&](const Graphic& graphic) { graphic.Paint(painter); });
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(object.Child(i), toPixels, painter);
}

void LayOutTree(const Object& object) {
    if (!object.IsActive()) return;
    // Groups arrange from the top down, so an inner group starts from the place that the outer one
    // gave it. A scroll view comes after its children, when its content has been laid out.
    object.ForEachEnabled<LayoutGroup>([](LayoutGroup& group) { group.Arrange(); });
    for (int i = 0; i < object.ChildCount(); ++i) LayOutTree(object.Child(i));
    object.ForEachEnabled<ScrollView>([](ScrollView& view) { view.FollowLayout(); });
}

// The area is compared in the parent's space, so it does not move or shrink with the object's own
// transform.
bool Catches(const Object& object, Vec2 pointInParent) {
    bool catches = false;
    object.ForEachEnabled<TouchGate>([&](const TouchGate& gate) {
        const std::optional<Rect> area = gate.CatchArea();
        catches |= area && area->Contains(pointInParent);
    });
    return catches;
}

/// Whether touches reach the object and what is below it, and whether its controls may be used.
struct Openness {
    bool reachable = true;
    bool interactable = true;
};

Openness OpennessOf(const Object& object) {
    Openness openness;
    // Several groups on one object add up: one that refuses is enough.
    object.ForEachEnabled<AlphaGroup>([&](const AlphaGroup& group) {
        openness.reachable &= group.catchesTouches;
        openness.interactable &= group.interactable;
    });
    return openness;
}

Object* HitTestPose(Object& object, Vec2 point);

Object* HitTestTree(Object& object, Vec2 pointInParent) {
    if (!object.IsActive()) return nullptr;
    const Affine toParent = object.Transform().ToParent();
    // An object scaled to nothing has no inverse and cannot be hit itself, but its gate may still
    // catch the touch below.
    if (toParent.IsInvertible()) {
        if (Object* hit = HitTestPose(object, toParent.Inverse().Map(pointInParent))) return hit;
    }
    return Catches(object, pointInParent) ? &object : nullptr;
}

/// `point` is in the object's own space.
Object* HitTestPose(Object& object, Vec2 point) {
    const bool inside = object.Transform().LocalRect().Contains(point);

    bool reachable = OpennessOf(object).reachable;
    // A mask cuts off the children as well when the point is outside. Without one, a child that
    // sticks out of its parent's rectangle can still be hit there.
    object.ForEachEnabled<Mask>([&](const Mask&) { reachable &= inside; });
    if (!reachable) return nullptr;

    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Object* hit = HitTestTree(object.Child(i), point)) return hit;
    }
    bool handles = false;
    object.ForEachEnabled<PointerHandler>([&](const PointerHandler&) { handles = true; });
    // An object without a handler lets the touch through to whatever was drawn before it.
    return inside && handles ? &object : nullptr;
}

void SurveyPose(Object& object, const Affine& toCanvas, Rect clip, bool interactable,
                const ScrollView* carrier, Reach::Survey& survey);

/// As `HitTestTree` goes, but over the whole screen at once, finding where each handler shows: `clip` is what
/// its masks and the screen leave of it, in canvas units. `carrier` is the nearest scroll view around it that
/// the user's scrolling moved in this frame.
void SurveyTree(Object& object, const Affine& parentToCanvas, const Rect& clip, bool interactable,
                const ScrollView* carrier, Reach::Survey& survey) {
    if (!object.IsActive()) return;
    bool leaves = false;
    object.ForEachEnabled<TouchGate>([&](const TouchGate& gate) { leaves |= gate.IsLeaving(); });
    // A gate that is leaving takes its whole subtree out of the survey, and its catch area with
    // it.
    if (leaves) return;
    const Affine toParent = object.Transform().ToParent();
    if (toParent.IsInvertible()) {
        SurveyPose(object, parentToCanvas * toParent, clip, interactable, carrier, survey);
    }
    // The catch area is added after the object's own content, so it covers only what is surveyed
    // later, which lies beneath.
    object.ForEachEnabled<TouchGate>([&](const TouchGate& gate) {
        if (const std::optional<Rect> area = gate.CatchArea()) {
            survey.Cover(parentToCanvas.Map(*area).Intersection(clip));
        }
    });
}

void SurveyPose(Object& object, const Affine& toCanvas, Rect clip, bool interactable,
                const ScrollView* carrier, Reach::Survey& survey) {
    const Openness openness = OpennessOf(object);
    if (!openness.reachable) return;
    interactable &= openness.interactable;
    const Rect placed = toCanvas.Map(object.Transform().LocalRect());
    const Rect shown = placed.Intersection(clip);
    // Only the children get the narrower clip; `shown` was already measured against the outer one.
    object.ForEachEnabled<Mask>([&](const Mask&) { clip = shown; });

    // A scroll view moves what is below it, not itself, so its own handlers keep the outer
    // carrier.
    const ScrollView* carrierBelow = carrier;
    object.ForEachEnabled<ScrollView>([&](const ScrollView& view) {
        if (view.WasScrolledThisFrame()) carrierBelow = &view;
    });
    // Taken before the children add their covers, to tell those apart from what already lay above
    // this object.
    const std::size_t above = survey.Mark();
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SurveyTree(object.Child(i), toCanvas, clip, interactable, carrierBelow, survey);
    }
    bool handles = false;
    object.ForEachEnabled<PointerHandler>([&](PointerHandler& handler) {
        handles = true;
        const auto* control = dynamic_cast<const Control*>(&handler);
        // A control that may not be used is not reported, but `handles` is already set, so it
        // still covers what is beneath.
        if (control && !(interactable && control->interactable)) return;
        if (shown.IsEmpty()) {
            // A handler with no area of its own is not out of view, and is left unreported.
            if (!placed.IsEmpty()) survey.OutOfView(handler);
        } else if (!survey.IsCovered(shown, above)) {
            survey.Reached(handler, carrier);
        }
    });
    // Comes after the object's handlers have been checked, or they would be covered by their own
    // rectangle.
    if (handles) survey.Cover(shown);
}

}  // namespace

// The smaller ratio lets the reference canvas fit both ways. A window of 810 by 1800 gives ratios
// of 2 and 2.5, so a unit is 2 pixels and the canvas is 405 by 900.
float PixelsPerUnit() {
    const Vec2 ratio = Device().window.Size() / REFERENCE_CANVAS;
    return std::min(ratio.x, ratio.y);
}

Vec2 CanvasSize() {
    return Device().window.Size() / PixelsPerUnit();
}

Affine CanvasToPixels() {
    const float scale = PixelsPerUnit();
    // The scale applies first and flips y, then the shift brings it back into the window. At 1800
    // pixels high and a scale of 2, y = 0 maps to 1800 and y = 900 to 0.
    return Affine::Translation({0, Device().window.Size().y}) * Affine::Scale({scale, -scale});
}

void UiCanvas::Draw(platform::DisplayList& frame) const {
    DrawTree(Owner(), CanvasToPixels(), Painter(frame));
}

void UiCanvas::UpdateLayout() {
    // The root must have the screen's size before the groups below divide it.
    FitScreen();
    LayOutTree(Owner());
}

Object* UiCanvas::HitTest(Vec2 point) const {
    return HitTestTree(Owner(), point);
}

void UiCanvas::Survey(Reach::Survey& survey) const {
    SurveyTree(Owner(), {}, Rect::Of({}, CanvasSize()), true, nullptr, survey);
}

void UiCanvas::FitScreen() {
    Transform().Place(anchor::BOTTOM_LEFT, CanvasSize());
}

}  // namespace engine
