/*
 * Builds a fixed set of model snapshots, has the card factory turn them into view cards and lays
 * these out in a grid that shrinks to fit the camera's view. OnBind offers the skin, card and
 * attachment services by interface, then OnStart adds the cards, dresses some of them by index,
 * arranges them and starts the demo if asked. The list of cards ties the steps together: its order
 * decides the sorting order, the grid cell and the indices that OnStart uses.
 */
#include "game/view/cards/CardGallery.h"

#include <algorithm>
#include <memory>

#include "base/Numbers.h"
#include "engine/draw/Camera.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/cards/ICardKinds.h"
#include "game/view/cards/attachments/BloodsuckerFactory.h"
#include "game/view/cards/skins/SkinManager.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::game::view {
namespace {

using model::eCardFace;
using model::eSuit;
using Views = model::ModelTriPeaks;
using model::FaceSuit;

}  // namespace

void CardGallery::Describe(Schema<CardGallery>& schema) {
    schema.Required("skinManager", &CardGallery::_skinManager);
    schema.Required("cardFactory", &CardGallery::_cardFactory);
    schema.Required("bloodsuckerFactory", &CardGallery::_bloodsuckerFactory);
    schema.Field("scale", &CardGallery::_scale);
    schema.Field("isDemo", &CardGallery::_isDemo);
}

void CardGallery::OnBind() {
    // The conversion to the interface matters: the service is bound under the interface type, not
    // under its concrete class.
    Bind<ISkinManager>(Ref<ISkinManager>(_skinManager));
    Bind<ICardFactory>(Ref<ICardFactory>(_cardFactory));
    Bind<IBloodsuckerFactory>(Ref<IBloodsuckerFactory>(_bloodsuckerFactory));
}

void CardGallery::OnStart() {
    // The first argument is the card's id. Ids run from 1 to 22 in the order of adding, so a
    // card's index in the list is its id less one: the dove has id 13 and is reached below as
    // index 12. A card inserted in the middle, or one that the factory fails to make, shifts the
    // later indices.
    Add(std::make_shared<Views::NormalCardView>(1, false, FaceSuit{eCardFace::_A, eSuit::PIKE}));
    Add(std::make_shared<Views::NormalCardView>(2, false, FaceSuit{eCardFace::_7, eSuit::DIAMOND}));
    Add(std::make_shared<Views::NormalCardView>(3, false, FaceSuit{eCardFace::_10, eSuit::CLOVER}));
    Add(std::make_shared<Views::NormalCardView>(4, false, FaceSuit{eCardFace::_Q, eSuit::HEART}));
    // A face-down card has no known face. FillIn makes no exception for backs, so the view's
    // UpdateSuit receives these UNKNOWN values.
    Add(std::make_shared<Views::NormalCardView>(5, true, FaceSuit{eCardFace::UNKNOWN, eSuit::UNKNOWN}));
    Add(std::make_shared<Views::WildCardView>(6, false));
    Add(std::make_shared<Views::GoldCardView>(7, false, eCardFace::_9), model::eCardPlace::GOLD_CARDS_CONTAINER);
    Add(std::make_shared<Views::CardsToTalonView>(8, false, 3));
    Add(std::make_shared<Views::WindMillCardView>(9, false));
    Add(std::make_shared<Views::DoubleNominalCardView>(10, false, FaceSuit{eCardFace::_K, eSuit::PIKE},
                                                       FaceSuit{eCardFace::_Q, eSuit::CLOVER}));
    Add(std::make_shared<Views::ChangeNominalCardView>(11, false, true, FaceSuit{eCardFace::_5, eSuit::DIAMOND}));
    Add(std::make_shared<Views::CatCardView>(12, false, 1, 3, 3));
    Add(std::make_shared<Views::DoveCardView>(13, false));
    Add(std::make_shared<Views::LetterCardView>(14, false));
    Add(std::make_shared<Views::LadderCardView>(15));
    Add(std::make_shared<Views::NormalCardView>(16, false, FaceSuit{eCardFace::_4, eSuit::HEART}));
    Add(std::make_shared<Views::NormalCardView>(17, false, FaceSuit{eCardFace::_8, eSuit::CLOVER}));
    Add(std::make_shared<Views::NormalCardView>(18, false, FaceSuit{eCardFace::_6, eSuit::DIAMOND}));
    Add(std::make_shared<Views::NormalCardView>(19, false, FaceSuit{eCardFace::_J, eSuit::CLOVER}));
    Add(std::make_shared<Views::QuestItemCardView>(20, false, model::eQuestItem::ITEM_3));
    Add(std::make_shared<Views::LockView>(
        21, std::make_shared<const std::vector<model::ILockPart>>(std::vector<model::ILockPart>{
                model::LockPartColor(model::eColor::RED),
                model::LockPartSuit(eSuit::CLOVER),
                model::LockPartFace(eCardFace::_10),
            })));
    Add(std::make_shared<Views::LockedAreaView>(22, 200, 0));

    // The attachments, on the cards that show them best.
    const auto attach = [this](int card, const model::ModelBase::BloodsuckerViewPtr& bloodsucker) {
        // The card at this index must be of a kind that offers ICardBloodsucker, because To gives
        // an empty Ref for others.
        _cards[card]->To<ICardBloodsucker>()->CreateBloodsucker(*bloodsucker);
    };
    // The counter starts at 1000 and is raised before use, so the three attachments get ids 1001,
    // 1002 and 1003, apart from the card ids.
    attach(15, std::make_shared<Views::BSBombView>(++_nextBloodsuckerId, nullptr, 5));
    attach(16, std::make_shared<Views::BSCatClewView>(++_nextBloodsuckerId, nullptr, 1));
    attach(17, std::make_shared<Views::BSLeavesView>(++_nextBloodsuckerId, nullptr));
    // Each index has to match the interface asked for: 12 is the dove, 13 the letter and 14 the
    // ladder.
    _cards[12]->To<ICardDove>()->SetReadyEffect(true);
    _cards[13]->To<ICardLetter>()->SetReadyEffect(true);
    _cards[14]->To<ICardLadder>()->Show();
    _cards[18]->SetCardEnable(eCardEnable::DISABLE_NON_AREA);
    // Comes after the last Add, since the number of rows and the scale depend on how many cards
    // there are.
    Arrange();
    if (_isDemo) {
        StartRoutine(Demo());
    }
}

