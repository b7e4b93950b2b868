#pragma once

#include <string>

#include "engine/ui/layout/LayoutGroup.h"
#include "scenes/kit/Theme.h"

namespace scenes {

struct Stack {
    std::string name = "Stack";
    Insets padding;
    float spacing = 0;
    Align justify = Align::Start;
    std::optional<Align> align;
    /// What it asks of the row or column around it.
    LayoutWish wish;
};

Object& Column(Object& parent, const Stack& stack, const Blueprint& content);
Object& Row(Object& parent, const Stack& stack, const Blueprint& content);
/// A column on a card, with the card's padding unless it has its own.
Object& Card(Object& parent, Stack stack, const Blueprint& content);
/// A column that takes the room that is left, and scrolls when its content needs more. Returns the viewport.
Object& ScrollColumn(Object& parent, const Stack& stack, const Blueprint& content);

/// Takes a share of the room that is left.
void Spacer(Object& parent, float flex = 1);
/// A fixed stretch of nothing in a column.
void Gap(Object& parent, float height);

/// Sets what an object asks of the row or column around it.
Object& Wish(Object& object, const LayoutWish& wish);
/// A child that rows and columns leave alone. It fills its parent until it is placed.
Object& Overlay(Object& parent, std::string name, const Blueprint& content = {});
/// An overlay that swallows touches while it is active. It starts inactive.
Object& TouchShield(Object& parent);

}  // namespace scenes
