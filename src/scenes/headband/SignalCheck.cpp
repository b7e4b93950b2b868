/*
 * Builds the signal check: a stage for sensor contact, a stage for signal quality, the advice for
 * both and a page for waiting. `BuildView` gives the three pages one frame, and their parts are
 * stored in a single `SignalQualityCheck`. From there on colour is the only link: marks, traces
 * and hints read the lights' colours each frame and work out what to show. For that reason the
 * palette has to be the one that `VerdictOf` knows.
 */
#include "scenes/headband/SignalCheck.h"

#include <algorithm>

#include "headset/signal/EnableOnlyOnKV2Connected.h"
#include "scenes/headband/SignalCheckAdvice.h"
#include "scenes/headband/StatusLight.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr Vec2 PORTRAIT_SIZE{340, 320};
/// From the middle of the portrait.
constexpr Vec2 SENSORS[] = {{-61, 28}, {-21, 38}, {21, 38}, {61, 28}};
constexpr float SENSOR_SIZE = 28;
constexpr Vec2 LEADS_SIZE{320, 130};
// Four of these with three gaps of 16 come to 4 * 68 + 3 * 16 = 320, the width of the leads drawn
// above them.
constexpr Vec2 INDICATOR_SIZE{68, 140};
constexpr float INDICATOR_SPACING = 16;
constexpr float LEGEND_LIGHT_SIZE = 18;
constexpr float HINT_HEIGHT = 44;

/// The three views have one frame, so that nothing jumps from one to the next.
struct View {
    std::string name;
    std::string titleKey;
    std::string headingKey;
    std::string leadKey;
    Blueprint figure;
    Blueprint footer;
};

struct BuiltView {
    Ref<Object> page;
    Ref<Button> back;
    Ref<LayoutGroup> layout;
};

// Runs the figure before the footer, and the footers of both stages rely on that: their hints read
// the lights at once, which the figure has only just stored. The footer is called without a test,
// so a view has to bring one.
BuiltView BuildView(Object& parent, const View& view) {
    BuiltView built;
    built.page = Page(parent, view.name, [&](Object& column) {
        built.back = TopBar(column, view.titleKey);
        PageBody(column, [&](Object& body) {
            built.layout = body.Get<LayoutGroup>();
            Column(body, {.name = "Heading", .spacing = theme::tightGap}, [&](Object& heading) {
                Text(heading, view.headingKey, theme::subtitle.Centered());
                Text(heading, view.leadKey, theme::softBody.Centered());
            });
            const LayoutWish room{.minHeight = PORTRAIT_SIZE.y, .flex = 1};
            Column(body, {.name = "Figure", .justify = Align::Center, .align = Align::Center, .wish = room},
                   view.figure);
            view.footer(body);
        });
    });
    built.page->SetActive(false);
    return built;
}

struct Legend {
    Ref<Graphic> good;
    Ref<Graphic> bad;
};

Legend BuildLegend(Object& body, const std::string& goodKey, const std::string& badKey) {
    Object& row = Row(body, {.name = "Legend", .spacing = theme::gutter, .justify = Align::Center}, {});
    const auto entry = [&](const std::string& key, Color color) -> Graphic& {
        Object& pair = Row(row, {.name = "Entry", .spacing = 2 * theme::tightGap}, {});
        Box& light = StatusLight(pair, "Sample", LEGEND_LIGHT_SIZE);
        // Setting the colour is enough, as the sample's own mark turns into a tick or a cross to
        // match.
        light.color = color;
        Text(pair, key, theme::caption);
        return light;
    };
    // Braces evaluate their entries from left to right, so the good sample comes first in the row.
    // Arguments of a function call would have no such order.
    return {entry(goodKey, theme::green), entry(badKey, theme::red)};
}