void CardGallery::Add(const model::ModelBase::CardViewPtr& snapshot, model::eCardPlace place) {
    if (Ref<ICard> card = _cardFactory->Create(*snapshot)) {
        // The count is read before the card is stored, so the first card gets order 100, the
        // second 110 and the last of 22 gets 310. Steps of 10 leave room for attachments, which
        // are drawn 8 above their card: 108 is still below 110. The zero offset puts the card at
        // the gallery's origin until Arrange moves it.
        card->InsertTo(GetTransform(), 100 + 10 * Count(_cards), place, Vec2(), nullptr);
        card->SetScale(_scale);
        _cards.push_back(card);
    }
}

void CardGallery::Arrange() {
    const Camera* camera = Camera::ForLayer(Object().Layer());
    // Without a camera for the layer, a view of 2048 by 1536 units around the origin is assumed.
    const Vec2 low = camera ? camera->ViewportToWorld({0, 0}) : Vec2(-1024, -768);
    const Vec2 high = camera ? camera->ViewportToWorld({1, 1}) : Vec2(1024, 768);
    const Vec2 view = high - low;
    // The fallback view gives 2048 / 190, cut to 10 columns. At least one column is kept, because
    // the next line divides by this number.
    const int columns = std::max(1, static_cast<int>(view.x / CELL_WIDTH));
    // Rounds up so that a part-filled row counts: 22 cards in 10 columns make (22 + 9) / 10 = 3
    // rows.
    const int rows = (Count(_cards) + columns - 1) / columns;
    // Smaller rather than cut off.
    GetTransform().SetPosition((low + high) / 2.0f);
    // One row more than needed is reckoned in, which leaves half a cell free above and below.
    // Three rows ask for 4 * 290 = 1160 units, so a view 1000 high gives about 0.86, while one of
    // 1536 stays at 1.
    const float fit = std::min(1.0f, view.y / (static_cast<float>(rows + 1) * CELL_HEIGHT));
    GetTransform().SetWorldScale({fit, fit});
    for (int i = 0; i < Count(_cards); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // Centres the full grid on the gallery's origin. With 10 columns and 3 rows, x runs from
        // -855 to 855 and y from 290 for the first row down to -290; a part-filled last row starts
        // at the left.
        const Vec2 pos((static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * CELL_WIDTH,
                       (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * CELL_HEIGHT);
        // SetPos takes world units, so the cell goes through the gallery's transform. The position
        // and scale set above must already be in place for this.
        _cards[i]->SetPos(GetTransform().LocalToWorld(pos));
    }
}

Routine CardGallery::Demo() {
    for (int step = 0;; ++step) {
        co_await Seconds{DEMO_STEP};
        for (const Ref<ICard>& card : _cards) {
            // Add stores no empty Ref, so this skips a card whose Ref has become empty since.
            if (!card) {
                continue;
            }
            const Ref<ICardFx> fx = card.As<ICardFx>();
            // A full cycle takes 8 * 1.5 = 12 seconds. Steps 5, 6 and 7 share the default look, so
            // it plays three times in a row. The times passed here are shorter than a step.
            switch (step % 8) {
                case 0: fx->RotateTo(true, eCardRotate::DEFAULT, 0.25f); break;
                case 1: fx->RotateTo(false, eCardRotate::DECK, 0.25f); break;
                case 2: fx->Jump(0.7f, eCardJump::LEFT); break;
                case 3: fx->ShowShake(0.25f, eCardShake::DEFAULT); break;
                case 4: fx->PlayCreationField(); break;
                default: fx->PlayWildApply(); break;
            }
        }
    }
}

}  // namespace ottra::game::view
