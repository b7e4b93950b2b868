/*
 * Defines the verbs that check what is on the screen, and a few that show it or change its size.
 * The checks are built in layers: FindVisible turns a target into the objects that match, ExpectOf
 * narrows these to one object and passes it to a check, and ExpectSomeText and ExpectUsable are
 * such checks with a part left open. All of them end in ExpectOnScreen, with a Complaint that is
 * empty when the screen is as wanted. Where there is a complaint, it says what was found instead.
 */
#include <algorithm>

#include <fmt/format.h>

#include "formats/Text.h"
#include "journey/Journey.h"
#include "journey/screen/Target.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

using engine::Label;
using engine::Object;

// For wait-for without seconds of its own; apart from this time limit the verb does the same as
// expect.
constexpr float LONG_WAIT_SECONDS = 30;

// One match is enough and several are fine, whereas ExpectOf refuses a target that is ambiguous.
Complaint CheckVisible(const Word& target) {
    if (FindVisible(target).empty()) return ExplainAbsence(target);
    return {};
}

/// Waits until the target is one visible object, and the check has no complaint about that.
void ExpectOf(Journey& journey, const Word& target, const std::function<Complaint(const Object&)>& check) {
    journey.ExpectOnScreen([&]() -> Complaint {
        const std::vector<Sight> matches = FindVisible(target);
        if (matches.empty()) return ExplainAbsence(target);
        const Object& outermost = *matches.front().object;
        // Matches that lie inside the first count as one target: if a button and the label in it
        // both match, the button is checked. Two separate buttons are ambiguous. Comparing the
        // last with the first covers those in between only as long as FindVisible lists an object
        // directly before all that lies within it.
        if (!matches.back().object->IsWithin(outermost)) return ExplainAmbiguity(matches);
        return check(outermost);
    });
}

void ExpectSomeText(Journey& journey, const Word& target,
                    const std::function<bool(const std::string&)>& fits) {
    ExpectOf(journey, target, [&](const Object& object) -> Complaint {
        std::vector<std::string> texts;
        for (const Label* label : VisibleLabels(&object)) texts.push_back(label->ShownText());
        // An object without visible labels counts as showing one empty text, so the predicate is
        // still asked and the complaint has something to quote.
        if (texts.empty()) texts.emplace_back();
        if (std::ranges::any_of(texts, fits)) return {};
        // Quoted only now, for the message: the predicate above must see the texts as they are.
        std::ranges::transform(texts, texts.begin(), Quoted);
        return fmt::format("{} shows {}", object.Path(), fmt::join(texts, ", "));
    });
}

void ExpectUsable(Journey& journey, const Word& target, bool usable) {
    ExpectOf(journey, target, [&](const Object& object) -> Complaint {
        const auto* control = object.FindAbove<engine::Control>();
        if (!control) return object.Path() + " is not a control";
        // This is worded for the failure, so it names the opposite of what was wanted: when usable
        // is true, the complaint is that the object is disabled.
        return Unless(control->IsUsable() == usable, "{} is {}", object.Path(),
                      usable ? "disabled" : "enabled");
    });
}

void Expect(Journey& journey, const Words& words) {
    journey.ExpectOnScreen([&] { return CheckVisible(words[0]); });
}

void WaitFor(Journey& journey, const Words& words) {
    journey.ExpectOnScreen([&] { return CheckVisible(words[0]); },
                           words.size() > 1 ? words[1].Seconds() : LONG_WAIT_SECONDS);
}

// Complains as long as something matches, naming the first match, so an object that is on its way
// out has time to go.
void ExpectNo(Journey& journey, const Words& words) {
    journey.ExpectOnScreen([&]() -> Complaint {
        const std::vector<Sight> matches = FindVisible(words[0]);
        if (matches.empty()) return {};
        return matches.front().object->Path() + " is visible";
    });
}

void ExpectText(Journey& journey, const Words& words) {
    // One fitting label is enough, so a target with several texts passes if any of them says this.
    ExpectSomeText(journey, words[0], [&](const std::string& text) { return Says(text, words[1]); });
}

void ExpectTextHas(Journey& journey, const Words& words) {
    ExpectSomeText(journey, words[0],
                   [&](const std::string& text) { return formats::Contains(text, words[1].text); });
}

void ExpectFont(Journey& journey, const Words& words) {
    ExpectOf(journey, words[0], [&](const Object& object) -> Complaint {
        const std::vector<const Label*> labels = VisibleLabels(&object);
        for (const Label* label : labels) {
            // The wanted family must be the first of the style; one further down the list does not
            // count. Unlike the text checks, every visible label has to fit.
            const std::vector<std::string>& families = label->Style().font.families;
            if (families.empty() || families.front() != words[1].text)
                return fmt::format("{} is set in {}", label->Owner().Path(), fmt::join(families, ", "));
        }
        // Without this, a target with no labels would pass, as the loop would have found nothing
        // wrong.
        return Unless(!labels.empty(), "{} shows no text", object.Path());
    });
}

void ExpectEnabled(Journey& journey, const Words& words) {
    ExpectUsable(journey, words[0], true);
}

void ExpectDisabled(Journey& journey, const Words& words) {
    ExpectUsable(journey, words[0], false);
}

void Shot(Journey& journey, const Words& words) {
    journey.Shoot(words[0].text);
}

// Prints what is visible at this moment, without waiting: the path of each object, then the text
// of a label found in it, in quotes, or nothing if there is none.
void List(Journey& journey, const Words&) {
    journey.RequireRunning();
    for (const Sight& sight : SurveyScreen()) {
        if (!sight.isVisible) continue;
        const Label* label = sight.object->Find<Label>();
        fmt::print("{} {}\n", sight.object->Path(), label ? Quoted(label->ShownText()) : "");
    }
}

void Resize(Journey& journey, const Words& words) {
    // The size is parsed before the window changes, so a bad one leaves it alone. It works without
    // a running app too; a running one gets a step, so that the next verb meets it after a frame
    // at the new size.
    journey.device.window.Resize(words[0].Size());
    if (journey.IsRunning()) journey.Step();
}

}  // namespace

// Words in brackets are optional, so their functions look at words.size() before they read them,
// as WaitFor does with its seconds.
Verbs ScreenVerbs() {
    return {
        {"expect TARGET", Expect},
        {"wait-for TARGET [SECONDS]", WaitFor},
        {"expect-no TARGET", ExpectNo},
        {"expect-text TARGET TEXT", ExpectText},
        {"expect-text-has TARGET PIECE", ExpectTextHas},
        {"expect-font TARGET FAMILY", ExpectFont},
        {"expect-enabled TARGET", ExpectEnabled},
        {"expect-disabled TARGET", ExpectDisabled},
        {"shot NAME", Shot},
        {"list", List},
        {"resize SIZE", Resize},
    };
}

}  // namespace journey
