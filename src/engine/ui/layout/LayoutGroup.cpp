/*
 * Lays out children in two passes: Items collects what each one wants, Measure settles widths and
 * then heights, and Arrange turns the sizes into positions. The preferred sizes come from the same
 * items, so a group inside another group answers as content does. Spare width is shared out within
 * Measure because heights depend on it, while spare height waits for Arrange. Items are built
 * afresh for each question, so nothing measured is kept between calls.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace engine {
namespace {

int IndexOf(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

Vec2 Total(const Insets& insets) {
    return {insets.left + insets.right, insets.top + insets.bottom};
}

/// How much of the spare room lies before something aligned this way.
float Lead(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
}

}  // namespace

struct LayoutGroup::Item {
    RectTransform* rect = nullptr;
    const Measurable* content = nullptr;
    LayoutWish wish;
    Align align = Align::Start;
    Vec2 size;

    // A fixed width wins, then content. A flexible child without either starts from 0, so that its
    // size from the last layout does not feed into this one.
    float Width() const {
        if (wish.width) return *wish.width;
        if (content) return content->PreferredWidth();
        return wish.flex > 0 ? 0 : rect->SizeDelta().x;
    }

    // Reads size.x to ask the content, so the width must be settled first.
    float Height() const {
        if (wish.height) return *wish.height;
        if (content) return std::max(wish.minHeight, content->PreferredHeight(size.x));
        // Its own height is the layout's doing when it asked for one.
        return wish.flex > 0 || wish.minHeight > 0 ? wish.minHeight : rect->SizeDelta().y;
    }

    /// `corner` is its top left one, from the group's, with y downward.
    void PlaceAt(Vec2 corner) const {
        rect->SetAnchors(anchor::TOP_LEFT, anchor::TOP_LEFT);
        rect->SetSizeDelta(size);
        // Positions place the pivot, with y upward from the top left anchor. For corner (10, 20),
        // size (100, 40) and a central pivot: (10, -60) + (50, 20) = (60, -40).
        rect->SetPosition(Vec2{corner.x, -corner.y - size.y} + size * rect->Pivot());
    }
};

void LayoutGroup::SetSpacing(float spacing) {
    if (rules.spacing == spacing) return;
    rules.spacing = spacing;
    Owner().InvalidateLayout();
}

float LayoutGroup::PreferredWidth() const {
    std::vector<Item> items = Items();
    float widest = 0;
    // The width is also stored in the item, because Length adds up the stored sizes.
    for (Item& item : items) widest = std::max(widest, item.size.x = item.Width());
    return Total(rules.padding).x + (axis == Axis::Horizontal ? Length(items) : widest);
}

float LayoutGroup::PreferredHeight(float width) const {
    const std::vector<Item> items = Measure(width);
    float tallest = 0;
    for (const Item& item : items) tallest = std::max(tallest, item.size.y);
    return Total(rules.padding).y + (axis == Axis::Vertical ? Length(items) : tallest);
}

void LayoutGroup::Arrange() {
    // Must come first, since it may change the size that the room and the measuring below are
    // based on.
    FitOwnLength();
    const int along = IndexOf(axis), across = 1 - along;
    const Vec2 room = Transform().Size() - Total(rules.padding);
    std::vector<Item> items = Measure(Transform().Size().x);
    // Only here, so that PreferredHeight reports what the children need and not what they are
    // stretched to.
    if (axis == Axis::Vertical) ShareOut(items, room.y);

    Vec2 corner;
    // With room for 300 and a length of 200, centred children start at 50. Flexible children have
    // already used up the spare room, which leaves 0, and an overfull group begins at its start.
    corner[along] = std::max(0.0f, room[along] - Length(items)) * Lead(rules.justify);
    for (Item& item : items) {
        if (item.align == Align::Stretch) item.size[across] = room[across];
        corner[across] = (room[across] - item.size[across]) * Lead(item.align);
        item.PlaceAt(corner + Vec2{rules.padding.left, rules.padding.top});
        corner[along] += item.size[along] + rules.spacing;
    }
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    const Align groupAlign = rules.align.value_or(axis == Axis::Vertical ? Align::Stretch : Align::Center);
    std::vector<Item> items;
    for (Object* child : Owner().Children()) {
        // Inactive and ignored children make no item, so they cost no spacing either.
        if (!child->IsActive()) continue;
        Item item{.rect = &child->Transform()};
        child->ForEachEnabled<LayoutElement>(
            [&](const LayoutElement& element) { item.wish = element.Wish(); });
        child->ForEachEnabled<Measurable>([&](const Measurable& content) { item.content = &content; });
        if (item.wish.ignored) continue;

        item.align = item.wish.align.value_or(groupAlign);
        const bool hasOwnBreadth = (axis == Axis::Vertical ? item.wish.width : item.wish.height).has_value();
        // A child that names its own size across the axis keeps it and is centred instead of
        // stretched.
        if (item.align == Align::Stretch && hasOwnBreadth) item.align = Align::Center;
        items.push_back(item);
    }
    return items;
}

std::vector<LayoutGroup::Item> LayoutGroup::Measure(float width) const {
    const float room = std::max(0.0f, width - Total(rules.padding).x);
    std::vector<Item> items = Items();
    for (Item& item : items) {
        if (axis == Axis::Vertical) {
            item.size.x = item.align == Align::Stretch ? room : std::min(item.Width(), room);
        } else if (item.wish.flex == 0) {
            item.size.x = std::min(item.Width(), room);
        }
    }
    if (axis == Axis::Horizontal) ShareOut(items, room);
    for (Item& item : items) item.size.y = item.Height();
    return items;
}

float LayoutGroup::Length(const std::vector<Item>& items) const {
    // The empty case is split off because size() is unsigned and 0 - 1 would wrap round.
    float length = items.empty() ? 0 : rules.spacing * (items.size() - 1);
    for (const Item& item : items) length += item.size[IndexOf(axis)];
    return length;
}

void LayoutGroup::ShareOut(std::vector<Item>& items, float room) const {
    const float spare = room - Length(items);
    float shares = 0;
    for (const Item& item : items) shares += item.wish.flex;
    if (spare <= 0 || shares <= 0) return;
    // With room for 300, a fixed child of 100, two flexible ones of 1 and 3 and a spacing of 10,
    // the spare 180 is split into 45 and 135. Without spare room the sizes stay as measured.
    for (Item& item : items) item.size[IndexOf(axis)] += spare * item.wish.flex / shares;
}

void LayoutGroup::FitOwnLength() {
    if (rules.fit == LayoutRules::Fit::None) return;
    const int along = IndexOf(axis);
    RectTransform& rect = Transform();
    const float parentLength = Owner().Parent()->Transform().Size()[along];
    float length = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight(rect.Size().x);
    if (rules.fit == LayoutRules::Fit::ContentOrParent) length = std::max(length, parentLength);

    Vec2 sizeDelta = rect.SizeDelta();
    // A size delta is what comes on top of the span between the anchors. For a length of 600 in a
    // parent of 400 it is 200 when anchored to both ends, and 600 when anchored to a point.
    sizeDelta[along] = length - parentLength * (rect.AnchorMax() - rect.AnchorMin())[along];
    rect.SetSizeDelta(sizeDelta);
}

}  // namespace engine
