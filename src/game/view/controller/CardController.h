#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/controller/ICardController.h"
#include "level/LevelMode.h"
#include "model/tripeaks/GameEvents.h"
#include "ui/motion/Interpolations.h"

namespace ottra::game {

class CardContainerAddToTalon;
class CardContainerBoostCut;
class CardContainerDestroyLeaves;
class CardContainerDoveAndLetterMix;
class CardContainerMove;
class CardContainerWait;
class ICardContainer;
class ICardContainerAddToTalon;
class IDoveStatus;
class ILadderIndicator;
class IModelLocker;
class IMoveTable;
class IScrollTable;
class IViewModelWrapper;
class IWildBtn;

namespace fx {
class DoveFx;
class DoveMergeFx;
class LeavesFx;
}  // namespace fx

namespace view {
class IBloodsuckerView;
class ICardFactory;
class ICardFx;
}  // namespace view

/// Turns the model's events into animations of the view cards, and paces the model: an animated event holds the model
/// lock under `LOCKER` for a fixed window, usually much shorter than the flight, so that play keeps its rhythm while
/// cards are still moving. It keeps the live views by card id and the card places; it keeps no game state.
class CardController final : public Component, public ICardController {
public:
    static constexpr const char* LOCKER = "CardController";

    static void Describe(Schema<CardController>& schema);

    CardController();
    ~CardController() override;

    void OnClick(Ref<view::ICard> card, model::eCardPlace cardPlace) override;
    Ref<IDragBody> OnBeginDrag(Ref<view::ICard> card, model::eCardPlace cardPlace) override;
    void AddPlacement(Ref<IPlacement> placement) override;
    Routine PlayLevelLose() override;

    class BoostWilds;

private:
    using Events = model::ModelTriPeaks::GameEvents;
    using CardView = model::ModelBase::CardViewPtr;
    using BloodsuckerView = model::ModelBase::BloodsuckerViewPtr;
    using FieldPos = std::optional<model::CardPos>;
    template <class View>
    using Snapshot = std::shared_ptr<const View>;
    using Callback = std::function<void()>;

    static constexpr float LEVEL_LOSE_TIME = 2.0f;  ///< Seconds that the cards take to leave.
    static constexpr float LEVEL_LOSE_WAIT = 1.0f;  ///< Seconds before the lose window may open.

    void OnWake() override;
    void OnStart() override;
    void Subscribe(const Events& events);

