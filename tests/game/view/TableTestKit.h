/*
 * Provides what is needed to run the real table without drawing: test cards and attachments that
 * note what they are told, a model with real events and a real lock, and fakes for the dove plate
 * and the ladder count. A test derives from TableSceneTest, deals cards with Deal, raises events
 * through Events() and then reads the public fields of the cards and fakes. Refs to cards and
 * views turn null once their object is destroyed, and the tests use that to see when something has
 * gone.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/IModelLocker.h"
#include "game/IViewModelWrapper.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/cards/ICardFactory.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/cards/ICardKinds.h"
#include "game/view/controller/CardController.h"
#include "game/view/hud/IDoveStatus.h"
#include "game/view/hud/ILadderIndicator.h"
#include "game/view/places/Field.h"
#include "game/view/places/sCardPosComplex.h"
#include "model/engine/EventManager.h"
#include "model/tripeaks/GameEvents.h"
#include "support/EngineTest.h"

namespace ottra::game::test {

/// An attachment of any kind that draws nothing; a bomb's blow bursts at once.
class TestBloodsucker final : public Component,
                              public view::IBloodsuckerBomb,
                              public view::IBloodsuckerCatClew,
                              public view::IBloodsuckerLeaves {
public:
    TestBloodsucker(int id, model::eBloodsucker type) : _id(id), _type(type) {}

    int Id() const override { return _id; }
    model::eBloodsucker Type() const override { return _type; }
    void UpdateSortOrder(int sortOrder) override { _sortingOrder = sortOrder; }
    // The time is ignored, so the object goes without any fade.
    void Destroy(std::optional<float> /*time*/ = {}) override { Object().Destroy(); }
    void SetLayer(std::string_view /*layerName*/) override {}
    void SetLayer(int /*layer*/) override {}
    void InsertTo(Transform& parent) override { Object().SetParentKeepingWorld(parent); }
    Vec2 Pos() const override { return GetTransform().Position(); }
    int SortingOrder() const override { return _sortingOrder; }
    void SetStepsCount(int steps, float /*time*/) override { stepsShown = steps; }
    // Calls back before returning. The time that a blow then takes comes from the shoves of the
    // cards alone.
    void PlayBlow(float /*time*/, std::function<void()> clbkExplosion) override { clbkExplosion(); }
    void SetPos(Vec2 pos) override { GetTransform().SetPosition(pos); }
    void StartFly() override {}
    void PlayCreation() override {}

    // -1 until a count is set, which keeps "not told yet" apart from a count of zero.
    int stepsShown = -1;

private:
    int _id;
    model::eBloodsucker _type;
    int _sortingOrder = 0;
};

