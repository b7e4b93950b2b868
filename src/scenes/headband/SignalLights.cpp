/*
 * Builds the row of live lights for one headband generation. `KelviruneSignalsUI` receives the
 * palette, the band's outline, its four lights and, for the second generation, the heart. It
 * speaks through their colours, from which the marks and the word under the band are derived. The
 * palette must therefore match the colours in `VerdictOf`.
 */
#include "scenes/headband/SignalLights.h"

#include "headset/signal/KelviruneSignalsUI.h"
#include "scenes/headband/StatusLight.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr Vec2 SIZE{250, 70};
constexpr Vec2 BAND_SIZE{168, 48};
constexpr float LIGHT_SIZE = 20;
/// From the middle of the band's drawing.
constexpr Vec2 SENSORS[] = {{-57, -4.5f}, {-19.5f, 3.5f}, {19.5f, 3.5f}, {57, -4.5f}};
constexpr TextStyle WORD = theme::caption.Centered().OneLine();

// The default covers Unknown, so a colour outside the theme's green, yellow and red reads as no
// signal.
const char* FitKey(Verdict verdict) {
    switch (verdict) {
        case Verdict::Good: return "UI_Lights_Good";
        case Verdict::Weak: return "UI_Lights_WeakLink";
        case Verdict::Bad: return "UI_Lights_Adjust";
        default: return "UI_Lights_NoSignal";
    }
}

void Band(Object& row, KelviruneSignalsUI& lights) {
    Column(row, {.name = "Fit", .align = Align::Center, .wish = {.width = BAND_SIZE.x}}, [&](Object& column) {
        Image& outline = Picture(column, "signal/outline", BAND_SIZE);
        lights.outline = outline;
        for (Vec2 position : SENSORS) {
            Box& light = StatusLight(outline.Owner(), "Light", LIGHT_SIZE);
            // Has to follow `StatusLight`, which places the light in the centre itself. The lights
            // are stored in the order of SENSORS.
            light.Transform().SetPosition(position);
            lights.kvSignals.emplace_back(light);
        }
        // The word follows the outline's colour and not the four lights, so it gives one verdict
        // for the whole band.
        LiveText(column, WORD, [&outline] { return FitKey(VerdictOf(outline)); });
    });
}

void Pulse(Object& row, KelviruneSignalsUI& lights) {
    Column(row, {.name = "Pulse", .align = Align::Center, .wish = {.flex = 1}}, [&](Object& column) {
        Image& heart = Picture(column, "signal/heart", {BAND_SIZE.y, BAND_SIZE.y});
        lights.ppgSignal = heart;
        // 20 * 0.7 = 14, the same size as the marks in the band's lights. The word below stays the
        // same, so only the heart's colour and this mark tell the state.
        VerdictMark(heart.Owner(), heart, LIGHT_SIZE * 0.7f);
        Text(column, "UI_Lights_Pulse", WORD);
    });
}

}  // namespace

Object& SignalLights(Object& parent, bool isKV2) {
    const Stack stack{.name = isKV2 ? "KV2Signals" : "KV1Signals",
                      .spacing = theme::gap,
                      .justify = Align::Center,
                      .wish = {.width = SIZE.x, .height = SIZE.y}};
    return Row(parent, stack, [&](Object& row) {
        row.SetActive(false);
        row.Transform().Place(anchor::CENTER, SIZE);
        auto& lights = row.Add<KelviruneSignalsUI>();
        lights.isKV2 = isKV2;
        lights.greenSignal = theme::green;
        lights.yellowSignal = theme::yellow;
        lights.redSignal = theme::red;
        lights.graySignal = UNLIT;
        Band(row, lights);
        // For the first generation `ppgSignal` stays unset.
        if (isKV2) Pulse(row, lights);
    });
}

}  // namespace scenes
