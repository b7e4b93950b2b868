#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Basics.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
class PointerHandler;

/// Keeps a quick finger from acting on what has only just come under it. A tap acts on a control that was in
/// reach when the tap before it began, on the same control as that tap, or on one that has been in reach for
/// `SETTLING_SECONDS`. A control comes within reach when it is shown, moves in, is enabled or is uncovered; a
/// survey of the screen after each frame's layout notes when. What the user's own scrolling carries into a
/// scroll view's window comes as the user watches, and so has been in reach as long as the view has. Where
/// the tap before landed, in reach means where that tap would have landed: what lay under something that it
/// took away has only just been uncovered there.
class Reach {
public:
    /// Real seconds: as long as a page takes to come in.
    static constexpr double SETTLING_SECONDS = 0.3;
    /// In canvas units: a finger that taps again within this of where it tapped taps in the same place.
    static constexpr float SAME_PLACE = 20;

    class Survey;

    /// Whether a tap that begins now at that point, on the object that it lands on, null for none, acts. One
    /// that does on an object is the tap before the next.
    bool TakeTap(Object* target, Vec2 point);
    bool WouldTakeTap(const Object* target, Vec2 point) const;

    /// Layers add what they find, from the top down.
    Survey BeginSurvey();

    /// What is on and below the object counts as having just come within reach, and none of it as the control
    /// of the tap before: for a panel that asks something new with the controls that it had.
    void Renew(const Object& root);

private:
    /// All handlers on it have been in reach long enough.
    bool IsSettled(const Object& target) const;

    std::uint64_t surveyFrame = 0;
    double lastTapTime = -std::numeric_limits<double>::infinity();
    Ref<Object> lastTapTarget;
    Vec2 lastTapPoint;
};

/// One survey, from the top of the screen down. Areas are in canvas units.
class Reach::Survey {
public:
    /// How far the survey has come, for `IsCovered`.
    std::size_t Mark() const { return covers.size(); }
    /// All of it lies under what a finger would touch first, of what the survey had found at `mark`. What
    /// lies below an object, and so passes its touches on to it, is not counted against it.
    bool IsCovered(const Rect& area, std::size_t mark) const;
    /// A finger there lands on something above what is still to come.
    void Cover(const Rect& area);
    /// A finger can reach the handler, and can use it. `carrier`, where there is one, is the handler of the
    /// scroll view around it that the user's scrolling moved in this frame.
    void Reached(PointerHandler& handler, const PointerHandler* carrier = nullptr);
    /// The handler could be reached and used, but lies outside what its masks and the screen show.
    void OutOfView(PointerHandler& handler);

private:
    friend class Reach;

    Survey(std::uint64_t frame, std::uint64_t frameBefore, double now)
        : frame(frame), frameBefore(frameBefore), now(now) {}

    std::uint64_t frame;
    std::uint64_t frameBefore;
    double now;
    std::vector<Rect> covers;
};

}  // namespace engine
