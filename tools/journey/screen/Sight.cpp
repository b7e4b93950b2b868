/*
 * Finds out what a person would see by painting the canvases into a display list and studying the
 * commands. One Surveyor visits them from back to front, adds a Sight for each active object that
 * is not faded out, and hides earlier sights behind opaque boxes. Finish then passes visibility up
 * from children to parents. Both steps depend on the paint order of the sights, in which a parent
 * comes before its children and later means further in front.
 */
#include "journey/screen/Sight.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/SceneDirector.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/PointerHandler.h"

namespace journey {
namespace {

using namespace engine;

// In canvas units, so that an edge that is off by a rounding error still counts as enclosed.
constexpr float TOLERANCE = 0.5f;

bool IsOpaqueBox(const platform::DrawCommand& command) {
    const auto* box = std::get_if<platform::BoxShape>(&command.shape);
    // A fill that fades hides what is behind it only if both its colours are opaque. WHITE stands
    // in for a missing second colour.
    return box && command.opacity >= 1 && box->fill.color.a >= 1 && box->fill.fadeTo.value_or(WHITE).a >= 1;
}

bool IsTransparentText(const platform::DrawCommand& command) {
    const auto* text = std::get_if<platform::TextShape>(&command.shape);
    return text && text->color.a <= 0;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect lenient = outer.Grown(TOLERANCE);
    return lenient.Contains(inner.Min()) && lenient.Contains(inner.Max());
}

/// Paints the canvases object by object, and notes what each leaves on the screen.
class Surveyor {
public:
    void Survey(const Layer& canvas) { Visit(canvas.Owner(), Painter(marks)); }

    std::vector<Sight> Finish() {
        // An object is visible when something in it is. Going backward, children come before their parent.
        std::unordered_set<const Object*> holdsSomethingVisible;
        for (auto sight = sights.rbegin(); sight != sights.rend(); ++sight) {
            // A panel that draws nothing shows through a label two levels down: the label marks
            // its parent, which is met later in this loop and marks the panel.
            sight->isVisible |= holdsSomethingVisible.contains(sight->object);
            if (sight->isVisible) holdsSomethingVisible.insert(sight->object->Parent());
        }
        return std::move(sights);
    }

private:
    // The painter is taken by value, so what the effects do to it reaches the children but not the
    // siblings.
    void Visit(Object& object, Painter painter) {
        if (!object.IsActive()) return;
        painter.MoveTo(object.Transform().LocalRect(), CanvasToPixels() * object.Transform().ToWorld());
        object.ForEachEnabled<PaintEffect>([&](const PaintEffect& effect) { effect.Apply(painter); });
        Sight sight = Probe(object, painter);
        // A long list leaves its far rows unpainted, but they can still be scrolled to.
        if (sight.opacity <= 0 && !sight.area.IsEmpty()) return;

        // Drops the probe and the marks of the object before, so that what follows judges this
        // object's drawing alone.
        marks.clear();
        if (!sight.area.IsEmpty()) {
            object.ForEachEnabled<Graphic>([&](const Graphic& graphic) { graphic.Paint(painter); });
            // all_of is true for no marks, so an object that draws nothing, or only transparent
            // text, is visible by itself only if it handles touches.
            sight.isVisible = !std::ranges::all_of(marks, IsTransparentText) || object.Find<PointerHandler>();
        }
        // Done before this object's own sight is added, so its boxes hide what was painted earlier
        // but not itself. A parent hidden this way becomes visible again in Finish if the child
        // is.
        for (const platform::DrawCommand& mark : marks) HideBehind(mark, sight.area);
        sights.push_back(sight);
        for (Object* child : object.Children()) Visit(*child, painter);
    }

    /// A painter tells its state only through what it draws.
    Sight Probe(Object& object, const Painter& painter) {
        // The empty box comes back as a command that carries the painter's transform, clip and
        // opacity.
        painter.Draw(platform::BoxShape{});
        const platform::DrawCommand& probe = marks.back();
        Rect area = object.Transform().WorldRect();
        // A label that is squeezed flat still shows its text.
        if (area.IsEmpty() && probe.transform.IsInvertible() && object.Find<Label>())
            area = area.Grown(TOLERANCE);
        area = area.Intersection(Rect::Of({}, CanvasSize()));
        // The clip is in pixels and has to be mapped back to canvas units first.
        if (probe.clip) area = area.Intersection(CanvasToPixels().Inverse().Map(probe.clip->rect));
        return {&object, area, probe.opacity};
    }

    void HideBehind(const platform::DrawCommand& mark, const Rect& area) {
        if (!IsOpaqueBox(mark)) return;
        const Rect box = std::get<platform::BoxShape>(mark.shape).rect;
        // Cut to the object's own area, since a box covers nothing where a mask hides it.
        const Rect cover = (CanvasToPixels().Inverse() * mark.transform).Map(box).Intersection(area);
        // Each box is judged alone: a sight that two boxes cover only between them stays visible.
        for (Sight& sight : sights) sight.isVisible &= !Encloses(cover, sight.area);
    }

    platform::DisplayList marks;
    std::vector<Sight> sights;
};

std::vector<const Layer*> CanvasesFromTheBack() {
    std::vector<const Layer*> canvases;
    for (const Object* object : Scenes().Root().Subtree())
        object->ForEachEnabled<UiCanvas>([&](const UiCanvas& canvas) { canvases.push_back(&canvas); });
    // Stable, so that canvases of equal order keep their order in the scene tree.
    std::ranges::stable_sort(canvases, {}, &Layer::sortingOrder);
    return canvases;
}

}  // namespace

std::vector<Sight> SurveyScreen() {
    // The survey reads rectangles that the layout sets, so the layout has to be up to date first.
    Ui().UpdateLayout();
    Surveyor surveyor;
    for (const Layer* canvas : CanvasesFromTheBack()) surveyor.Survey(*canvas);
    return surveyor.Finish();
}

std::vector<const Label*> VisibleLabels(const Object* within) {
    std::vector<const Label*> labels;
    for (const Sight& sight : SurveyScreen()) {
        if (!sight.isVisible || (within && !sight.object->IsWithin(*within))) continue;
        sight.object->ForEachEnabled<Label>([&](const Label& label) {
            if (!label.Text().empty()) labels.push_back(&label);
        });
    }
    return labels;
}

}  // namespace journey
