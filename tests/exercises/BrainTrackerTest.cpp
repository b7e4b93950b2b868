/*
 * Checks the numbers behind a live signal graph, from averages over samples, through a window of
 * fixed capacity that turns its values into points, to the graph that draws them as a line. Values
 * enter at the right edge and push older ones to the left. Places without a value rest at a given
 * height, so the line has its full number of points from the start.
 */
#include <vector>

#include <gmock/gmock.h>

#include "exercises/braintracker/MovingAverage.h"
#include "exercises/braintracker/MovingLineGraph.h"
#include "exercises/braintracker/SignalWindow.h"
#include "support/Stage.h"

namespace exercises {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// The fourth sample pushes out the first: (0.6 + 0.9 + 0.3) / 3 = 0.6. Before the window is full
// the sum is divided by the samples so far, as in (0.3 + 0.6) / 2 = 0.45.
TEST(MovingAverage, AveragesTheLastThreeSamplesAndFewerAtFirst) {
    MovingAverage average(3);
    std::vector<float> smoothened;
    for (const float sample : {0.3f, 0.6f, 0.9f, 0.3f}) smoothened.push_back(average.Add(sample));
    EXPECT_THAT(smoothened, ElementsAre(FloatEq(0.3f), FloatEq(0.45f), FloatEq(0.6f), FloatEq(0.6f)));
}

// A sample of 0 counts like any other, so 0, 72 and 73 give 145 / 3. The whole mean drops the
// fraction instead of rounding, which turns 97.75 into 97.
TEST(RunningAverage, IsZeroWithoutSamplesAndTruncatesItsWholeMean) {
    const struct {
        std::vector<float> samples;
        float mean;
        int wholeMean;
    } cases[] = {
        {{}, 0, 0},
        {{0, 72, 73}, 145.0f / 3, 48},
        {{0.25f, 0.5f}, 0.375f, 0},
        {{97, 98, 98, 98}, 97.75f, 97},
    };
    for (const auto& each : cases) {
        RunningAverage average;
        for (const float sample : each.samples) average.Add(sample);
        EXPECT_FLOAT_EQ(average.Mean(), each.mean);
        EXPECT_EQ(average.WholeMean(), each.wholeMean);
    }
}

// Without the flag, Add returns the value that just dropped out, so the fourth call gives 0.1.
// With it, Add returns the oldest value still held once the window is full, so the third call
// already gives 0.1 and the fourth 0.2. Until then both return -1.
TEST(SignalWindow, KeepsItsCapacityAndTellsWhatLeftOrWhatIsOldest) {
    const struct {
        bool hasExcessOverlap;
        std::vector<float> results;
    } cases[] = {
        {false, {-1, -1, -1, 0.1f, 0.2f}},
        {true, {-1, -1, 0.1f, 0.2f, 0.3f}},
    };
    for (const auto& each : cases) {
        SignalWindow window(3);
        std::vector<float> results;
        for (const float value : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) {
            results.push_back(window.Add(value, each.hasExcessOverlap));
        }
        EXPECT_EQ(results, each.results);
        EXPECT_THAT(window.Values(), ElementsAre(0.3f, 0.4f, 0.5f));
    }
}

// With a capacity of 4 the points stand at thirds of the width. After five values the first, 0.2,
// has dropped out and 0.9 has moved to the left edge.
TEST(SignalWindow, PutsTheNewestValueAtTheRightEdgeAndTheRestAtTheRestingHeight) {
    SignalWindow window(4);
    EXPECT_EQ(window.Points(0.5f),
              (std::vector<Vec2>{{0, 0.5f}, {1 / 3.0f, 0.5f}, {2 / 3.0f, 0.5f}, {1, 0.5f}}));
    window.Add(0.2f, false);
    window.Add(0.9f, false);
    EXPECT_EQ(window.Points(0.5f),
              (std::vector<Vec2>{{0, 0.5f}, {1 / 3.0f, 0.5f}, {2 / 3.0f, 0.2f}, {1, 0.9f}}));
    for (const float value : {0.1f, 0.3f, 0.7f}) window.Add(value, false);
    EXPECT_EQ(window.Points(0.5f),
              (std::vector<Vec2>{{0, 0.9f}, {1 / 3.0f, 0.1f}, {2 / 3.0f, 0.3f}, {1, 0.7f}}));
}

TEST(MovingLineGraph, DrawsOnlyByItsTwoMethodsAndStartsOverWhenReset) {
    support::Stage stage;
    // The callback supplies the line, the capacity and the resting height while the graph is being
    // added, so the first heights read already show all three.
    auto& graph = stage.Add<MovingLineGraph>([](MovingLineGraph& graph) {
        graph.line = graph.Owner().Add<PolyLine>();
        graph.maxNumberOfElements = 3;
        graph.startingYPercentageValue = 0.25f;
    });
    // Divides by the graph's height, so the points compare as fractions whatever size the graph
    // has.
    const auto heights = [&] {
        std::vector<float> heights;
        for (const Vec2& point : graph.line->Points())
            heights.push_back(point.y / graph.Transform().Size().y);
        return heights;
    };
    EXPECT_THAT(heights(), ElementsAre(0.25f, 0.25f, 0.25f));

    // Adding alone leaves the line as it was. With one value added, UpdateGraph(2) does not redraw
    // it either, but UpdateGraph(1) does.
    graph.AddToQueue(0.5f, false, false);
    graph.UpdateGraph(2);
    EXPECT_THAT(heights(), ElementsAre(0.25f, 0.25f, 0.25f));
    graph.UpdateGraph(1);
    EXPECT_THAT(heights(), ElementsAre(0.25f, 0.25f, 0.5f));
    graph.AddToQueueThenUpdate(0.75f);
    EXPECT_THAT(heights(), ElementsAre(0.25f, 0.5f, 0.75f));

    // Both the drawn line and the stored values go, so no old value can return with the next one
    // added.
    graph.ResetGraph();
    EXPECT_THAT(heights(), ElementsAre(0.25f, 0.25f, 0.25f));
    EXPECT_TRUE(graph.Values().Values().empty());
}

}  // namespace
}  // namespace exercises
