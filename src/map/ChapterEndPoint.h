#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "profile/managers/IGameProgressManager.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::map {

/// The marker at the end of a chapter: a lock while the chapter is open, a completed mark once it has closed.
class ChapterEndPoint final : public Component, public IColliderHandler {
public:
    static constexpr float FADE_TIME = 0.5f;  ///< Seconds.

    static void Describe(Schema<ChapterEndPoint>& schema);

    /// The end point of that chapter on the map, or nothing.
    static Ref<ChapterEndPoint> TryGetPoint(int chapterId);

    /// For the map's builder, before the end point wakes.
    void SetChapterId(int chapterId) { _chapterId = chapterId; }
    int ChapterId() const { return _chapterId; }
    Vec2 Position() const { return GetTransform().Position(); }
    void HideLock();
    void ShowOk();
    /// A tap on any end point that was not a drag of the map, with its chapter id.
    static const Event<int>& OnAnyClick() { return _onAnyClick; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnColliderDown() override;
    void OnColliderClick() override;
    void OnColliderUp() override { _isMouseDown = false; }
    Routine ClearGlobalPressNextFrame();

    int _chapterId = 0;
    Ref<SpriteRenderer> _complete;
    Ref<SpriteRenderer> _lock;
    RoutineHandle _pendingRelease;
    bool _isMouseDown = false;
    bool _isGlobalMouseDown = false;
    CoroutineInterpolator _lockFade{this};
    CoroutineInterpolator _okFade{this};
    DIVar<IGlobalMouseDownCatcher> _globalMouseDownCatcher;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    inline static Event<int> _onAnyClick;
};

using IChapterEndPoint = ChapterEndPoint;

}  // namespace ottra::map
