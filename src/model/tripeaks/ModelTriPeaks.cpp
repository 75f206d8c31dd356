/*
 * Ties the general engine to TriPeaks: it supplies the game's own containers and measures through
 * the base's hooks, reports the start and end of each turn as events, and answers questions about
 * the score. The static helpers at the end give commands typed access to the events and the custom
 * context, and find the cards that can be played now. The scoring answers are read from the
 * context at each call, and nothing is cached here.
 */
#include "model/tripeaks/ModelTriPeaks.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "level/DimensionsDefine.h"
#include "model/engine/Context.h"
#include "model/engine/EventManager.h"
#include "model/special/cards/DoveAndLetter.h"
#include "model/tripeaks/CustomContext.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/GoldenCardsContainer.h"
#include "model/tripeaks/cards/ItemCards.h"

namespace ottra::model {

ModelTriPeaks::ModelTriPeaks(RandomSource seeds) : ModelBase(VERSION), _seeds(std::move(seeds)) {
    // Called here and not from the base constructor, where virtual calls would not yet reach this
    // class's overrides. It is given the member because the parameter has been moved from.
    Build(_seeds);
}

ModelTriPeaks::~ModelTriPeaks() = default;

std::unique_ptr<ModelBase::IGoldenCardsContainer> ModelTriPeaks::CreateGoldenCardsContainer(
    const CardFactory& factory) {
    return std::make_unique<GoldenCardsContainer>(factory);
}

int ModelTriPeaks::GetLastGeneratedCardsCount() const {
    constexpr int REMEMBERED_FACES = 5;
    return REMEMBERED_FACES;
}

ModelBase::VisibleAreaSize ModelTriPeaks::GetVisibleAreaSize() const {
    using level::DimensionsDefine;
    return {.displacement = DimensionsDefine::NORMAL_CARD_SIZE_Y / 2,
            .width = DimensionsDefine::SAFE_AREA_WIDTH,
            .height = DimensionsDefine::SAFE_AREA_HEIGHT};
}

std::shared_ptr<ModelBase::ICustomContext> ModelTriPeaks::CreateCustomContext() {
    // Kept under its full type as well as handed to the base, so both refer to the same object.
    _customContext = std::make_shared<CustomContext>();
    return _customContext;
}

void ModelTriPeaks::OnTurnStart(bool isUndo) {
    _events->OnTurnStart.Raise(isUndo);
}

// Works on the table as the finished turn left it. The events go out in the order that GameEvents
// lays down for listeners, so a new one has to be fitted into that order in both places.
void ModelTriPeaks::OnTurnEnd() {
    IContext& context = ModelContext();
    const bool isNextCardExist = !PlayableCards(context).empty();

    const auto cardsToLight = CreateCardsForView(DoveOrLetterClick::TryToDoveAndLetterExist(context));
    // The flag is derived from the list, so the two cannot disagree.
    _events->OnDoveChangeState.Raise(!cardsToLight.empty(), cardsToLight);
    _events->OnUpdateLaddersCountInVisibleArea.Raise(Count(context.VisibleArea().GetVisibleCards<LadderCard>()));
    _events->OnGameState.Raise(context.Talon().GetCardsCountInTalon(), context.Field().CardsCount(), IsCanUndo(),
                               isNextCardExist);
    _events->OnTurnEnd.Raise();
    _events->OnUpdateTalonState.Raise(context.Talon().GetStateForView());
}

int ModelTriPeaks::QueueOfChainsDisplacement() const {
    return ModelContext().QueueOfChains().Displacement();
}

int ModelTriPeaks::ExpectedKarma() const {
    return ModelContext().QueueOfChains().ExpectedKarma();
}

int ModelTriPeaks::LongestChain() const {
    return ModelContext().QueueOfChains().LongestChain();
}

// Three cards with faces left on the field and an empty talon give -3; a cleared field with four
// talon cards gives 4; nothing left on either side gives 0. Field cards without a face and suit do
// not count, so they may remain on a field that is taken as cleared.
int ModelTriPeaks::CurrentKarma() const {
    const auto onField =
        static_cast<int>(std::ranges::count_if(ModelContext().Field().AllCards(), &Card::HasFaceAndSuit));
    const int inTalon = ModelContext().Talon().GetCardsCountInTalon();
    if (!Assert::Check(onField == 0 || inTalon == 0,
                       "ModelTriPeaks.CurrentKarma: cardsOnField > 0 && cardsInTalon > 0")) {
        // While both sides still hold cards neither number is a result, so the caller gets the
        // marker value.
        return UNDECIDED_KARMA;
    }
    return onField > 0 ? -onField : inTalon;
}

ModelTriPeaks::IGameEvents& ModelTriPeaks::Events() const {
    return *_events;
}

ModelTriPeaks::IGameEventsWrite& ModelTriPeaks::Events(Context& context) {
    return *context.EventManager().Get<IGameEventsWrite>();
}

// The cast is unchecked and relies on the context holding the object that CreateCustomContext
// made. The constness of the context picks the overload, so a caller with a const context gets
// only the reading side.
ModelTriPeaks::ITriPeaksCustomContext& ModelTriPeaks::Custom(const Context& context) {
    return static_cast<ITriPeaksCustomContext&>(*context.CustomContext());
}

ModelTriPeaks::ITriPeaksCustomContextWritable& ModelTriPeaks::Custom(Context& context) {
    return static_cast<ITriPeaksCustomContextWritable&>(*context.CustomContext());
}

ModelBase::CardList ModelTriPeaks::PlayableCards(const Context& context) {
    const CardPtr top = context.Talon().LastUsedCard();
    if (!top) {
        // With an empty used pile there is nothing to play on, so no card counts as playable.
        return {};
    }
    // A local copy is filtered, which keeps the order and leaves the visible area untouched.
    CardList cards = context.VisibleArea().VisibleCards();
    std::erase_if(cards, [&top](const CardPtr& card) { return !top->IsCanUseOnField(*card); });
    return cards;
}

}  // namespace ottra::model
