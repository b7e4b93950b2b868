/*
 * Builds the layout objects that the rest of the kit nests: rows, columns, cards, scrolling
 * columns and gaps. Column and Row both go through AddStack, which gives a new child its layout
 * group and its wish before the content blueprint runs, and skips a blueprint that is empty. What
 * an object asks of its surroundings passes through Wish into its LayoutElement, so containers,
 * spacers and overlays are all steered in the same way.
 */
#include "scenes/kit/Containers.h"

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"

namespace scenes {
namespace {

LayoutRules RulesOf(const Stack& stack, LayoutRules::Fit fit = LayoutRules::Fit::None) {
    return {stack.padding, stack.spacing, stack.justify, stack.align, fit};
}

Object& AddStack(Object& parent, Axis axis, const Stack& stack, const Blueprint& content) {
    return parent.AddChild(stack.name, [&](Object& object) {
        object.Add<LayoutGroup>(axis, RulesOf(stack));
        Wish(object, stack.wish);
        if (content) content(object);
    });
}

}  // namespace

Object& Column(Object& parent, const Stack& stack, const Blueprint& content) {
    return AddStack(parent, Axis::Vertical, stack, content);
}

Object& Row(Object& parent, const Stack& stack, const Blueprint& content) {
    return AddStack(parent, Axis::Horizontal, stack, content);
}

Object& Card(Object& parent, Stack stack, const Blueprint& content) {
    // A padding left at its default counts as unset, so a card that passes an empty one still gets
    // the theme's.
    if (stack.padding == Insets{}) stack.padding = Insets::All(theme::cardPadding);
    Object& card = Column(parent, stack, content);
    card.Add<Box>(BoxStyle{theme::card, theme::cardRadius});
    return card;
}

Object& ScrollColumn(Object& parent, const Stack& stack, const Blueprint& content) {
    return parent.AddChild(stack.name, [&](Object& viewport) {
        // Only a wish left wholly at its default becomes flex 1. One that sets just a height
        // replaces it, flex included.
        Wish(viewport, stack.wish == LayoutWish{} ? LayoutWish{.flex = 1} : stack.wish);
        viewport.Add<Mask>();
        auto& view = viewport.Add<ScrollView>();
        view.horizontal = false;
        view.vertical = true;
        viewport.AddChild("Content", [&](Object& column) {
            view.content = column.Transform();
            column.Transform().DockTop(0);
            // Padding and spacing go to the content and not to the viewport, so they scroll along
            // with it.
            column.Add<LayoutGroup>(Axis::Vertical, RulesOf(stack, LayoutRules::Fit::ContentOrParent));
            if (content) content(column);
        });
    });
}

void Spacer(Object& parent, float flex) {
    Wish(parent.AddChild("Spacer"), {.flex = flex});
}

void Gap(Object& parent, float height) {
    Wish(parent.AddChild("Gap"), {.height = height});
}

Object& Wish(Object& object, const LayoutWish& wish) {
    // A later call reuses the element that the first one added.
    object.GetOrAdd<LayoutElement>().SetWish(wish);
    return object;
}

Object& Overlay(Object& parent, std::string name, const Blueprint& content) {
    return Wish(parent.AddChild(std::move(name), content), {.ignored = true});
}

Object& TouchShield(Object& parent) {
    return Overlay(parent, "TouchShield", [](Object& shield) {
        shield.Add<InputBlocker>();
        shield.SetActive(false);
    });
}

}  // namespace scenes
