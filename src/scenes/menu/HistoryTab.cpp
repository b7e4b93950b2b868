#include <utility>

#include "account/store/SaveLoadManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "exercises/history/HistoryBrainTrackerLogEntry.h"
#include "exercises/history/HistoryLogEntry.h"
#include "exercises/history/HistoryLogManager.h"
#include "foundation/localisation/TextHandler.h"
#include "scenes/braintracker/TrackerSummaryPage.h"
#include "scenes/exercise/ExercisePictures.h"
#include "scenes/exercise/SummaryPage.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {
namespace {

using PoolType = ObjectPoolHandler::PoolType;

constexpr float THUMBNAIL_SIZE = 56;
constexpr float THUMBNAIL_RADIUS = 12;
constexpr float CARD_INSET = 12;
/// Rows made at the start, so that a full list needs no more.
constexpr int ROWS_READY = 30;

/// Hides the page over the list on the back key, as its "Done" does.
class BackToList : public Component {
private:
    void OnFrame() override {
        if (Input().WasKeyPressed(Key::Back)) Owner().Get<UIObject>().SetActive(false);
    }
};

/// While the tab is open, looks once a second for records that have come since its list was built, such as
/// those of a download that ends after the tab was opened.
class RefreshWhileOpen : public Component {
public:
    Ref<HistoryLogManager> manager;

private:
    /// Whose records, and how many.
    using Sighting = std::pair<int, std::size_t>;

    static Sighting Look() {
        const std::shared_ptr<account::PlayerData> data = account::SaveLoadManager::GetPlayerData();
        return {data->userProfile.userID, data->exerciseRecord.size()};
    }

    void OnEnable() override { lastSighting = Look(); }

    void OnFrame() override {
        constexpr float PERIOD = 1;
        sinceLastLook += FrameTime();
        if (sinceLastLook < PERIOD || manager->IsLoading()) return;
        sinceLastLook = 0;
        // An empty list is never marked as built, so it is looked at again only when something came.
        if (const Sighting sighting = Look(); std::exchange(lastSighting, sighting) != sighting) {
            manager->PrepareToPopulateLog();
        }
    }

