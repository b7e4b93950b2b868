/*
 * Runs the Listen exercise as a StagedExercise that keeps one chosen Scenery and answers its base
 * class from it. Number and title key are both read from that one field, so they change together
 * when it is replaced. The lifecycle and stage hooks are private overrides, to be reached through
 * the base classes.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "exercises/listen/Scenery.h"
#include "exercises/session/StagedExercise.h"

namespace exercises {

class Exercise_Listen_MusicPlayer;

/// Leads through Listen's stages, and puts the chosen scenery behind them.
class Exercise_Listen_Manager : public StagedExercise {
public:
    static inline Ref<Exercise_Listen_Manager> instance;

    Ref<Image> exerciseSetting_Picture;
    Ref<VideoPlayer> bgVideoPlayer;
    Ref<Image> bgImageDisplayer;
    Ref<Exercise_Listen_MusicPlayer> musicPlayer;
    std::vector<Scenery> sceneriesListInspector;
    /// For developers.
    Ref<Label> rawDataDebug;

    void SelectScenery(int scenery);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    SessionPlayer& Player() const override;
    // Counts from 0 in the order of SCENERY, so SUNSET gives 4. Before a choice is made it is 0 as
    // well, because a default Scenery holds the first ID.
    int ChosenIndex() const override { return static_cast<int>(chosenScenery.sceneryID); }
    const std::string& ChosenTitleKey() const override { return chosenScenery.sceneryTitle_MessageKey; }
    bool OffersOneMinute() const override;
    void OnStageEntered(SCENESTATE stage) override;
    void ConnectionBroken() override;

    void ShowBackground();
    Task OpenSettingsShortly();
    void StartSession();
    void getRawData();

    std::map<SCENERY, Scenery> sceneriesList;
    Scenery chosenScenery;
};

}  // namespace exercises
