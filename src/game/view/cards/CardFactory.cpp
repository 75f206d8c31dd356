/*
 * Makes a view card from a model snapshot in two steps: the template chosen by the snapshot's kind
 * creates the card, then the kind's own data is passed to it through its kind interface. Describe
 * names the scene fields that hold the templates, and OnWake checks that they are set before
 * Create relies on them. TemplateOf and FillIn switch on the same kind, so a new kind needs a case
 * in the first, and one in the second too if it carries data.
 */
#include "game/view/cards/CardFactory.h"

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/Card.h"
#include "game/view/cards/ICardKinds.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::game::view {
namespace {

using model::eCard;
using Views = model::ModelTriPeaks;

/// Calls `fill` with the kind's snapshot and view when both are what the kind says.
template <class Snapshot, class View, class Fill>
void With(ICard& card, const model::ModelBase::ICardForView& cardForView, Fill fill) {
    // Either cast can come back empty when the type does not fit. The fill is then skipped without
    // a report, and the card stays as its template made it.
    const auto snapshot = cardForView.To<Snapshot>();
    const Ref<View> view = card.To<View>();
    if (snapshot && view) {
        fill(*snapshot, *view);
    }
}

}  // namespace

void CardFactory::Describe(Schema<CardFactory>& schema) {
    schema.Required("sourceConteiner", &CardFactory::_sourceConteiner);
    schema.Required("cardNormal", &CardFactory::_cardNormal);
    schema.Required("cardWild", &CardFactory::_cardWild);
    schema.Required("cardToTalon", &CardFactory::_cardToTalon);
    schema.Required("cardWindmill", &CardFactory::_cardWindmill);
    schema.Required("cardDoubleNominal", &CardFactory::_cardDoubleNominal);
    schema.Required("cardLockedArea", &CardFactory::_cardLockedArea);
    schema.Required("cardChangeNominal", &CardFactory::_cardChangeNominal);
    schema.Required("cardLock", &CardFactory::_cardLock);
    schema.Required("cardCat", &CardFactory::_cardCat);
    schema.Required("cardLadder", &CardFactory::_cardLadder);
    schema.Required("cardGolden", &CardFactory::_cardGolden);
    schema.Required("cardQuestItem", &CardFactory::_cardQuestItem);
    schema.Required("cardDove", &CardFactory::_cardDove);
    schema.Required("cardLetter", &CardFactory::_cardLetter);
}

void CardFactory::OnWake() {
    Assert::Check(static_cast<bool>(_sourceConteiner), "");
    // Counts on the kinds running from 0 up to _END without gaps. A kind added before _END but
    // left out of TemplateOf gets an empty Ref and is caught here at wake, not at the first card
    // of that kind.
    for (int kind = 0; kind < static_cast<int>(eCard::_END); ++kind) {
        Assert::Check(static_cast<bool>(TemplateOf(static_cast<eCard>(kind))), "");
    }
}

Ref<Card> CardFactory::TemplateOf(eCard kind) const {
    // There is no default label, so a compiler that checks enum switches can point out a missing
    // kind. _END and values outside the enum leave the switch and reach the empty return.
    switch (kind) {
        case eCard::NORMAL: return _cardNormal;
        case eCard::WILD: return _cardWild;
        case eCard::CARDS_TO_TALON: return _cardToTalon;
        case eCard::WIND_MILL: return _cardWindmill;
        case eCard::DOUBLE_NOMINAL: return _cardDoubleNominal;
        case eCard::CHANGE_NOMINAL: return _cardChangeNominal;
        case eCard::CAT: return _cardCat;
        case eCard::LOCK: return _cardLock;
        case eCard::LOCKED_AREA: return _cardLockedArea;
        case eCard::LADDER: return _cardLadder;
        case eCard::GOLDEN: return _cardGolden;
        case eCard::QUEST_ITEM: return _cardQuestItem;
        case eCard::DOVE: return _cardDove;
        case eCard::LETTER: return _cardLetter;
        case eCard::_END: break;
    }
    return {};
}