    float sinceLastLook = 0;
    Sighting lastSighting;
};

/// A summary page in front of the tab, whose "Done" and the back key lead back to the list.
template <class Panel>
Panel& ReplayPage(Object& pages, Panel& (*build)(Object&, const Action&)) {
    auto page = std::make_shared<Ref<UIObject>>();
    Panel& panel = build(pages, [page] { (*page)->SetActive(false); });
    *page = panel.Owner().template Get<UIObject>();
    panel.Owner().template Add<BackToList>();
    return panel;
}

/// The card of a row, laid out top to bottom: its head, then its figures.
Button& RowCard(Object& object) {
    const Insets padding{CARD_INSET, theme::cardPadding, CARD_INSET, CARD_INSET};
    object.Add<LayoutGroup>(Axis::Vertical, LayoutRules{padding, theme::gap});
    object.Add<Box>(BoxStyle{theme::card, theme::cardRadius});
    return object.Add<Button>();
}

Image& Thumbnail(Object& head) {
    Object& frame = Wish(head.AddChild("Thumbnail"), {.width = THUMBNAIL_SIZE, .height = THUMBNAIL_SIZE});
    frame.Add<Mask>(THUMBNAIL_RADIUS);
    return frame.AddChild("Picture").Add<Image>(Sprite(), Image::Fit::Cover);
}

/// The thumbnail, the words beside it and the arrow that says the row opens.
void RowHead(Object& card, const std::function<void(Object& head)>& picture, const Blueprint& words) {
    Row(card, {.name = "Head", .spacing = theme::gap}, [&](Object& head) {
        picture(head);
        Column(head, {.name = "Words", .spacing = theme::tightGap, .wish = {.flex = 1}}, words);
        Icon(head, "forward", theme::softText);
    });
}

/// A figure under its name. Returns the label of the figure.
Label& Figure(Object& figures, const std::string& name, const std::string& key) {
    Label* value = nullptr;
    Column(figures, {.name = name, .spacing = 2, .wish = {.flex = 1}}, [&](Object& column) {
        Text(column, key, theme::caption.OneLine());
        value = &Value(column, "Value", theme::heading.OneLine());
    });
    return *value;
}

/// A row of figures, under the words of the head.
Object& Figures(Object& card, std::string name = "Figures") {
    const Insets padding{THUMBNAIL_SIZE + theme::gap, 0, 0, 0};
    return Row(card, {.name = std::move(name), .padding = padding, .spacing = theme::gap}, {});
}

void BuildClassicRow(Object& object) {
    auto& entry = object.Add<HistoryLogEntry>();
    entry.viewSummaryBtn = RowCard(object);
    ExercisePictures pictures = LoadExercisePictures();
    entry.breatheExerciseImages = std::move(pictures.breathe);
    entry.listenExerciseImages = std::move(pictures.listen);
    entry.moveExerciseImages = std::move(pictures.move);
    entry.neutralImage = LoadSprite("history/session");

    RowHead(
        object, [&](Object& head) { entry.exerciseImage = Thumbnail(head); },
        [&](Object& words) {
            entry.exerciseText = Value(words, "Title", theme::heading.Shortened());
            Row(words, {.name = "When", .spacing = theme::tightGap}, [&](Object& when) {
                entry.dateText = Value(when, "Date", theme::caption.OneLine());
                entry.moodGroup = Row(when, {.name = "Mood", .spacing = theme::tightGap}, [&](Object& mood) {
                    Value(mood, "Dot", theme::caption.OneLine()).SetText("·");
                    entry.moodText = Value(mood, "Value", theme::caption.OneLine());
                });
            });
        });
    Object& figures = Figures(object);
    entry.relaxationText = Figure(figures, "Relaxation", "Summary_Relaxation");
    entry.mindfulnessText = Figure(figures, "Mindfulness", "Summary_Mindfulness");
}

void BuildBrainTrackerRow(Object& object) {
    auto& entry = object.Add<HistoryBrainTrackerLogEntry>();
    entry.viewSummaryBtn = RowCard(object);
    RowHead(
        object, [](Object& head) { Thumbnail(head).sprite = LoadSprite("history/brain-tracker"); },
        [&](Object& words) {
            Text(words, "UI_BrainTracker", theme::heading.Shortened());
            entry.dateText = Value(words, "Date", theme::caption.OneLine());
        });
    Object& mind = Figures(object);
    entry.relaxationText = Figure(mind, "Relaxation", "Summary_Relaxation");
    entry.attentionText = Figure(mind, "Attention", "Summary_Attention");
    Object& body = Figures(object, "MoreFigures");
    entry.mentalWorkloadText = Figure(body, "Workload", "TrackerSummary_WorkloadTab");
    entry.heartRateText = Figure(body, "HeartRate", "TrackerSummary_HeartRate");
    entry.relaxationText->color = theme::relaxation;
    entry.attentionText->color = theme::attention;
    entry.mentalWorkloadText->color = theme::workload;
}

Object& LoadingScreen(Object& tab) {
    return Overlay(tab, "Loading", [](Object& cover) {
        Column(cover, {.name = "Middle", .justify = Align::Center, .align = Align::Center},
               [](Object& middle) { Spinner(middle, theme::touchTarget); });
    });
}

}  // namespace

UIObject& BuildHistoryTab(const MainMenu& menu) {
    menu.pool.poolObjects.push_back({PoolType::SessionHistoryButton, BuildClassicRow, ROWS_READY});
    menu.pool.poolObjects.push_back({PoolType::PoolObject1, BuildBrainTrackerRow, ROWS_READY});
    return Tab(menu.tabBar, menu.panels, {"History", "history", "UI_History"}, [&](Object& tab) {
        auto& manager = tab.Add<HistoryLogManager>();
        manager.classicExerciseLogTemplate = PoolType::SessionHistoryButton;
        manager.brainTrackerExerciseLogTemplate = PoolType::PoolObject1;
        manager.summaryPanel = ReplayPage(menu.pages, BuildSummaryPage);
        manager.brainTracker_SummaryPanel = ReplayPage(menu.pages, BuildTrackerSummaryPage);

        TabTitle(tab, "UI_History");
        const Object& body = PageBody(tab, [&](Object& list) {
            manager.noActivity = EmptyState(list, {"menu/journal", "UI_NoHistory", "UI_NoHistory_Hint"});
        });
        manager.listParent = body.Get<ScrollView>().content->Owner();
        manager.loadingScreen = LoadingScreen(tab);
        TextHandler::instance->e_languageChanged.Add(manager, &HistoryLogManager::PrepareToPopulateLog);
        tab.Add<RefreshWhileOpen>().manager = manager;
    });
}

}  // namespace scenes
