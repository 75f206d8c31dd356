/*
 * Sets up a whole level for the game tests and lets them play it by card names. The constructor
 * makes the configuration and profiles, binds them for injection, provides the scenes and hands
 * over the test's table. StartLevel then loads the scene, finds the model and the mediator and
 * records the mediator's events as text in one list. RunUntilPlayable and the tests read that
 * list, while moves go straight to the model's wrapper and not through the screen.
 */
#include "FlowTest.h"

#include <stdexcept>

#include "app/Components.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "game/IModelLocker.h"
#include "model/engine/Context.h"
#include "ui/InputLock.h"
#include "ui/screen/WideCoefManager.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/level/WinLevelWindow.h"

namespace ottra::game::test {
namespace {

// An "@" value names an object of this scene, so the names have to match; StartLevel also looks up
// Model and Mediator by name.
constexpr const char* SCENE = R"(
    <scene>
      <object name="Context">
        <GameDIContext viewModelWrapper="@Model" gameStepsManager="@Managers" gameUndoManager="@Managers"
          gameStarManager="@Managers" gameCoinManager="@Managers" gameWildManager="@Managers"
          gameStateManager="@Managers" gameSoundManager="@Sound" gameMediator="@Mediator" gameMenuBtn="@Menu"
          gameAnalyticsManager="@Managers" gameComboManager="@Managers" gamePearlManager="@Managers"
          gameGoldenCardsManager="@Managers" addCardsSettings="@Managers"/>
      </object>
      <object name="Windows" from="kit/Windows"/>
      <object name="Core" from="kit/Services"/>
      <object name="Model"><ViewModelWrapper/></object>
      <object name="Managers">
        <GameStateManager/><GameComboManager/><GameStarManager/><GameCoinManager/><GamePearlManager/>
        <GameUndoManager/><GameWildManager/><GameLeftCardsManager/><GameGoldenCardsManager/><GameInventoryManager/><AddCardsSettings/>
        <GameAnalyticsManager/>
      </object>
      <object name="Sound"><GameSoundManager/></object>
      <object name="Mediator"><GameMediator/></object>
      <object name="Menu"><GameMenuBtn/><GameExitHandler/></object>
    </scene>)";

}  // namespace

// Columns are parted by "|" and rows by line breaks, and the first row gives names and types. The
// tests' sums rest on these numbers, such as 20 for an undo, 30 for a wild card and 100 for a
// round.
const ottra::test::Tables FlowTest::TABLES = {
    {"levels",
     "Level:int:unique|Enter:int|Wild:int|Undo:int|Add_5_Cards:int|Star1_coef:float|Star2_coef:float|Star3_coef:float|"
     "Table_gold_start:int|Talon_gold_start:int|Talon_gold_step:int \n"
     "1|100|30|20|25|1.0|1.5|2.0|5|10|5 \n 2|100|30|20|25|1.0|1.5|2.0|5|10|5"},
    {"level_global",
     "key:string:unique|value:int \n combo_start_with|2 \n pearls_start_with|1 \n max_empty_chains|2 \n"
     "boost_cut_restore_cards_percent|50 \n boost_wind_restore_cards_percent|50"},
};

namespace {

// Swaps whole tables by name and merges no rows; a name not yet there, such as AddCardsConf, is
// added. The defaults come in by value and stay as they are.
ottra::test::Tables Over(ottra::test::Tables tables, const ottra::test::Tables& replacements) {
    for (const auto& [name, text] : replacements) {
        tables[name] = text;
    }
    return tables;
}

}  // namespace

FlowTest::FlowTest(const ottra::test::Tables& tables, eScene scene)
    : EngineTest(app::RegisterComponents), _conf(ottra::test::MakeConf(Over(TABLES, tables))), _profiles(_conf) {
    // Bound before a scene is loaded, so that its components can find them. Members are passed by
    // address, so their bindings must not outlive the fixture.
    DI::Bind<conf::IConf>(_conf);
    DI::Bind<profile::IProfile>(_profiles.LocalProfile());
    DI::Bind(Ref(&_profiles));
    DI::Bind(Ref(&_goods));
    DI::Bind(Ref(&_coins));
    DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
    DI::Bind(Ref(&_difficulty));
    DI::Bind(Ref(&_golden));
    DI::Bind(Ref(&_metaCoins));
    DI::Bind(Ref(&_levels));
    DI::Bind<managers::IShopManager>(Ref<managers::IShopManager>(&_shop));
    _coins.SetNoMoneyBehaviour(this);
    if (scene == eScene::BARE) {
        ProvideScene("Game", SCENE);
    } else {
        // The game's own scene finds the services of the start-up already there.
        DI::Bind<IWideCoefManager>(
            std::make_shared<WideCoefManager>(WideCoefManager::WIDE_PHONE, WideCoefManager::TABLET));
        ProvideScene("Boot", R"(<scene><object name="Core" from="kit/Services"/></scene>)");
        LoadScene("Boot");
    }
    ProvideScene("Map", "<scene/>");
    _difficulty.GenerateKarma(1);
    {
        // The consent was given long ago.
        const auto transaction = Edit();
        transaction.SetIsShowGDPR(true);
        transaction.SetIsShowIntro(true);
    }
    // The cards are added later, by the constructors of the derived fixtures, and have to be there
    // before StartLevel.
    _levels.SetForcedToLoad(_table.start.level);
}

