/*
 * Builds one card for each sub-exercise when the panel is created, then scrolls the column while
 * an arrow's flag is set. Each card's button carries its index, and a tap raises the event of the
 * item at that place. On every frame the scroll limits are measured again, the arrows and flags
 * are brought in line with them, and the position is clamped before a held arrow moves it. The
 * header is hidden for a moment at the start and then shown by a task.
 */
#include "exercises/choice/SubExerciseSelectionPanel.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

constexpr float HEADER_DELAY = 0.25f;
/// The list stops this far short of each end.
constexpr float END_MARGIN = 1;

std::string TextOf(const std::string& key) {
    return TextHandler::instance->GetLocalizedText(key);
}

}  // namespace

void SubExerciseSelectionPanel::SelectSubExerciseItem(int itemIndex) {
    subExerciseItems.at(itemIndex).functionToCallOnTap.Raise();
}

// Returns the keys in item order and untranslated, so a place in this list is also the item's
// index.
std::vector<std::string> SubExerciseSelectionPanel::GetHeaderNames() const {
    std::vector<std::string> keys;
    for (const SubExerciseItem& item : subExerciseItems) keys.push_back(item.subExerciseTitle_MessageKey);
    return keys;
}

void SubExerciseSelectionPanel::Scroll(int direction) {
    // A greater y leads down the list. At 100 units per second, a frame of 0.02 seconds moves it
    // by 2 units.
    scrollRT->SetY(scrollRT->Position().y + static_cast<float>(SCROLLSPEED * direction) * FrameTime());
}

void SubExerciseSelectionPanel::OnCreate() {
    headerTitleUI->SetText(TextOf(headerTitle_MessageKey));
    headerDescUI->SetText(TextOf(headerDesc_MessageKey));
    if (headerExerciseIcon) headerExerciseIconUI->sprite = headerExerciseIcon;
    // Must be set before the cards are added, since AddItem() hangs them below `scrollRT`.
    scrollRT = subExerciseItemLayoutGroup;
    for (int i = 0; i < std::ssize(subExerciseItems); ++i) AddItem(i);
}

void SubExerciseSelectionPanel::AddItem(int index) {
    const SubExerciseItem& item = subExerciseItems[index];
    const Object& card =
        scrollRT->Owner().AddChild("Item" + std::to_string(index + 1), subExerciseItemUITemplate);
    auto& ui = card.Get<SubExerciseItemUI>();
    ui.comingSoonGraphic->SetActive(item.comingSoon);
    ui.title->SetText(item.comingSoon ? "" : TextOf(item.subExerciseTitle_MessageKey));
    ui.description->SetText(item.comingSoon ? "" : TextOf(item.subExerciseDesc_MessageKey));
    ui.image->sprite = item.subExerciseImg;
    // Drops any handlers the button already has, so that a tap selects this card's item alone.
    ui.button->onClick.Clear();
    ui.button->onClick.Add(*this, &SubExerciseSelectionPanel::SelectSubExerciseItem, index);
}

Task SubExerciseSelectionPanel::BringHeaderIn() {
    ShowHeader(false);
    co_await Seconds(HEADER_DELAY);
    ShowHeader(true);
    Ui().UpdateLayout();
}

void SubExerciseSelectionPanel::ShowHeader(bool shown) {
    backButton->Owner().SetActive(shown);
    headerTitleUI->Owner().Parent()->SetActive(shown);
}

void SubExerciseSelectionPanel::OnFrame() {
    MeasureLimits();
    const float y = scrollRT->Position().y;
    // An arrow shows only while there is still way to go in its direction, and neither shows when
    // the whole list fits.
    scrollDown->SetActive(y < maxScrollY && minScrollY < maxScrollY);
    scrollUp->SetActive(y > minScrollY && minScrollY < maxScrollY);
    // Reaching an end also clears the held flag, as the arrow is hidden from then on and may not
    // report its release.
    if (y >= maxScrollY) StopScrollDown();
    if (y <= minScrollY) StopScrollUp();
    // Clamped before the move below, so a step can pass a limit by one frame's worth until the
    // next frame corrects it.
    scrollRT->SetY(std::clamp(y, minScrollY, maxScrollY));

    if (b_scrollUp) Scroll(-1);
    if (b_scrollDown) Scroll(1);
}

/// In every frame, because the window can be resized.
void SubExerciseSelectionPanel::MeasureLimits() {
    // The layout is brought up to date first, so that the sizes read below match the current
    // content and window.
    Ui().UpdateLayout();
    const float scrollRectHeight = maskingScrollRect->Size().y;
    minScrollY = END_MARGIN;
    maxScrollY = scrollRT->Size().y - scrollRectHeight - END_MARGIN;
    // A column of 600 in a mask of 400 gives limits of 1 and 199. One of 300 would give 1 and
    // -101, so both become 0 and the list stays put.
    if (maxScrollY <= minScrollY) minScrollY = maxScrollY = 0;
}

void SubExerciseSelectionPanel::OnDisable() {
    // Neither the header's wait nor a held arrow will see its end now.
    if (backButton && headerTitleUI) ShowHeader(true);
    b_scrollUp = b_scrollDown = false;
}

}  // namespace exercises
