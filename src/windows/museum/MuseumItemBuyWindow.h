#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "museum/IMuseumManager.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "windows/TileRow.h"

namespace ottra {
class AnimatedCounter;
class Canvas;
class Hint;
class Image;
class Label;
class ScrollView;
}  // namespace ottra

namespace ottra::tutorial {
class TutorialMarker;
}  // namespace ottra::tutorial

namespace ottra::windows {

using MuseumItemPtr = std::shared_ptr<museum::IMuseumItem>;

/// One tile of the museum's row.
class IMuseumItemBuyWindow_item : public virtual Lifetime {
public:
    virtual Vec2 LocalPosition() const = 0;
    virtual void Destroy() = 0;
};

/// What every tile of the row does alike.
class MuseumItemBuyWindow_tile : public Component, public IMuseumItemBuyWindow_item {
public:
    Vec2 LocalPosition() const override { return GetTransform().LocalPosition(); }
    void Destroy() override { Object().Destroy(); }
};

/// An exhibit that can be bought, or already is.
class MuseumItemBuyWindow_item final : public MuseumItemBuyWindow_tile {
public:
    static void Describe(Schema<MuseumItemBuyWindow_item>& schema);

    void Fill(MuseumItemPtr item, std::function<void(MuseumItemPtr)> onItemClick,
              std::function<void(MuseumItemPtr)> onBuyClick);
    void OnItemClick();
    void OnBuyClick();

private:
    Ref<Image> _icon;
    Ref<Label> _caption;
    Ref<Label> _description;
    Ref<SceneObject> _buyBtn;
    Ref<SceneObject> _cantBuyBtn;
    Ref<SceneObject> _freeBuyBtn;
    Ref<SceneObject> _collectedBtn;
    std::vector<Ref<Label>> _costTexts;
    Ref<SceneObject> _dark;
    Ref<SceneObject> _you_get;
    Ref<SceneObject> _collected;
    /// Registered with the lessons a second after the tile is filled, once the row has come to rest.
    Ref<tutorial::TutorialMarker> _tutorialMarker;
    MuseumItemPtr _item;
    std::function<void(MuseumItemPtr)> _onItemClick;
    std::function<void(MuseumItemPtr)> _onBuyClick;
};

/// An exhibit that waits for another one, or for a level; only its look differs.
class MuseumItemBuyWindow_lockedItem final : public MuseumItemBuyWindow_tile {
public:
    static void Describe(Schema<MuseumItemBuyWindow_lockedItem>& schema);

    /// Blocked by its dependency, or else not yet shown at the player's level.
    void Fill(MuseumItemPtr item, bool isBlocked, std::function<void(MuseumItemPtr)> onItemClick);
    void OnItemClick();

private:
    Ref<Image> _icon;
    Ref<Label> _caption;
    Ref<Label> _description;
    MuseumItemPtr _item;
    std::function<void(MuseumItemPtr)> _onItemClick;
};

using MuseumItemBuyWindow_blockedItem = MuseumItemBuyWindow_lockedItem;

/// At the end of the last open room: a hint that more rooms come.
class MuseumItemBuyWindow_nextRoomHintItem final : public MuseumItemBuyWindow_tile {
public:
    static void Describe(Schema<MuseumItemBuyWindow_nextRoomHintItem>& schema);
    void OnItemClick();

private:
    Ref<Hint> _hint;
};

/// A gap in the row, for layouts; the window makes none.
class MuseumItemBuyWindow_empty final : public MuseumItemBuyWindow_tile {};

/// The two rooms, with arrows and the share of the room bought.
class MuseumItemBuyWindow_navigator final : public Component {
public:
    static constexpr float POSITIONS[] = {0, -113};

    static void Describe(Schema<MuseumItemBuyWindow_navigator>& schema);

    void MoveTo(int room, float time);
    /// Shows `room` at once, with no slide.
    void Init(int room) { MoveTo(room, 0); }
    int Room() const { return _roomId; }
    const Event<int>& OnRoomChange() const { return _onRoomChange; }

