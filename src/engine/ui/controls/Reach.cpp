#include "engine/ui/controls/Reach.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/PointerHandler.h"

namespace engine {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x &&
           outer.Max().y >= inner.Max().y;
}

}  // namespace

bool Reach::TakeTap(Object* target, Vec2 point) {
    if (!WouldTakeTap(target, point)) return false;
    // A tap on nothing uses nothing, and so is no tap before the next.
    if (!target) return true;
    lastTapTime = Time().realTime;
    lastTapTarget = target;
    lastTapPoint = point;
    return true;
}

bool Reach::WouldTakeTap(const Object* target, Vec2 point) const {
    if (target && target == lastTapTarget.Get()) return true;
    // Whatever lies there now, the tap before found something else: a game's world too, which takes what the
    // canvases leave.
    const bool inSamePlace = glm::length(point - lastTapPoint) < SAME_PLACE;
    if (inSamePlace && Time().realTime - lastTapTime < SETTLING_SECONDS) return false;
    return !target || IsSettled(*target);
}

bool Reach::IsSettled(const Object& target) const {
    const double now = Time().realTime;
    bool settled = true;
    // What the survey first found in the frame of the last tap came in after that tap began, as taps are read
    // first.
    target.ForEachEnabled<PointerHandler>([&](const PointerHandler& handler) {
        const bool inReach = handler.surveyedInReach == surveyFrame;
        settled &=
            inReach && (handler.inReachSince < lastTapTime || now - handler.inReachSince >= SETTLING_SECONDS);
    });
    return settled;
}

void Reach::Renew(const Object& root) {
    root.ForEachEnabled<PointerHandler>(
        [](PointerHandler& handler) { handler.surveyedInReach = PointerHandler::NEVER_SURVEYED; });
    for (int i = 0; i < root.ChildCount(); ++i) Renew(root.Child(i));
    if (lastTapTarget && lastTapTarget->IsWithin(root)) lastTapTarget = nullptr;
}

Reach::Survey Reach::BeginSurvey() {
    const std::uint64_t frameBefore = std::exchange(surveyFrame, Time().frame);
    return {surveyFrame, frameBefore, Time().realTime};
}

bool Reach::Survey::IsCovered(const Rect& area, std::size_t mark) const {
    return std::any_of(covers.begin(), covers.begin() + static_cast<std::ptrdiff_t>(mark),
                       [&](const Rect& cover) { return Encloses(cover, area); });
}

void Reach::Survey::Cover(const Rect& area) {
    // One inside another adds nothing: every mark that counts it counts the other.
    if (!area.IsEmpty() && !IsCovered(area, Mark())) covers.push_back(area);
}

void Reach::Survey::Reached(PointerHandler& handler, const PointerHandler* carrier) {
    if (handler.surveyedInReach != frameBefore) {
        // Scrolled in from out of view, it is as new as the view: the user has watched it come, unless the
        // view has only just come itself.
        const bool carriedIn = carrier && handler.surveyedOutOfView == frameBefore;
        const bool viewWasInReach =
            carriedIn && (carrier->surveyedInReach == frameBefore || carrier->surveyedInReach == frame);
        handler.inReachSince = viewWasInReach ? carrier->inReachSince : now;
    }
    handler.surveyedInReach = frame;
}

void Reach::Survey::OutOfView(PointerHandler& handler) {
    handler.surveyedOutOfView = frame;
}

}  // namespace engine
