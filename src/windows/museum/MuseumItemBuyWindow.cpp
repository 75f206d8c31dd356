/*
 * Lets the player browse one museum room's exhibits as a horizontal row of tiles and answers with
 * a purchase, a lack of pearls or a plain close. Init builds the row from the museum manager, sets
 * the navigator to the room and then scrolls to a fitting tile. Tiles report taps through
 * callbacks: a tap on the tile scrolls to it, while a tap on its buy button closes the window with
 * an answer. The navigator raises an event when the room changes, and the window then slides the
 * old row off and builds the new one. Scrolling relies on _items and _viewItems sharing their
 * indexes.
 */
#include "windows/museum/MuseumItemBuyWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "core/DI.h"
#include "engine/draw/Image.h"
#include "engine/layout/Canvas.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "museum/scene/MuseumItemHelper.h"
#include "profile/Profile.h"
#include "tutorial/markers/TutorialMarker.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/sound/SoundCutter.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/Hint.h"
#include "windows/Popup.h"
#include "windows/TileRow.h"

namespace ottra::windows {
namespace {

constexpr float TAP_SCROLL_TIME = 0.3f;
constexpr float MARKER_DELAY = 1;  ///< Seconds.
constexpr float SLIDE_TIME = 0.5f;
constexpr float SLIDE_SPREAD = 100;  ///< Added to the row's spacing as it slides off.

// With no profile registered the balance counts as 0, so only free exhibits look affordable.
int Pearls() {
    const Ref<profile::IProfile> profile = DI::Get<profile::IProfile>();
    return profile ? profile->VirtualGoods().Pearls() : 0;
}

// Only the last effect in the list is described; an item without effects gives an empty text,
// which also keeps back() off an empty list.
std::string LastEffect(const museum::IMuseumItem& item) {
    return item.Effects().empty() ? "" : item.Effects().back()->Description();
}

// When no sprite is found the icon keeps the one it already has, rather than going blank.
void SetIcon(const Ref<Image>& icon, const museum::IMuseumItem& item) {
    if (const SpritePtr sprite = Resources::FindSprite(museum::MuseumItemHelper::GetIconImageId(item))) {
        icon->SetSprite(sprite);
    }
}

}  // namespace

// Tiles

void MuseumItemBuyWindow_item::Describe(Schema<MuseumItemBuyWindow_item>& schema) {
    schema.Required("icon", &MuseumItemBuyWindow_item::_icon);
    schema.Required("caption", &MuseumItemBuyWindow_item::_caption);
    schema.Required("description", &MuseumItemBuyWindow_item::_description);
    schema.Required("buyBtn", &MuseumItemBuyWindow_item::_buyBtn);
    schema.Required("cantBuyBtn", &MuseumItemBuyWindow_item::_cantBuyBtn);
    schema.Required("freeBuyBtn", &MuseumItemBuyWindow_item::_freeBuyBtn);
    schema.Required("collectedBtn", &MuseumItemBuyWindow_item::_collectedBtn);
    schema.Required("costTexts", &MuseumItemBuyWindow_item::_costTexts);
    schema.Required("dark", &MuseumItemBuyWindow_item::_dark);
    schema.Required("you_get", &MuseumItemBuyWindow_item::_you_get);
    schema.Required("collected", &MuseumItemBuyWindow_item::_collected);
    schema.Field("tutorialMarker", &MuseumItemBuyWindow_item::_tutorialMarker);
    schema.Handler("OnItemClick", &MuseumItemBuyWindow_item::OnItemClick);
    schema.Handler("OnBuyClick", &MuseumItemBuyWindow_item::OnBuyClick);
}

// Picks one of four buttons from the purchase state, the cost and the current balance, then sets
// the texts. The item must not be null, since it is dereferenced at once. The choice is made here
// and not refreshed, so a later change of balance does not alter the button.
void MuseumItemBuyWindow_item::Fill(MuseumItemPtr item, std::function<void(MuseumItemPtr)> onItemClick,
                                    std::function<void(MuseumItemPtr)> onBuyClick) {
    _item = std::move(item);
    _onItemClick = std::move(onItemClick);
    _onBuyClick = std::move(onBuyClick);
    SetIcon(_icon, *_item);
    _caption->SetText(museum::MuseumItemHelper::Name(*_item));
    _description->SetText(LastEffect(*_item));
    const bool isBought = _item->IsBought();
    const bool isFree = !isBought && _item->Cost() == 0;
    // The three flags exclude one another, so exactly one button shows. With 30 pearls, a cost of
    // 0 gives the free button, 30 gives the buy button and 50 gives the one for what can't be
    // paid; a bought item shows the collected button whatever it cost.
    const bool canPay = !isBought && !isFree && Pearls() >= _item->Cost();
    _collected->SetActive(isBought);
    _collectedBtn->SetActive(isBought);
    _freeBuyBtn->SetActive(isFree);
    _buyBtn->SetActive(canPay);
    _cantBuyBtn->SetActive(!isBought && !isFree && !canPay);
    // These changes go one way: nothing here turns the description back on or the shade off. That
    // works because BuildRow fills each tile once, on a fresh clone.
    if (isBought) {
        _dark->SetActive(true);
        _description->Object().SetActive(false);
        _you_get->SetActive(false);
    }
    for (const Ref<Label>& cost : _costTexts) {
        cost->SetText(BigNumberFormatter::Format(_item->Cost()));
    }
    // The marker is optional in the schema. The callback keeps its own reference and tests it
    // again, because the marker may have gone by the time the delay ends.
    if (const Ref<tutorial::TutorialMarker> marker = _tutorialMarker) {
        CoroutineInterpolator::TimerUnmanaged(this, MARKER_DELAY, [marker] {
            if (marker) {
                marker->RegisterInMarkerManager();
            }
        });
    }
}

void MuseumItemBuyWindow_item::OnItemClick() {
    if (_onItemClick) {
        _onItemClick(_item);
    }
}

void MuseumItemBuyWindow_item::OnBuyClick() {
    // The purchase state is read again at the tap, since the item may have been bought after the
    // tile was filled.
    if (_onBuyClick && _item && !_item->IsBought()) {
        _onBuyClick(_item);
    }
}

void MuseumItemBuyWindow_lockedItem::Describe(Schema<MuseumItemBuyWindow_lockedItem>& schema) {
    schema.Required("icon", &MuseumItemBuyWindow_lockedItem::_icon);
    schema.Required("caption", &MuseumItemBuyWindow_lockedItem::_caption);
    schema.Required("description", &MuseumItemBuyWindow_lockedItem::_description);
    schema.Handler("OnItemClick", &MuseumItemBuyWindow_lockedItem::OnItemClick);
}

// Chooses between two texts. A blocked exhibit is named and tells which other exhibit must be
// bought first; otherwise the name stays hidden behind a general caption and the text gives the
// level to reach. Both texts carry the placeholder "[n]", filled with a name in one case and a
// number in the other.
void MuseumItemBuyWindow_lockedItem::Fill(MuseumItemPtr item, bool isBlocked,
                                          std::function<void(MuseumItemPtr)> onItemClick) {
    _item = std::move(item);
    _onItemClick = std::move(onItemClick);
    SetIcon(_icon, *_item);
    if (isBlocked) {
        _caption->SetText(museum::MuseumItemHelper::Name(*_item));
        // A missing dependency puts an empty text in place of the placeholder, so "[n]" itself
        // never shows.
        const MuseumItemPtr dependency = _item->Dependency();
        _description->SetText(ReplaceAll(GetString("WND_MUSEUM_ITEM_NEED_TO_BUY2"), "[n]",
                                         dependency ? museum::MuseumItemHelper::Name(*dependency) : ""));
    } else {
        _caption->SetText(GetString("WND_MUSEUM_ITEM_BUY_UNKNOWN_CAPTION"));
        _description->SetText(
            ReplaceAll(GetString("WND_MUSEUM_ITEM_REACH_LEVEL"), "[n]", std::to_string(_item->ShowAtLevel())));
    }
}

void MuseumItemBuyWindow_lockedItem::OnItemClick() {
    if (_onItemClick) {
        _onItemClick(_item);
    }
}

void MuseumItemBuyWindow_nextRoomHintItem::Describe(Schema<MuseumItemBuyWindow_nextRoomHintItem>& schema) {
    schema.Required("hint", &MuseumItemBuyWindow_nextRoomHintItem::_hint);
    schema.Handler("OnItemClick", &MuseumItemBuyWindow_nextRoomHintItem::OnItemClick);
}

void MuseumItemBuyWindow_nextRoomHintItem::OnItemClick() {
    _hint->Show(GetTransform().Position());
}

// Navigator

void MuseumItemBuyWindow_navigator::Describe(Schema<MuseumItemBuyWindow_navigator>& schema) {
    schema.Required("leftArrow", &MuseumItemBuyWindow_navigator::_leftArrow);
    schema.Required("rightArrow", &MuseumItemBuyWindow_navigator::_rightArrow);
    schema.Required("movablePanel", &MuseumItemBuyWindow_navigator::_movablePanel);
    schema.Required("fillPanel", &MuseumItemBuyWindow_navigator::_fillPanel);
    schema.Handler("OnLeftArrowClick", &MuseumItemBuyWindow_navigator::OnLeftArrowClick);
    schema.Handler("OnRightArrowClick", &MuseumItemBuyWindow_navigator::OnRightArrowClick);
    schema.Handler("OnRoom1Click", &MuseumItemBuyWindow_navigator::OnRoom1Click);
    schema.Handler("OnRoom2Click", &MuseumItemBuyWindow_navigator::OnRoom2Click);
}

// Switches to a room, moves the panel and raises the room event. A request past the last open
// room, or for the room already shown, changes nothing and raises nothing, so the arrows need no
// checks of their own.
void MuseumItemBuyWindow_navigator::MoveTo(int r, float time) {
    const Ref<museum::IMuseumManager> museum = DI::Get<museum::IMuseumManager>();
    if (!museum || r > museum->LastOpenRoomId()) {
        return;
    }
    // Any request is squeezed into the two rooms: 0 becomes 1 and 3 becomes 2. A step left from
    // room 1 therefore ends as the same room and is dropped below.
    const int room = r < 2 ? 1 : 2;
    // _roomId starts at 1 << 30, which matches no room, so the first successful call gets through
    // here and sets up the arrows, the fill and the panel.
    if (room == _roomId) {
        return;
    }
    _roomId = room;
    _leftArrow->SetActive(r > 1);
    _rightArrow->SetActive(room == 1);
    _fillPanel->SetFillAmount(museum->GetRoomCompleteness(room));
    if (!_moveInterp) {
        _moveInterp = std::make_unique<CoroutineInterpolator>(this);
    }
    Transform& panel = _movablePanel->GetTransform();
    const Vec2 from = panel.LocalPosition();
    // Only x is animated and y keeps its starting value. Room 1 leads to 0 and room 2 to -113,
    // both from POSITIONS.
    _moveInterp->Interpolate<float>(
        from.x, POSITIONS[room - 1], time, [&panel, from](float x) { panel.SetLocalPosition({x, from.y}); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
    // Raised last, when _roomId is already the new room, so a listener that calls Room() gets the
    // same value as the event carries. It does not wait for the panel to arrive.
    _onRoomChange.Raise(room);
}

void MuseumItemBuyWindow_navigatorRoom::Describe(Schema<MuseumItemBuyWindow_navigatorRoom>& schema) {
    schema.Required("roomId", &MuseumItemBuyWindow_navigatorRoom::_roomId);
    schema.Required("activeBtn", &MuseumItemBuyWindow_navigatorRoom::_activeBtn);
    schema.Required("whiteText", &MuseumItemBuyWindow_navigatorRoom::_whiteText);
    schema.Required("greenText", &MuseumItemBuyWindow_navigatorRoom::_greenText);
    schema.Required("lock", &MuseumItemBuyWindow_navigatorRoom::_lock);
}

// The state is worked out once, on waking. A locked room shows its lock and neither text; an open
// one shows the green text when complete and the white one otherwise.
void MuseumItemBuyWindow_navigatorRoom::OnWake() {
    const Ref<museum::IMuseumManager> museum = DI::Get<museum::IMuseumManager>();
    const bool isOpen = museum && museum->LastOpenRoomId() >= _roomId;
    _activeBtn->SetActive(isOpen);
    _lock->SetActive(!isOpen);
    // isOpen is false without a museum, so it also guards the call through the pointer.
    const bool isComplete = isOpen && museum->IsRoomComplete(_roomId);
    _greenText->SetActive(isOpen && isComplete);
    _whiteText->SetActive(isOpen && !isComplete);
}

void MuseumItemBuyWindow_pearlsPanel::Describe(Schema<MuseumItemBuyWindow_pearlsPanel>& schema) {
    schema.Required("counters", &MuseumItemBuyWindow_pearlsPanel::_counters);
}

void MuseumItemBuyWindow_pearlsPanel::OnWake() {
    for (const Ref<AnimatedCounter>& counter : _counters) {
        counter->ForceSetValue(Pearls());
    }
}

void MuseumItemBuyWindow_scale::Describe(Schema<MuseumItemBuyWindow_scale>& /*schema*/) {}

// Sets the tile's scale from its distance to the view's origin, found by adding the tile's x
// within the row to the row's own x. With the row at -300 and the tile at 500 the distance is 200,
// half of DISTANCE, which gives a scale of 0.65.
void MuseumItemBuyWindow_scale::OnLateFrame() {
    const SceneObject* content = Object().Parent();
    if (!content) {
        return;
    }
    const float d = std::abs(GetTransform().LocalPosition().x + content->GetTransform().LocalPosition().x);
    // The share is capped at 1, so from 400 outwards the tile stays at 0.6 instead of shrinking
    // further.
    const float s = Interpolations::LinearInterpolate(BIG_SIZE, SMALL_SIZE, std::min(1.0f, d / DISTANCE));
    // Only the picture shrinks: the row keeps its spacing, so the tiles never crowd one another.
    if (std::abs(GetTransform().LocalScale().x - s) > 0.001f) {
        GetTransform().SetLocalScale(s);
    }
}

void MuseumItemBuyWindow_visibility::Describe(Schema<MuseumItemBuyWindow_visibility>& /*schema*/) {}

void MuseumItemBuyWindow_visibility::OnWake() {
    _canvas = GetComponent<Canvas>();
}

// Measures the distance as the scale component does, but switches the canvas instead. The limit is
// inclusive: with the row at -2000, a tile at 700 is 1300 away and still draws, while one at 600
// is 1400 away and does not. The object stays active, so it can keep measuring and switch itself
// on again.
void MuseumItemBuyWindow_visibility::OnLateFrame() {
    const SceneObject* content = Object().Parent();
    if (!content || !_canvas) {
        return;
    }
    const float d = std::abs(GetTransform().LocalPosition().x + content->GetTransform().LocalPosition().x);
    _canvas->SetEnabled(d <= DISTANCE);
}

// Window

void MuseumItemBuyWindow::Describe(Schema<MuseumItemBuyWindow>& schema) {
    schema.Required("caption", &MuseumItemBuyWindow::_caption);
    schema.Required("itemPrefab", &MuseumItemBuyWindow::_itemPrefab);
    schema.Required("lockedItemPrefab", &MuseumItemBuyWindow::_lockedItemPrefab);
    schema.Required("blockedItemPrefab", &MuseumItemBuyWindow::_blockedItemPrefab);
    schema.Required("nextRoomHintItem", &MuseumItemBuyWindow::_nextRoomHintItem);
    schema.Required("itemsParent", &MuseumItemBuyWindow::_itemsParent);
    schema.Required("scrollRect", &MuseumItemBuyWindow::_scrollRect);
    schema.Required("navigator", &MuseumItemBuyWindow::_navigator);
    schema.Handler("OnCloseClick", &MuseumItemBuyWindow::OnCloseClick);
}

void MuseumItemBuyWindow::Create(int roomId, MuseumItemPtr startItem, dClbk clbk,
                                 std::function<void(int)> onChangeRoom) {
    SoundCutter::PlaySound("SlideIn");
    OpenPopup<MuseumItemBuyWindow>("MuseumItemBuyWindow", &MuseumItemBuyWindow::Init, roomId, std::move(startItem),
                                   std::move(clbk), std::move(onChangeRoom));
}

void MuseumItemBuyWindow::Init(int roomId, MuseumItemPtr startItem, dClbk clbk, std::function<void(int)> onChangeRoom) {
    _clbk = std::move(clbk);
    _onChangeRoom = std::move(onChangeRoom);
    _roomId = roomId;
    _startItem = std::move(startItem);
    _row = std::make_unique<TileRow>(this, _itemsParent, _scrollRect);
    _slideMotion = std::make_unique<CoroutineInterpolator>(this);
    BuildRow();
    // The navigator is moved before the window subscribes. The other way round, this first move
    // would raise the event into OnRoomChange, which would slide the row just built and report a
    // change the player never made.
    _navigator->MoveTo(_roomId, 0);
    _navigator->OnRoomChange().Subscribe(this, [this](int room) { OnRoomChange(room); });
    _caption->SetText(GetString(fmt::format("MUSEUM_ROOM_{}", _roomId)));
    StartRoutine(OpeningScroll());
}

// Replaces all the tiles with those for _roomId. Every exhibit adds exactly one tile, in the order
// of _items, so index i means the same exhibit in both lists; OpeningScroll and OnItemClick depend
// on this. Without a museum the row ends up empty.
void MuseumItemBuyWindow::BuildRow() {
    const Ref<museum::IMuseumManager> museum = DI::Get<museum::IMuseumManager>();
    _items = museum ? museum->Items(_roomId) : museum::MuseumItems{};
    for (const Ref<IMuseumItemBuyWindow_item>& tile : _viewItems) {
        if (tile) {
            tile->Destroy();
        }
    }
    _viewItems.clear();
    const auto onItem = [this](const MuseumItemPtr& item) { OnItemClick(item); };
    for (const MuseumItemPtr& item : _items) {
        // A bought exhibit keeps the full tile even if it can't be bought any more.
        if (item->IsCanBuy() || item->IsBought()) {
            SceneObject& copy = Clone(*_itemPrefab, _itemsParent.Get());
            copy.SetActive(true);
            const Ref<MuseumItemBuyWindow_item> tile = copy.GetComponent<MuseumItemBuyWindow_item>();
            tile->Fill(item, onItem, [this](MuseumItemPtr tapped) { OnBuyClick(std::move(tapped)); });
            _viewItems.emplace_back(tile);
        } else {
            // What would be for sale but for its dependency is blocked; all the rest are locked by
            // level. The flag picks both the prefab and the texts.
            const bool isBlocked = item->IsCanBuyWithoutDependency();
            SceneObject& copy = Clone(isBlocked ? *_blockedItemPrefab : *_lockedItemPrefab, _itemsParent.Get());
            copy.SetActive(true);
            const Ref<MuseumItemBuyWindow_lockedItem> tile = copy.GetComponent<MuseumItemBuyWindow_lockedItem>();
            tile->Fill(item, isBlocked, onItem);
            _viewItems.emplace_back(tile);
        }
    }
    // The hint is added after the exhibits, so it has no partner in _items and doesn't shift their
    // indexes.
    if (museum && _roomId == museum->LastOpenRoomId()) {
        SceneObject& copy = Clone(*_nextRoomHintItem, _itemsParent.Get());
        copy.SetActive(true);
        _viewItems.emplace_back(copy.GetComponent<MuseumItemBuyWindow_nextRoomHintItem>());
    }
}

// Chooses the tile to open on: the start item if one was given, else the first unbought exhibit
// the balance covers, else the first unbought one, else the first tile. With 30 pearls and
// unbought costs of 50 and 20 it opens on the second; with 10 pearls, on the first.
Routine MuseumItemBuyWindow::OpeningScroll() {
    // The layout has to place the new tiles first, because ScrollTo reads their positions.
    co_await TileRow::Settle(_itemsParent);
    std::optional<std::size_t> index;
    const int pearls = Pearls();
    for (std::size_t i = 0; i < _items.size() && !index; ++i) {
        // When a start item is given, only its id counts here. If it is not in this room, the
        // affordable exhibits are not tried and the next loop takes the first unbought one.
        if (_startItem ? _items[i]->Id() == _startItem->Id() : !_items[i]->IsBought() && _items[i]->Cost() <= pearls) {
            index = i;
        }
    }
    for (std::size_t i = 0; i < _items.size() && !index; ++i) {
        if (!_items[i]->IsBought()) {
            index = i;
        }
    }
    ScrollTo(index.value_or(0), 0);
}

void MuseumItemBuyWindow::ScrollTo(std::size_t index, float time) {
    // The check also covers an empty row, where OpeningScroll still asks for index 0.
    if (index < _viewItems.size() && _viewItems[index]) {
        _row->SlideTo(_viewItems[index]->LocalPosition(), time);
    }
}

void MuseumItemBuyWindow::OnLateFrame() {
    // The row object exists only once Init has run.
    if (_row) {
        _row->StopSlideWhileMoving();
    }
}

void MuseumItemBuyWindow::OnItemClick(const MuseumItemPtr& item) {
    // A tap while the row is moving is ignored, so it can't start a second scroll.
    if (_row->IsMoving()) {
        return;
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]->Id() == item->Id()) {
            ScrollTo(i, TAP_SCROLL_TIME);
        }
    }
}

// Takes the first tap only. _isAnswered is shared with OnCloseClick, so a buy and a close tapped
// in quick succession give one answer, not two.
void MuseumItemBuyWindow::OnBuyClick(MuseumItemPtr item) {
    if (std::exchange(_isAnswered, true)) {
        return;
    }
    SoundCutter::PlaySound("SlideOut");
    // The balance is read again here, so the answer follows the pearls held now and not the button
    // that was drawn. A free exhibit gives BUY even with no pearls, as 0 is not below 0.
    const eResult result = Pearls() < item->Cost() ? eResult::NEED_PEARLS : eResult::BUY;
    CloseAndAnswer(*this, _clbk, result, std::move(item));
}

void MuseumItemBuyWindow::OnRoomChange(int room) {
    _caption->SetText(GetString(fmt::format("MUSEUM_ROOM_{}", room)));
    // Must be compared before _roomId is overwritten; from room 2 to room 1 it is true.
    const bool toLeft = room < _roomId;
    _roomId = room;
    if (_slide.IsRunning()) {
        // A quick second change slides from where the first one is, and builds only the last room's row.
        _slide.Stop();
    } else if (const Ref<LayoutGroup> row = _itemsParent->GetComponent<LayoutGroup>()) {
        // Read only when no slide is running. During one the layout's spacing is already altered,
        // and storing that would make the altered value the new resting one.
        _spacing = row->Spacing();
    }
    _slide = StartRoutine(SlideOut(toLeft));
    // The owner hears of the change at once, while the old row is still sliding off.
    if (_onChangeRoom) {
        _onChangeRoom(room);
    }
}

Routine MuseumItemBuyWindow::SlideOut(bool toLeft) {
    // The slide drives the position outside the range 0 to 1, which elastic movement would pull
    // back. Stopping the movement ends any scroll still under way that would compete with it.
    _scrollRect->SetMovement(eScrollMovement::UNRESTRICTED);
    _scrollRect->StopMovement();
    co_await EndOfFrame{};
    const Ref<LayoutGroup> row = _itemsParent->GetComponent<LayoutGroup>();
    const Ref<ScrollView> scroll = _scrollRect;
    const float spacing = _spacing;
    // Starts a little way against the direction of travel, as a wind-up. From position 0.5, a
    // slide to the left runs from 0.6 to -0.2 and one to the right from 0.4 to 1.2.
    const float from = scroll->HorizontalPosition() + (toLeft ? 0.1f : -0.1f);
    co_await _slideMotion->Interpolate<float>(
        from, toLeft ? -0.2f : 1.2f, SLIDE_TIME,
        [row, scroll, spacing](float position) {
            if (row) {
                row->SetSpacing(
                    Interpolations::Interpolate(spacing, spacing + SLIDE_SPREAD, position, INTERPOLATE_TYPE_SIN_DECEL));
            }
            scroll->SetHorizontalPosition(position);
        },
        {}, INTERPOLATE_TYPE_SIN_DECEL);
    // The spacing is put back before the new tiles are built, so they are laid out at the resting
    // distance.
    if (row) {
        row->SetSpacing(spacing);
    }
    // Elastic movement is needed again by the last step, since it is what draws the new row in
    // from beyond its end.
    scroll->SetMovement(eScrollMovement::ELASTIC);
    BuildRow();
    // Beyond the far end, so that the new row springs back into view.
    scroll->SetHorizontalPosition(toLeft ? 1.2f : -0.4f);
}

void MuseumItemBuyWindow::OnCloseClick() {
    // Shares its flag with OnBuyClick, so closing after a purchase tap does nothing.
    if (std::exchange(_isAnswered, true)) {
        return;
    }
    SoundCutter::PlaySound("SlideOut");
    CloseAndAnswer(*this, _clbk, eResult::CLOSE, nullptr);
}

}  // namespace ottra::windows
