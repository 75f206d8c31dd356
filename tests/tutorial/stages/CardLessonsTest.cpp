#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "core/DI.h"
#include "engine/draw/Camera.h"
#include "engine/layout/CanvasGroup.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/places/IField.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"
#include "tutorial/stages/LessonPlayerFake.h"
#include "tutorial/stages/cards/CardStages.h"
#include "ui/Components.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::tutorial::test {
namespace {

using game::view::IBloodsuckerView;
using game::view::ICard;
using model::eBloodsucker;
using model::eCard;
using testing::ElementsAre;
using testing::HasSubstr;

/// An attachment that stands where the test puts it.
class AttachmentStandIn final : public IBloodsuckerView {
public:
    AttachmentStandIn(eBloodsucker type, Vec2 pos) : _type(type), _pos(pos) {}

    // The same for every attachment, so a lesson under test cannot tell them apart by id, only by
    // type and position.
    int Id() const override { return 1; }
    eBloodsucker Type() const override { return _type; }
    void UpdateSortOrder(int /*sortOrder*/) override {}
    void Destroy(std::optional<float> /*time*/) override {}
    void SetLayer(std::string_view /*layerName*/) override {}
    void SetLayer(int /*layer*/) override {}
    void InsertTo(Transform& /*parent*/) override {}
    Vec2 Pos() const override { return _pos; }
    int SortingOrder() const override { return 0; }

private:
    eBloodsucker _type;
    Vec2 _pos;
};

/// A card of the field as the lessons read it: its kind, its place, which side is up and what it carries.
class CardStandIn final : public ICard, public game::view::ICardBloodsucker {
public:
    // A card with isShirt set lies face down.
    CardStandIn(eCard type, Vec2 pos, bool isShirt) : _type(type), _pos(pos), _isShirt(isShirt) {}

    // The position is on the table and independent of the card's, usually a little off it, so that
    // a test can tell which of the two a lesson used. A second call replaces the first attachment,
    // as a card holds one at most.
    void Carry(eBloodsucker type, Vec2 pos) { _attachment = std::make_unique<AttachmentStandIn>(type, pos); }

    bool IsAnimated() const override { return true; }
    eCard Type() const override { return _type; }
    int Id() const override { return 1; }
    Vec2 Pos() const override { return _pos; }
    // Moves the card alone; its attachment keeps the position it was given.
    void SetPos(Vec2 pos) override { _pos = pos; }
    float Rot() const override { return 0; }
    void SetRot(float /*degrees*/) override {}
    float Scale() const override { return 1; }
    void SetScale(float /*scale*/) override {}
    game::sCardPosComplex PosComplex() const override { return {}; }
    bool IsShirt() const override { return _isShirt; }
    void Destroy() override {}
    void RemoveFromCurrentContainer() override {}
    void InsertTo(Transform& /*container*/, int /*sortOrder*/, std::optional<model::eCardPlace> /*place*/,
                  std::optional<Vec2> /*offset*/, Ref<game::ICardDragBehaviour> /*dragBehaviour*/) override {}
    void UpdateSortOrder(int /*sortOrder*/) override {}
    void SetLayer(std::string_view /*layerName*/) override {}
    void SetColor(Color /*color*/) override {}
    void SetDebugGizmo(float /*width*/, float /*height*/) override {}
    void SetCardEnable(game::view::eCardEnable /*cardEnable*/) override {}
    game::view::eCardEnable CardEnable() const override { return game::view::eCardEnable::ENABLE; }
    std::optional<float> GetPlacementScaleMul(model::eCardPlace /*place*/) const override { return std::nullopt; }
    int SortingOrder() const override { return 0; }

    Ref<IBloodsuckerView> CreateBloodsucker(const model::ModelBase::IBloodsuckerForView& /*bloodsucker*/) override {
        return nullptr;
    }
    Ref<IBloodsuckerView> RemoveBloodsucker(int /*bloodsuckerId*/) override { return nullptr; }
    Ref<IBloodsuckerView> TryGetBloodsucker(int /*bloodsuckerId*/) const override { return nullptr; }
    Ref<IBloodsuckerView> TryGetBloodsucker(eBloodsucker type) const override {
        // Null both for a card that carries nothing and for one that carries another kind, which
        // lets the field's search use it as a test.
        return _attachment && _attachment->Type() == type ? Ref<IBloodsuckerView>(_attachment.get()) : nullptr;
    }

private:
    eCard _type;
    Vec2 _pos;
    bool _isShirt;
    std::unique_ptr<AttachmentStandIn> _attachment;
};

/// The field's cards in field order.
class FieldStandIn final : public game::IField {
public:
    // Returns the card itself so that a call to Carry can follow. Cards are held by pointer, so
    // this reference stays valid when later cards make the vector grow.
    CardStandIn& Add(eCard type, Vec2 pos, bool isShirt = false) {
        return *_cards.emplace_back(std::make_unique<CardStandIn>(type, pos, isShirt));
    }

