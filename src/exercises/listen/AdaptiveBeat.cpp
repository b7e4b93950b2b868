/*
 * Keeps the mean ratio of every finished segment and derives the next beat's frequency and
 * sequence name from them.
 */
#include "exercises/listen/AdaptiveBeat.h"

#include "exercises/session/RatioTrend.h"
#include "formats/Text.h"

namespace exercises {
namespace {

constexpr const char* BINAURALBEATS_10SEC = "BinauralBeats_@Hz_10Sec";
constexpr const char* BINAURALBEATS_10SEC_BURST = "BinauralBeats_@Hz_10Sec_Burst";
constexpr int LOWEST_HERTZ = 6;
constexpr int STEP_HERTZ = 2;

}  // namespace

bool AdaptiveBeat::Advance(float meanRatio) {
    periodicRatios.push_back(meanRatio);
    // At 6 Hz a further rise slows nothing, so each later segment is a burst.
    const bool slows = HasRisen(periodicRatios) && curBeatFreq > LOWEST_HERTZ;
    if (slows) curBeatFreq -= STEP_HERTZ;
    isBurst = !slows && periodicRatios.size() >= 2;
    return slows;
}

std::string AdaptiveBeat::SequenceName() const {
    // At 12 Hz without a burst this gives "BinauralBeats_12Hz_10Sec".
    return formats::ReplaceAll(isBurst ? BINAURALBEATS_10SEC_BURST : BINAURALBEATS_10SEC, "@",
                               std::to_string(curBeatFreq));
}

}  // namespace exercises