    // Lookups. A miss is reported and gives none; the handler then stops before it animates or locks.
    Ref<view::ICard> GetCard(int id) const;
    Ref<IPlacement> GetPlacement(model::eCardPlace place) const;
    /// Takes the card's view off that place and out of `_cards`; none when the place does not hold it.
    Ref<view::ICard> TakeOff(model::eCardPlace place, int id);
    Ref<view::IBloodsuckerView> CreateBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker);
    Ref<view::IBloodsuckerView> RemoveBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker);
    Ref<view::IBloodsuckerView> TryGetBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker) const;
    /// A new view of the snapshot, not yet in any place or in `_cards`.
    Ref<view::ICard> CreateView(const model::ModelBase::ICardForView& card, std::optional<bool> isBackForced = {});
    /// Destroys the view, if it is still there.
    static void DestroyView(const Ref<view::ICard>& card);
    /// Destroys a container and every view that it still held.
    static void DestroyAll(const Ref<ICardContainer>& container);
    /// The view's effects; empty when the view is gone.
    static Ref<view::ICardFx> Fx(const Ref<view::ICard>& card);

    // Pacing.
    IModelLocker& Locker() const;
    /// Holds the model for `time` seconds of scaled time; nothing skips the window.
    void LockFor(float time);
    void Lock();
    void Unlock();

    // Containers, each made from its template under the controller.
    Ref<CardContainerMove> CreateMove();
    Ref<CardContainerWait> CreateWait();

    /// Brings a view into `to` over `time`: the place lays its cards out anew with the view included, and `container`
    /// keeps the lent view on top until `animate` calls back, then it goes back into its place. With
    /// `isMovedByContainer` the container carries the card and the place leaves it alone meanwhile, else the place
    /// carries it; never both, or each would undo the other's steps. Gives whether the place lent the view; when it did
    /// not, no container is used and the work on the places ends at once. `from`, when given, is bracketed as well.
    bool HandOver(const Ref<IPlacement>& to, const Ref<IPlacement>& from, const Ref<view::ICard>& card, float time,
                  const Ref<ICardContainer>& container, bool isMovedByContainer,
                  const std::function<void(Callback)>& animate, eInterpolation curve = INTERPOLATE_TYPE_LINEAR);

    // Creation, turning and moves.
    void OnCardCreate(model::eCardPlace place, const CardView& card, const FieldPos& pos, bool isInVisibleArea);
    void OnCardDestroy(model::eCardPlace place, const CardView& card, model::eCardDestroy destroyType);
    void OnCardMove(const CardView& card, model::eCardPlace from, model::eCardPlace to, const FieldPos& posTo);
    void OnCardTurnOver(const CardView& card, bool isBack);
    void OnCardTakenMissed(const CardView& card);
    void OnCardCantMove(const CardView& card);
    void OnCardUpdateState(const CardView& card, bool isCanMove, bool isOutOfVisibleArea);
    void OnCardChanged(const CardView& card);
    void OnChangeNominalCardUpdateState(const Snapshot<model::ModelTriPeaks::ChangeNominalCardView>& card);
    void OnPreWildMoveToUsedTalon(const CardView& card);
    void OnCardsToTalonTakeStart(const CardView& card);
    void OnCardsToTalonTakeEnd(const CardView& card);
    void OnCardsToTalonRemoveEnd(const CardView& card);
    void OnVisibleAreaInit(level::eLevelMode mode);
    void OnMoveVisibleArea(bool isFastMove, bool isFinalMove, float x, float y);
    /// A new view straight into the place, with no animation.
    void PutBack(model::eCardPlace place, const CardView& card, std::optional<bool> isBackForced = {});

    // Special cards.
    void OnBombShow(const Snapshot<model::ModelTriPeaks::BSBombView>& bomb);
    void OnBombDestroy(const Snapshot<model::ModelTriPeaks::BSBombView>& bomb);
    void OnBombUpdate(const Snapshot<model::ModelTriPeaks::BSBombView>& bomb);
    void OnBombBlow(const Snapshot<model::ModelTriPeaks::BSBombView>& bomb);
    void OnCatClewShow(const Snapshot<model::ModelTriPeaks::BSCatClewView>& clew);
    void OnUndoCatClewShow(const Snapshot<model::ModelTriPeaks::BSCatClewView>& clew);
    void OnCatClewMoveToCat(const Snapshot<model::ModelTriPeaks::BSCatClewView>& clew,
                            const Snapshot<model::ModelTriPeaks::CatCardView>& cat);
    void OnUndoCatClewMoveToCat(const Snapshot<model::ModelTriPeaks::BSCatClewView>& clew,
                                const Snapshot<model::ModelTriPeaks::CatCardView>& cat);
    void OnCatGoesAway(const Snapshot<model::ModelTriPeaks::CatCardView>& cat);
    void OnShowLeaves(const Snapshot<model::ModelTriPeaks::BSLeavesView>& leaves);
    void OnUndoShowLeaves(const Snapshot<model::ModelTriPeaks::BSLeavesView>& leaves);
    void OnCardFromTalonMoveAndDestroyLeaves(const CardView& talonCard,
                                             const Snapshot<model::ModelTriPeaks::BSLeavesView>& leaves);
    void OnUndoCardFromTalonMoveAndDestroyLeaves(const CardView& talonCard,
                                                 const Snapshot<model::ModelTriPeaks::BSLeavesView>& leaves);
    void OnUseCardOnLock(const CardView& card, const Snapshot<model::ModelTriPeaks::LockView>& lock, int partIndex);
    void OnLockRemoved(const Snapshot<model::ModelTriPeaks::LockView>& lock,
                       const Snapshot<model::ModelTriPeaks::LockedAreaView>& lockedArea);
    void OnUndoUseCardOnLock(const CardView& card, const Snapshot<model::ModelTriPeaks::LockView>& lock, int partIndex);
    void OnUndoLockRemoved(const Snapshot<model::ModelTriPeaks::LockView>& lock, const model::CardPos& lockPos,
                           const Snapshot<model::ModelTriPeaks::LockedAreaView>& lockedArea,
                           const model::CardPos& lockedAreaPos);
    void OnUpdateLaddersCountInVisibleArea(int laddersCount);
    void OnPrepareTakeLadder(const Snapshot<model::ModelTriPeaks::LadderCardView>& ladder);
    void OnTakeLadder(const Snapshot<model::ModelTriPeaks::LadderCardView>& ladder);
    void OnUndoTakeLadder(const Snapshot<model::ModelTriPeaks::LadderCardView>& ladder, const model::CardPos& pos);
    void OnDoveChangeState(bool isOnScreen, const std::vector<CardView>& cardsToLight);
    void OnDoveCooperateWithLetter(const Snapshot<model::ModelTriPeaks::DoveCardView>& dove,
                                   const Snapshot<model::ModelTriPeaks::LetterCardView>& letter,
                                   bool isMoveDoveOnLetter);
    void OnUndoDoveCooperateWithLetter(const Snapshot<model::ModelTriPeaks::DoveCardView>& dove,
                                       const Snapshot<model::ModelTriPeaks::LetterCardView>& letter);

    // Boosts.
    void PlayBoostCut(const Ref<view::ICard>& card);
    void OnFlyBoostWildCardOnTheField(const CardView& card, const model::CardPos& pos, int layer);
    void OnUseBoostWildCardsEnd();
    void OnAddWindMillCardToTalon(const CardView& card, int talonIndex);
    void OnUseBoostWindMillStart(const CardView& card);
    void OnUseBoostWindMillOnCard(const CardView& card);
    void OnUndoBoostWindMillOnCard(const CardView& card);

    Ref<CardContainerMove> _cardContainerMovePrefab;
    Ref<CardContainerWait> _cardContainerWaitPrefab;
    Ref<CardContainerAddToTalon> _cardContainerAddToTalonPrefab;
    Ref<CardContainerBoostCut> _cardContainerBoostCutPrefab;
    Ref<CardContainerDoveAndLetterMix> _cardContainerDoveAndLetterMixPrefab;
    Ref<CardContainerDestroyLeaves> _cardContainerDestroyLeavesPrefab;
    Ref<fx::DoveFx> _doveFxPrefab;
    Ref<fx::LeavesFx> _leavesFxPrefab;
    Ref<fx::DoveMergeFx> _doveMergeFxPrefab;

    DIVar<IViewModelWrapper> _viewModelWrapper;
    DIVar<view::ICardFactory> _cardFactory;
    DIVar<IScrollTable> _scrollTable;
    DIVar<IMoveTable> _moveTable;
    DIVar<IWildBtn> _wildBtn;
    DIVar<ILadderIndicator> _ladderIndicator;
    DIVar<IDoveStatus> _doveStatus;

    std::map<int, Ref<view::ICard>> _cards;   ///< The live views by card id.
    std::vector<Ref<IPlacement>> _placemnts;  ///< In the order in which they registered.
    level::eLevelMode _levelMode = level::eLevelMode::NORMAL;
    Ref<ICardContainerAddToTalon> _cardAddToTalonProc;
    std::unique_ptr<BoostWilds> _bostWilds;
};

}  // namespace ottra::game
