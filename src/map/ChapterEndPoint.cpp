#include "map/ChapterEndPoint.h"

#include <map>

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra::map {
namespace {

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
    const auto found = Points().find(chapterId);
    return found != Points().end() ? found->second : nullptr;
}

void ChapterEndPoint::OnWake() {
    const bool isPassed = _chapterId < _gameProgressManager->CurrentChapterId();
    _lock->SetAlpha(isPassed ? 0 : 1);
    _complete->SetAlpha(isPassed ? 1 : 0);
    Points()[_chapterId] = Ref(this);
}

void ChapterEndPoint::OnStart() {
    _globalMouseDownCatcher->OnMouseDown().Subscribe(this, [this] {
        _pendingRelease.Stop();
        _isGlobalMouseDown = true;
    });
    _globalMouseDownCatcher->OnMouseUp().Subscribe(
        this, [this] { _pendingRelease = StartRoutine(ClearGlobalPressNextFrame()); });
    _globalMouseDownCatcher->OnMouseDrag().Subscribe(this, [this] { _isGlobalMouseDown = false; });
}

Routine ChapterEndPoint::ClearGlobalPressNextFrame() {
    co_await NextFrame{};
    _isGlobalMouseDown = false;
}

void ChapterEndPoint::OnDestroy() {
    const auto found = Points().find(_chapterId);
    if (found != Points().end() && found->second.Get() == this) {
        Points().erase(found);
    }
}

void ChapterEndPoint::OnColliderClick() {
    if (_isMouseDown && _isGlobalMouseDown && InputLock::IsGestureEnabled() && InputLock::IsGuiEnabled()) {
        _onAnyClick.Raise(_chapterId);
    }
}

void ChapterEndPoint::HideLock() {
    _lockFade.Interpolate(
        _lock->Alpha(), 0.0f, FADE_TIME, [this](float a) { _lock->SetAlpha(a); }, {}, INTERPOLATE_TYPE_SIN_DECEL);
}

void ChapterEndPoint::ShowOk() {
    _okFade.Interpolate(
        _complete->Alpha(), 1.0f, FADE_TIME, [this](float a) { _complete->SetAlpha(a); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
}

}  // namespace ottra::map
