/*
 * Shows the story's chapters as a row of tiles and lets the player watch a chapter's cut scenes
 * again. The window clones one tile per configured chapter as it wakes, and Init then gives those
 * tiles one shared info panel. A tap on a tile opens the panel on its chapter, and the panel's
 * watch button fades the screen and starts a coroutine that plays the scenes in turn. The player's
 * current chapter decides a tile's state, the opening scroll and whether a second scene plays.
 */
#include "windows/story/StorylineWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "cutscene/CutSceneManager.h"
#include "engine/draw/Image.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "model/special/SoundInLevels.h"
#include "profile/managers/IGameProgressManager.h"
#include "ui/CameraFade.h"
#include "ui/sound/SoundManager.h"
#include "ui/strings/StringManager.h"
#include "windows/Popup.h"
#include "windows/TileRow.h"

namespace ottra::windows {
namespace {

constexpr float FLING_SPEED = 1500;

std::string ChapterText(int chapterId) {
    return ReplaceAll(GetString("WND_SLW_CHAPTER"), "[n]", std::to_string(chapterId));
}

// Falls back to chapter 1 without a progress manager, so the first tile then counts as under way.
int CurrentChapter() {
    const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
    return progress ? progress->CurrentChapterId() : 1;
}

/// Plays one cut scene above everything and calls back when it is over.
void PlayCutScene(int chapterId, int part, std::function<void()> then) {
    // Chapter 3, part 1 is "CutScene_3_1". The share flag is dropped, as a replay only needs to
    // know that the scene ended.
    CutSceneManager::Create(
        fmt::format("CutScene_{}_{}", chapterId, part), [then = std::move(then)](bool /*isShare*/) { then(); }, true,
        false);
}

}  // namespace

// Info panel

void StorylineWindowInfoPanel::Describe(Schema<StorylineWindowInfoPanel>& schema) {
    schema.Required("chapter", &StorylineWindowInfoPanel::_chapter);
    schema.Required("caption", &StorylineWindowInfoPanel::_caption);
    schema.Required("description", &StorylineWindowInfoPanel::_description);
    schema.Required("selfCanvasGroup", &StorylineWindowInfoPanel::_selfCanvasGroup);
    schema.Handler("OnCloseClick", &StorylineWindowInfoPanel::OnCloseClick);
    schema.Handler("OnWatchClick", &StorylineWindowInfoPanel::OnWatchClick);
}

// The interpolator is made here, so OnCloseClick finds none if the panel has never been shown. The
// fade starts from the group's present alpha, so reopening the panel halfway through a fade out
// brings no jump.
void StorylineWindowInfoPanel::Show(int chapterId) {
    _interp = std::make_unique<CoroutineInterpolator>(this);
    _chapterId = chapterId;
    _chapter->SetText(ChapterText(chapterId));
    _caption->SetText(GetString(fmt::format("CHAPTER_TITLE_{}", chapterId)));
    _description->SetText(GetString(fmt::format("CHAPTER_DESCRIPTION_{}", chapterId)));
    Object().SetActive(true);
    const Ref<CanvasGroup> group = _selfCanvasGroup;
    _interp->Interpolate<float>(group->Alpha(), 1, FADE_TIME, [group](float alpha) { group->SetAlpha(alpha); });
}

// Ignored during a replay, which runs on this panel. The object is switched off only when the fade
// ends, so the window's arrows stay hidden until then.
void StorylineWindowInfoPanel::OnCloseClick() {
    if (_isReplaying || !_interp) {
        return;
    }
    const Ref<CanvasGroup> group = _selfCanvasGroup;
    _interp->Interpolate<float>(
        group->Alpha(), 0, FADE_TIME, [group](float alpha) { group->SetAlpha(alpha); },
        [this] { Object().SetActive(false); });
}

void StorylineWindowInfoPanel::OnWatchClick() {
    const Ref<CameraFade> fade = CameraFade::Inst();
    if (_isReplaying || !fade) {
        return;
    }
    // Set before the fade starts, so a second tap while the screen darkens can't start a second
    // replay.
    _isReplaying = true;
    const int chapterId = _chapterId;
    fade->FadeIn(FADE_TIME, [this, chapterId] { StartRoutine(Replay(chapterId)); });
}

Routine StorylineWindowInfoPanel::Replay(int chapterId) {
    // Read before the chapter's tune starts, or the tune to return to would be the chapter's own.
    const std::string music = SoundManager::GetLastPlayedMusic();
    // The chapter's own tune: the tunes go by level, so the chapter is named by its first level.
    if (const Ref<conf::IConf> conf = DI::Get<conf::IConf>()) {
        if (const conf::ConfChapter* chapter = conf->Chapters().GetChapter(chapterId)) {
            SoundManager::PlayMusic(model::SoundInLevels::GetChapterSoundName(chapter->LevelStart(), conf->Chapters()),
                                    true);
        }
    }
    // Shared with the scene's callback, which may come after the panel is gone.
    auto isDone = std::make_shared<bool>(false);
    PlayCutScene(chapterId, 1, [isDone] { *isDone = true; });
    // The screen's cover lies above every cut scene, so it only hides the cut into the scene.
    if (const Ref<CameraFade> fade = CameraFade::Inst()) {
        fade->FadeOut(FADE_TIME);
    }
    co_await Until{[isDone] { return *isDone; }};
    // The second scene belongs to a finished chapter: with chapter 4 current, a replay of 3 plays
    // both parts and a replay of 4 only the first.
    if (chapterId < CurrentChapter()) {
        co_await Seconds{BETWEEN_SCENES};
        *isDone = false;
        // The flag is lowered first, or the wait below would end at once on the first scene's
        // result.
        PlayCutScene(chapterId, 2, [isDone] { *isDone = true; });
        co_await Until{[isDone] { return *isDone; }};
    }
    if (!music.empty()) {
        SoundManager::PlayMusic(music, false);
    }
    _isReplaying = false;
    if (const Ref<CameraFade> fade = CameraFade::Inst()) {
        fade->FadeOut(FADE_TIME);
    }
}

// Tile

void StorylineWindowItem::Describe(Schema<StorylineWindowItem>& schema) {
    schema.Required("icon", &StorylineWindowItem::_icon);
    schema.Required("caption", &StorylineWindowItem::_caption);
    schema.Required("progress", &StorylineWindowItem::_progress);
    schema.Required("progressText", &StorylineWindowItem::_progressText);
    schema.Required("completed", &StorylineWindowItem::_completed);
    schema.Required("inProcess", &StorylineWindowItem::_inProcess);
    schema.Required("locked", &StorylineWindowItem::_locked);
    schema.Handler("OnClickMe", &StorylineWindowItem::OnClickMe);
}

void StorylineWindowItem::SetChapter(int chapterId) {
    _charpterId = chapterId;
    _icon->SetSprite(Resources::GetSprite(fmt::format("EpisodeIcon_{:02}", chapterId)));
    Object().SetName(fmt::format("Chapter{}", chapterId));
}

// Works from the chapter set beforehand and turns on exactly one of the three marks. With chapter
// 4 current, tile 3 is complete, tile 4 under way and tile 5 locked.
void StorylineWindowItem::OnWake() {
    _caption->SetText(ChapterText(_charpterId));
    const int current = CurrentChapter();
    _state = _charpterId < current ? eState::COMPLETE : _charpterId == current ? eState::IN_PROCESS : eState::LOCKED;
    _completed->SetActive(_state == eState::COMPLETE);
    _inProcess->SetActive(_state == eState::IN_PROCESS);
    _locked->SetActive(_state == eState::LOCKED);

    const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
    const conf::ConfChapter* chapter = progress ? progress->CurrentChapterConf() : nullptr;
    if (chapter && chapter->ChapterId() == _charpterId) {
        const int total = chapter->LevelEnd() - chapter->LevelStart() + 1;
        // The completed levels are counted over the whole game, so those before this chapter are
        // taken off. For levels 21 to 40 with 25 completed, total is 20, done is 25 - 21 + 1 = 5
        // and the bar fills to 0.25.
        const int done = static_cast<int>(progress->CompletedLevels().size()) - chapter->LevelStart() + 1;
        _progress->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
        _progressText->SetText(ReplaceAll(ReplaceAll(GetString("WND_SLW_LEVELS"), "[n1]", std::to_string(done)), "[n2]",
                                          std::to_string(total)));
    } else {
        _progress->SetFillAmount(0);
        _progressText->SetText("");
    }
}

void StorylineWindowItem::OnClickMe() {
    if (_infoPanel) {
        _infoPanel->Show(_charpterId);
    }
}

// Window

void StorylineWindow::Describe(Schema<StorylineWindow>& schema) {
    schema.Required("itemsParent", &StorylineWindow::_itemsParent);
    schema.Required("scrollRect", &StorylineWindow::_scrollRect);
    schema.Required("itemTemplate", &StorylineWindow::_itemTemplate);
    schema.Required("infoPanel", &StorylineWindow::_infoPanel);
    schema.Required("leftButton", &StorylineWindow::_leftButton);
    schema.Required("rightButton", &StorylineWindow::_rightButton);
    schema.Handler("OnCloseClick", &StorylineWindow::OnCloseClick);
    schema.Handler("ScrollLeft", &StorylineWindow::ScrollLeft);
    schema.Handler("ScrollRight", &StorylineWindow::ScrollRight);
}

void StorylineWindow::Create(std::function<void()> clbk) {
    OpenPopup<StorylineWindow>("StorylineWindow", &StorylineWindow::Init, std::move(clbk));
}

// Without config the count is 0 and the row stays empty. Chapters are numbered from 1, so chapter
// 3 sits at index 2 of _items.
void StorylineWindow::OnWake() {
    const Ref<conf::IConf> conf = DI::Get<conf::IConf>();
    const int chapters = conf ? conf->Chapters().ChaptersCount() : 0;
    for (int chapterId = 1; chapterId <= chapters; ++chapterId) {
        SceneObject& tile = Clone(*_itemTemplate, _itemsParent.Get());
        const Ref<StorylineWindowItem> item = tile.GetComponent<StorylineWindowItem>();
        // Must come before SetActive, because the tile reads its chapter as it wakes.
        item->SetChapter(chapterId);
        tile.SetActive(true);
        _items.push_back(item);
    }
}

void StorylineWindow::Init(std::function<void()> clbk) {
    _clbk = std::move(clbk);
    _row = std::make_unique<TileRow>(this, _itemsParent, _scrollRect);
    for (const Ref<StorylineWindowItem>& item : _items) {
        item->Init(_infoPanel);
    }
    StartRoutine(OpeningScroll());
}

// The tiles' positions are read only after the row has settled. If no tile matches the current
// chapter, index stays 0 and ScrollTo leaves the row alone.
Routine StorylineWindow::OpeningScroll() {
    co_await TileRow::Settle(_itemsParent);
    const int current = CurrentChapter();
    std::size_t index = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]->ChapterId() == current) {
            index = i;
            break;
        }
    }
    ScrollTo(index, 0);
}

