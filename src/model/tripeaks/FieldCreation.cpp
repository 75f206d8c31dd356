/*
 * Turns a level document into model cards: the field with its rectangles, the talon and the golden
 * reserve. The field pass first chooses where golden cards hide, then walks the level's cards in
 * order. For each it lays any hidden gold beneath, builds the card or the lock pair, randomizes
 * what lies face up and hangs the attachments on it. Every card and attachment takes the next id
 * as it is made, so changing the order of creation changes the numbering.
 */
#include "model/tripeaks/FieldCreation.h"

#include <algorithm>
#include <ranges>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/tripeaks/cards/Attachments.h"
#include "model/tripeaks/cards/BonusCards.h"
#include "model/tripeaks/cards/ItemCards.h"
#include "model/tripeaks/cards/ObstacleCards.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

namespace {

using Game = ModelTriPeaks;
using FieldCard = Game::FieldCreation::FieldCard;

// Named for the `isBack` argument that they are passed as, hence false for face up.
constexpr bool FACE_UP = false;
constexpr bool FACE_DOWN = true;

/// A new card with the next id.
template <class Kind, class... Args>
Game::CardPtr Make(Game::Context& context, Args&&... args) {
    return std::make_shared<Kind>(context, context.IdGenerator().Generate(), std::forward<Args>(args)...);
}

// The rectangle carries the card's own id, which is what ties the two together.
FieldCard PlaceLike(const level::Card& source, const Game::CardPtr& card) {
    return {card, {card->Id(), source.PosX(), source.PosY(), source.SizeX(), source.SizeY(), source.Rot()}};
}

/// Null for a kind that is not made from a level card alone.
Game::CardPtr CreateCard(Game::Context& context, const level::Card& source) {
    // Locks do not come this way: CreateCards sends them to CreateLock, because one lock makes two
    // cards.
    switch (source.Type()) {
        case eCard::NORMAL: {
            const auto& part = source.Normal();
            return Make<Game::NormalCard>(context, part.IsBack(), part.Face(), part.Suit());
        }
        case eCard::DOUBLE_NOMINAL: {
            const auto& part = source.DoubleNominal();
            return Make<Game::DoubleNominalCard>(context, part.IsBack(), FaceSuit{part.Face_1(), part.Suit_1()},
                                                 FaceSuit{part.Face_2(), part.Suit_2()});
        }
        case eCard::CHANGE_NOMINAL: {
            const auto& part = source.CangeNominal();
            return Make<Game::ChangeNominalCard>(context, part.IsBack(), part.IsUp(), part.Face(), part.Suit());
        }
        case eCard::GOLDEN: return Make<Game::GoldCard>(context, source.Golden().IsBack(), source.Golden().Face());
        case eCard::WILD: return Make<Game::WildCard>(context, FACE_UP);
        case eCard::CARDS_TO_TALON: return Make<Game::CardsToTalon>(context, FACE_UP, source.ToTalon().CardsCount());
        case eCard::CAT:
            return Make<Game::CatCard>(context, FACE_UP, source.Cat().CatId(), source.Cat().NeededClewsCount());
        case eCard::LADDER: return Make<Game::LadderCard>(context);
        case eCard::QUEST_ITEM: return Make<Game::QuestItemCard>(context, FACE_UP, source.Quest().Item());
        case eCard::DOVE: return Make<Game::DoveCard>(context, source.Dove().IsBack());
        case eCard::LETTER: return Make<Game::LetterCard>(context, source.Letter().IsBack());
        default: return nullptr;
    }
}

std::unique_ptr<Game::Bloodsucker> CreateBloodsucker(Game::Context& context, const level::IBloodsucker& source) {
    const int id = context.IdGenerator().Generate();
    if (const auto* bomb = source.To<level::BloodsuckerBomb>()) {
        return std::make_unique<Game::BSBomb>(id, bomb->StepsCount);
    }
    if (const auto* clew = source.To<level::BloodsuckerCatClew>()) {
        return std::make_unique<Game::BSCatClew>(id, clew->CatId);
    }
    // Whatever is neither a bomb nor a clew becomes leaves, so a new kind of attachment needs its
    // own branch above this line.
    return std::make_unique<Game::BSLeaves>(id);
}

}  // namespace

// The last initializer calls a method that reads `_level`. This works because `_level` is declared
// before `_goldenCardsToGenerate` in the class, and members are initialized in that order.
ModelTriPeaks::FieldCreation::FieldCreation(std::shared_ptr<const level::ILevel> level,
                                            std::vector<eCardFace> goldenCards, int goldenCardsToGenerate)
    : _level(std::move(level)),
      _goldenCards(std::move(goldenCards)),
      _goldenCardsToGenerate(IsHaveGoldenCardsOnField() ? 0 : goldenCardsToGenerate) {}

bool ModelTriPeaks::FieldCreation::IsHaveGoldenCardsOnField() const {
    return std::ranges::any_of(_level->Cards(), [](const auto& card) { return card->Type() == eCard::GOLDEN; });
}

