/*
 * Builds the session's overlay on one object that carries the ExerciseMenu: edge shades, bars, a
 * hidden menu panel and a header with title, clock and status line. Touches reach the menu through
 * TapSurface, or the corner button raises the tap event directly. The panel's two pages follow the
 * integer "Page" of their own animator, while a second animator on the menu's object fades the
 * whole panel in and out. BuildSessionOverlay returns references to the events, so that a scene
 * can add its own listeners beside the menu's.
 */
#include "scenes/exercise/SessionOverlay.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/exercise/SessionBars.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using exercises::BlurEffect;
using exercises::ExerciseMenu;
using exercises::TapTrigger;

// These numbers are both the argument of SetMenuPanelPage and the values that the pages'
// transitions compare with "Page".
constexpr int CONTROLS_PAGE = 1;
constexpr int CONFIRM_PAGE = 2;

constexpr Color TOP_SHADE = theme::scrim.WithAlpha(0.7f);
constexpr float TOP_SHADE_HEIGHT = 260;
/// Darker and taller than the top's, as the bars' labels lie on sand and snow.
constexpr Color BOTTOM_SHADE = theme::scrim.WithAlpha(0.85f);
constexpr float BOTTOM_SHADE_HEIGHT = 330;
constexpr Color MENU_SHADE = theme::scrim.WithAlpha(0.55f);
constexpr float DISC_SIZE = 96;
constexpr float PAGE_WIDTH = 280;
constexpr TextStyle STATUS = theme::caption.In(theme::text).Centered();

/// Tells the menu of the touches on its object.
class TapSurface : public PointerHandler {
public:
    explicit TapSurface(ExerciseMenu& menu) : menu(menu) {}

    void OnPointerDown(const PointerEvent&) override { menu->OnScreenTouchDown(); }
    void OnPointerUp(const PointerEvent&) override { menu->OnScreenTouchUp(); }

private:
    Ref<ExerciseMenu> menu;
};

/// The line under the clock: how to open the menu, for the first seconds, and later whether all is paused.
class StatusLine : public Component {
public:
    Ref<ExerciseMenu> menu;
    Ref<AlphaGroup> tapHint;
    Ref<Object> pausedNote;

private:
    void OnFrame() override {
        // Opening the menu ends the hint for good: the time left drops to 0 and then runs below
        // it. Otherwise the hint stays at full strength while more than a second is left and fades
        // over the last one, so 0.4 seconds left gives an alpha of 0.4.
        hintSecondsLeft = menu->MenuPanelMode() ? 0 : hintSecondsLeft - FrameTime();
        tapHint->SetAlpha(Clamp01(hintSecondsLeft));
        // The menu's resume button doubles as the paused flag. Its own active state is read, which
        // does not depend on whether the panel around it is open.
        pausedNote->SetActive(menu->playButton->Owner().IsActiveSelf());
    }

    float hintSecondsLeft = 12;
};

/// Darkens the top or the bottom of the picture, under the texts that lie there.
void EdgeShade(Object& parent, Vec2 edge) {
    const bool atTop = edge == anchor::TOP;
    const Color dark = atTop ? TOP_SHADE : BOTTOM_SHADE;
    // The same colour at no alpha, so the gradient changes in strength and not in hue.
    const Color clear = dark.WithAlpha(0);
    Object& shade = Overlay(parent, "EdgeShade");
    atTop ? shade.Transform().DockTop(TOP_SHADE_HEIGHT) : shade.Transform().DockBottom(BOTTOM_SHADE_HEIGHT);
    // The gradient runs from `color` at the top to `fadeTo` at the bottom, so the dark end changes
    // places with the edge.
    shade.Add<Box>(BoxStyle{.color = atTop ? dark : clear, .fadeTo = atTop ? clear : dark});
}

void BuildHeader(Object& column, ExerciseMenu& menu, MenuOpener opener) {
    menu.exerciseTitle = Value(column, "Title", theme::heading.Centered().OneLine());
    menu.timeUI = Value(column, "Time", theme::clock);
    Object& line = Wish(column.AddChild("Status"), {.height = theme::iconSize});
    auto& status = line.Add<StatusLine>();
    status.menu = menu;
    status.pausedNote = Text(line, "UI_SessionPaused", STATUS).Owner();
    status.pausedNote->SetActive(false);
    Object& hint = Text(line, "UI_TapForMenu", STATUS).Owner();
    hint.SetActive(opener == MenuOpener::TapAnywhere);
    // Added even when the hint is inactive, because StatusLine sets this group's alpha on each
    // frame.
    status.tapHint = hint.Add<AlphaGroup>();
}

