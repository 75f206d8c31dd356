/*
 * Checks how marker components and the marker registry work together, and what a marker offers for
 * the button it sits on. The fixture binds one manager under two interfaces, then shows a marked
 * button built from markup; the marker registers itself there when it starts, and a listener keeps
 * what the registry announces. Bindings must be in place before a button is shown and are taken
 * back after each test, because DI is shared by the whole process.
 */
#include <gmock/gmock.h>

#include <vector>

#include "core/DI.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"
#include "tutorial/markers/Components.h"
#include "tutorial/markers/TutorialMarkerManager.h"
#include "tutorial/markers/TutorialMarkerQMButton.h"
#include "ui/buttons/QMButton.h"

namespace ottra::tutorial::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the registry announces, as a lesson hears it.
class Listener final : public Lifetime {
public:
    // The listener hands itself over as the Lifetime of both subscriptions, because the callbacks
    // write into its own lists.
    explicit Listener(const ITutorialMarkerManager& manager) {
        manager.OnAddMarker().Subscribe(this, [this](Ref<ITutorialMarker> marker) { added.push_back(marker); });
        manager.OnRemoveMarker().Subscribe(this, [this](Ref<ITutorialMarker> marker) { removed.push_back(marker); });
    }

    std::vector<Ref<ITutorialMarker>> added;
    std::vector<Ref<ITutorialMarker>> removed;
};

// Fixture with a fresh registry per test and a listener that hears it from the very start, so the
// counts in a test begin at zero.
class TutorialMarkerTest : public ottra::test::UiTest {
protected:
    TutorialMarkerTest() : UiTest(RegisterMarkerComponents) {
        DI::Bind<ITutorialMarkerManager>(_manager);
        DI::Bind<ITutorialMarkerManagerForMarkers>(_manager);
    }

    ~TutorialMarkerTest() override {
        DI::UnBind<ITutorialMarkerManager>();
        DI::UnBind<ITutorialMarkerManagerForMarkers>();
    }

    // Both arguments are pasted into the markup as they are, the first into the marker's tag and
    // the second into the object's. They must be whole attributes, such as active="false", or
    // empty.
    Ref<TutorialMarkerQMButton> ShowButton(const std::string& markerFields, const std::string& objectFields = "") {
        SceneObject& object = Show(R"(<object name="Play" size="100 50" )" + objectFields + R"(>
            <Image/><QMButton/><TutorialMarkerQMButton type="START_LEVEL_BTN" )" +
                                   markerFields + "/></object>");
        return object.GetComponent<TutorialMarkerQMButton>();
    }

    std::shared_ptr<TutorialMarkerManager> _manager = std::make_shared<TutorialMarkerManager>();
    // Must stay below the manager: members are initialized in order of declaration, and the
    // listener subscribes to the manager in its constructor.
    Listener _listener{*_manager};
};

TEST_F(TutorialMarkerTest, AMarkerIsAnnouncedOnceWhenItStartsAndAgainWhenItGoes) {
    const Ref<TutorialMarkerQMButton> marker = ShowButton("");
    // The marker is wrapped again as a Ref to the interface so that both sides of the comparison
    // have the same type.
    ASSERT_THAT(_listener.added, ElementsAre(Ref<ITutorialMarker>(marker.Get())));
    EXPECT_EQ(_manager->TryGetMarker(eMarker::START_LEVEL_BTN), Ref<ITutorialMarker>(marker.Get()));
    EXPECT_FALSE(_manager->TryGetMarker(eMarker::MUSEUM_BUTTON));

    // Asking again for a marker that is already registered changes nothing, so the count stays at
    // 1.
    marker->RegisterInMarkerManager();
    EXPECT_EQ(_listener.added.size(), 1U);

    marker->Object().Destroy();
    // The removal is looked for after a frame, when the destroyed object has really gone.
    RunFrames();
    EXPECT_EQ(_listener.removed.size(), 1U);
    EXPECT_FALSE(_manager->TryGetMarker(eMarker::START_LEVEL_BTN));
}

