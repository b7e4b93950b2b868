#include <cmath>
#include <numbers>

#include "journey/Journey.h"
#include "journey/screen/Aim.h"
#include "journey/screen/Target.h"
#include "journey/verbs/Choices.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

using engine::Key;
using engine::Vec2;

constexpr float DRAG_SECONDS = 0.5f;
constexpr rig::Duration REST_BEFORE_LIFTING{0.3};
constexpr rig::Duration SWIPE_TIME{0.15};
constexpr float SWIPE_LENGTH = 160;

constexpr std::pair<std::string_view, Vec2> DIRECTIONS[] = {
    {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};

constexpr std::pair<std::string_view, Key> KEYS[] = {
    {"enter", Key::Enter},   {"tab", Key::Tab},   {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"left", Key::Left}, {"right", Key::Right},
    {"home", Key::Home},     {"end", Key::End},   {"select-all", Key::SelectAll},
    {"copy", Key::Copy},     {"cut", Key::Cut},   {"paste", Key::Paste},
    {"u", Key::U},           {"y", Key::Y},       {"z", Key::Z}};

/// Lets frames pass up to the one before the due time, shortening the last, so that the next lands on it.
void WaitForFrameBefore(Journey& journey, double due) {
    const auto left = [due] { return due - engine::Time().realTime; };
    while (left() > 2 * Journey::FRAME) journey.Step();
    if (left() > Journey::FRAME) journey.Step(static_cast<float>(left() - Journey::FRAME));
}

/// Where the target is when the hurried user's time has come: so long after it came within reach, or at once.
Vec2 AimInHaste(Journey& journey, const Word& target) {
    if (journey.IsRunning() && FindInWorld(target)) return AimAt(journey, target, Touch::Press);
    const Sight sight = FindInReach(journey, target, Touch::Press);
    const double now = engine::Time().realTime;
    WaitForFrameBefore(journey, journey.hurry->ReachedSince(*sight.object, now) + journey.hurry->seconds);
    return FindInReach(journey, target, Touch::Press).area.Center();
}

void Tap(Journey& journey, const Words& words) {
    if (journey.hurry) {
        journey.HastyTap(AimInHaste(journey, words[0]));
    } else {
        journey.Tap(AimAt(journey, words[0], Touch::Press));
    }
}

void StartHurry(Journey& journey, const Words& words) {
    journey.hurry.emplace(words[0].Seconds());
    // What shows already counts from now.
    if (journey.IsRunning()) journey.hurry->Watch(engine::Time().realTime);
}

void EndHurry(Journey& journey, const Words&) {
    journey.hurry.reset();
}

/// Both taps are aimed before the first. Each is a quick one, as a mouse's double click gives them, so that
/// what the first brings in comes in the frame in which it began; the second begins two frames later, where
/// the first landed or where the second target was, on whatever lies there by then.
void DoubleTap(Journey& journey, const Words& words) {
    const Vec2 first = AimAt(journey, words[0], Touch::Press);
    const Vec2 second = words.size() > 1 ? AimAt(journey, words[1], Touch::Press) : first;
    journey.QuickTap(first);
    journey.Step();
    journey.QuickTap(second);
}

void Hold(Journey& journey, const Words& words) {
    const Vec2 point = AimAt(journey, words[0], Touch::Press);
    journey.Press(point);
    journey.Run(rig::Duration(words[1].Seconds()));
    journey.Release(point);
}

void Press(Journey& journey, const Words& words) {
    journey.Press(AimAt(journey, words[0], Touch::Press));
}

void Drag(Journey& journey, const Words& words) {
    const Vec2 from = AimAt(journey, words[0], Touch::Slide);
    const Vec2 to = from + Vec2(words[1].Number(), words[2].Number());
    const rig::Duration time(words.size() > 3 ? words[3].Seconds() : DRAG_SECONDS);
    journey.Drag(from, to, time, REST_BEFORE_LIFTING);
}

/// Round the target, from its right, a full turn in the given seconds: anticlockwise unless asked otherwise.
void Circle(Journey& journey, const Words& words) {
    const Vec2 centre = AimAt(journey, words[0], Touch::Slide);
    const float radius = words[1].Number();
    const float turns = words[3].Number();
    const float direction = words.size() > 4 && words[4].text == "clockwise" ? -1 : 1;
    const int frames = std::max(1, static_cast<int>(std::lround(turns * words[2].Seconds() / journey.FRAME)));
    const auto at = [&](int frame) {
        const float angle =
            direction * 2 * std::numbers::pi_v<float> * turns * static_cast<float>(frame) / frames;
        return centre + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    journey.Press(at(0));
    for (int i = 1; i <= frames; ++i) journey.Move(at(i));
    journey.Release(at(frames));
}

void Swipe(Journey& journey, const Words& words) {
    const Vec2 from = AimAt(journey, words[0], Touch::Slide);
    journey.Drag(from, from + Chosen(DIRECTIONS, words[1]) * SWIPE_LENGTH, SWIPE_TIME);
}

void TurnWheel(Journey& journey, const Words& words) {
    journey.TurnWheel(AimAt(journey, words[0], Touch::Slide), {0, words[1].Number()});
}

void ScrollTo(Journey& journey, const Words& words) {
    AimAt(journey, words[0], Touch::Slide);
}

void AwaitKeyboard(Journey& journey) {
    journey.ExpectOnScreen([] { return Unless(engine::Ui().Focused(), "no field has the keyboard"); });
}

void Type(Journey& journey, const Words& words) {
    AwaitKeyboard(journey);
    journey.Type(words[0].text);
}

void PressKey(Journey& journey, const Words& words) {
    const Key key = Chosen(KEYS, words[0]);
    const bool isShortcut = key == Key::U || key == Key::Y || key == Key::Z;
    isShortcut ? journey.RequireRunning() : AwaitKeyboard(journey);
    journey.PressKey(key);
}

void Back(Journey& journey, const Words&) {
    journey.RequireRunning();
    journey.PressKey(Key::Back);
}

}  // namespace

Verbs GestureVerbs() {
    return {
        {"tap TARGET", Tap},
        {"double-tap TARGET [TARGET]", DoubleTap},
        {"hold TARGET SECONDS", Hold},
        {"press TARGET", Press},
        {"drag TARGET DX DY [SECONDS]", Drag},
        {"circle TARGET NUMBER SECONDS NUMBER [clockwise]", Circle},
        {"swipe TARGET " + ChoiceOf(DIRECTIONS), Swipe},
        {"wheel TARGET NUMBER", TurnWheel},
        {"scroll-to TARGET", ScrollTo},
        {"type TEXT", Type},
        {"key " + ChoiceOf(KEYS), PressKey},
        {"back", Back},
        // Before the other, which would take "off" for a number and refuse it.
        {"hurry off", EndHurry},
        {"hurry SECONDS", StartHurry},
    };
}

}  // namespace journey
