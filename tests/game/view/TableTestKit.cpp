/*
 * Implements the test cards, their factory and the fixture that puts them on the real table.
 * Raised events reach the controller, which asks the factory for cards and plays effects on them;
 * a test card notes the effect and calls back at once, except for clew flights, which wait for
 * LandClews. What remains to be timed is therefore the controller's own work. The fixture binds
 * the services first and then builds the table, and it removes the bindings at the end.
 */
#include "TableTestKit.h"

#include "app/Components.h"
#include "core/DI.h"
#include "engine/scene/Instantiate.h"
#include "game/view/table/MoveTable.h"
#include "game/view/table/ScrollTable.h"
#include "model/engine/cards/CardForView.h"
#include "ui/screen/WideCoefManager.h"

namespace ottra::game::test {

void TestCard::SetRot(float degrees) {
    // Kept apart from the transform, because Rot answers with this number and does not read the
    // transform back.
    _rot = degrees;
    GetTransform().SetRotation(degrees);
}

void TestCard::RemoveFromCurrentContainer() {
    // A card taken away before it was ever inserted learns its home here, from its present parent.
    // With no parent there is no home, and the card stays where it is.
    if (!_source) {
        _source = Object().Parent() != nullptr ? &Object().Parent()->GetTransform() : nullptr;
    }
    if (_source) {
        Object().SetParentKeepingWorld(*_source);
    }
}

void TestCard::InsertTo(Transform& container, int sortOrder, std::optional<model::eCardPlace> place,
                        std::optional<Vec2> offset, Ref<ICardDragBehaviour> dragBehaviour) {
    // Must come before the new parent is set, or the container would be remembered as home. Later
    // inserts keep the first home, so moving from place to place does not change it.
    if (!_source) {
        _source = Object().Parent() != nullptr ? &Object().Parent()->GetTransform() : nullptr;
    }
    Object().SetParentKeepingWorld(container);
    // Without an offset the card keeps its world position, so a flight can start from where it
    // was.
    if (offset) {
        GetTransform().SetLocalPosition(*offset);
    }
    _sortingOrder = sortOrder;
    _place = place;
    _drag = std::move(dragBehaviour);
}

void TestCard::RotateTo(bool isShirt, view::eCardRotate cardRotate, float /*time*/, Callback clbk) {
    // Side and manner make one word: turning to the back in the deck way is noted as "ToBackDeck".
    played.push_back(std::string(isShirt ? "ToBack" : "ToFront") +
                     (cardRotate == view::eCardRotate::DECK ? "Deck" : ""));
    // Called before RotateTo returns, whatever the time asked for, so callers see the turn as
    // already finished. ShowShake and Jump do the same.
    if (clbk) {
        clbk();
    }
}

void TestCard::ShowShake(float /*time*/, view::eCardShake cardShake, Callback clbk) {
    played.emplace_back(cardShake == view::eCardShake::UNDO ? "ShakeUndo" : "Shake");
    if (clbk) {
        clbk();
    }
}

void TestCard::Jump(float /*time*/, view::eCardJump cardJump, Callback clbk) {
    played.emplace_back(cardJump == view::eCardJump::LEFT ? "JumpLeft" : "JumpRight");
    if (clbk) {
        clbk();
    }
}

// A null clew is allowed: its flight is still queued and its callback still runs on landing.
void TestCard::FlyClew(Ref<view::IBloodsuckerCatClew> catClew, std::function<void()> clbk) {
    if (catClew) {
        catClew->StartFly();
    }
    _flyingClews.push_back(std::move(clbk));
}

void TestCard::LandClews() {
    // The list is emptied before the first callback runs. A callback may thus start another flight
    // without disturbing the loop, and that flight waits for the next LandClews.
    for (const auto& landed : std::exchange(_flyingClews, {})) {
        landed();
    }
}

Ref<view::IBloodsuckerView> TestCard::CreateBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker) {
    SceneObject& object = SceneObject::Create("Bloodsucker" + std::to_string(bloodsucker.Id()), Object());
    TestBloodsucker& view = object.AddComponent<TestBloodsucker>(bloodsucker.Id(), bloodsucker.BSType());
    // Lies 8 above the card, so a card at order 5 gets its attachment at 13. The order is taken
    // once, here; a later UpdateSortOrder of the card does not pass it on.
    view.UpdateSortOrder(_sortingOrder + 8);
    // Filed by id, which is how the later events about this attachment find it.
    _bloodsuckers[bloodsucker.Id()] = &view;
    return Ref<view::IBloodsuckerView>(&view);
}

// Forgets the attachment but does not destroy it: the caller gets the view and decides its fate.
// An unknown id gives null.
Ref<view::IBloodsuckerView> TestCard::RemoveBloodsucker(int bloodsuckerId) {
    const auto found = _bloodsuckers.find(bloodsuckerId);
    if (found == _bloodsuckers.end()) {
        return nullptr;
    }
    Ref<view::IBloodsuckerView> view = found->second;
    _bloodsuckers.erase(found);
    return view;
}