/// A hint that follows the lights, and below it the room in which the returned button appears.
template <class Lights>
Button& HintAndButton(Object& body, const Lights& lights, const char* adjustKey, const std::string& name) {
    Object& hint =
        Column(body, {.name = "Hint", .justify = Align::Center, .wish = {.minHeight = HINT_HEIGHT}}, {});
    Object& room = Column(body, {.name = "Onward", .wish = {.height = theme::buttonHeight}}, {});
    Button& button = PrimaryButton(room, name, "Btn_Check_" + name);
    Panel(button.Owner(), Entrance::Fade);
    // Three cases: some light is not good, all are good but the button is still hidden, or all are
    // good and the button is there. A yellow light counts as not good. The label keeps `lights` by
    // reference and reads it every frame, so it has to be a list that outlives the label, such as
    // a member of `check`, and never a temporary.
    LiveText(hint, theme::body.Centered(), [&lights, &button, adjustKey] {
        if (!std::ranges::all_of(lights,
                                 [](const auto& light) { return VerdictOf(*light) == Verdict::Good; })) {
            return adjustKey;
        }
        return button.Owner().IsActiveSelf() ? "UI_Check_Ready" : "UI_Check_HoldStill";
    });
    return button;
}

// Channels count from 0 but the names from 1, so channel 0 becomes "Sensor1". The index into
// SENSORS is not checked, so that table needs an entry for every channel.
Graphic& Sensor(Object& portrait, int channel) {
    Object& sensor = portrait.AddChild("Sensor" + std::to_string(channel + 1));
    sensor.Transform().Place(anchor::CENTER, {SENSOR_SIZE, SENSOR_SIZE}, SENSORS[channel]);
    Image& glow = Picture(sensor, "signal/glow", {2 * SENSOR_SIZE, 2 * SENSOR_SIZE});
    Box& light = StatusLight(sensor, "Light", SENSOR_SIZE);
    // Only the light is handed to the check, so the glow has to copy its colour.
    KeepUpToDate(sensor, [&] { glow.color = light.color; });
    return light;
}

void BuildContactStage(Object& parent, SignalQualityCheck& check) {
    const auto figure = [&](Object& column) {
        Object& portrait = Picture(column, "signal/portrait", PORTRAIT_SIZE).Owner();
        for (int channel = 0; channel < SignalQualityCheck::CHANNELS; ++channel) {
            // Appended in channel order, so the position in the list is the channel. Building this
            // stage twice for one check would add the lights a second time.
            check.signals.emplace_back(Sensor(portrait, channel));
        }
    };
    const auto footer = [&](Object& body) {
        BuildLegend(body, "UI_Contact_Good", "UI_Contact_Bad");
        check.nextButton = HintAndButton(body, check.signals, "UI_Contact_Adjust", "Next");
    };
    const BuiltView view = BuildView(
        parent, {"SensorContact", "UI_Contact", "UI_Contact_Heading", "UI_Contact_Lead", figure, footer});
    check.sensorContactCheckPanel = view.page;
    check.sensorContactCheckLayout = view.layout;
    check.backButton_main = view.back;
}

/// A capsule with a calm or a jagged trace.
void Indicator(Object& row, SignalQualityCheck& check, int channel) {
    const Stack stack{.name = "Sensor" + std::to_string(channel + 1),
                      .spacing = theme::gap,
                      .justify = Align::Center,
                      .align = Align::Center,
                      .wish = {.width = INDICATOR_SIZE.x, .height = INDICATOR_SIZE.y}};
    Column(row, stack, [&](Object& capsule) {
        auto& indicator = capsule.Add<Box>(BoxStyle{UNLIT, Box::ROUND});
        Image& trace = Icon(capsule, "trace-calm", theme::onAccent, theme::touchTarget);
        // The calm drawing is kept from the start, or it would be lost at the first swap. Whatever
        // isn't green gets the jagged trace, and that includes a capsule that is still unlit.
        KeepUpToDate(capsule, [&, calm = trace.sprite, noisy = LoadSprite("icons/trace-noisy")] {
            trace.sprite = VerdictOf(indicator) == Verdict::Good ? calm : noisy;
        });
        VerdictMark(capsule, indicator, theme::iconSize);
        check.indicators[channel] = indicator;
        check.ohmsValues[channel] = Value(capsule, "Ohms", theme::caption.In(theme::onAccent).Centered());
    });
}