void StorylineWindow::ScrollTo(std::size_t index, float time) {
    // The first two tiles need no slide: chapter 3, at index 2, is the first that moves the row.
    if (index >= 2 && index < _items.size()) {
        _row->SlideTo(_items[index]->LocalPosition(), time);
    }
}

void StorylineWindow::OnLateFrame() {
    if (_row) {
        _row->StopSlideWhileMoving();
    }
    ShowPageButtons();
}

void StorylineWindow::ShowPageButtons() {
    // In units of the row: nearer an end than this counts as at it, so an elastic end's last give shows no arrow.
    constexpr float AT_END = 2;
    // The position is a share of the hidden width, so it is turned into row units first. A row of
    // 3000 in a view of 1000 can scroll 2000: at 0.5 both arrows show, at 1 only the left. A row
    // that fits gives 0 and shows neither.
    const float rowWidth = _scrollRect->Content().Size().x * _scrollRect->Content().LocalScale().x;
    const float scrollWidth = std::max(0.0f, rowWidth - _scrollRect->Viewport().LocalRect().Size().x);
    const float scrolled = _scrollRect->HorizontalPosition() * scrollWidth;
    const bool isFree = !_infoPanel->IsShown();
    _leftButton->SetActive(isFree && scrolled > AT_END);
    _rightButton->SetActive(isFree && scrolled < scrollWidth - AT_END);
}

void StorylineWindow::ScrollLeft() {
    _scrollRect->SetVelocity({FLING_SPEED, 0});
}

void StorylineWindow::ScrollRight() {
    _scrollRect->SetVelocity({-FLING_SPEED, 0});
}

void StorylineWindow::OnCloseClick() {
    // Only the first tap gets through, so the callback isn't answered twice.
    if (std::exchange(_isClosed, true)) {
        return;
    }
    CloseAndAnswer(*this, _clbk);
}

}  // namespace ottra::windows
