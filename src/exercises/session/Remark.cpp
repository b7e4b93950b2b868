#include "exercises/session/Remark.h"

#include "engine/animation/Curve.h"

namespace exercises {
namespace {

constexpr float HOLD_SECONDS = 3;

Task FadeTo(Ref<AlphaGroup> group, float target) {
    const float direction = target > group->Alpha() ? 1 : -1;
    while (group->Alpha() != target) {
        group->SetAlpha(Clamp01(group->Alpha() + direction * FrameTime()));
        co_await NextFrame();
    }
}

}  // namespace

Task ShowRemark(Ref<AlphaGroup> remark) {
    if (!remark->Owner().IsActiveSelf()) remark->SetAlpha(0);
    remark->Owner().SetActive(true);
    co_await FadeTo(remark, 1);
    co_await Seconds(HOLD_SECONDS);
    co_await FadeTo(remark, 0);
    remark->Owner().SetActive(false);
}

}  // namespace exercises
