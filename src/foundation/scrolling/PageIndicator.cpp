#include "foundation/scrolling/PageIndicator.h"

#include <cmath>
#include <string>

#include "engine/ui/controls/Button.h"
#include "foundation/widgets/ExpandableDisplay.h"

namespace foundation {
namespace {

constexpr float OTHER_BULLET_SCALE = 0.5f;

/// Upward, so that no sliver of the next page shows.
float WholeUnits(float width) {
    constexpr float ROUNDING = 0.01f;
    return std::ceil(width - ROUNDING);
}

}  // namespace

void PageIndicator::ChangeBulletsInfo(int page) {
    AddMissingBullets();
    for (int i = 0; i < std::ssize(bullets); ++i) {
        bullets[i]->color = paginationColor;
        bullets[i]->Transform().SetScale(i == page ? 1 : OTHER_BULLET_SCALE);
    }
    ShowButtonsFor(page, nextButton, previousButton);
}

void PageIndicator::CheckIfActive() {
    if (!expandableDisplay1 || !expandableDisplay2 || !expandableDisplay3) return;
    const bool locked =
        expandableDisplay1->Expanded() || expandableDisplay2->Expanded() || expandableDisplay3->Expanded();

    if (pagination) pagination->SetActive(!locked);
    for (const Ref<Object>& button : {nextButton, previousButton}) {
        if (button) button->Get<Button>().interactable = !locked;
    }
    for (const Ref<Graphic>& arrow : {graphicsNext, graphicsPrevious}) {
        if (arrow) arrow->SetEnabled(!locked);
    }
}

void PageIndicator::OnFrame() {
    PagedScroll::OnFrame();
    CheckIfActive();
}

PagedScroll::PageLayout PageIndicator::MeasurePages() const {
    const Vec2 size = (pagesize ? *pagesize : Transform()).Size();
    return {.anchor = anchor::LEFT,
            .pivot = anchor::LEFT,
            .size = size,
            .firstPosition = {},
            .step = WholeUnits(size.x)};
}

void PageIndicator::AddMissingBullets() {
    if (!pagination) return;
    const int wanted = contentParent ? contentParent->Owner().ChildCount() : screens;
    while (std::ssize(bullets) < wanted) {
        pagination->AddChild("page" + std::to_string(bullets.size() + 1), [this](Object& bullet) {
            bullet.Transform().Place(anchor::CENTER, Vec2(pageIndicatorSize));
            bullets.emplace_back(bullet.Add<Image>(paginationSprite));
        });
    }
}

}  // namespace foundation
