#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "core/DI.h"
#include "editor/level/CardDragRounding.h"
#include "editor/level/Document.h"
#include "editor/level/EditorLevelSettings.h"
#include "editor/level/EditorPopups.h"
#include "engine/scene/Component.h"

namespace ottra {
class Dropdown;
class TextInput;
class Toggle;
}  // namespace ottra

namespace ottra::editor::level {

class TalonOrderEdidPanel;

/// The talon's size, with the button that shows the talon order panel. A count above the most that the editor takes
/// is put back like text that does not parse.
class TalonCardsCount final : public Component {
public:
    static void Describe(Schema<TalonCardsCount>& schema);

    void Init(std::shared_ptr<ILevelEditor> level);
    void OnValueChangedCount(const std::string& text);
    void OnOrderButton();

private:
    void OnDestroy() override;
    void OnUpdateLevel();

    Ref<TextInput> _count;
    DIVar<TalonOrderEdidPanel> _talonOrderEditPanel;
    std::shared_ptr<ILevelEditor> _level;
};

/// The level's mode.
class GameMode final : public Component {
public:
    static void Describe(Schema<GameMode>& schema);

    void Init(std::shared_ptr<ILevelEditor> level);
    void OnValueChangedLevelMode(int entry);
    /// "NORM", "SCROLL" or "MULTI"; the empty text for another value.
    static std::string LevelModeToStr(ottra::level::eLevelMode mode);

private:
    void OnDestroy() override;
    void OnUpdateLevel();

    Ref<Dropdown> _levelMode;
    std::shared_ptr<ILevelEditor> _level;
};

/// The boosts that a play-test starts with; the level itself holds none.
class Boosts final : public Component {
public:
    static void Describe(Schema<Boosts>& schema);

    void Init();
    void OnValueChangedCut(bool isOn);
    void OnValueChangedWilds(bool isOn);
    void OnValueChangedWindmill(bool isOn);

private:
    Ref<Toggle> _cut;
    Ref<Toggle> _wilds;
    Ref<Toggle> _windmill;
    DIVar<IEditorLevelSettingsWritable> _editorLevelSettings;
};

/// Whether the snap grid is drawn over the safe areas.
class IsShowGrid final : public Component {
public:
    static void Describe(Schema<IsShowGrid>& schema);

    void Init();
    void OnValueChangedIsShowGrid(bool isOn);

private:
    void OnDestroy() override;
    void OnUpdate();

    Ref<Toggle> _isShowGrid;
    DIVar<ICardDragRoundingSetup> _cardDragRounding;
    bool _isInit = false;
};

/// The step that dragged cards snap to.
class DragRound final : public Component {
public:
    static void Describe(Schema<DragRound>& schema);

    void OnValueChanged(int entry);

private:
    void OnStart() override;

    Ref<Dropdown> _dragRounding;
    DIVar<ICardDragRoundingSetup> _cardDragRounding;
};

/// The level's settings and the play-test: talon, mode, boosts, grid, karma and the play button.
class MainPanel final : public Component {
public:
    static void Describe(Schema<MainPanel>& schema);

    void Init(std::shared_ptr<ILevelEditor> level);
    /// Raised by the play button, after the karma for the play-test is set. A level that the levels table lacks is
    /// refused with a message, since the game cannot run it.
    const Event<>& OnClickPlayBtn() const { return _onClickPlayBtn; }
    void OnPlayClickBtn();

private:
    Ref<TalonCardsCount> _talonCardsCount;
    Ref<GameMode> _gameMode;
    Ref<Boosts> _boosts;
    Ref<IsShowGrid> _isShowGrid;
    Ref<TextInput> _karmaField;
    Ref<Popup::MessagePopup> _messagePopup;
    std::shared_ptr<ILevelEditor> _level;
    Event<> _onClickPlayBtn;
};

using IMainPanel = MainPanel;

}  // namespace ottra::editor::level
