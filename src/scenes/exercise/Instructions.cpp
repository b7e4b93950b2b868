/*
 * Builds the layer that shows spoken guidance as text over a session: a dark shade, the text
 * boxes' recipe, the marks between which they travel, and a skip button. It creates the objects
 * and hands them to an `InstructionManager`, which does the showing and moving. The shade and the
 * button start out inactive.
 */
#include "engine/ui/graphics/Box.h"
#include "scenes/exercise/SessionOverlay.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using exercises::BlurEffect;
using exercises::InstructionManager;

constexpr TextStyle GUIDANCE = TextStyle{21, FontWeight::Regular, theme::text}.Centered();
constexpr Vec2 TEXTBOX_SIZE{340, 200};
/// Heights as shares of the screen's.
constexpr float STILL_HEIGHT = 0.6f;
// Boxes scroll upwards from 0.44 to 0.66 of the height; the still position of 0.6 lies between the
// two.
constexpr float SCROLL_START_HEIGHT = 0.44f;
constexpr float SCROLL_END_HEIGHT = 0.66f;
/// The share of its screen time that a box takes to appear, and again to go.
constexpr float FADE_SHARE = 0.14f;

constexpr Color SHADE = theme::scrim.WithAlpha(0.35f);
constexpr Color HALO = theme::scrim.WithAlpha(0.6f);
// Negative insets push the halo out past the box: around one of 340 by 200 it measures 1000 by
// 360.
constexpr Insets HALO_REACH = Insets::Symmetric(-330, -80);

constexpr float SKIP_WIDTH = 120;
/// Clear of the bars.
constexpr float SKIP_BOTTOM = 132;

/// A halo keeps the text readable where the picture is bright.
void Textbox(Object& box) {
    Object& halo = box.AddChild("Halo");
    halo.Transform().Stretch(HALO_REACH);
    halo.Add<Image>(LoadSprite("session/halo"), Image::Fit::Stretch).color = HALO;
    Value(box, "Instruction", GUIDANCE);
}

// Adds an object that draws nothing and only marks a position for text boxes.
RectTransform& Mark(Object& parent, std::string name, float height) {
    RectTransform& mark = parent.AddChild(std::move(name)).Transform();
    mark.Place(anchor::CENTER, TEXTBOX_SIZE);
    // Has to follow `Place`, which sets anchors of its own. Equal minimum and maximum anchors keep
    // the size fixed and move the centre: a height of 0.44 in a parent 800 high lies 352 above the
    // bottom.
    mark.SetAnchors({0.5f, height}, {0.5f, height});
    return mark;
}

// The shade is both inactive and at zero alpha, so it needs to be activated and then faded in
// before it shows.
AlphaGroup& Shade(Object& parent) {
    Object& shade = Overlay(parent, "DarkBackground");
    shade.SetActive(false);
    shade.Add<BlurEffect::Foreground>();
    shade.Add<Box>(BoxStyle{SHADE});
    auto& group = shade.Add<AlphaGroup>();
    group.SetAlpha(0);
    return group;
}

Object& SkipButton(Object& parent, InstructionManager& instructions) {
    Button& skip = SecondaryButton(parent.AddChild("SafeArea", KeepClearOfBars), "Skip", "Btn_SkipScript");
    skip.Transform().Place(anchor::BOTTOM, {SKIP_WIDTH, theme::touchTarget}, {0, SKIP_BOTTOM});
    skip.Owner().Get<Box>().color = HALO;
    skip.Owner().Get<Box>().border = theme::text.WithAlpha(0.35f);
    // Hides the button alone; the safe area around it stays active.
    skip.Owner().SetActive(false);
    skip.onClick.Add(instructions, &InstructionManager::Skip);
    return skip.Owner();
}

}  // namespace

InstructionManager& BuildInstructions(Object& parent) {
    // Apart from the texts, so that it dims the picture and never the clock.
    AlphaGroup& shade = Shade(parent);
    const Object& object = Overlay(parent, "Instructions", [&](Object& sheet) {
        sheet.Add<BlurEffect::Foreground>();
        auto& instructions = sheet.Add<InstructionManager>();
        // Scrolling and still boxes share one recipe, so a change to `Textbox` alters both.
        instructions.textboxTemplate = instructions.textboxStillTemplate = Textbox;
        // `min(t, 1 - t)` makes the curve symmetrical. At t = 0.07 and at t = 0.93 the eased value
        // is that of 0.5, and from 0.14 to 0.86 the input is 1 or more, where the box is fully
        // shown.
        instructions.fadeAnimCurve = [](float t) { return EaseInOut(std::min(t, 1 - t) / FADE_SHARE); };
        instructions.scrollStartPos = Mark(sheet, "ScrollStart", SCROLL_START_HEIGHT);
        instructions.scrollEndPos = Mark(sheet, "ScrollEnd", SCROLL_END_HEIGHT);
        instructions.stillMidPos = Mark(sheet, "StillMiddle", STILL_HEIGHT);
        instructions.darkBG = shade;
        instructions.skipButton = SkipButton(sheet, instructions);
    });
    return object.Get<InstructionManager>();
}

}  // namespace scenes
