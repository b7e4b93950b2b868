/*
 * Declares the stage manager of the Move exercise, which answers the base class's questions about
 * the chosen scene and reacts to each stage it enters.
 */
#pragma once

#include <map>
#include <vector>

#include "exercises/move/Animal.h"
#include "exercises/session/StagedExercise.h"

namespace exercises {

class Exercise_Move_MovePlayer;

/// Leads through Move's stages, and lays the chosen scene out for the session.
class Exercise_Move_Manager : public StagedExercise {
public:
    // Set by the first manager created; later ones leave it alone.
    static inline Ref<Exercise_Move_Manager> instance;

    Ref<Exercise_Move_MovePlayer> movePlayer;
    // The list as filled in by the scene. OnCreate turns it into animalsList, from which
    // SelectAnimal picks.
    std::vector<Animal> animalsListInspector;
    Ref<Object> blueBG;
    Ref<Object> blackBG;
    /// For developers.
    Ref<Label> mpDebug;

    Exercise_Move_Manager() { constantModeKey = "UI_Static"; }

    void SelectAnimal(int animal);
    ANIMAL AnimalID() const { return chosenAnimal.animalID; }

private:
    void OnCreate() override;
    void OnFrame() override;

    SessionPlayer& Player() const override;
    int ChosenIndex() const override { return static_cast<int>(chosenAnimal.animalID); }
    const std::string& ChosenTitleKey() const override { return chosenAnimal.exerciseTitle_MessageKey; }
    bool OffersOneMinute() const override;
    void OnStageEntered(SCENESTATE stage) override;

    void SetBackground(bool isSession);
    void PutGameAway();
    void ShowDebugDisplay();

    std::map<ANIMAL, Animal> animalsList;
    // A copy of the picked entry, default-made until SelectAnimal has run.
    Animal chosenAnimal;
};

}  // namespace exercises
