/*
 * Shows a chapter's end as locked or completed and reports taps on it by chapter id. Each point
 * enters a shared table when it wakes, which is how TryGetPoint finds it, and leaves the table
 * when destroyed. A tap counts only if the press began on the collider with input unlocked and the
 * global press did not turn into a drag.
 */
#include "map/ChapterEndPoint.h"

#include <map>

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra::map {
namespace {

Color WhiteWithAlpha(float alpha) {
    return {1, 1, 1, alpha};
}

std::map<int, Ref<ChapterEndPoint>>& Points() {
    static std::map<int, Ref<ChapterEndPoint>> points;
    return points;
}

}  // namespace

void ChapterEndPoint::Describe(Schema<ChapterEndPoint>& schema) {
    schema.Field("chapterId", &ChapterEndPoint::_chapterId);
    schema.Required("complete", &ChapterEndPoint::_complete);
    schema.Required("lock", &ChapterEndPoint::_lock);
}

Ref<ChapterEndPoint> ChapterEndPoint::TryGetPoint(int chapterId) {
    // Looked up with find, because indexing the map would insert an empty entry for an unknown
    // chapter.
    const auto found = Points().find(chapterId);
    return found != Points().end() ? found->second : nullptr;
}

void ChapterEndPoint::OnWake() {
    // The current chapter itself is not passed: with chapter 3 current, points 1 and 2 show the
    // completed mark and point 3 the lock.
    const bool isPassed = _chapterId < _gameProgressManager->CurrentChapterId();
    _lock->SetColor(WhiteWithAlpha(isPassed ? 0 : 1));
    _complete->SetColor(WhiteWithAlpha(isPassed ? 1 : 0));
    Points()[_chapterId] = Ref(this);
}

void ChapterEndPoint::OnStart() {
    _globalMouseDownCatcher->OnMouseDown().Subscribe(this, [this] {
        // A clear still waiting from the last release would wipe out the press that starts here.
        _pendingRelease.Stop();
        _isGlobalMouseDown = true;
    });
    _globalMouseDownCatcher->OnMouseUp().Subscribe(
        this, [this] { _pendingRelease = StartRoutine(ClearGlobalPressNextFrame()); });
    _globalMouseDownCatcher->OnMouseDrag().Subscribe(this, [this] { _isGlobalMouseDown = false; });
}

// The press is remembered for one frame past the release, so that a collider click arriving after
// the global release in that frame still finds it.
Routine ChapterEndPoint::ClearGlobalPressNextFrame() {
    co_await NextFrame{};
    _isGlobalMouseDown = false;
}

void ChapterEndPoint::OnDestroy() {
    const auto found = Points().find(_chapterId);
    // A later point with the same id takes over the entry, and it must survive this one's end.
    if (found != Points().end() && found->second.Get() == this) {
        Points().erase(found);
    }
}

void ChapterEndPoint::OnColliderDown() {
    // As on a building, the locks are judged when the press begins.
    if (!_isMouseDown && InputLock::IsGestureEnabled() && InputLock::IsGuiEnabled()) {
        _isMouseDown = true;
    }
}

void ChapterEndPoint::OnColliderClick() {
    if (_isMouseDown && _isGlobalMouseDown) {
        _onAnyClick.Raise(_chapterId);
    }
}

void ChapterEndPoint::HideLock() {
    _lockFade.Interpolate(
        _lock->GetColor(), WhiteWithAlpha(0), FADE_TIME, [this](Color c) { _lock->SetColor(c); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
}

void ChapterEndPoint::ShowOk() {
    _okFade.Interpolate(
        _complete->GetColor(), WhiteWithAlpha(1), FADE_TIME, [this](Color c) { _complete->SetColor(c); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
}

}  // namespace ottra::map
