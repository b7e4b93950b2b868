/*
 * Builds the mood plane and its remark card, and returns a `MoodChart` that refers to their parts.
 * Each mood gets a faint face at the centre of its cell; the line and the two tiles come after the
 * faces and do not yet show a session's moods. The chart also carries each mood's sprite and
 * position, from which they can be filled in.
 */
#include "scenes/exercise/summary/MoodChartView.h"

#include "exercises/mood/MoodSurvey.h"
#include "formats/Text.h"
#include "scenes/exercise/summary/SummaryKit.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float CHART_HEIGHT = 276;
constexpr Vec2 TILE_SIZE{72, 50};
constexpr Vec2 FACE_SIZE{28, 28};
constexpr float OTHER_MOODS_ALPHA = 0.2f;

// Turns a mood's row and column into a point of the plot, from 0 to 1 each way. Rows count
// downward while y grows upward, hence the `1 -`: with n cells a side, row 0 and column 0 give
// (0.5 / n, 1 - 0.5 / n).
Vec2 CellCenter(int mood) {
    const auto [row, column] = MoodSurvey::CoordinatesOfMood(mood);
    constexpr float CELLS = MoodSurvey::CHOICES;
    return {(column + 0.5f) / CELLS, 1 - (row + 0.5f) / CELLS};
}

MoodChart::Point Tile(Object& points, std::string name, Color color) {
    const BoxStyle look{
        .color = theme::card, .radius = theme::gap, .border = color, .borderWidth = theme::lineWidth};
    Object& tile = Mark(points, std::move(name), TILE_SIZE, look);
    tile.Add<LayoutGroup>(Axis::Vertical, LayoutRules{.padding = Insets::Symmetric(theme::tightGap, 0),
                                                      .justify = Align::Center});
    Image& face = Picture(tile, "", FACE_SIZE);
    return {tile.Transform(), face, Value(tile, "Mood", theme::finePrint.In(theme::text).Centered())};
}

}  // namespace

MoodChart BuildMoodChart(Object& column) {
    MoodChart chart;
    Object& plot = PlaneChart(column, "Summary_MoreRelaxed", "Summary_Happier", CHART_HEIGHT);
    for (int mood = 0; mood < MoodSurvey::COUNT; ++mood) {
        Image& face = Picture(plot, "moods/" + formats::ToLower(MoodSurvey::MoodName(mood)), FACE_SIZE);
        face.color = WHITE.WithAlpha(OTHER_MOODS_ALPHA);
        Pin(face.Transform(), CellCenter(mood));
        // Both arrays are indexed by the mood's number, so they need room for `MoodSurvey::COUNT`
        // entries.
        chart.faces[mood] = face.sprite;
        chart.moodGraphPointPositions[mood] = CellCenter(mood);
    }

    Object& line = plot.AddChild("Line");
    chart.moodGraphLineMask = line.Add<FillMask>();
    chart.moodGraphLineValue = line.Add<PolyLine>();
    chart.moodGraphLineValue->color = theme::accent;

    Object& points = plot.AddChild("Points");
    chart.moodGraphPointMask = points.Add<AlphaGroup>();
    chart.preMoodPoint = Tile(points, "Before", theme::softText);
    chart.postMoodPoint = Tile(points, "After", theme::accent);

    Card(column, {.name = "Remark", .spacing = theme::tightGap}, [&](Object& card) {
        chart.moodResultRemark = Value(card, "MoodRemark", theme::heading);
        chart.moodResultDescription = Value(card, "MoodDescription", theme::cardText.In(theme::softText));
    });
    return chart;
}

}  // namespace scenes
