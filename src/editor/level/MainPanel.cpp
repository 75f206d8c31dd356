/*
 * Connects the widgets of the main panel to the level, the play-test settings and the card
 * snapping. MainPanel hands the level to the talon and mode parts and starts the boosts and grid
 * parts, while DragRound fills itself in OnStart. Talon, mode and grid work both ways: a handler
 * writes the user's value to the model, and the model's update event redraws the widget. Boosts
 * and DragRound read their model once and afterwards only write to it. The play button checks the
 * level number, sets the karma and then raises the event that others listen to.
 */
#include "editor/level/MainPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "conf/Conf.h"
#include "editor/level/TalonOrderEdidPanel.h"
#include "editor/level/TextFields.h"
#include "engine/schema/Schema.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "profile/managers/DifficultyManager.h"

namespace ottra::editor::level {

using ottra::level::eLevelMode;

void TalonCardsCount::Describe(Schema<TalonCardsCount>& schema) {
    schema.Required("count", &TalonCardsCount::_count);
    schema.Handler("OnValueChangedCount", &TalonCardsCount::OnValueChangedCount);
    schema.Handler("OnOrderButton", &TalonCardsCount::OnOrderButton);
}

// Subscribes first and then draws once by hand, since the event tells only of later changes.
void TalonCardsCount::Init(std::shared_ptr<ILevelEditor> level) {
    _level = std::move(level);
    _level->OnUpdate().Subscribe(this, &TalonCardsCount::OnUpdateLevel);
    OnUpdateLevel();
}

void TalonCardsCount::OnDestroy() {
    // Without Init there is no level and so nothing to unsubscribe from.
    if (_level) {
        _level->OnUpdate().Unsubscribe(this);
    }
}

void TalonCardsCount::OnUpdateLevel() {
    _count->SetText(fields::Show(_level->TalonCardsCount()));
}

void TalonCardsCount::OnValueChangedCount(const std::string& text) {
    // The input can report a value before Init has supplied the level.
    if (!_level) {
        return;
    }
    const std::optional<int> count = fields::ParseInt(text);
    if (count && *count <= TalonOrderEdidPanel::MAX_TALON_CARDS_COUNT) {
        _level->SetTalonCardsCount(*count);
    } else {
        // Refused text is replaced by the count that the level still holds, so the field and the
        // level agree again.
        OnUpdateLevel();
    }
}

void TalonCardsCount::OnOrderButton() {
    // The button is a switch: a second click turns the order panel off again.
    _talonOrderEditPanel->SetEnabled(!_talonOrderEditPanel->Enabled());
}

void GameMode::Describe(Schema<GameMode>& schema) {
    schema.Required("levelMode", &GameMode::_levelMode);
    schema.Handler("OnValueChangedLevelMode", &GameMode::OnValueChangedLevelMode);
}

void GameMode::Init(std::shared_ptr<ILevelEditor> level) {
    _level = std::move(level);
    _level->OnUpdate().Subscribe(this, &GameMode::OnUpdateLevel);
    // The position of a text in this list is the number that the handlers cast to and from
    // eLevelMode, so the texts must stand in the order of the enum's values. The list is set
    // before OnUpdateLevel, which selects an entry by that number.
    _levelMode->SetTexts({LevelModeToStr(eLevelMode::NORMAL), LevelModeToStr(eLevelMode::SCROLLING_TO_RIGHT),
                          LevelModeToStr(eLevelMode::VIRTUAL_TABLE)});
    OnUpdateLevel();
}

void GameMode::OnDestroy() {
    if (_level) {
        _level->OnUpdate().Unsubscribe(this);
    }
}

void GameMode::OnUpdateLevel() {
    _levelMode->SetValue(static_cast<int>(_level->LevelMode()));
}

// The reverse of the cast in OnUpdateLevel. An entry reported before Init is dropped, as there is
// no level to change yet.
void GameMode::OnValueChangedLevelMode(int entry) {
    if (_level) {
        _level->SetLevelMode(static_cast<eLevelMode>(entry));
    }
}

std::string GameMode::LevelModeToStr(eLevelMode mode) {
    switch (mode) {
        case eLevelMode::NORMAL: return "NORM";
        case eLevelMode::SCROLLING_TO_RIGHT: return "SCROLL";
        case eLevelMode::VIRTUAL_TABLE: return "MULTI";
        // A new mode needs a case here and a text at the matching place in Init; until then it
        // trips the check.
        default: Assert::Check(false, "Not found case label {}", ToString(mode)); return "";
    }
}

void Boosts::Describe(Schema<Boosts>& schema) {
    schema.Required("cut", &Boosts::_cut);
    schema.Required("wilds", &Boosts::_wilds);
    schema.Required("windmill", &Boosts::_windmill);
    schema.Handler("OnValueChangedCut", &Boosts::OnValueChangedCut);
    schema.Handler("OnValueChangedWilds", &Boosts::OnValueChangedWilds);
    schema.Handler("OnValueChangedWindmill", &Boosts::OnValueChangedWindmill);
}

// Reads the three switches once, with no subscription: a boost changed elsewhere while the panel
// is open would not show here.
void Boosts::Init() {
    _cut->SetOn(_editorLevelSettings->GetBoost(model::eBoost::CUT));
    _wilds->SetOn(_editorLevelSettings->GetBoost(model::eBoost::WILD_CARDS));
    _windmill->SetOn(_editorLevelSettings->GetBoost(model::eBoost::WIND_MILL));
}

void Boosts::OnValueChangedCut(bool isOn) {
    _editorLevelSettings->SetBoost(model::eBoost::CUT, isOn);
}

void Boosts::OnValueChangedWilds(bool isOn) {
    _editorLevelSettings->SetBoost(model::eBoost::WILD_CARDS, isOn);
}

void Boosts::OnValueChangedWindmill(bool isOn) {
    _editorLevelSettings->SetBoost(model::eBoost::WIND_MILL, isOn);
}

void IsShowGrid::Describe(Schema<IsShowGrid>& schema) {
    schema.Required("isShowGrid", &IsShowGrid::_isShowGrid);
    schema.Handler("OnValueChangedIsShowGrid", &IsShowGrid::OnValueChangedIsShowGrid);
}

void IsShowGrid::Init() {
    // Remembered so that OnDestroy ends only a subscription that was made.
    _isInit = true;
    _cardDragRounding->OnUpdate().Subscribe(this, &IsShowGrid::OnUpdate);
    OnUpdate();
}

void IsShowGrid::OnDestroy() {
    // The rounding setup may be gone by tear-down, hence the test of Value() before it is used.
    if (const Ref<ICardDragRoundingSetup>& rounding = _cardDragRounding.Value(); rounding && _isInit) {
        rounding->OnUpdate().Unsubscribe(this);
    }
}

void IsShowGrid::OnUpdate() {
    _isShowGrid->SetOn(_cardDragRounding->IsShowGrig());
}

// Only the model is written here; the toggle follows through OnUpdate when the model reports the
// change.
void IsShowGrid::OnValueChangedIsShowGrid(bool isOn) {
    _cardDragRounding->SetShowGrid(isOn);
}

void DragRound::Describe(Schema<DragRound>& schema) {
    schema.Required("dragRounding", &DragRound::_dragRounding);
    schema.Handler("OnValueChanged", &DragRound::OnValueChanged);
}

void DragRound::OnStart() {
    std::vector<std::string> names;
    // Builds the entries from the enum itself, so a step added before _END appears without a
    // change here. This needs the values to run from 0 without gaps, because the entry's index is
    // cast straight back to the enum.
    for (int i = 0; i < static_cast<int>(eCardDragRounding::_END); ++i) {
        std::string name = ToString(static_cast<eCardDragRounding>(i));
        // Underscores belong to the identifier and not to the shown text: a name such as A_B would
        // read AB.
        std::erase(name, '_');
        names.push_back(std::move(name));
    }
    _dragRounding->SetTexts(names);
    _dragRounding->SetValue(static_cast<int>(_cardDragRounding->Rounding()));
}

void DragRound::OnValueChanged(int entry) {
    // Keeps an index outside the list from being cast to a step: -1 and the value of _END itself
    // are both ignored.
    if (entry >= 0 && entry < static_cast<int>(eCardDragRounding::_END)) {
        _cardDragRounding->SetRounding(static_cast<eCardDragRounding>(entry));
    }
}

void MainPanel::Describe(Schema<MainPanel>& schema) {
    schema.Required("talonCardsCount", &MainPanel::_talonCardsCount);
    schema.Required("gameMode", &MainPanel::_gameMode);
    schema.Required("boosts", &MainPanel::_boosts);
    schema.Required("isShowGrid", &MainPanel::_isShowGrid);
    schema.Required("karmaField", &MainPanel::_karmaField);
    schema.Required("messagePopup", &MainPanel::_messagePopup);
    schema.Handler("OnPlayClickBtn", &MainPanel::OnPlayClickBtn);
}

// The level goes only to the parts that show its data; boosts and grid take theirs from injected
// services.
void MainPanel::Init(std::shared_ptr<ILevelEditor> level) {
    _level = level;
    _talonCardsCount->Init(level);
    _gameMode->Init(level);
    _boosts->Init();
    _isShowGrid->Init();
}

void MainPanel::OnPlayClickBtn() {
    // The row count serves as the highest playable number: with 100 rows, level 100 starts, while
    // 0 and 101 bring up the message and leave the karma untouched.
    const int levelCount = DI::Get<conf::IConf>()->Levels().Count();
    if (_level->LevelNumber() < 1 || _level->LevelNumber() > levelCount) {
        _messagePopup->Create(true, fmt::format("Level {} has no row in the levels table, so the game cannot play it",
                                                _level->LevelNumber()));
        return;
    }
    // The play-test also starts without a difficulty manager; only the karma is skipped then.
    if (const Ref<profile::IDifficultyManager> difficulty = DI::Get<profile::IDifficultyManager>()) {
        if (const std::optional<int> karma = fields::ParseInt(_karmaField->Text())) {
            difficulty->SetForcedKarma(*karma);
        } else {
            // Text that is not a number clears the forced karma, so a value from an earlier
            // play-test does not carry over into this one.
            difficulty->ResetForcedKarma();
        }
    }
    _onClickPlayBtn.Raise();
}

}  // namespace ottra::editor::level
