#pragma once

#include <optional>

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/listen/AdaptiveBeat.h"
#include "exercises/listen/Scenery.h"
#include "exercises/session/SessionPlayer.h"
#include "exercises/session/TrackedSequences.h"

namespace exercises {

/// Plays a Listen session: the scenery's music, the beat and the closing audio. What still sounds when the
/// time is up rings out under the survey, but not beyond the scene.
class Exercise_Listen_MusicPlayer : public SessionPlayer {
public:
    Ref<VideoPlayer> bgVideoPlayer;
    Ref<AlphaGroup> beatChangeRemark;
    /// Of the clock, while it counts the opening script down.
    Color highlightTimerColor = WHITE;
    /// For developers.
    Ref<Label> mpDebug;

    void SetMusicPlayer(const Scenery& chosen);
    void ShowBeatChangeVisualFeedback();

private:
    void OnFrame() override;
    void OnDestroy() override { sequenceIndexTrackers.Stop(); }

    void OnSessionStart() override;
    void DuringSession() override;
    void OnPause(bool paused) override;
    void OnStopped() override;

    void PlayBeatSegment();
    void AdaptBeat();
    void ShowDebugDisplay();

    Scenery scenery;
    TrackedSequences sequenceIndexTrackers;
    /// Empty for a constant beat.
    std::optional<AdaptiveBeat> adaptiveBeat;
    TaskSlot adaptiveBinauralBeatsTask;
    TaskSlot remarkTask;
};

}  // namespace exercises
