/*
 * Builds the content of the headband tab and keeps what surrounds the saved card in step with it.
 * While building, the functions here hand the objects they make to `SavedKelviruneUI`. From then
 * on `CardSetting` asks that component for the card's status each frame, and shows either the
 * invitation or the drawing with its hint. The guide goes into `pages`, outside the tab, and a row
 * in the list opens it.
 */
#include "scenes/headband/SavedView.h"

#include <array>

#include "foundation/localisation/LocalizeText.h"
#include "scenes/headband/GuidePage.h"
#include "scenes/headband/SignalCheck.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Tabs.h"

namespace scenes {
namespace {

constexpr Vec2 ART_SIZE{208, 195};

/// By the card's status.
constexpr std::array HINTS = {"UI_Saved_Unavailable", "UI_Saved_NotConnected", "UI_Saved_Connecting",
                              "UI_Saved_Connected"};

/// Frames the card with a drawing and a word on what to do next, or without a card shows the invitation.
class CardSetting : public Component {
public:
    Ref<SavedKelviruneUI> saved;
    Ref<Object> emptyState;
    Ref<Object> portrait;
    Ref<Object> roomBelow;
    Ref<Object> checkFit;
    Ref<LocalizeText> hint;

private:
    // Polls the status, so nothing has to report a change to this class. The references above must
    // be set before the first frame, as none of them is checked.
    void OnFrame() override {
        const auto status = saved->ShownStatus();
        emptyState->SetActive(!status);
        portrait->SetActive(status.has_value());
        roomBelow->SetActive(status.has_value());
        // An empty status never equals CONNECTED, so the button also goes away when there is no
        // card.
        checkFit->SetActive(status == KelviruneCardUI::ConnectionStatus::CONNECTED);
        if (!status) return;
        // The status serves as the index, so HINTS must follow the order of the enum. `at` throws
        // for a value beyond the four entries.
        const char* key = HINTS.at(static_cast<std::size_t>(*status));
        if (hint->messageKey != key) hint->UpdateKey(key);
    }
};

void BuildBody(Object& body, SavedKelviruneUI& saved, UIObject& guidePage) {
    auto& setting = body.Add<CardSetting>();
    setting.saved = saved;
    setting.emptyState = EmptyState(body, {"menu/headband", "UI_NoHeadband", "UI_NoHeadband_Hint"});
    setting.portrait =
        Column(body, {.name = "Portrait", .padding = {.bottom = theme::tightGap}}, [&](Object& portrait) {
            Picture(portrait, "menu/headband", ART_SIZE);
            setting.hint = Value(portrait, "Hint", theme::cardText.In(theme::softText).Centered().OneLine())
                               .Owner()
                               .Get<LocalizeText>();
        });
    setting.portrait->SetActive(false);

    saved.savedDeviceListParent =
        Column(body, {.name = "SavedList", .spacing = theme::gap}, [&](Object& list) {
            Button& guide = MenuRow(list, "Guide", "help", "UI_ConnectionGuide");
            guide.onClick.Add(guidePage, &UIObject::SetActiveOnClick, true);
            saved.deviceConnectionGuideBtn = guide.Owner();
        });
    // Shown only with a card, when it takes up the free height and keeps the buttons at the
    // bottom.
    setting.roomBelow = Wish(body.AddChild("Room"), {.flex = 1});

    setting.checkFit = CheckFitButton(body);
    Button& add = PrimaryButton(body, "AddHeadband", "Btn_AddHeadband");
    add.onClick.Add(saved, &SavedKelviruneUI::AddNewDevice);
    saved.addDeviceBtn = add.Owner();
}

}  // namespace

SavedKelviruneUI& BuildSavedView(Object& tab, Object& pages) {
    const Object& view = Column(tab, {.name = "SavedView", .wish = {.flex = 1}}, [&](Object& column) {
        column.Add<AlphaGroup>();
        auto& saved = column.Add<SavedKelviruneUI>();
        TabTitle(column, "UI_Headband");
        PageBody(column, [&](Object& body) { BuildBody(body, saved, BuildGuidePage(pages)); });
        saved.inputBlocker = TouchShield(column);
    });
    return view.Get<SavedKelviruneUI>();
}

}  // namespace scenes
