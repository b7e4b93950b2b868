/*
 * Builds one card of version labels and hands each label to the `VersionChecker` that sits on the
 * same card. The builder sets only the captions and the layout; the values are left to that
 * component.
 */
#include "scenes/account/AboutBox.h"

#include "account/update/VersionLabels.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

// Adds a row with a translated caption and a value, and returns the value's label for the caller
// to keep. The name is the row's, since each value label is called "Figure".
Label& Figure(Object& card, const std::string& name, const std::string& key) {
    // Null until the row's callback has run, which happens before `Row` returns; the dereference
    // below relies on that.
    Ref<Label> figure;
    Row(card, {.name = name, .spacing = theme::gap}, [&](Object& row) {
        // The caption takes the spare width, which pushes the value to the right edge.
        Wish(Text(row, key, theme::softBody.OneLine()).Owner(), {.flex = 1});
        figure = Value(row, "Figure", theme::body.RightAligned().OneLine());
    });
    return *figure;
}

}  // namespace

void BuildAboutBox(Object& column) {
    Card(column, {.name = "AboutBox", .spacing = theme::tightGap}, [](Object& card) {
        // Added before the rows, because their callbacks store labels in it.
        auto& about = card.Add<VersionChecker>();
        Row(card, {.name = "Heading", .align = Align::Center}, [&](Object& row) {
            about.maruvaText = Value(row, "AppName", theme::heading.OneLine());
            Wish(about.maruvaText->Owner(), {.flex = 1});
            IconButton(row, "ShowVersion", "info")
                .onClick.Add(row.Add<VersionUI>(), &VersionUI::DisplayVersionPopup);
        });
        about.appVersion = Figure(card, "AppVersion", "UI_AboutVersion");
        about.buildVersionText = Figure(card, "BuildVersion", "UI_AboutBuild");
        about.assetBundleText = Figure(card, "AudioVersion", "UI_AboutAudio");
    });
}

}  // namespace scenes