/// A view card that draws nothing and writes down the effects that it is asked to play. It can stand in for a cat,
/// whose clew flights land only when `LandClews` says so.
class TestCard final : public Component,
                       public view::ICardGolden,
                       public view::ICardCat,
                       public view::ICardLock,
                       public view::ICardLockedArea,
                       public view::ICardFx,
                       public view::ICardBloodsucker {
public:
    TestCard(int id, model::eCard type, bool isAnimated = true) : _id(id), _type(type), _isAnimated(isAnimated) {}

    bool IsAnimated() const override { return _isAnimated; }
    model::eCard Type() const override { return _type; }
    int Id() const override { return _id; }
    Vec2 Pos() const override { return GetTransform().Position(); }
    void SetPos(Vec2 pos) override { GetTransform().SetPosition(pos); }
    // The last value given to SetRot; a turn applied to the transform by other means does not show
    // here.
    float Rot() const override { return _rot; }
    void SetRot(float degrees) override;
    // Reading x alone is enough, since SetScale sets a single number for the whole scale.
    float Scale() const override { return GetTransform().LocalScale().x; }
    void SetScale(float scale) override { GetTransform().SetLocalScale(scale); }
    sCardPosComplex PosComplex() const override { return {.Pos = Pos(), .Rot = Rot(), .Scale = Scale()}; }
    // Stays false even after RotateTo, which only notes the turn. Look in `played` to learn which
    // way a card was turned.
    bool IsShirt() const override { return false; }
    void Destroy() override { Object().Destroy(); }
    void RemoveFromCurrentContainer() override;
    void InsertTo(Transform& container, int sortOrder, std::optional<model::eCardPlace> place,
                  std::optional<Vec2> offset, Ref<ICardDragBehaviour> dragBehaviour) override;
    void UpdateSortOrder(int sortOrder) override { _sortingOrder = sortOrder; }
    void SetLayer(std::string_view layerName) override { layer = layerName; }
    void SetColor(Color color) override { colour = color; }
    void SetDebugGizmo(float /*width*/, float /*height*/) override {}
    void SetCardEnable(view::eCardEnable cardEnable) override { _enable = cardEnable; }
    view::eCardEnable CardEnable() const override { return _enable; }
    // No place has a scale factor of its own for these cards.
    std::optional<float> GetPlacementScaleMul(model::eCardPlace /*place*/) const override { return std::nullopt; }
    int SortingOrder() const override { return _sortingOrder; }

    model::eCardFace CardFace() const override { return face; }
    void UpdateSuit(model::eCardFace newFace) override { face = newFace; }

    void FlyClew(Ref<view::IBloodsuckerCatClew> catClew, std::function<void()> clbk) override;
    // Only notes the effect. The object lives on until Destroy is called, so tests can tell the
    // start of the leaving from its end.
    void PlayDestroy(float /*time*/) override { played.emplace_back("Leave"); }
    void CreateLocks(const std::vector<model::ILockPart>& /*parts*/) override {}
    void RemovePart(int index, float /*time*/) override { played.push_back("RemovePart " + std::to_string(index)); }
    void InsertPart(const model::ILockPart& /*part*/, int index, float /*time*/) override {
        played.push_back("InsertPart " + std::to_string(index));
    }
    // Parts are stacked along y from the card's own position: part 0 at 0, part 2 at 184.5 above
    // it. The card's scale is not applied.
    Vec2 GetPartPos(int index) const override { return Pos() + Vec2(0, 92.25f * static_cast<float>(index)); }
    void CreateClouds(float /*width*/, float /*height*/) override {}
    // Keeps the first number alone; the maximum is not recorded.
    void UpdateCounter(int count, int /*maxCount*/) override { clewsWanted = count; }
    /// Lands every clew in flight.
    void LandClews();

    Ref<view::IBloodsuckerView> CreateBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker) override;
    Ref<view::IBloodsuckerView> RemoveBloodsucker(int bloodsuckerId) override;
    Ref<view::IBloodsuckerView> TryGetBloodsucker(int bloodsuckerId) const override;
    Ref<view::IBloodsuckerView> TryGetBloodsucker(model::eBloodsucker type) const override;

    void RotateTo(bool isShirt, view::eCardRotate cardRotate, float time, Callback clbk = {}) override;
    void ShowShake(float time, view::eCardShake cardShake, Callback clbk = {}) override;
    void Jump(float time, view::eCardJump cardJump, Callback clbk = {}) override;
    void PlayCreationField() override { played.emplace_back("CreationField"); }
    void PlayCreationTalon() override { played.emplace_back("CreationTalon"); }
    void PlayWildApply() override { played.emplace_back("WildApply"); }
    void PlayWildApplyUndo() override { played.emplace_back("WildApplyUndo"); }
    void PlayBoostCut() override { played.emplace_back("BoostCut"); }
    void PlayBoostCutJump() override { played.emplace_back("BoostCutJump"); }
    void PlayWindmillComing() override { played.emplace_back("WindmillComing"); }
    void PlayWindmillToTalon() override { played.emplace_back("WindmillToTalon"); }
    void PlayWindmillWork() override { played.emplace_back("WindmillWork"); }
    void PlayWindmillEffect() override { played.emplace_back("WindmillEffect"); }
    void PlayBoostWildComing() override { played.emplace_back("BoostWildComing"); }
    void PlayBoostWildPlacement() override { played.emplace_back("BoostWildPlacement"); }
    void PlayJumpWild() override { played.emplace_back("JumpWild"); }
    // Returns the length of the shove in seconds, which is what the model's lock is measured
    // against after a blow. Nothing is added to `played`.
    float PlayBombExplosionEffect(Vec2 /*epicentre*/) override { return 0.15f; }
    void PlayLevelLose(float /*time*/) override { played.emplace_back("LevelLose"); }
    void PlayDoveWithLetter() override { played.emplace_back("DoveWithLetter"); }
    void PlayDoveWithLetterDisappear() override { played.emplace_back("DoveWithLetterDisappear"); }

    // What the last InsertTo handed over. Taking the card out of its container leaves this and
    // Place() unchanged, so both may still tell of the place it has left.
    Ref<ICardDragBehaviour> DragBehaviour() const { return _drag; }
    std::optional<model::eCardPlace> Place() const { return _place; }

    // In the order of the calls, so back() is the latest effect.
    std::vector<std::string> played;
    std::string layer = "Default";
    Color colour = Color::WHITE;
    model::eCardFace face = model::eCardFace::_A;
    // -1 until the cat's counter is updated for the first time.
    int clewsWanted = -1;

private:
    // The Refs do not keep the attachments alive: one destroyed directly leaves a null entry until
    // RemoveBloodsucker is called for its id.
    std::map<int, Ref<TestBloodsucker>> _bloodsuckers;
    // Callbacks of the clews under way, in the order in which they set out.
    std::vector<std::function<void()>> _flyingClews;
    int _id;
    model::eCard _type;
    bool _isAnimated;
    float _rot = 0;
    int _sortingOrder = 0;
    view::eCardEnable _enable = view::eCardEnable::ENABLE;
    // The parent from before the first container, noted at the first insert or removal; the card
    // goes back to it whenever it leaves a place.
    Ref<Transform> _source;
    Ref<ICardDragBehaviour> _drag;
    std::optional<model::eCardPlace> _place;
};

/// A card made under `parent`, which it returns to when it leaves a place.
TestCard& MakeCard(int id, model::eCard type, SceneObject& parent, bool isAnimated = true);

