/*
 * Plays the sound of a Listen session through one set of tracked sequences: the music, a constant
 * or adaptive beat, and a closing piece. SetMusicPlayer has to come first, since it stores the
 * scenery and decides whether adaptiveBeat holds a value, which the session hooks then go by. With
 * an adaptive beat, a repeating task picks a new segment from the averaged ratio. The background
 * video and the debug text are updated on each frame.
 */
#include "exercises/listen/Exercise_Listen_MusicPlayer.h"

#include "engine/Input.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/Remark.h"
#include "exercises/session/StagedExercise.h"
#include "exercises/session/Tick.h"
#include "exercises/summary/ValueMapper.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/link/BKV_Manager.h"

namespace exercises {
namespace {

constexpr float CLOSING_AUDIO_SECONDS = 30;

}  // namespace

void Exercise_Listen_MusicPlayer::SetMusicPlayer(const Scenery& chosen) {
    scenery = chosen;
    // A session that ran its full time leaves its sequences sounding (see OnStopped), so they are
    // cut here before the next one is set up.
    sequenceIndexTrackers.Stop();
    adaptiveBeat = exercise->IsAdaptive() ? std::optional(AdaptiveBeat()) : std::nullopt;
    exerciseMenu->timeUI->color = highlightTimerColor;
    Set({.name = {.method = "Listen",
                  .titleKey = scenery.sceneryTitle_MessageKey,
                  .exerciseNumber = static_cast<int>(scenery.sceneryID) + 1},
         .preSessionInstructionText = scenery.preSessionInstructionText,
         .postSessionInstructionText = scenery.postSessionInstructionText});
}

void Exercise_Listen_MusicPlayer::OnFrame() {
    exerciseMenu->blurTextureObject->IsActive() ? bgVideoPlayer->Pause() : bgVideoPlayer->Play();
    SessionPlayer::OnFrame();
    if (IsPlaying() && Input().WasKeyPressed(Key::Z)) ShowBeatChangeVisualFeedback();
    ShowDebugDisplay();
}

void Exercise_Listen_MusicPlayer::OnSessionStart() {
    sequenceIndexTrackers.PlayOnce(scenery.musicSequenceName);
    // Without an adaptive beat a single sequence is started, and the segment task below is never
    // set up.
    if (!adaptiveBeat) return sequenceIndexTrackers.PlayOnce(scenery.staticBinauralBeatsSequenceName);

    PlayBeatSegment();
    const auto isPlaying = [this] { return IsPlaying(); };
    Restart(adaptiveBinauralBeatsTask,
            RunEvery(AdaptiveBeat::SEGMENT_SECONDS, isPlaying, [this] { AdaptBeat(); }));
}

void Exercise_Listen_MusicPlayer::AdaptBeat() {
    // The last tick may come a frame before the end, when there is no segment left to fill.
    if (SecondsLeft() < 1) return;
    // The average has to be read before StartStoringRatios is called for the next segment. The
    // remark appears only if Advance returns true, but a segment is played either way, so that the
    // beat goes on.
    if (adaptiveBeat->Advance(exercise->GetRatioAverage())) ShowBeatChangeVisualFeedback();
    exercise->StartStoringRatios();
    PlayBeatSegment();
}

void Exercise_Listen_MusicPlayer::PlayBeatSegment() {
    const std::string beatSequenceName = adaptiveBeat->SequenceName();
    LogDebug("{}", beatSequenceName);
    // The current time is added to the second argument, so two segments in a row with the same
    // sequence name still pass different strings.
    sequenceIndexTrackers.PlayOnce(beatSequenceName, fmt::format("{}{}", beatSequenceName, CurTime()));
}

void Exercise_Listen_MusicPlayer::DuringSession() {
    // At exactly 30 seconds left the closing audio is already due. From then on every call gets
    // past this line and asks for the same sequence again.
    if (SecondsLeft() > CLOSING_AUDIO_SECONDS) return;
    try {
        // For a base name "X" this plays "XWithoutInstructions". A failure is only logged, so it
        // costs the closing audio and not the rest of the session.
        sequenceIndexTrackers.PlayOnce(scenery.postSessionInstructionsSequenceName + "WithoutInstructions");
    } catch (const std::exception& error) {
        LogError("post session instruction sequence skipped... {}", error.what());
    }
}

void Exercise_Listen_MusicPlayer::OnPause(bool paused) {
    paused ? sequenceIndexTrackers.Pause() : sequenceIndexTrackers.Resume();
    paused ? bgVideoPlayer->Pause() : bgVideoPlayer->Play();
}

void Exercise_Listen_MusicPlayer::OnStopped() {
    adaptiveBinauralBeatsTask.Stop();
    // The segment task ends in either case, but the sequences are cut only when the session stops
    // early. After a full run they ring out until OnDestroy or the next SetMusicPlayer.
    if (!HasRunItsTime()) sequenceIndexTrackers.Stop();
}

void Exercise_Listen_MusicPlayer::ShowBeatChangeVisualFeedback() {
    Restart(remarkTask, ShowRemark(beatChangeRemark));
}

void Exercise_Listen_MusicPlayer::ShowDebugDisplay() {
    mpDebug->Owner().SetActive(ApplicationManager::instance->IsListenDebugDisplayShown());
    // The text is built only while the display is active, which is why the switch above comes
    // first.
    if (!mpDebug->Owner().IsActive()) return;

    const BKV_Manager& link = *BKV_Manager::instance;
    std::string text =
        fmt::format("Debug:\nMCU id: {}\nAttention: {:.2f}\nRelaxation: {:.2f}", link.GetConnectedKVMCUID(),
                    ValueMapper::GetMappedAttentionValue(link.GetAttention()),
                    ValueMapper::GetMappedRelaxationValue(link.GetRelaxation()));
    if (adaptiveBeat) {
        text += fmt::format("\nAveraged Freq Ratio: {:.3f}\n{}", adaptiveBeat->LastMeanRatio(),
                            adaptiveBeat->SequenceName());
    }
    mpDebug->SetText(text);
}

}  // namespace exercises
