#pragma once

#include <optional>

#include "model/engine/ModelBase.h"
#include "tutorial/stages/cards/CardLessonStage.h"

namespace ottra::tutorial {

// The lessons of the special cards, one class each for the mediator's list; the rows are in CardStages.cpp.

class TutorialStage_24_Leaves final : public CardLessonStage {
public:
    TutorialStage_24_Leaves();
};

class TutorialStage_17_ChangeNominal final : public CardLessonStage {
public:
    TutorialStage_17_ChangeNominal();
};

class TutorialStage_18_Lock final : public CardLessonStage {
public:
    TutorialStage_18_Lock();
};

class TutorialStage_19_Bomb final : public CardLessonStage {
public:
    TutorialStage_19_Bomb();
};

class TutorialStage_20_DoubleNominal final : public CardLessonStage {
public:
    TutorialStage_20_DoubleNominal();
};

class TutorialStage_21_Ladder final : public CardLessonStage {
public:
    TutorialStage_21_Ladder();
};

/// Points at the cat and the clew it waits for, with one hole over both.
class TutorialStage_22_Cat final : public CardLessonStage {
public:
    TutorialStage_22_Cat();

private:
    void OnShow(Ref<ITutorialPlayer> player) override;
    /// Of the face-up cards that carry a clew, the rightmost; the first of equals.
    Ref<game::view::ICard> FindRightmostClewCard() const;
};

/// Points at the dove first, and, once the player has turned a letter face up, at that letter.
class TutorialStage_25_Dove final : public CardLessonStage {
public:
    TutorialStage_25_Dove();

private:
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    Routine ShowSteps(Ref<ITutorialPlayer> player);

    DIVar<model::IEventManager> _eventManager;
    std::optional<int> _letterCardId;  ///< The letter most recently turned face up.
};

}  // namespace ottra::tutorial