Ref<ICard> CardFactory::Create(const model::ModelBase::ICardForView& cardForView,
                               std::optional<bool> isBackForced) const {
    const eCard kind = cardForView.CardType();
    // A forced value wins even when it is false: a snapshot that is face down, created with
    // isBackForced = false, gives a card that is face up.
    const bool isBack = isBackForced.value_or(cardForView.IsBack());
    Ref<ICard> card;
    if (const Ref<Card> source = TemplateOf(kind)) {
        card = source->Create(*_sourceConteiner, cardForView.Id(), isBack);
        // Runs before the card is handed out, so the caller receives it with its kind's data
        // already set.
        FillIn(*card, cardForView);
    }
    // Stands after the lookup so that a kind without a template is reported by name. Should
    // execution go on past the check, the caller gets an empty Ref, which CardGallery::Add tests
    // for.
    Assert::Check(static_cast<bool>(card), "Not found case label: {0}", ToString(kind));
    return card;
}

void CardFactory::FillIn(ICard& card, const model::ModelBase::ICardForView& cardForView) {
    switch (cardForView.CardType()) {
        case eCard::NORMAL:
            // The snapshot type and the interface named here must both belong to the case's kind,
            // since With does nothing for a pair that does not fit. The lambda takes its parameter
            // types from that pair.
            With<Views::NormalCardView, ICardNormal>(card, cardForView, [](const auto& snapshot, auto& view) {
                view.UpdateSuit(snapshot.Suit(), snapshot.Face());
            });
            break;
        case eCard::CARDS_TO_TALON:
            With<Views::CardsToTalonView, ICardToTalon>(
                card, cardForView, [](const auto& snapshot, auto& view) { view.SetCardsCount(snapshot.CardsCount()); });
            break;
        case eCard::DOUBLE_NOMINAL:
            With<Views::DoubleNominalCardView, ICardDoubleNominal>(
                card, cardForView, [](const auto& snapshot, auto& view) {
                    // The order is suit and face of the first nominal, then suit and face of the
                    // second.
                    view.UpdateSuit(snapshot.Suit1(), snapshot.Face1(), snapshot.Suit2(), snapshot.Face2());
                });
            break;
        case eCard::CHANGE_NOMINAL:
            With<Views::ChangeNominalCardView, ICardChangeNominal>(
                card, cardForView, [](const auto& snapshot, auto& view) {
                    view.UpdateSuit(snapshot.Suit(), snapshot.Face(), snapshot.IsUp());
                });
            break;
        case eCard::CAT:
            With<Views::CatCardView, ICardCat>(card, cardForView, [](const auto& snapshot, auto& view) {
                view.UpdateCounter(snapshot.NeededClewsCount(), snapshot.AllClewsCount());
            });
            break;
        case eCard::LOCK:
            With<Views::LockView, ICardLock>(
                card, cardForView, [](const auto& snapshot, auto& view) { view.CreateLocks(snapshot.Locks()); });
            break;
        case eCard::LOCKED_AREA:
            With<Views::LockedAreaView, ICardLockedArea>(card, cardForView, [](const auto& snapshot, auto& view) {
                view.CreateClouds(snapshot.Width(), snapshot.Height());
            });
            break;
        case eCard::GOLDEN:
            // A golden card passes a face alone, although the view's method is called UpdateSuit
            // as it is for normal cards.
            With<Views::GoldCardView, ICardGolden>(
                card, cardForView, [](const auto& snapshot, auto& view) { view.UpdateSuit(snapshot.Face()); });
            break;
        case eCard::QUEST_ITEM:
            With<Views::QuestItemCardView, ICardQuestItem>(
                card, cardForView, [](const auto& snapshot, auto& view) { view.UpdateSuit(snapshot.QuestItem()); });
            break;
        // WILD, WIND_MILL, LADDER, DOVE and LETTER end here: they pass no data of their own, so
        // the template's look is enough.
        default: break;
    }
}

}  // namespace ottra::game::view
