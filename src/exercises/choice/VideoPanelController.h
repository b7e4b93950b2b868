#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "exercises/Prelude.h"
#include "foundation/panels/UIObject.h"

namespace exercises {

/// An exercise's instructions as a slideshow. Its pages are the children that have a `UIObject` and
/// "Instruction" in their name. It starts from the cover whenever it is enabled.
class VideoPanelController : public Component {
public:
    Ref<Object> coverSlide;
    Ref<Button> playButton;
    /// The play button's faces, of which one shows.
    Ref<Object> playMark;
    Ref<Object> pauseMark;
    /// Shows while it is paused beyond the first page.
    Ref<Button> restartButton;
    /// Seconds.
    float timerPerImage = 5;

    /// Plays or pauses.
    void OnButtonClick();
    void RestartSlide();
    void ChangeSlideShowButton();

private:
    void OnEnable() override;
    void OnDisable() override;

    Task PlaySlides();
    void ShowCurrentPage();

    std::vector<Ref<UIObject>> children;
    int currentPage = 0;
    float timeUntilChange = 0;
    bool isPlaying = false;
    TaskSlot slideshowTask;
};

}  // namespace exercises