    void OnLeftArrowClick() { MoveTo(_roomId - 1, 0.3f); }
    void OnRightArrowClick() { MoveTo(_roomId + 1, 0.3f); }
    void OnRoom1Click() { MoveTo(1, 0.3f); }
    void OnRoom2Click() { MoveTo(2, 0.3f); }

private:
    Ref<SceneObject> _leftArrow;
    Ref<SceneObject> _rightArrow;
    Ref<SceneObject> _movablePanel;
    Ref<Image> _fillPanel;
    int _roomId = 1 << 30;
    std::unique_ptr<CoroutineInterpolator> _moveInterp;
    Event<int> _onRoomChange;
};

/// A room's button on the navigator: open or locked, and green once complete.
class MuseumItemBuyWindow_navigatorRoom final : public Component {
public:
    static void Describe(Schema<MuseumItemBuyWindow_navigatorRoom>& schema);

private:
    void OnWake() override;

    int _roomId = 1;
    Ref<SceneObject> _activeBtn;
    Ref<SceneObject> _whiteText;
    Ref<SceneObject> _greenText;
    Ref<SceneObject> _lock;
};

/// The player's pearls.
class MuseumItemBuyWindow_pearlsPanel final : public Component {
public:
    static void Describe(Schema<MuseumItemBuyWindow_pearlsPanel>& schema);

private:
    void OnWake() override;

    std::vector<Ref<AnimatedCounter>> _counters;
};

/// A tile grows as it nears the middle of the row.
class MuseumItemBuyWindow_scale final : public Component {
public:
    static constexpr float DISTANCE = 400;
    static constexpr float BIG_SIZE = 0.7f;
    static constexpr float SMALL_SIZE = 0.6f;

    static void Describe(Schema<MuseumItemBuyWindow_scale>& schema);

private:
    void OnLateFrame() override;
};

/// A tile far beyond the row's view draws nothing: its canvas is switched off.
class MuseumItemBuyWindow_visibility final : public Component {
public:
    static constexpr float DISTANCE = 1300;  ///< From the view's origin, in the row's units.

    static void Describe(Schema<MuseumItemBuyWindow_visibility>& schema);

private:
    void OnWake() override;
    void OnLateFrame() override;

    Ref<Canvas> _canvas;
};

/// The museum's exhibits of one room in a row, each as far as the player has come with it. A buy button closes it
/// and answers BUY or NEED_PEARLS; the museum pays.
class MuseumItemBuyWindow final : public Component {
public:
    enum class eResult { CLOSE, BUY, NEED_PEARLS };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("CLOSE", "BUY", "NEED_PEARLS"); }
    using dClbk = std::function<void(eResult, MuseumItemPtr)>;

    static void Describe(Schema<MuseumItemBuyWindow>& schema);
    static void Create(int roomId, MuseumItemPtr startItem, dClbk clbk, std::function<void(int)> onChangeRoom);

    void OnCloseClick();

private:
    void Init(int roomId, MuseumItemPtr startItem, dClbk clbk, std::function<void(int)> onChangeRoom);
    void BuildRow();
    Routine OpeningScroll();
    void ScrollTo(std::size_t index, float time);
    void OnItemClick(const MuseumItemPtr& item);
    void OnBuyClick(MuseumItemPtr item);
    void OnRoomChange(int room);
    /// The row slides off past one end, spreading as it goes, and the new room's row springs back in from the other.
    Routine SlideOut(bool toLeft);
    void OnLateFrame() override;

    Ref<Label> _caption;
    Ref<SceneObject> _itemPrefab;
    Ref<SceneObject> _lockedItemPrefab;
    Ref<SceneObject> _blockedItemPrefab;
    Ref<SceneObject> _nextRoomHintItem;
    Ref<SceneObject> _itemsParent;
    Ref<ScrollView> _scrollRect;
    Ref<MuseumItemBuyWindow_navigator> _navigator;
    std::unique_ptr<TileRow> _row;
    RoutineHandle _slide;
    std::unique_ptr<CoroutineInterpolator> _slideMotion;
    float _spacing = 0;  ///< The row's spacing at rest, while it slides.
    dClbk _clbk;
    std::function<void(int)> _onChangeRoom;
    museum::MuseumItems _items;
    std::vector<Ref<IMuseumItemBuyWindow_item>> _viewItems;
    int _roomId = 1;
    MuseumItemPtr _startItem;
    bool _isAnswered = false;
};

}  // namespace ottra::windows
