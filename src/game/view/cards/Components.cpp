/*
 * Ties the names used in layouts to the component classes of the card views, so that a layout can
 * ask for a component by its string. The one function adds the entries to the registry it is given
 * and keeps no state of its own.
 */
#include "game/view/cards/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/CardGallery.h"
#include "game/view/cards/attachments/BloodsuckerFactory.h"
#include "game/view/cards/attachments/BloodsuckerKinds.h"
#include "game/view/cards/kinds/CardCat.h"
#include "game/view/cards/kinds/CardChangeNominal.h"
#include "game/view/cards/kinds/CardDoubleNominal.h"
#include "game/view/cards/kinds/CardGolden.h"
#include "game/view/cards/kinds/CardLadder.h"
#include "game/view/cards/kinds/CardMessenger.h"
#include "game/view/cards/kinds/CardNormal.h"
#include "game/view/cards/kinds/CardPictured.h"
#include "game/view/cards/kinds/CardQuestItem.h"
#include "game/view/cards/kinds/CardToTalon.h"
#include "game/view/cards/locks/CardLock.h"
#include "game/view/cards/locks/CardLockPart.h"
#include "game/view/cards/locks/CardLockedArea.h"
#include "game/view/cards/locks/Cloud.h"
#include "game/view/cards/skins/NameConditions.h"
#include "game/view/cards/skins/SkinManager.h"

namespace ottra::game::view {

void RegisterCardComponents(ComponentRegistry& registry) {
    // The string is what layouts refer to. A class can be renamed freely as long as its string
    // stays, while a changed string no longer matches the layouts that use it. CardWithoutAnim has
    // no entry: its Col and SetCol are pure virtual, so no object of that class itself can be
    // made.
    registry.Add<CardNormal>("CardNormal");
    registry.Add<CardWild>("CardWild");
    registry.Add<CardToTalon>("CardToTalon");
    registry.Add<CardWindmill>("CardWindmill");
    registry.Add<CardDoubleNominal>("CardDoubleNominal");
    registry.Add<CardChangeNominal>("CardChangeNominal");
    registry.Add<CardCat>("CardCat");
    registry.Add<CardLock>("CardLock");
    // CardLockPart, like Cloud below, is not a card kind: CardFactory holds no template for
    // either.
    registry.Add<CardLockPart>("CardLockPart");
    registry.Add<CardLockedArea>("CardLockedArea");
    registry.Add<Cloud>("Cloud");
    registry.Add<CardLadder>("CardLadder");
    registry.Add<CardGolden>("CardGolden");
    registry.Add<CardQuestItem>("CardQuestItem");
    registry.Add<CardDove>("CardDove");
    registry.Add<CardLetter>("CardLetter");
    // The factory and the gallery are components too, since they get their templates and services
    // from fields named in their Describe.
    registry.Add<CardFactory>("CardFactory");
    registry.Add<CardGallery>("CardGallery");

    registry.Add<BloodsuckerBomb>("BloodsuckerBomb");
    registry.Add<BloodsuckerCatClew>("BloodsuckerCatClew");
    registry.Add<BloodsuckerLeaves>("BloodsuckerLeaves");
    registry.Add<BloodsuckerFactory>("BloodsuckerFactory");

    registry.Add<SkinManager>("SkinManager");
    // These classes are nested in NameConditions, but their layout names leave that prefix out.
    registry.Add<NameConditions::NameConditionsCard>("NameConditionsCard");
    registry.Add<NameConditions::NameConditionsDoubleCards>("NameConditionsDoubleCards");
    registry.Add<NameConditions::NameConditionsGoldenCard>("NameConditionsGoldenCard");
    registry.Add<NameConditions::NameConditionsQuestItems>("NameConditionsQuestItems");
}

}  // namespace ottra::game::view