FlowTest::~FlowTest() {
    // This body runs before the members of this class are destroyed, so no binding is left
    // pointing at one of them.
    DI::UnBindAll();
}

void FlowTest::StartLevel() {
    LoadScene("Game");
    _wrapper = SceneObject::Find("Model")->GetComponent<ViewModelWrapper>();
    _mediator = SceneObject::Find("Mediator")->GetComponent<GameMediator>();
    const IGameMediator& mediator = *_mediator;
    // Whatever the mediator raised while the scene was loading came before these subscriptions and
    // is not in the list.
    mediator.OnLevelStart().Subscribe(this, [this] { _heard.emplace_back("LevelStart"); });
    mediator.OnLevelStartComplete().Subscribe(this, [this] { _heard.emplace_back("LevelStartComplete"); });
    mediator.OnLevelComplete().Subscribe(this, [this] { _heard.emplace_back("LevelComplete"); });
    mediator.OnLevelLose().Subscribe(this, [this] { _heard.emplace_back("LevelLose"); });
    mediator.OnUIAppear().Subscribe(this, [this] { _heard.emplace_back("UIAppear"); });
    mediator.OnUIDisappear().Subscribe(this, [this] { _heard.emplace_back("UIDisappear"); });
    mediator.OnBoostAppear().Subscribe(
        this, [this](model::eBoost boost) { _heard.push_back("BoostAppear " + ToString(boost)); });
    mediator.OnLevelFinished().Subscribe(this, [this](int score, int stars, bool isWin) {
        _heard.push_back(fmt::format("LevelFinished {} {} {}", score, stars, isWin));
    });
}

bool FlowTest::RunUntilPlayable() {
    // Looks for the event as the last one heard, so this works only until play adds others. A
    // locked GUI or a busy model then gives false at once, without more waiting.
    const bool isStarted = RunUntil([this] { return !_heard.empty() && _heard.back() == "LevelStartComplete"; });
    return isStarted && InputLock::IsGuiEnabled() && !_wrapper->IsBusy();
}

void FlowTest::Tap(std::string_view card) {
    for (const auto& candidate : Model().ModelContext().Field().AllCards()) {
        if (ottra::test::TestTable::NameOf(*candidate) == card) {
            _wrapper->Turn_ClickOnField(candidate->Id());
            // Leaves at once, as the turn may change the cards being looped over. Of several cards
            // with one name the first is played.
            return;
        }
    }
    throw std::logic_error("No such card on the field: " + std::string(card));
}

Ref<Component> FlowTest::ResultWindow() const {
    if (const Ref<SceneObject> win = SceneObject::Find("WinLevelWindow")) {
        return win->GetComponent<windows::WinLevelWindow>();
    }
    if (const Ref<SceneObject> lose = SceneObject::Find("LoseLevelWindow")) {
        return lose->GetComponent<windows::LoseLevelWindow>();
    }
    return nullptr;
}

void FlowTest::Draw() {
    _wrapper->Turn_ClickOnTalon();
}

std::vector<std::string> FlowTest::Field() const {
    return ottra::test::TestTable::NamesOf(Model().ModelContext().Field().AllCards());
}

void FlowTest::PlayToTheEnd() {
    // Takes the first playable card, else draws, else ends the level by force. The limit of 200
    // turns keeps a game that does not finish from looping for good, so the caller may still find
    // it unfinished.
    for (int turn = 0; turn < 200 && !DI::Get<IGameStateManager>()->IsGameComplete(); ++turn) {
        const auto playable = model::ModelTriPeaks::PlayableCards(Model().ModelContext());
        if (!playable.empty()) {
            _wrapper->Turn_ClickOnField(playable.front()->Id());
        } else if (!Model().ModelContext().Talon().TalonCards().empty()) {
            Draw();
        } else {
            DI::Get<IGameStateManager>()->ForcedCompleteLevel();
        }
    }
}

}  // namespace ottra::game::test