    std::optional<Vec2> TryGetCardPos(int /*id*/) const override { return std::nullopt; }
    void ForcedHide() override {}
    std::optional<Vec2> GetTheLeftestCardPosition() const override { return std::nullopt; }
    std::optional<Vec2> GetLeftCardPosition() const override { return std::nullopt; }
    float Scale() const override { return 1; }
    // Gives matching cards in the order they were added, those lying face down included. Leaving
    // those out is the lesson's own task, and the tests count on it.
    std::vector<Ref<ICard>> FindCardsByType(eCard type) const override {
        std::vector<Ref<ICard>> found;
        for (const auto& card : _cards) {
            if (card->Type() == type) {
                found.emplace_back(card.get());
            }
        }
        return found;
    }
    // Matches by what the card carries, whatever the card's own type, again in the order added and
    // with face down cards included.
    std::vector<Ref<ICard>> FindCardsByBloodsucker(eBloodsucker type) const override {
        std::vector<Ref<ICard>> found;
        for (const auto& card : _cards) {
            if (card->TryGetBloodsucker(type)) {
                found.emplace_back(card.get());
            }
        }
        return found;
    }
    Ref<ICard> FindCardsById(int /*id*/) const override { return nullptr; }

private:
    std::vector<std::unique_ptr<CardStandIn>> _cards;
};

/// A table whose camera sees twice as much as the interface's and looks at another spot, as on a real screen: a
/// position that is not carried over misses its card.
class CardLessonsTest : public ottra::test::UiTest {
protected:
    CardLessonsTest() {
        // The table camera sees twice the range and looks at (300, -200), so a table point p shows
        // at (p - (300, -200)) / 2 in overlay positions. For example (210, 60) belongs at (-45,
        // 130). With equal cameras an unconverted position would pass unnoticed.
        SceneObject& scene = Build(R"(<object>
            <object name="TableCamera" at="300 -200"><Camera size="2048" layers="Table" enabled="false"/></object>
            <object name="OverlayCamera"><Camera size="1024" layers="Overlay" enabled="false"/></object>
            <object name="Overlay"><CanvasGroup/></object>
            <object name="Converter"><CoordConverter mainCamera="@/TableCamera" uiCamera="@/OverlayCamera"/></object>
          </object>)");
        _tableCamera = scene.FindChild("TableCamera")->GetComponent<Camera>();
        _overlayCamera = scene.FindChild("OverlayCamera")->GetComponent<Camera>();
        _host = scene.FindChild("Overlay")->GetComponent<CanvasGroup>().Get();
        _converter = scene.FindChild("Converter")->GetComponent<CoordConverter>();
        RunFrames();
        // Bound by reference, as the fixture owns the field. Tests add their cards afterwards, and
        // the lesson sees them because it is the same object.
        DI::Bind<game::IField>(Ref<game::IField>(&_field));
        DI::Bind<CoordConverter>(_converter);
    }

    // Runs before the field and the references below are destroyed, so nothing stays bound to
    // them.
    ~CardLessonsTest() override { DI::UnBindAll(); }

    /// Where a table position shows on the screen.
    Vec2 OnScreen(Vec2 tablePos) const { return _tableCamera->WorldToScreen(tablePos); }
    /// Where an overlay position shows on the screen.
    Vec2 OverlayOnScreen(Vec2 pos) const { return _overlayCamera->WorldToScreen(pos); }

    void ExpectOnScreenAt(const ElementRecord& element, Vec2 tablePos) const {
        // Stops the helper before an empty position is read. It leaves only this function, so the
        // test that called it goes on with its next check.
        ASSERT_TRUE(element.pos) << element.kind;
        const Vec2 seen = OverlayOnScreen(*element.pos);
        const Vec2 wanted = OnScreen(tablePos);
        // Half a unit on the screen allows for rounding in the conversions and is far less than
        // the distance between a card and its attachment.
        EXPECT_NEAR(seen.x, wanted.x, 0.5f) << element.kind;
        EXPECT_NEAR(seen.y, wanted.y, 0.5f) << element.kind;
    }

