/*
 * Turns the colour of a light into a verdict, and the verdict into marks and words that stay
 * current. `KeepUpToDate` drives it all by attaching an `Updater`, which polls instead of waiting
 * for a message. Because the updates hold references, a light must live as long as the marks and
 * texts that read it.
 */
#include "scenes/headband/StatusLight.h"

#include "foundation/localisation/LocalizeText.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

class Updater : public Component {
public:
    explicit Updater(Action update) : update(std::move(update)) {}

private:
    // Without this an object that reappears could show its old state until the next frame.
    void OnEnable() override { update(); }
    void OnFrame() override { update(); }

    Action update;
};

}  // namespace

// Only an exact match counts: a shade halfway between red and green is Unknown, just like UNLIT.
Verdict VerdictOf(const Graphic& light) {
    if (light.color == theme::green) return Verdict::Good;
    if (light.color == theme::yellow) return Verdict::Weak;
    return light.color == theme::red ? Verdict::Bad : Verdict::Unknown;
}

Box& StatusLight(Object& parent, std::string name, float size) {
    Object& object = Wish(parent.AddChild(std::move(name)), {.width = size, .height = size});
    object.Transform().Place(anchor::CENTER, {size, size});
    auto& light = object.Add<Box>(BoxStyle{UNLIT, Box::ROUND});
    VerdictMark(object, light, size * 0.7f);
    return light;
}

Object& VerdictMark(Object& parent, const Graphic& light, float size) {
    Object& mark = Wish(parent.AddChild("Mark"), {.width = size, .height = size});
    const auto showFor = [&](Verdict verdict, const std::string& icon) {
        Object& sign = Icon(mark, icon, theme::onAccent, size).Owner();
        // The updater sits on the mark and not on the sign, because a hidden sign would get no
        // more frames and could never come back. No sign stands for Weak, so a yellow light has
        // none.
        KeepUpToDate(mark, [&light, &sign, verdict] { sign.SetActive(VerdictOf(light) == verdict); });
    };
    showFor(Verdict::Good, "tick");
    showFor(Verdict::Bad, "cross");
    showFor(Verdict::Unknown, "dash");
    return mark;
}

Label& LiveText(Object& parent, const TextStyle& style, std::function<const char*()> key) {
    Label& label = Text(parent, key(), style);
    KeepUpToDate(label.Owner(), [&text = label.Owner().Get<LocalizeText>(), key = std::move(key)] {
        // Sets the key only when it changes, so the text isn't looked up anew every frame.
        if (const char* wanted = key(); text.messageKey != wanted) text.UpdateKey(wanted);
    });
    return label;
}

void KeepUpToDate(Object& object, Action update) {
    object.Add<Updater>(std::move(update));
}

}  // namespace scenes
