/*
 * Drives a TriPeaks model from tests and turns what happens in it into text. Cards go into the
 * level first, Deal starts the model on that level, and each later turn is set up by a call to the
 * model and then executed to its end by Run. The model's events are written down as lines of a
 * name and its arguments, in a list that is emptied when a turn starts. Reload puts a new model in
 * the old one's place, listens to it in the same way and restores the saved state into it.
 */
#include "support/TestTable.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>

#include "base/Numbers.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::test {

namespace {

using namespace model;
using Game = ModelTriPeaks;

// A letter's position is the numeric value of its suit, for parsing and printing alike: 'C' stands
// at 2, so it parses to the suit of value 2, and that suit prints as 'C'. The order must therefore
// follow eSuit.
constexpr std::string_view SUIT_LETTERS = "HDCP";

// Gives the same count however often the model asks. It reaches the model through the start
// settings, both at a deal and at a reload.
class FixedSuccessChains final : public IAddCardSettings {
public:
    explicit FixedSuccessChains(int count) : _count(count) {}
    int SuccessChainsCount() const override { return _count; }

private:
    int _count;
};

// Splits at any run of white space, so an empty or blank text gives no words and repeated spaces
// do no harm.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// The last character is the suit and all before it the face, so "10H" splits into "10" and 'H'.
// The name must end in one of SUIT_LETTERS unless it is "?", which gives a pair left at its
// defaults.
FaceSuit ParseCard(std::string_view name) {
    if (name == "?") {
        return {};
    }
    return {CardFaceConvert::ToEnum(name.substr(0, name.size() - 1)),
            static_cast<eSuit>(SUIT_LETTERS.find(name.back()))};
}

std::string Text(eCardFace face) {
    return face == eCardFace::UNKNOWN ? "?" : std::string(CardFaceConvert::ToStr(face));
}

// A suit from _END on has no letter and is left out, so a card with neither face nor suit reads
// just "?".
std::string Text(eCardFace face, eSuit suit) {
    return suit < eSuit::_END ? Text(face) + SUIT_LETTERS[static_cast<size_t>(suit)] : Text(face);
}

// The kinds that show a face are tried in turn, and the first that matches decides the form. A
// kind that is not tried here falls through to the name of its type, so a new kind with a face
// needs a branch of its own to show it.
std::string Text(const Game::CardForViewBase& card) {
    if (const auto normal = card.To<Game::NormalCardView>()) {
        return Text(normal->Face(), normal->Suit());
    }
    if (const auto changing = card.To<Game::ChangeNominalCardView>()) {
        return "~" + Text(changing->Face(), changing->Suit());
    }
    if (const auto two = card.To<Game::DoubleNominalCardView>()) {
        return Text(two->Face1(), two->Suit1()) + "/" + Text(two->Face2(), two->Suit2());
    }
    if (const auto golden = card.To<Game::GoldCardView>()) {
        return "G" + Text(golden->Face());
    }
    return ToString(card.CardType());
}

// Only a bomb has steps to show. Other attachments get no brackets, just their kind, an "@" and
// the card they sit on.
std::string Text(const Game::BloodsuckerForViewBase& attachment) {
    const auto bomb = attachment.To<Game::BSBombView>();
    return fmt::format("{}{}@{}", attachment.BSType(), bomb ? fmt::format("({})", bomb->StepsCount()) : "",
                       Text(*attachment.Card()));
}

/// An argument of an event, with the space before it.
template <class T>
std::string Argument(const T& value) {
    return fmt::format(" {}", value);
}

// Preferred to the general template for pointers to views, so that cards and attachments print
// through Text. The view must not be null. A further overload has to stand above CreateModel, or
// the general template may be picked without a word.
template <class View>
std::string Argument(const std::shared_ptr<const View>& view) {
    return " " + Text(*view);
}

std::string Argument(const CardPos& pos) {
    return fmt::format(" ({},{})", pos.X(), pos.Y());
}

// A missing position adds nothing, not even the space, so such an event has one argument fewer in
// its text.
std::string Argument(const std::optional<CardPos>& pos) {
    return pos ? Argument(*pos) : "";
}

// Every card brings its own space, so a list reads like that many separate arguments, and an empty
// list leaves no trace.
std::string Argument(const std::vector<Game::CardViewPtr>& cards) {
    std::string text;
    for (const auto& card : cards) {
        text += Argument(card);
    }
    return text;
}

// The events may differ in their argument types and so can't go through one container; `listen`
// has to be generic and is called once for each. The names given here are those that Events
// filters by, and an event missing from this list is never recorded.
template <class Listen>
void ForEachEvent(const Game::GameEvents& events, const Listen& listen) {
    listen("TurnStart", events.OnTurnStart);
    listen("DoveChangeState", events.OnDoveChangeState);
    listen("UpdateLaddersCountInVisibleArea", events.OnUpdateLaddersCountInVisibleArea);
    listen("GameState", events.OnGameState);
    listen("TurnEnd", events.OnTurnEnd);
    listen("UpdateTalonState", events.OnUpdateTalonState);
    listen("VisibleAreaInit", events.OnVisibleAreaInit);
    listen("CardCreate", events.OnCardCreate);
    listen("AfterFieldInit", events.OnAfterFieldInit);
    listen("BeforeCardsTurnOut", events.OnBeforeCardsTurnOut);
    listen("CardMove", events.OnCardMove);
    listen("CardDestroy", events.OnCardDestroy);
    listen("CardChanged", events.OnCardChanged);
    listen("CardTurnOver", events.OnCardTurnOver);
    listen("CardUpdateState", events.OnCardUpdateState);
    listen("CardRemovedFromField", events.OnCardRemovedFromField);
    listen("UndoCardRemovedFromField", events.OnUndoCardRemovedFromField);
    listen("TakeLastCard", events.OnTakeLastCard);
    listen("MoveVisibleArea", events.OnMoveVisibleArea);
    listen("CardCantMove", events.OnCardCantMove);
    listen("UserClickOnTalon", events.OnUserClickOnTalon);
    listen("CardTakenMissed", events.OnCardTakenMissed);
    listen("WildInUsedTalon", events.OnWildInUsedTalon);
    listen("TutorialFindNextCard", events.OnTutorialFindNextCard);
    listen("PreWildMoveToUsedTalon", events.OnPreWildMoveToUsedTalon);
    listen("ChangeNominalCardUpdateState", events.OnChangeNominalCardUpdateState);
    listen("CardsToTalonTakeStart", events.OnCardsToTalonTakeStart);
    listen("CardsToTalonTakeEnd", events.OnCardsToTalonTakeEnd);
    listen("CardsToTalonRemoveStart", events.OnCardsToTalonRemoveStart);
    listen("CardsToTalonRemoveEnd", events.OnCardsToTalonRemoveEnd);
    listen("BombShow", events.OnBombShow);
    listen("UndoBombShow", events.OnUndoBombShow);
    listen("BombUpdate", events.OnBombUpdate);
    listen("BombBlow", events.OnBombBlow);
    listen("BombDestroy", events.OnBombDestroy);
    listen("UndoBombDestroy", events.OnUndoBombDestroy);
    listen("CatClewShow", events.OnCatClewShow);
    listen("UndoCatClewShow", events.OnUndoCatClewShow);
    listen("CatClewMoveToCat", events.OnCatClewMoveToCat);
    listen("UndoCatClewMoveToCat", events.OnUndoCatClewMoveToCat);
    listen("CatGoesAway", events.OnCatGoesAway);
    listen("UndoCatGoesAway", events.OnUndoCatGoesAway);
    listen("ShowLeaves", events.OnShowLeaves);
    listen("UndoShowLeaves", events.OnUndoShowLeaves);
    listen("CardFromTalonMoveAndDestroyLeaves", events.OnCardFromTalonMoveAndDestroyLeaves);
    listen("UndoCardFromTalonMoveAndDestroyLeaves", events.OnUndoCardFromTalonMoveAndDestroyLeaves);
    listen("UseCardOnLock", events.OnUseCardOnLock);
    listen("UndoUseCardOnLock", events.OnUndoUseCardOnLock);
    listen("LockRemoved", events.OnLockRemoved);
    listen("UndoLockRemoved", events.OnUndoLockRemoved);
    listen("PrepareTakeLadder", events.OnPrepareTakeLadder);
    listen("TakeLadder", events.OnTakeLadder);
    listen("UndoTakeLadder", events.OnUndoTakeLadder);
    listen("DoveCooperateWithLetter", events.OnDoveCooperateWithLetter);
    listen("UndoDoveCooperateWithLetter", events.OnUndoDoveCooperateWithLetter);
    listen("CutStart", events.OnCutStart);
    listen("CutEnd", events.OnCutEnd);
    listen("UseBoostWildCardsStart", events.OnUseBoostWildCardsStart);
    listen("FlyBoostWildCardOnTheField", events.OnFlyBoostWildCardOnTheField);
    listen("UpdateCardLayer", events.OnUpdateCardLayer);
    listen("UseBoostWildCardsEnd", events.OnUseBoostWildCardsEnd);
    listen("AddWindMillCardToTalon", events.OnAddWindMillCardToTalon);
    listen("UseBoostWindMillStart", events.OnUseBoostWindMillStart);
    listen("UseBoostWindMillOnCard", events.OnUseBoostWindMillOnCard);
    listen("UseBoostWindMillEnd", events.OnUseBoostWindMillEnd);
    listen("UndoBoostWindMillStart", events.OnUndoBoostWindMillStart);
    listen("UndoBoostWindMillOnCard", events.OnUndoBoostWindMillOnCard);
    listen("UndoBoostWindMillEnd", events.OnUndoBoostWindMillEnd);
}

}  // namespace