    FieldStandIn _field;
    Ref<Camera> _tableCamera;
    Ref<Camera> _overlayCamera;
    Ref<CoordConverter> _converter;
    Component* _host = nullptr;
};

TEST_F(CardLessonsTest, TheLeavesLessonShadesAroundTheLeavesOfTheFirstFaceUpCardWhereTheyShow) {
    // The first match lies face down and has to be passed over, although it comes earlier in the
    // field's order.
    _field.Add(eCard::NORMAL, {-400, 100}, true).Carry(eBloodsucker::LEAVES, {-400, 110});
    _field.Add(eCard::NORMAL, {200, 50}).Carry(eBloodsucker::LEAVES, {210, 60});
    TutorialStage_24_Leaves stage;
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    // The target is the leaves at (210, 60), not the card under them at (200, 50).
    ExpectOnScreenAt(player.Find("dark"), {210, 60});
    ExpectOnScreenAt(player.Find("HintText_24_Leaves"), {210, 60});
    // The position is already converted to the overlay, so the field's factor must not be applied
    // to it again.
    EXPECT_EQ(player.Find("dark").scalePlace, eScalePlace::FREE);
}

TEST_F(CardLessonsTest, EachLessonFindsItsCardByItsOwnRule) {
    // One row per lesson: the stage, the hint it should show and the table position where that
    // hint belongs.
    struct Case {
        std::unique_ptr<CardLessonStage> stage;
        const char* hint;
        Vec2 wanted;
    };
    // A lock counts face down too; a changing card and a double card only face up.
    _field.Add(eCard::LOCK, {-300, 0}, true);
    // The face down card of each pair is added first, so a lesson that simply took the first match
    // would point at (-100, 0) instead of (100, 0).
    _field.Add(eCard::CHANGE_NOMINAL, {-100, 0}, true);
    _field.Add(eCard::CHANGE_NOMINAL, {100, 0});
    _field.Add(eCard::DOUBLE_NOMINAL, {300, -100}, true);
    _field.Add(eCard::DOUBLE_NOMINAL, {350, 100});
    // The bomb is an attachment on an ordinary card, so this lesson searches by what is carried
    // and points at (20, 230), not at the card.
    _field.Add(eCard::NORMAL, {0, 200}).Carry(eBloodsucker::BOMB, {20, 230});
    // A case owns its stage and can only be moved, so the cases are pushed one by one; an
    // initializer list would have to copy them.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TutorialStage_18_Lock>(), "HintText_18", {-300, 0}});
    cases.push_back({std::make_unique<TutorialStage_17_ChangeNominal>(), "HintText_17", {100, 0}});
    cases.push_back({std::make_unique<TutorialStage_20_DoubleNominal>(), "HintText_20", {350, 100}});
    cases.push_back({std::make_unique<TutorialStage_19_Bomb>(), "HintText_19", {20, 230}});
    for (const Case& lesson : cases) {
        // A new fake for each lesson, so that the count of shown elements covers that lesson
        // alone.
        LessonPlayerFake player(*_host);
        lesson.stage->Show(&player);
        ExpectOnScreenAt(player.Find(lesson.hint), lesson.wanted);
        EXPECT_EQ(player.Shown().size(), 1U) << lesson.hint << " has no shade";
    }
}

TEST_F(CardLessonsTest, ALessonWithoutItsCardSaysSoAndPointsAtTheOrigin) {
    TutorialStage_19_Bomb stage;
    LessonPlayerFake player(*_host);
    const ottra::test::LogCapture log;
    stage.Show(&player);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Not found card for tutorial TUTORIAL_19_BOMB")));
    // The fallback is the table's origin and still goes through the conversion: (0, 0) on the
    // table is (-150, 100) in the overlay.
    EXPECT_EQ(player.Find("HintText_19").pos, _converter->MainToUI({0, 0}));
}

TEST_F(CardLessonsTest, TheCatLessonShadesBetweenTheCatAndTheRightmostClewAndPointsAtThatClew) {
    _field.Add(eCard::NORMAL, {-200, 0}).Carry(eBloodsucker::CAT_CLEW, {-190, 10});
    // This clew has to win. Its card ties with the next one at x 400 and was added first. The next
    // clew itself lies further right, at 420 against 410, so the choice goes by the cards'
    // positions.
    _field.Add(eCard::NORMAL, {400, 0}).Carry(eBloodsucker::CAT_CLEW, {410, 10});
    _field.Add(eCard::NORMAL, {400, 300}).Carry(eBloodsucker::CAT_CLEW, {420, 310});
    // Furthest right of all, but face down and therefore not counted.
    _field.Add(eCard::NORMAL, {900, 0}, true).Carry(eBloodsucker::CAT_CLEW, {910, 10});
    // The cat is found even though it lies face down.
    _field.Add(eCard::CAT, {0, 200}, true);
    TutorialStage_22_Cat stage;
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    // The middle between the two cards, (0, 200) and (400, 0). Measured to the clew at (410, 10)
    // it would be (205, 105).
    ExpectOnScreenAt(player.Find("dark"), {200, 100});
    // The hint, unlike the shade, goes to the clew and not to its card.
    ExpectOnScreenAt(player.Find("HintText_22"), {410, 10});
}

TEST_F(CardLessonsTest, TheLadderLessonLeavesItsHintWhereItsTemplateStands) {
    // The field is left empty, as this lesson places its hint without a card.
    TutorialStage_21_Ladder stage;
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    EXPECT_FALSE(player.Find("HintText_21").pos);
}

TEST_F(CardLessonsTest, AHintStaysOnItsCardWhenTheTableMoves) {
    CardStandIn& card = _field.Add(eCard::LOCK, {-300, 0});
    TutorialStage_18_Lock stage;
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    // The card moves after the lesson is shown, so a position taken once in Show would leave the
    // hint at the old place. In the overlay the hint has to go from (-300, 100) to (-25, 25).
    card.SetPos({250, -150});
    // The hint follows during frame updates, so the new place can be checked only after frames
    // have run.
    RunFrames(2);
    ExpectOnScreenAt(player.Find("HintText_18"), {250, -150});
}

}  // namespace
}  // namespace ottra::tutorial::test