std::vector<FieldCard> ModelTriPeaks::FieldCreation::CreateField(Context& context) {
    // Chosen before any card is made, so these random numbers are used up ahead of those for the
    // cards' faces.
    const std::vector<HiddenGold> hiddenGold = ChooseHiddenGold(context);

    std::vector<FieldCard> field;
    for (int index = 0; index < Count(_level->Cards()); ++index) {
        const level::Card& source = *_level->Cards()[index];
        // Several choices may share an index, and the reverse walk puts the later one lower. If A
        // and then B were both chosen for index 4, the field receives B, A and then level card 4
        // on top of them.
        for (const HiddenGold& gold : hiddenGold | std::views::reverse) {
            if (gold.index == index) {
                field.push_back(PlaceLike(source, Make<GoldCard>(context, FACE_DOWN, gold.face)));
            }
        }
        for (const FieldCard& made : CreateCards(context, source)) {
            // A face-down card is skipped here and keeps whatever is still unknown about it.
            if (!made.card->IsBack() && made.card->IsCanBeRandomized()) {
                context.CardsRandomizer().RandomizeCardOnField(context, *made.card);
            }
            // Attachments go to each card made from the source, and every one gets an object and
            // an id of its own.
            for (const level::IBloodsucker& attachment : source.Bloodsuckers()) {
                made.card->PushBloodsucker(CreateBloodsucker(context, attachment));
            }
            field.push_back(made);
        }
    }
    return field;
}

// Each round draws a place and, if there is one, a face. A place is not struck off once taken, so
// two rounds may give the same index. A level without normal cards yields an empty list, whatever
// number was asked for.
std::vector<ModelTriPeaks::FieldCreation::HiddenGold> ModelTriPeaks::FieldCreation::ChooseHiddenGold(
    Context& context) const {
    std::vector<HiddenGold> choices;
    for (int i = 0; i < _goldenCardsToGenerate; ++i) {
        if (const auto index = GetGoldCardRandomIndex(context)) {
            choices.push_back({*index, static_cast<eCardFace>(context.Random().GetUint_max(FACES_COUNT))});
        }
    }
    return choices;
}

// Starts at a random index and walks on, wrapping at the end, until it meets a normal card. With
// five cards, the only normal one at 1 and a start of 3, it looks at 3, 4, 0 and 1. A normal card
// that follows a run of other kinds is therefore picked more often than one right behind another
// normal card.
std::optional<int> ModelTriPeaks::FieldCreation::GetGoldCardRandomIndex(Context& context) const {
    const int count = Count(_level->Cards());
    const auto start = static_cast<int>(context.Random().GetUint_max(count));
    for (int i = 0; i < count; ++i) {
        const int index = (start + i) % count;
        if (_level->Cards()[index]->Type() == eCard::NORMAL) {
            return index;
        }
    }
    return std::nullopt;
}

std::vector<FieldCard> ModelTriPeaks::FieldCreation::CreateCards(Context& context, const level::Card& source) {
    if (source.Type() == eCard::LOCK) {
        return CreateLock(context, source);
    }
    const CardPtr card = CreateCard(context, source);
    // A kind that cannot be made is reported and left out, and the rest of the field is still
    // built.
    if (!Assert::Check(card != nullptr, "Not found case label {}", source.Type())) {
        return {};
    }
    return {PlaceLike(source, card)};
}

std::vector<FieldCard> ModelTriPeaks::FieldCreation::CreateLock(Context& context, const level::Card& source) {
    const auto& part = source.Lock();
    // Area and lock share this number, which marks them as a pair. It counts up for as long as
    // this object lives, so no two locks made by it get the same one.
    const int lockId = _lockAreaId++;
    const CardPtr area = Make<LockedAreaCard>(context, lockId);
    const CardPtr lock = Make<LockCard>(context, lockId, part.Parts());

    // Only the lock takes the source's own rectangle. The area is shifted from it, has its own
    // size and is not rotated: a source at (100, 50) with offsets 20 and -10 puts the area at
    // (120, 40).
    const CardHierarchy::Card areaRectangle(area->Id(), source.PosX() + static_cast<float>(part.AreaXOffset()),
                                            source.PosY() + static_cast<float>(part.AreaYOffset()),
                                            static_cast<float>(part.AreaWidth()), static_cast<float>(part.AreaHeight()),
                                            0);
    // The area goes first because the field is listed bottom layer first, so the lock lies above
    // it.
    return {{area, areaRectangle}, PlaceLike(source, lock)};
}

ModelBase::CardList ModelTriPeaks::FieldCreation::CreateTalon(Context& context) const {
    CardList talon;
    // Counts down so that position 0 is pushed last and ends on top: three cards are read as
    // positions 2, 1, 0. Nothing is randomized here, so a face or suit that the level leaves
    // unknown stays unknown.
    for (int remaining = _level->TalonCardsCount(); remaining > 0; --remaining) {
        const level::sTalonCard fixed = _level->GetTalonCard(remaining - 1);
        talon.push_back(Make<NormalCard>(context, FACE_DOWN, fixed.Face, fixed.Suit));
    }
    return talon;
}

ModelBase::CardList ModelTriPeaks::FieldCreation::CreateGolden(Context& context) const {
    CardList reserve;
    for (const eCardFace face : _goldenCards) {
        reserve.push_back(Make<GoldCard>(context, FACE_UP, face));
    }
    return reserve;
}

}  // namespace ottra::model
