#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "windows/TileRow.h"

namespace ottra {
class CanvasGroup;
class Image;
class Label;
class ScrollView;
}  // namespace ottra

namespace ottra::windows {

/// The panel about one chapter, from which its cut scenes play again.
class StorylineWindowInfoPanel final : public Component {
public:
    static constexpr float FADE_TIME = 0.3f;
    static constexpr float BETWEEN_SCENES = 0.8f;

    static void Describe(Schema<StorylineWindowInfoPanel>& schema);

    void Show(int chapterId);
    void OnCloseClick();
    void OnWatchClick();
    /// From showing until its fade out ends.
    bool IsShown() const { return Object().IsActiveSelf(); }

private:
    Routine Replay(int chapterId);

    Ref<Label> _chapter;
    Ref<Label> _caption;
    Ref<Label> _description;
    Ref<CanvasGroup> _selfCanvasGroup;
    int _chapterId = 0;
    bool _isReplaying = false;
    std::unique_ptr<CoroutineInterpolator> _interp;
};

/// One chapter's tile: done, under way with its share of levels, or locked.
class StorylineWindowItem final : public Component {
public:
    enum class eState { LOCKED, IN_PROCESS, COMPLETE };
    friend constexpr auto EnumNames(eState) { return NamesInOrder<eState>("LOCKED", "IN_PROCESS", "COMPLETE"); }

    static void Describe(Schema<StorylineWindowItem>& schema);

    /// Before the tile first shows.
    void SetChapter(int chapterId);
    void Init(Ref<StorylineWindowInfoPanel> infoPanel) { _infoPanel = std::move(infoPanel); }
    int ChapterId() const { return _charpterId; }
    Vec2 LocalPosition() const { return GetTransform().LocalPosition(); }
    eState State() const { return _state; }

    void OnClickMe();

private:
    void OnWake() override;

    int _charpterId = 1;
    Ref<Image> _icon;
    Ref<Label> _caption;
    Ref<Image> _progress;
    Ref<Label> _progressText;
    Ref<SceneObject> _completed;
    Ref<SceneObject> _inProcess;
    Ref<SceneObject> _locked;
    eState _state = eState::LOCKED;
    Ref<StorylineWindowInfoPanel> _infoPanel;
};

/// The chapters of the story in a row, scrolled to the current one.
class StorylineWindow final : public Component {
public:
    static void Describe(Schema<StorylineWindow>& schema);
    static void Create(std::function<void()> clbk);

    void OnCloseClick();
    void ScrollLeft();
    void ScrollRight();
    void OnChapterClick(int /*chapterId*/) {}

private:
    void OnWake() override;
    void Init(std::function<void()> clbk);
    Routine OpeningScroll();
    void ScrollTo(std::size_t index, float time);
    void OnLateFrame() override;
    /// An arrow shows only while there is more of the row on its side and the info panel, past whose sides it would
    /// peek out, is hidden.
    void ShowPageButtons();

    Ref<SceneObject> _itemsParent;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _leftButton;
    Ref<SceneObject> _rightButton;
    Ref<SceneObject> _itemTemplate;
    std::vector<Ref<StorylineWindowItem>> _items;
    Ref<StorylineWindowInfoPanel> _infoPanel;
    std::unique_ptr<TileRow> _row;
    std::function<void()> _clbk;
    bool _isClosed = false;
};

}  // namespace ottra::windows