Ref<view::IBloodsuckerView> TestCard::TryGetBloodsucker(int bloodsuckerId) const {
    const auto found = _bloodsuckers.find(bloodsuckerId);
    return found != _bloodsuckers.end() ? Ref<view::IBloodsuckerView>(found->second) : nullptr;
}

Ref<view::IBloodsuckerView> TestCard::TryGetBloodsucker(model::eBloodsucker type) const {
    // Goes through the ids in rising order, so of several attachments of one type the lowest id
    // wins. Entries whose object has been destroyed read null and are skipped.
    for (const auto& [id, view] : _bloodsuckers) {
        if (view && view->Type() == type) {
            return Ref<view::IBloodsuckerView>(view);
        }
    }
    return nullptr;
}

TestCard& MakeCard(int id, model::eCard type, SceneObject& parent, bool isAnimated) {
    SceneObject& object = SceneObject::Create("Card" + std::to_string(id), parent);
    return object.AddComponent<TestCard>(id, type, isAnimated);
}

Ref<view::ICard> TestCardFactory::Create(const model::ModelBase::ICardForView& cardForView,
                                         std::optional<bool> /*isBackForced*/) const {
    // Locks, locked areas, cats and ladders are the kinds that report themselves as not animated;
    // every other type does.
    const bool isAnimated =
        cardForView.CardType() != model::eCard::LOCK && cardForView.CardType() != model::eCard::LOCKED_AREA &&
        cardForView.CardType() != model::eCard::CAT && cardForView.CardType() != model::eCard::LADDER;
    TestCard& card = MakeCard(cardForView.Id(), cardForView.CardType(), *_root, isAnimated);
    _made.emplace_back(&card);
    return Ref<view::ICard>(&card);
}

Ref<TestCard> TestCardFactory::Made(int id) const {
    // Searches from the newest, so an id dealt a second time gives the later card. Destroyed cards
    // stay in the list as null Refs and are passed over.
    for (auto card = _made.rbegin(); card != _made.rend(); ++card) {
        if (*card && (*card)->Id() == id) {
            return *card;
        }
    }
    return nullptr;
}

model::ModelBase::CardViewPtr Snapshot(int id, model::eCard type) {
    return std::make_shared<model::ModelBase::CardForViewBase>(id, type, false);
}

TableSceneTest::TableSceneTest() : EngineTest(app::RegisterComponents) {
    Instantiate("kit/UiServices");
    // A service of the start-up's, which the table's scroll arrows follow.
    DI::Bind<IWideCoefManager>(std::make_shared<WideCoefManager>(WideCoefManager::WIDE_PHONE, WideCoefManager::TABLET));
    // The model and the card factory are bound before the table is instantiated, so that its
    // components can already find them.
    DI::Bind<IViewModelWrapper>(_model);
    DI::Bind<view::ICardFactory>(_factory);
    SceneObject& table = Instantiate("game/table/Table");
    // These parts exist only once the layout has been made, so their bindings follow it, still
    // ahead of the first frames.
    _controller = table.GetComponentInChildren<CardController>();
    _field = table.GetComponentInChildren<Field>();
    DI::Bind<ICardController>(Ref<ICardController>(_controller));
    DI::Bind<IField>(Ref<IField>(_field));
    DI::Bind<IMoveTable>(Ref<IMoveTable>(table.GetComponentInChildren<MoveTable>()));
    DI::Bind<IScrollTable>(Ref<IScrollTable>(table.GetComponentInChildren<ScrollTable>()));
    RunFrames();
}

TableSceneTest::~TableSceneTest() {
    // Bindings are held statically and would otherwise outlast the fixture and reach the next
    // test.
    DI::UnBindAll();
}

Ref<TestCard> TableSceneTest::Deal(model::eCardPlace place, int id, model::CardPos pos, model::eCard type) {
    // Only a field card carries a position; for other places the given `pos` is dropped.
    Events().OnCardCreate.Raise(place, Snapshot(id, type),
                                place == model::eCardPlace::FIELD ? std::optional(pos) : std::nullopt, true);
    // Long enough for the dealing to end, so the test starts with the card at rest.
    RunSeconds(0.6f);
    return _factory->Made(id);
}

int TableSceneTest::FramesLocked() {
    // The lock is looked at before each frame, so a model that is already free gives 0. The frames
    // are really run: calling this also moves every animation on, by up to 120 frames.
    for (int frame = 0; frame < 120; ++frame) {
        if (!_model->IsLocked()) {
            return frame;
        }
        RunFrames();
    }
    return -1;
}

}  // namespace ottra::game::test
