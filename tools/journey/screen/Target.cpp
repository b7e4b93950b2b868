/*
 * Matches the words of a script against the surveyed canvases and the scene's object tree. Quoted
 * texts and keys are compared with labels through Says, other words with object names through
 * HasPath. FindAll and ExplainAbsence share the test in Names, while FindInWorld compares paths
 * alone.
 */
#include "journey/screen/Target.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneDirector.h"
#include "engine/ui/UiCanvas.h"
#include "engine/world/Camera.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "platform/Window.h"

namespace journey {
namespace {

using namespace engine;

// Quotes switch the key off: a quoted "@Start" is looked for as it is written.
bool IsKey(const Word& word) {
    return !word.quoted && word.text.starts_with('@');
}

// Takes names off the end while it climbs the parents, and passes over levels that do not fit.
// Menu/Play fits Play in Row in Menu: Play is taken, Row skipped, and Menu empties the list. The
// object itself must bear the last name, or everything below a Play would fit too.
bool HasPath(const Object& object, std::vector<std::string> names) {
    if (object.Name() != names.back()) return false;
    for (const Object* level = &object; level && !names.empty(); level = level->Parent()) {
        if (level->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

bool Names(const Word& target, const Object& object) {
    if (!target.quoted && !IsKey(target)) return HasPath(object, formats::Split(target.text, '/'));
    bool says = false;
    object.ForEachEnabled<Label>([&](const Label& label) { says |= Says(label.ShownText(), target); });
    return says;
}

}  // namespace

bool Says(const std::string& shown, const Word& wanted) {
    if (!IsKey(wanted)) return formats::Trim(shown) == formats::Trim(wanted.text);
    const auto plain = [](const std::string& text) { return formats::ToUpper(formats::Trim(text)); };
    // The localised text goes through ParseMarkup, as it is compared with what a label shows and
    // not with its markup.
    return plain(shown) == plain(ParseMarkup(foundation::Localized(wanted.text.substr(1))).text);
}

std::vector<Sight> FindAll(const Word& target) {
    std::vector<Sight> sights = SurveyScreen();
    std::erase_if(sights, [&](const Sight& sight) { return !Names(target, *sight.object); });
    return sights;
}

std::vector<Sight> FindVisible(const Word& target) {
    std::vector<Sight> sights = FindAll(target);
    std::erase_if(sights, [](const Sight& sight) { return !sight.isVisible; });
    return sights;
}

std::optional<Vec2> FindInWorld(const Word& target) {
    const Camera* camera = Camera::Main();
    if (target.quoted || IsKey(target) || !camera) return std::nullopt;
    const std::vector<std::string> path = formats::Split(target.text, '/');
    for (Object* object : Scenes().Root().Subtree()) {
        // The first match in tree order is taken, so several of them raise no complaint of
        // ambiguity.
        if (!object->IsActive() || object->FindAbove<UiCanvas>() || !HasPath(*object, path)) continue;
        const Vec2 pixels = camera->WorldToScreen(object->Transform().WorldPosition());
        // The camera's y runs the other way from the window's: in a window 1920 high, 1900 becomes
        // 20 before it is mapped to canvas units.
        return CanvasToPixels().Inverse().Map(Vec2{pixels.x, Device().window.Size().y - pixels.y});
    }
    return std::nullopt;
}

std::string ExplainAbsence(const Word& target) {
    // Expects that no match is visible, as it takes the first sight for an unseen one. The search
    // then widens to objects that the survey left out, such as inactive ones.
    if (const std::vector<Sight> unseen = FindAll(target); !unseen.empty()) {
        const Sight& sight = unseen.front();
        return sight.object->Path() + (sight.area.IsEmpty() ? " is out of view" : " is covered or empty");
    }
    for (const Object* object : Scenes().Root().Subtree()) {
        if (Names(target, *object)) return object->Path() + " is hidden";
    }
    return fmt::format("there is no {} in {}", target.Written(), Scenes().ActiveScene());
}

std::string ExplainAmbiguity(const std::vector<Sight>& matches) {
    std::vector<std::string> paths;
    for (const Sight& match : matches) paths.push_back(match.object->Path());
    return fmt::format("it is ambiguous: {}", fmt::join(paths, ", "));
}

}  // namespace journey