void BuildCornerButton(Object& parent, ExerciseMenu& menu) {
    Button& button = IconButton(Overlay(parent, "Corner", KeepClearOfBars), "OpenMenu", "pause");
    button.Transform().Place(anchor::TOP_RIGHT, Vec2(theme::touchTarget), Vec2(-theme::gap));
    // Raises the same event as a tap on the screen, so one listener serves both kinds of opener.
    button.onClick.Add(menu, [&menu] { menu.thisEventTrigger->onTap.Raise(); });
}

/// A large round button with a word below it.
Button& DiscButton(Object& page, std::string name, const std::string& icon, const std::string& key) {
    const Stack stack{.name = std::move(name), .spacing = theme::gap, .align = Align::Center};
    Object& button = Column(page, stack, [&](Object& column) {
        Object& disc = Wish(column.AddChild("Disc"), {.width = DISC_SIZE, .height = DISC_SIZE});
        disc.Add<Box>(BoxStyle{theme::accent, Box::ROUND});
        Icon(disc, icon, theme::onAccent, DISC_SIZE / 2);
        Text(column, key, theme::heading.Centered());
    });
    // The button sits on the column and not on the disc, so the word below takes taps too.
    return button.Add<Button>();
}

Button& GlassButton(Object& page, std::string name, const std::string& key) {
    Button& button = SecondaryButton(page, std::move(name), key);
    // Relies on SecondaryButton having put a Box on the button's own object.
    button.Owner().Get<Box>().border = theme::text.WithAlpha(0.45f);
    return button;
}

void BuildControlsPage(Object& page, ExerciseMenu& menu) {
    menu.pauseButton = DiscButton(page, "Pause", "pause", "Btn_PauseSession");
    menu.pauseButton->onClick.Add(menu, &ExerciseMenu::Pause);
    menu.playButton = DiscButton(page, "Resume", "play", "Btn_ResumeSession");
    menu.playButton->onClick.Add(menu, &ExerciseMenu::Resume);
    // A session starts unpaused, so the pause button is the one shown first. StatusLine reads this
    // flag as well.
    menu.playButton->Owner().SetActive(false);
    Gap(page, theme::gap);
    // Does not stop anything yet: it turns to the confirm page, where "ConfirmStop" calls Stop and
    // "KeepGoing" leads back.
    GlassButton(page, "Stop", "Btn_StopSession")
        .onClick.Add(menu, &ExerciseMenu::SetMenuPanelPage, CONFIRM_PAGE);
}

void BuildConfirmPage(Object& page, ExerciseMenu& menu) {
    Text(page, "UI_StopSessionTitle", theme::subtitle.Centered());
    Text(page, "UI_StopSessionWarning", theme::body.Centered());
    Gap(page, theme::tightGap);
    PrimaryButton(page, "KeepGoing", "Btn_KeepGoing")
        .onClick.Add(menu, &ExerciseMenu::SetMenuPanelPage, CONTROLS_PAGE);
    GlassButton(page, "ConfirmStop", "Btn_ConfirmStop").onClick.Add(menu, &ExerciseMenu::Stop);
}

/// A state of the panel's animator, which shows this page alone while "Page" holds its number.
void AddPage(Animator& pages, int number, const Blueprint& content) {
    const std::string name = fmt::format("Page{}", number);
    const Stack screen{.name = name, .justify = Align::Center, .align = Align::Center};
    Object& page = Column(pages.Owner(), screen, [&](Object& middle) {
        Column(middle, {.spacing = theme::gap, .wish = {.width = PAGE_WIDTH}}, content);
    });
    page.SetActive(number == CONTROLS_PAGE);
    const auto fadeIn = [&page, &group = page.Add<AlphaGroup>()](float progress) {
        // An inactive page starts from nothing, but one that is already visible keeps its alpha,
        // as the line with std::max never lowers it. At alpha 1, a replayed fade at progress 0.3
        // stays at 1.
        if (!page.IsActiveSelf()) group.SetAlpha(0);
        // Switches off whatever else lies under the animator's object, so nothing but pages should
        // be added there.
        for (Object* other : page.Parent()->Children()) other->SetActive(other == &page);
        group.SetAlpha(std::max(group.Alpha(), EaseOut(progress)));
    };
    pages.AddState({.name = name, .seconds = theme::transitionSeconds, .pose = fadeIn});
    pages.AddTransition({.to = name, .when = [number](const Animator& animator) {
                             return animator.GetInteger("Page") == number;
                         }});
}

/// The hidden menu: the blurred picture, a shade, and the two pages. A tap beside its buttons closes it.
AlphaGroup& BuildMenuPanel(Object& parent, ExerciseMenu& menu) {
    Object& panel = Overlay(parent, "MenuPanel");
    panel.SetActive(false);
    // The panel needs a surface of its own: with the corner button the menu's object has none, and
    // a tap beside the buttons would not reach the menu.
    panel.Add<TapSurface>(menu);
    menu.blurTextureObject = panel.AddChild("BlurredBackground");
    menu.blurTexture = menu.blurTextureObject->Add<Image>(Sprite(), Image::Fit::Stretch);
    panel.AddChild("Shade").Add<Box>(BoxStyle{MENU_SHADE});

    auto& pages = panel.AddChild("Pages").Add<Animator>();
    menu.menuPanelPageAnim = pages;
    AddPage(pages, CONTROLS_PAGE, [&](Object& page) { BuildControlsPage(page, menu); });
    AddPage(pages, CONFIRM_PAGE, [&](Object& page) { BuildConfirmPage(page, menu); });
    return panel.Add<AlphaGroup>();
}

