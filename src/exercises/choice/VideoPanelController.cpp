/*
 * Plays the panel's instruction pages as an endless slideshow with a play and pause button and a
 * restart button. Enabling the panel collects the pages and connects the buttons; disabling it
 * stops the task and disconnects them, so the two must stay matched. The task and the buttons
 * share `currentPage`, which keeps its value through a pause so that playing goes on from the same
 * page.
 */
#include "exercises/choice/VideoPanelController.h"

namespace exercises {

void VideoPanelController::OnEnable() {
    currentPage = 0;
    coverSlide->SetActive(true);
    // Collected afresh at each enabling, or the pages would be listed twice. Only children with a
    // UIObject and "Instruction" in their name count as pages.
    children.clear();
    for (Object* child : Owner().Children()) {
        UIObject* page = child->Find<UIObject>();
        if (!page || child->Name().find("Instruction") == std::string::npos) continue;
        child->SetActive(false);
        children.emplace_back(*page);
    }

    Object& play = playButton->Owner();
    play.SetSiblingIndex(play.Parent()->ChildCount() - 1);
    playButton->onClick.Add(*this, &VideoPanelController::OnButtonClick);
    restartButton->onClick.Add(*this, &VideoPanelController::RestartSlide);
    ChangeSlideShowButton();
}

void VideoPanelController::OnDisable() {
    slideshowTask.Stop();
    playButton->onClick.Clear();
    restartButton->onClick.Clear();
    isPlaying = false;
    ChangeSlideShowButton();
}

void VideoPanelController::OnButtonClick() {
    if (children.empty()) return;
    isPlaying = !isPlaying;
    // Stopping leaves the current page on show. Playing again gives that page its full time,
    // because the task starts its countdown anew.
    isPlaying ? Restart(slideshowTask, PlaySlides()) : slideshowTask.Stop();
    ChangeSlideShowButton();
}

void VideoPanelController::RestartSlide() {
    if (children.empty()) return;
    children[currentPage]->SetActive(false);
    currentPage = 0;
    // This toggles, so it starts playback only from a pause; the restart button is shown only
    // then.
    OnButtonClick();
}

void VideoPanelController::ChangeSlideShowButton() {
    playMark->SetActive(!isPlaying);
    pauseMark->SetActive(isPlaying);
    restartButton->Owner().SetActive(!isPlaying && currentPage > 0);
}

// Has no end of its own: it runs until `slideshowTask` is stopped, and needs at least one page,
// which OnButtonClick() checks.
Task VideoPanelController::PlaySlides() {
    coverSlide->SetActive(false);
    while (true) {
        ShowCurrentPage();
        for (timeUntilChange = timerPerImage; timeUntilChange > 0; timeUntilChange -= FrameTime()) {
            co_await NextFrame();
        }
        children[currentPage]->SetActive(false);
        // After the last page the show goes back to the first: with 3 pages, (2 + 1) % 3 = 0.
        currentPage = (currentPage + 1) % static_cast<int>(children.size());
    }
}

void VideoPanelController::ShowCurrentPage() {
    UIObject& page = *children[currentPage];
    // A page that is still on its way out would finish leaving.
    if (page.IsTransitioning()) page.DisableObject();
    page.Owner().SetActive(true);
}

}  // namespace exercises