// The level is shared with `start` while still empty, so cards added to it later are there when
// Deal passes `start` to the model.
TestTable::TestTable(uint32_t seed) {
    start.level = _level;
    CreateModel(seed);
}

// Serves the constructor and Reload alike, since the subscriptions belong to one model's events
// and must be made anew for its successor. The seed fixes the model's random numbers, so a test
// runs alike each time.
void TestTable::CreateModel(uint32_t seed) {
    _model = std::make_unique<Game>(std::mt19937(seed));
    _model->Events().OnTurnStart.Subscribe(this, [this] { _events.clear(); });
    ForEachEvent(_model->Events(), [this]<class... Args>(const char* name, const Event<Args...>& event) {
        // The fold joins the arguments to the name from left to right: a position of 3 and 4 after
        // the name "X" gives "X (3,4)". An event without arguments is its name alone. Keeping only
        // the pointer to the name works because the names are string literals.
        event.Subscribe(this,
                        [this, name](Args... args) { _events.push_back((std::string(name) + ... + Argument(args))); });
    });
}

level::Card& TestTable::Add(std::string_view card, float x, float y) {
    // The minus only tells how the card lies, so it is cut off before parsing: "-9D" parses as
    // "9D" and is then turned face down. From "8C" nothing is cut, and it lies face up.
    const auto [face, suit] = ParseCard(card.substr(card.starts_with('-') ? 1 : 0));
    level::Card& added = Add(eCard::NORMAL, x, y);
    added.Normal().SetIsBack(card == "?" || card.starts_with('-'));
    added.Normal().SetFace(face);
    added.Normal().SetSuit(suit);
    return added;
}