/// Makes test cards of the snapshot's kind under a root object of its own.
class TestCardFactory final : public view::ICardFactory {
public:
    explicit TestCardFactory(SceneObject& root) : _root(&root) {}

    Ref<view::ICard> Create(const model::ModelBase::ICardForView& cardForView,
                            std::optional<bool> isBackForced = {}) const override;
    /// The last card made with that id.
    Ref<TestCard> Made(int id) const;

private:
    Ref<SceneObject> _root;
    // Mutable because Create is const in the interface yet has to record each card for Made.
    mutable std::vector<Ref<TestCard>> _made;
};

/// The level's model as the table sees it: its events, a real lock, and the taps that reached it.
class TestModel final : public Lifetime, public IViewModelWrapper {
public:
    // Nothing in this class raises the event, so whoever listens to it is not called.
    const Event<>& OnSimulationCompleteDebug() const override { return _complete; }
    // Never busy: the lock is the one thing here that can hold the table back.
    bool IsBusy() const override { return false; }
    IModelLocker& Locker() const override { return _locker; }
    const model::IEventManager& EventManager() const override { return _eventManager; }
    model::ModelTriPeaks::IGameEvents& Events() const override { return events; }
    // The callback is dropped, not called, so anything that waits for it will not go on. UseBoost
    // does the same.
    void AddFirstCards(const model::LevelStart& /*start*/, Action /*clbk*/) override {}
    void UseBoost(model::eBoost /*boost*/, Action /*clbk*/) override {}
    bool Undo() override { return false; }
    void AddWildCardToTalon() override {}
    void AddCardsToTalon(int /*count*/) override {}
    // Taps are noted as a word and the id, such as "field 7", and have no effect on the cards; a
    // test raises the resulting events itself.
    void Turn_ClickOnField(int cardId) override { taps.push_back("field " + std::to_string(cardId)); }
    void Turn_ClickOnTalon() override { taps.emplace_back("talon"); }
    void Turn_ClickOnGoldenCard(int cardId) override { taps.push_back("golden " + std::to_string(cardId)); }
    void TutorialFindCardForNextUse() override {}
    bool Load() override { return false; }
    void Save() override {}
    void Clear() override {}
    void SetForcedWindmillTalonIndex(std::optional<int> /*index*/) override {}
    int QueueOfChainsDisplacement() const override { return 0; }

    // Reads the same lock that the table takes through Locker().
    bool IsLocked() const { return _locker.IsLock(); }

    // The concrete type, so that tests can raise the events that the table sees through the
    // interface. Mutable, like the lock below, because the const accessors hand out references
    // that can be changed.
    mutable model::ModelTriPeaks::GameEvents events;
    std::vector<std::string> taps;

private:
    Event<> _complete;
    mutable ModelLocker _locker;
    model::EventManager _eventManager;
};

/// A snapshot of a plain card of that kind.
model::ModelBase::CardViewPtr Snapshot(int id, model::eCard type = model::eCard::NORMAL);

/// The plate of the dove; the dove sets out from the upper left.
class FakeDoveStatus final : public Lifetime, public IDoveStatus {
public:
    // Far from the cards dealt in the tests, so the dove's flight in takes time of its own.
    Vec2 FlyPosWorld() const override { return {-900, 600}; }
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }

    bool isShown = false;
};

/// The ladder count, which fades in and out in 0.25 s.
class FakeLadderIndicator final : public Lifetime, public ILadderIndicator {
public:
    // Only the position is given; rotation and scale keep their defaults.
    sCardPosComplex PosComplex() const override { return {.Pos = Vec2(-900, 520)}; }
    // Gives back the fade's length without noting the call; a caller that waits for the fade still
    // waits the full 0.25 s.
    float Show() override { return 0.25f; }
    float Hide() override { return 0.25f; }
    void SetLaddersCount(int count) override { shownCount = count; }
    void PlayTake() override {}

    // Remains -1 for as long as SetLaddersCount has not been called.
    int shownCount = -1;
};

/// The real table layout with test cards, driven by raising the model's events.
class TableSceneTest : public ottra::test::EngineTest {
protected:
    using GameEvents = model::ModelTriPeaks::GameEvents;

    TableSceneTest();
    ~TableSceneTest() override;

    GameEvents& Events() { return _model->events; }
    /// Deals a card into a place, the field ones at the given position, and lets it land.
    Ref<TestCard> Deal(model::eCardPlace place, int id, model::CardPos pos = {},
                       model::eCard type = model::eCard::NORMAL);
    /// Frames until the model is free again; -1 when it still is not after two seconds.
    int FramesLocked();

    // Declared ahead of the factory, whose initialiser takes it as the root for its cards. Members
    // are initialised in this order, after the engine base and before the constructor's body binds
    // them.
    SceneObject& _cards = SceneObject::Create("Cards");
    std::shared_ptr<TestModel> _model = std::make_shared<TestModel>();
    std::shared_ptr<TestCardFactory> _factory = std::make_shared<TestCardFactory>(_cards);
    // Empty until the constructor finds both in the instantiated table; the scene owns them.
    Ref<CardController> _controller;
    Ref<Field> _field;
};

}  // namespace ottra::game::test
