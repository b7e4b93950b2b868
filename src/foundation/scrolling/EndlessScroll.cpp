#include "foundation/scrolling/EndlessScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"

namespace foundation {
namespace {

/// Beyond each end of one round of the pictures.
constexpr int SPARE_ITEMS = 2;
constexpr float LONGEST_FLICK_SECONDS = 0.2f;
constexpr float COAST_SECONDS = 0.5f;
constexpr std::array<float, 4> SNAP_DISTANCES{100, 80, 60, 40};
constexpr Vec2 FORWARD{-1, 1};

float SpeedAt(float progress) {
    if (progress < 0.4f) return 2.5f;
    if (progress < 0.6f) return 2;
    if (progress < 0.8f) return 1.5f;
    if (progress < 0.9f) return 1;
    return progress < 0.95f ? 0.8f : 0.5f;
}

/// Deals a distance out over fixed steps, large ones first.
struct Glide {
    float distance;
    float seconds;
    float progress = 0;

    bool IsOver() const { return progress >= 1; }

    float NextStep() {
        const float before = progress;
        progress = std::min(progress + SpeedAt(progress) * FIXED_STEP / seconds, 1.0f);
        return (progress - before) * distance;
    }
};

}  // namespace

void EndlessScroll::buttonClicked() const {
    LogDebug("Image Num is {}", buttonObjects.at(MIDDLE)->imageNumber);
}

bool EndlessScroll::TakesDrag(Vec2 direction) const {
    return !buttonObjects.empty() && std::abs(direction[axis]) >= std::abs(direction[1 - axis]);
}

void EndlessScroll::OnBeginDrag(const PointerEvent& event) {
    activateCenterObject(true);
    holdTiming = 0;
    startDrag = true;
    pointerAtStart = lastPointer = event.position;
}

void EndlessScroll::OnDrag(const PointerEvent& event) {
    if (!startDrag) return;
    if (event.delta[axis] != 0) movingForward = event.delta[axis] * FORWARD[axis] > 0;
    MoveRow(AlongRow(event.position - std::exchange(lastPointer, event.position)));
    shiftButton();
}

void EndlessScroll::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(startDrag, false)) return;
    if (holdTiming < LONGEST_FLICK_SECONDS) {
        Start(Coast(feel.flickFactor * AlongRow(event.position - pointerAtStart), COAST_SECONDS));
    } else {
        Start(Snap());
    }
}

void EndlessScroll::activateCenterObject(bool hidden) {
    centerButton->SetActive(!hidden);
    for (int i = 0; i < std::ssize(buttonObjects); ++i) {
        buttonObjects[i]->description->Owner().SetActive(!hidden && i == MIDDLE);
    }
}

void EndlessScroll::Shift(float distance, float seconds) {
    if (buttonObjects.empty() || !std::exchange(shiftedFinished, false)) return;
    movingForward = distance * FORWARD[axis] > 0;
    activateCenterObject(true);
    Start(Coast(distance, seconds));
}

void EndlessScroll::OnEnable() {
    // Being hidden may have cut a move short.
    startDrag = false;
    if (!buttonObjects.empty()) Settle();
}

void EndlessScroll::OnStart() {
    if (images.empty()) return LogWarning("{} has no images to scroll", Owner().Path());
    Ui().UpdateLayout();
    for (int slot = -SPARE_ITEMS; slot < std::ssize(images) + SPARE_ITEMS; ++slot) AddItem(slot);
    OnBuilt();
    middlePosition = CenterOf(MiddleItem());
    centerButton->Get<Button>().onClick.Add(*this, &EndlessScroll::buttonClicked);
    activateCenterObject(false);
}

void EndlessScroll::OnFrame() {
    if (startDrag) holdTiming += FrameTime();
}

void EndlessScroll::AddItem(int slot) {
    Object& item = Owner().AddChild("Item", buttonTemplate);
    RectTransform& rect = item.Transform();
    rect.SetAnchors(firstPositionObj->AnchorMin(), firstPositionObj->AnchorMax());
    rect.SetOffsets(firstPositionObj->OffsetMin(), firstPositionObj->OffsetMax());
    rect.SetScale(1);
    MoveCenterTo(rect, CenterOf(rect) + Step() * slot);
    Fill(*buttonObjects.emplace_back(item.Get<InfiniteScrollObj>()), slot);
}

void EndlessScroll::Fill(InfiniteScrollObj& item, int number) const {
    const int count = static_cast<int>(images.size());
    const int index = (number % count + count) % count;
    item.imageNumber = index;
    item.imageToUse->sprite = images[index];
    item.description->SetText(index < std::ssize(imageDescription) ? imageDescription[index] : "");
}

float EndlessScroll::AlongRow(Vec2 worldVector) const {
    return Transform().ToWorld().Inverse().MapDirection(worldVector)[axis];
}

void EndlessScroll::MoveCenterTo(RectTransform& item, float center) const {
    Vec2 position = item.Position();
    position[axis] += center - CenterOf(item);
    item.SetPosition(position);
}

void EndlessScroll::MoveRow(float distance) {
    for (const auto& item : buttonObjects) {
        MoveCenterTo(item->Transform(), CenterOf(item->Transform()) + distance);
    }
}

void EndlessScroll::shiftButton() {
    const auto placeBeside = [this](InfiniteScrollObj& item, const InfiniteScrollObj& neighbour, int side) {
        Fill(item, neighbour.imageNumber + side);
        MoveCenterTo(item.Transform(), CenterOf(neighbour.Transform()) + Step() * side);
    };
    if (movingForward && IsPastFront(ThirdItem())) {
        placeBeside(*buttonObjects.front(), *buttonObjects.back(), 1);
        std::ranges::rotate(buttonObjects, buttonObjects.begin() + 1);
    } else if (!movingForward && IsPastBack(ThirdItem())) {
        placeBeside(*buttonObjects.back(), *buttonObjects.front(), -1);
        std::ranges::rotate(buttonObjects, buttonObjects.end() - 1);
    }
}

Task EndlessScroll::Coast(float distance, float seconds) {
    for (Glide glide{distance, seconds}; !glide.IsOver();) {
        MoveRow(glide.NextStep());
        shiftButton();
        co_await NextFixedStep();
    }
    co_await Snap();
}

Task EndlessScroll::Snap() {
    const float distance = middlePosition - CenterOf(MiddleItem());
    for (Glide glide{distance, SnapSeconds(distance)}; !glide.IsOver();) {
        MoveRow(glide.NextStep());
        co_await NextFixedStep();
    }
    // A finger that has taken the row meanwhile keeps it, and its release snaps again.
    if (!startDrag) Settle();
}

float EndlessScroll::SnapSeconds(float distance) const {
    const auto isNotExceeded = [distance](float limit) { return std::abs(distance) <= limit; };
    return feel.snapSeconds[std::ranges::count_if(SNAP_DISTANCES, isNotExceeded)];
}

void EndlessScroll::Settle() {
    for (int i = 0; i < std::ssize(buttonObjects); ++i) {
        MoveCenterTo(buttonObjects[i]->Transform(), middlePosition + Step() * (i - MIDDLE));
    }
    activateCenterObject(false);
    shiftedFinished = true;
}

}  // namespace foundation
