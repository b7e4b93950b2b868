#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/ui/controls/PointerHandler.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/scrolling/InfiniteScrollObj.h"

namespace foundation {

/// A row of pictures that repeats without end, because an item that leaves at one end returns at the other.
/// It follows a drag, carries on after a flick, and settles with one item in the middle.
class EndlessScroll : public PointerHandler {
public:
    /// Adds an `InfiniteScrollObj`.
    Blueprint buttonTemplate;
    std::vector<Sprite> images;
    std::vector<std::string> imageDescription;
    float spacing = 0;
    /// The slot before the middle one, as a child of this object.
    Ref<RectTransform> firstPositionObj;
    /// With a `Button`. It lies over the middle item while the row rests.
    Ref<Object> centerButton;

    void buttonClicked() const;

    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    struct Feel {
        /// How far a flick carries on, as a multiple of the finger's way.
        float flickFactor;
        /// For a snap of more than 100, 80, 60 and 40 units, and for a shorter one.
        std::array<float, 5> snapSeconds;
    };

    EndlessScroll(Axis direction, const Feel& feel)
        : axis(direction == Axis::Horizontal ? 0 : 1), feel(feel) {}

    /// From one item to the next, along the axis.
    virtual float Step() const = 0;
    /// Once, when the items stand in their slots.
    virtual void OnBuilt() = 0;
    /// Whether the row has moved far enough for an item to change ends.
    virtual bool IsPastFront(const RectTransform& thirdItem) const = 0;
    virtual bool IsPastBack(const RectTransform& thirdItem) const = 0;
    virtual void activateCenterObject(bool hidden);

    /// Moves the row without a finger, unless the last such move has yet to settle.
    void Shift(float distance, float seconds);

    RectTransform& ThirdItem() const { return buttonObjects.at(MIDDLE - 1)->Transform(); }
    RectTransform& MiddleItem() const { return buttonObjects.at(MIDDLE)->Transform(); }
    float CenterOf(const RectTransform& item) const { return (item.OffsetMin() + item.Size() / 2.0f)[axis]; }

    std::deque<Ref<InfiniteScrollObj>> buttonObjects;
    float holdTiming = 0;

private:
    static constexpr int MIDDLE = 3;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void AddItem(int slot);
    void Fill(InfiniteScrollObj& item, int number) const;
    float AlongRow(Vec2 worldVector) const;
    void MoveCenterTo(RectTransform& item, float center) const;
    void MoveRow(float distance);
    void shiftButton();

    Task Coast(float distance, float seconds);
    Task Snap();
    float SnapSeconds(float distance) const;
    void Settle();

    /// An index into a vector.
    int axis;
    Feel feel;
    float middlePosition = 0;
    /// Toward the front of the row, which is the left or the top.
    bool movingForward = false;
    bool startDrag = false;
    bool shiftedFinished = true;
    Vec2 pointerAtStart;
    Vec2 lastPointer;
};

}  // namespace foundation