void AnimateMenuPanel(AlphaGroup& panel, ExerciseMenu& menu) {
    // The blurred background goes at once when the menu closes, so the panel fades out over a copy of it.
    auto& afterimage = panel.Owner().Add<Image>(Sprite(), Image::Fit::Stretch);
    // Both poses outlive this function. Capturing by reference works because `panel`, `menu` and
    // `afterimage` are references to lasting objects; a plain local captured this way would
    // dangle.
    const auto show = [&](float progress) {
        // The pose runs repeatedly during the fade, so the blur is started only while its
        // background object is still inactive.
        if (!menu.blurTextureObject->IsActiveSelf()) menu.Start(menu.Blurring(true, 0));
        afterimage.sprite = nullptr;
        panel.Owner().SetActive(true);
        panel.catchesTouches = true;
        panel.SetAlpha(EaseOut(progress));
    };
    const auto hide = [&](float progress) {
        // Takes the sprite over from the blurred background, so the panel still has a picture once
        // that object is gone.
        afterimage.sprite = menu.blurTexture->sprite;
        // Lets touches through from the first step of the fade, before the panel has vanished.
        panel.catchesTouches = false;
        // The alpha can only fall here. A panel closed while at 0.4 holds 0.4 until the curve
        // drops below it, and one already at 0 does not flash up.
        panel.SetAlpha(std::min(panel.Alpha(), 1 - EaseInOut(progress)));
        panel.Owner().SetActive(panel.Alpha() > 0);
    };
    panel.SetAlpha(0);
    // Sits on the menu's object and not on the panel, which the hide pose switches off at its end.
    auto& animator = menu.Owner().Add<Animator>();
    // Has no pose, so the panel stays as it was built until the menu is first shown.
    animator.AddState({.name = "Closed"});
    animator.AddState(
        {.name = ExerciseMenu::MENUPANEL_SHOW_KEY, .seconds = theme::transitionSeconds, .pose = show});
    animator.AddState(
        {.name = ExerciseMenu::MENUPANEL_HIDE_KEY, .seconds = theme::transitionSeconds, .pose = hide});
}

void BuildMenu(Object& object, MenuOpener opener) {
    auto& menu = object.Add<ExerciseMenu>();
    menu.blurEffect = object.Add<BlurEffect>();
    menu.thisEventTrigger = object.Add<TapTrigger>();
    EdgeShade(object, anchor::TOP);
    EdgeShade(object, anchor::BOTTOM);
    if (opener == MenuOpener::TapAnywhere) {
        object.Add<TapSurface>(menu);
    } else {
        BuildCornerButton(object, menu);
    }
    ContentColumn(object, [&](Object& column) {
        Spacer(column);
        BuildSessionBars(column, menu);
        Gap(column, theme::gutter + theme::tightGap);
    });
    // Built between the bars and the header, as later children are drawn over earlier ones: the
    // open panel covers the bars, while title, clock and status stay readable above it.
    AnimateMenuPanel(BuildMenuPanel(object, menu), menu);
    ContentColumn(object, [&](Object& column) {
        // The side padding equals the corner button's size plus its distance from the edge, so a
        // long title ends before the button. It is the same on both sides to keep the title
        // centred.
        const Insets padding = Insets::Symmetric(theme::touchTarget + theme::gap, theme::gutter + theme::gap);
        Column(column, {.name = "Header", .padding = padding},
               [&](Object& header) { BuildHeader(header, menu, opener); });
    });
}

}  // namespace

SessionOverlay BuildSessionOverlay(Object& parent, MenuOpener opener) {
    Object& overlay = Overlay(parent, "SessionOverlay");
    overlay.Add<BlurEffect::Foreground>();
    Object& object = overlay.AddChild("ExerciseMenu", [&](Object& child) { BuildMenu(child, opener); });
    auto& menu = object.Get<ExerciseMenu>();
    // The references point into the objects just built and hold only as long as the overlay does.
    // "ConfirmStop" is looked up by the name given in BuildConfirmPage, so the two must change
    // together.
    return {.menu = menu,
            .onTap = menu.thisEventTrigger->onTap,
            .onPause = menu.pauseButton->onClick,
            .onResume = menu.playButton->onClick,
            .onStop = object.FindByName("ConfirmStop")->Get<Button>().onClick};
}

}  // namespace scenes
