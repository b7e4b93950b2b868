/*
 * Creates the image objects of the kit, from plain pictures to the logo. Picture is the base: it
 * centres an object at a fixed size and also wishes for that size, so it works in a plain parent
 * as well as in a row or column. Icon adds a tint, and Spinner and Logo build on these two.
 */
#include "scenes/kit/Pictures.h"

#include "foundation/widgets/RotatingObject.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Fonts.h"
#include "scenes/kit/Texts.h"

namespace scenes {

Image& Picture(Object& parent, const std::string& art, Vec2 size) {
    // The object is named after the last part of the path, so "brand/mark" gives "mark". Without a
    // slash, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole name.
    Object& object = parent.AddChild(art.empty() ? "Picture" : art.substr(art.rfind('/') + 1));
    object.Transform().Place(anchor::CENTER, size);
    Wish(object, {.width = size.x, .height = size.y});
    return object.Add<Image>(art.empty() ? Sprite() : LoadSprite(art));
}

Image& Icon(Object& parent, const std::string& icon, Color color, float size) {
    Image& image = Picture(parent, "icons/" + icon, {size, size});
    image.color = color;
    return image;
}

Object& Spinner(Object& parent, float size) {
    // At this speed a full turn takes 360 / 300 = 1.2 seconds.
    constexpr float DEGREES_PER_SECOND = -300;
    // The arc turns inside an upright object, which is the caller's to place.
    Object& spinner = Wish(parent.AddChild("Spinner"), {.width = size, .height = size});
    spinner.Transform().Place(anchor::CENTER, {size, size});
    Icon(spinner, "spinner", theme::accent, size).Owner().Add<RotatingObject>().rotationEuler.z =
        DEGREES_PER_SECOND;
    return spinner;
}

Image& ProgressBar(Object& parent) {
    constexpr float HEIGHT = 8;
    const Sprite bar = LoadSprite("kit/progress");
    Object& track = Wish(parent.AddChild("ProgressBar"), {.height = HEIGHT});
    track.Add<Image>(bar, Image::Fit::Stretch).color = theme::outline;
    // The fill covers the whole track, and progress is shown through fillAmount, not through its
    // size.
    auto& fill = Overlay(track, "Fill").Add<Image>(bar, Image::Fit::Stretch);
    fill.color = theme::accent;
    fill.fillAmount = 0;
    return fill;
}

void Logo(Object& parent) {
    Column(parent, {.name = "Logo", .spacing = theme::tightGap}, [](Object& logo) {
        // The glow reaches far beyond the room that the mark takes.
        Object& mark = Wish(logo.AddChild("Mark"), {.height = 112});
        Picture(mark, "brand/mark", {280, 280});
        // The font is fixed to the one for English, so the name looks the same in every language.
        FixedText(logo, "Maruva", theme::title.Centered(), FontOf(Language::EN));
        Text(logo, "UI_Motto", theme::softBody.Centered());
    });
}

}  // namespace scenes
