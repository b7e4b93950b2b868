#pragma once

#include <string>
#include <vector>

#include "exercises/choice/SubExerciseItemUI.h"

namespace exercises {

/// Lists what an exercise offers, below a header. The list is built once, and moves while an arrow is held.
class SubExerciseSelectionPanel : public Component {
public:
    struct SubExerciseItem {
        bool comingSoon = false;
        std::string subExerciseTitle_MessageKey;
        std::string subExerciseDesc_MessageKey;
        Sprite subExerciseImg;
        Event<> functionToCallOnTap;
    };

    /// Units per second.
    static constexpr int SCROLLSPEED = 100;

    std::string headerTitle_MessageKey;
    std::string headerDesc_MessageKey;
    /// Optional.
    Sprite headerExerciseIcon;
    std::vector<SubExerciseItem> subExerciseItems;

    /// Its parent is the header.
    Ref<Label> headerTitleUI;
    Ref<Label> headerDescUI;
    Ref<Image> headerExerciseIconUI;
    /// Adds a `SubExerciseItemUI`.
    Blueprint subExerciseItemUITemplate;
    Ref<RectTransform> maskingScrollRect;
    /// A column that hangs from the top of `maskingScrollRect` and grows with its content.
    Ref<RectTransform> subExerciseItemLayoutGroup;
    Ref<Object> scrollUp;
    Ref<Object> scrollDown;
    Ref<Button> backButton;

    void SelectSubExerciseItem(int itemIndex);
    /// The message keys of the items' titles.
    std::vector<std::string> GetHeaderNames() const;

    void StartScrollUp() { b_scrollUp = true; }
    void StartScrollDown() { b_scrollDown = true; }
    void StopScrollUp() { b_scrollUp = false; }
    void StopScrollDown() { b_scrollDown = false; }
    /// One frame's worth: 1 leads down the list, -1 up.
    void Scroll(int direction);

private:
    void OnCreate() override;
    void OnStart() override { Start(BringHeaderIn()); }
    void OnFrame() override;
    void OnDisable() override;

    void AddItem(int index);
    Task BringHeaderIn();
    void ShowHeader(bool shown);
    void MeasureLimits();

    Ref<RectTransform> scrollRT;
    bool b_scrollUp = false;
    bool b_scrollDown = false;
    float minScrollY = 0;
    float maxScrollY = 0;
};

}  // namespace exercises