TEST_F(TutorialMarkerTest, AMarkerKeptFromRegisteringWaitsToBeAskedEvenFromBeforeItStarts) {
    const Ref<TutorialMarkerQMButton> late = ShowButton(R"(autoRegister="false")");
    EXPECT_THAT(_listener.added, IsEmpty());
    late->RegisterInMarkerManager();
    EXPECT_EQ(_listener.added.size(), 1U);

    // An inactive object has not started yet. The request is remembered and nothing is announced
    // until the object becomes active, so the count goes from 1 to 2 only after the frame below.
    const Ref<TutorialMarkerQMButton> early = ShowButton(R"(autoRegister="false")", R"(active="false")");
    early->RegisterInMarkerManager();
    EXPECT_EQ(_listener.added.size(), 1U);
    early->Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(_listener.added.size(), 2U);
}

TEST_F(TutorialMarkerTest, AListenerThatComesLaterDoesNotHearOfMarkersAlreadyThere) {
    ShowButton("");
    const Listener late(*_manager);
    // Gives a delayed announcement the chance to arrive before the list is found empty. A
    // latecomer has to look up existing markers with TryGetMarker.
    RunFrames();
    EXPECT_THAT(late.added, IsEmpty());
}

TEST_F(TutorialMarkerTest, AScalerScalesFromTheButtonsScaleAndGivesItBack) {
    const Ref<TutorialMarkerQMButton> marker = ShowButton("");
    // Set before the scaler is made, and not 1, to tell a factor from an absolute scale: 1.1 on a
    // scale of 2 gives 2.2.
    marker->GetTransform().SetLocalScale(Vec2{2, 2});
    const std::shared_ptr<IButtonScaler> scaler = marker->CreateScaler();
    scaler->SetScale(1.1f);
    EXPECT_FLOAT_EQ(marker->GetTransform().LocalScale().x, 2.2f);
    EXPECT_FLOAT_EQ(marker->GetTransform().LocalScale().y, 2.2f);
    // The scaler reports the factor it was given, not the resulting 2.2.
    EXPECT_FLOAT_EQ(scaler->Scale(), 1.1f);
    scaler->Destroy();
    EXPECT_EQ(marker->GetTransform().LocalScale(), (Vec2{2, 2}));
}

TEST_F(TutorialMarkerTest, TheRealSizeIsTheRectangleAsDrawn) {
    // Off the canvas, so that nothing but the parent scales it.
    SceneObject& parent = Build(R"(<object scale="0.5"><object name="Play" size="100 50"><QMButton/>
        <TutorialMarkerQMButton type="START_LEVEL_BTN"/></object><object name="Dot" size="0 0">
        <TutorialMarker type="MUSEUM_BUTTON"/></object></object>)");
    RunFrames();
    // Asking for the base class also finds the button marker, which derives from it.
    const Ref<TutorialMarker> play = parent.FindChild("Play")->GetComponent<TutorialMarker>();
    EXPECT_EQ(play->RectSize(), (Vec2{100, 50}));
    // The parent's scale of 0.5 counts here but not in RectSize: (100, 50) becomes (50, 25).
    EXPECT_EQ(play->RealRectSize(), (Vec2{50, 25}));
    const Ref<TutorialMarker> dot = parent.FindChild("Dot")->GetComponent<TutorialMarker>();
    // An empty rectangle is reported as no size at all, not as a size of zero.
    EXPECT_EQ(dot->RectSize(), std::nullopt);
    EXPECT_EQ(dot->RealRectSize(), std::nullopt);
}

TEST_F(TutorialMarkerTest, ASimulatedClickPressesTheButtonUnlessItIsDisabled) {
    const Ref<TutorialMarkerQMButton> marker = ShowButton("");
    int clicks = 0;
    // The listener serves here only as the Lifetime that a subscription needs; its lists play no
    // part.
    marker->GetComponent<QMButton>()->OnClick().Subscribe(&_listener, [&clicks] { ++clicks; });
    marker->SimulateClick();
    EXPECT_EQ(clicks, 1);

    // Disables the button component and leaves its object active, so the marker can still be asked
    // to click.
    marker->GetComponent<QMButton>()->SetActive(false);
    // Created after the first click, so the single warning counted belongs to the refused one.
    const ottra::test::LogCapture log;
    marker->SimulateClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Warnings().size(), 1U);
}

}  // namespace
}  // namespace ottra::tutorial::test
