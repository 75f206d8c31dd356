#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/DI.h"
#include "engine/Math.h"
#include "engine/scene/Routine.h"
#include "model/special/Vocabulary.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/player/IElement.h"

namespace ottra {
class CoordConverter;
}

namespace ottra::game {
class IField;
class IGameMediator;
namespace view {
class ICard;
class IBloodsuckerView;
}  // namespace view
}  // namespace ottra::game

namespace ottra::tutorial {

class IElement;

/// What a card lesson points at: the first card of a kind, face up or either way, or the first attachment of a kind on
/// a face-up card; nothing when the hint stands where its template puts it.
struct CardLessonTarget {
    struct Card {
        model::eCard type;
        bool isFaceUpOnly;
    };
    struct Attachment {
        model::eBloodsucker type;
    };
    std::variant<std::monostate, Card, Attachment> what;
};

/// What a lesson found to point at: an attachment, or else a card, read anew each frame; neither stands at the origin.
struct CardAnchor {
    Ref<game::view::ICard> card;
    Ref<game::view::IBloodsuckerView> attachment;

    Vec2 TablePos() const;
};

/// One card lesson: the level where the card first appears, what it points at and how it ends.
struct CardLesson {
    const char* name;  ///< The lesson's class, which also names its input lock.
    eTutotrial id;
    int level;
    CardLessonTarget target;
    const char* hint;
    bool isDarkArea;     ///< A hole at the target under the hint.
    bool isInputLocked;  ///< Taps are shut out during the wait, not just ignored.
    float tapDelay;      ///< Seconds before a tap ends the lesson.
    /// The hint's; the reference of every place has scale 1, so the carried-over position stays where it is.
    eScalePlace hintScale = eScalePlace::FREE;
};

/// A lesson of the game scene that, once the level has been dealt, points a hint at the first special card of its
/// kind and ends at the player's next tap after a short wait. Its level starts without boosts until it has passed.
///
/// Cards report positions on the table; the overlay lives on the interface layer, whose camera the table's camera does
/// not follow, so every position is carried over to it. The overlay's scale references have scale 1, so that the
/// carried-over position is not scaled again.
class CardLessonStage : public TutorialStage {
public:
    explicit CardLessonStage(const CardLesson& lesson) : _lesson(lesson) {}

    eTutotrial Tutotrial() const final { return _lesson.id; }
    std::vector<eTutorialEnviroment> Enviroment() const final { return {eTutorialEnviroment::LEVEL}; }
    std::optional<int> LevelForcedDisableBoosts() const final { return _lesson.level; }

protected:
    bool IsOwnActiveCondition() const final { return CurrentLevel() == _lesson.level; }
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override { _pins.clear(); }

    const CardLesson& Lesson() const { return _lesson; }
    game::IField& Field() const;
    /// The first card or attachment that passes the target's test; none, with a warning, when the field has none.
    CardAnchor FindTarget(const CardLessonTarget& target) const;
    /// Warns that the lesson found nothing to point at.
    void ReportNotFound() const;
    /// Keeps the element halfway between the anchors on screen, from now until the showing ends, so that it stays on
    /// its card when the table moves or the window is resized.
    void Pin(const Ref<IElement>& element, std::vector<CardAnchor> anchors);
    /// Lets go of every pinned element.
    void Unpin() { _pins.clear(); }
    /// Starts moving the pinned elements, on the overlay, so that it ends with the showing.
    void StartFollowing(ITutorialPlayer& player);
    /// Where the anchors' middle lies on the interface layer.
    Vec2 ToInterface(const std::vector<CardAnchor>& anchors) const;
    /// Ends the showing at the first press after the lesson's wait.
    Routine CloseOnTap();
    /// Waits the lesson's wait with input shut out, then until a press.
    Routine WaitForTapAfterLock();

    static bool IsFaceUp(const game::view::ICard& card);

private:
    struct PinnedElement {
        Ref<IElement> element;
        std::vector<CardAnchor> anchors;
    };

    Routine FollowPins();

    CardLesson _lesson;
    std::vector<PinnedElement> _pins;
    DIVar<game::IGameMediator> _gameMediator;
    DIVar<game::IField> _field;
    DIVar<CoordConverter> _coordConverter;
};

}  // namespace ottra::tutorial