// Gives back the level's own card, so that a test can go on to set what the kind needs, such as a
// golden card's face, before the deal.
level::Card& TestTable::Add(eCard kind, float x, float y) {
    level::Card& added = *_level->AddCard();
    added.SetType(kind);
    added.SetPosX(x);
    added.SetPosY(y);
    return added;
}

void TestTable::SetSuccessChains(int count) {
    start.addCardsSettings = std::make_shared<FixedSuccessChains>(count);
}

// For "7H ? KC" the count becomes 3 and places 0, 1 and 2 are filled in that order, place 1 with
// the blank card that "?" parses to. Whatever talon the level had is replaced.
void TestTable::Deal(std::string_view talon) {
    const auto cards = Words(talon);
    _level->SetTalonCardsCount(Count(cards));
    for (int index = 0; index < Count(cards); ++index) {
        const auto [face, suit] = ParseCard(cards[index]);
        // The talon takes the suit before the face, the reverse of ParseCard's order.
        _level->SetTalonCard(index, {suit, face});
    }
    Deal();
}

void TestTable::Deal() {
    _model->Turn_Init(start);
    Run(true);
}

// A refused turn throws at once, so a test stops at the move that was not allowed and not at some
// later check of an unchanged table.
void TestTable::Run(bool isSetUp) {
    if (!isSetUp) {
        throw std::logic_error("The model refused the turn");
    }
    // Exec does part of the work and tells whether to call it again, so the loop needs no body.
    while (_model->Exec()) {
    }
}

void TestTable::Reload() {
    // Other than the default seed, so that a restored game which continues alike owes it to the
    // save and not to an equal generator.
    constexpr uint32_t ANOTHER_SEED = 0xC0FFEE;
    // The bytes must be taken first, because CreateModel destroys the model that they come from.
    const Bytes bytes = _model->Serialize().ToByteArray();
    CreateModel(ANOTHER_SEED);
    // The settings for bought cards are handed over again beside the saved bytes. If the bytes
    // yield no message, value() throws.
    Run(_model->Turn_Restore(Msg<>::CreateBaseMessage(bytes).value(), start.addCardsSettings));
}

const ModelBase::Card& TestTable::Card(std::string_view name) const {
    for (const auto& place : {Context().Field().AllCards(), Context().GoldCardsContainer().Cards()}) {
        for (const auto& card : place) {
            // Names are made afresh from each card's present state, so a card laid as "?" must be
            // looked up by its face once it has one. Among cards of equal name the first wins.
            if (NameOf(*card) == name) {
                return *card;
            }
        }
    }
    throw std::logic_error(fmt::format("No card is named {}", name));
}

TestTable::Names TestTable::Events(std::string_view names) const {
    const auto wanted = Words(names);
    Names events = _events;
    // Compares the part before the first space, so "CardMove 8C FIELD TALON_USED" counts as
    // "CardMove". An event without arguments has no space and is compared whole. Since whole names
    // must match, "BombShow" does not let "UndoBombShow" through. The events that stay keep their
    // order.
    std::erase_if(events, [&wanted](const std::string& event) {
        return std::ranges::find(wanted, event.substr(0, event.find(' '))) == wanted.end();
    });
    return events;
}

// Goes through the same view and Text as the events do, so a card has one spelling in piles and
// events.
std::string TestTable::NameOf(const ModelBase::Card& card) {
    return Text(*card.CreateCardForView());
}

TestTable::Names TestTable::NamesOf(const ModelBase::CardList& cards) {
    Names names;
    for (const auto& card : cards) {
        names.push_back(NameOf(*card));
    }
    return names;
}

}  // namespace ottra::test