void BuildQualityStage(Object& parent, SignalQualityCheck& check) {
    const auto figure = [&](Object& column) {
        Picture(column, "signal/leads", LEADS_SIZE);
        Row(column, {.name = "Indicators", .spacing = INDICATOR_SPACING}, [&](Object& row) {
            for (int channel = 0; channel < SignalQualityCheck::CHANNELS; ++channel)
                Indicator(row, check, channel);
        });
    };
    const auto footer = [&](Object& body) {
        const Legend legend = BuildLegend(body, "UI_Quality_Good", "UI_Quality_Bad");
        check.goodQualityRef = legend.good;
        check.badQualityRef = legend.bad;
        check.doneButton = HintAndButton(body, check.indicators, "UI_Quality_Adjust", "Done");
    };
    const BuiltView view = BuildView(
        parent, {"SignalQuality", "UI_Quality", "UI_Quality_Heading", "UI_Quality_Lead", figure, footer});
    check.signalQualityCheckPanel = view.page;
    check.signalQualityCheckLayout = view.layout;
    check.backButton_graph = view.back;
}

/// It has a way back of its own, as a headband may never answer.
void BuildWait(Object& parent, SignalQualityCheck& check) {
    const auto figure = [](Object& column) { Picture(column, "signal/portrait", PORTRAIT_SIZE); };
    const auto footer = [](Object& body) {
        // Adds up the legend, the hint, the button and two gaps, as in the footers of the two
        // stages, so that the figure gets about the same room here.
        const LayoutWish room{.minHeight =
                                  LEGEND_LIGHT_SIZE + HINT_HEIGHT + theme::buttonHeight + 2 * theme::gap};
        Column(body, {.name = "Waiting", .spacing = theme::gutter, .justify = Align::Center, .wish = room},
               [](Object& column) {
                   Spinner(column, theme::touchTarget);
                   Text(column, "UI_CheckWait_Hint", theme::caption.Centered());
               });
    };
    const BuiltView view = BuildView(
        parent, {"CheckWait", "UI_CheckWait", "UI_CheckWait_Heading", "UI_CheckWait_Lead", figure, footer});
    check.pleaseWaitPopup = view.page;
    // This click is wired here, while the back buttons of the two stages are only handed to the
    // check.
    view.back->onClick.Add(check, &SignalQualityCheck::Leave);
}

}  // namespace

void BuildSignalCheck(Object& pages) {
    pages.AddChild("SignalCheck", [](Object& object) {
        auto& check = object.Add<SignalQualityCheck>();
        // `VerdictOf` compares colours exactly, so green and red must be the very theme colours it
        // tests for. With another green a good light would show a dash, and the hint would never
        // get past its request to adjust. The deep shades are not among the colours it knows.
        check.greenColor = check.greenGradientColor1 = theme::green;
        check.redColor = check.redGradientColor1 = theme::red;
        check.greyColor = UNLIT;
        check.greenGradientColor2 = theme::deepGreen;
        check.redGradientColor2 = theme::deepRed;
        BuildContactStage(object, check);
        BuildQualityStage(object, check);
        BuildSignalCheckAdvice(object, check);
        BuildWait(object, check);
    });
}

// The caller switches the group on, as the saved view does once its card is connected. The check
// is looked up at the click, so it need not exist yet when this button is built.
Object& CheckFitButton(Object& parent) {
    return Column(parent, {.name = "SecondGenerationOnly"}, [](Object& group) {
        group.SetActive(false);
        group.Add<AlphaGroup>();
        group.Add<EnableOnlyOnKV2Connected>();
        SecondaryButton(group, "CheckFit", "Btn_CheckFit").onClick.Add(group, [] {
            SignalQualityCheck::instance->ToggleSensorContactCheckPanel(true);
        });
    });
}

}  // namespace scenes
