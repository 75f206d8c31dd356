#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/CoordConverter.h"

// A rising score text and the named places that such texts head for.

namespace ottra {
class CanvasGroup;
class Label;
}  // namespace ottra

namespace ottra::game::score {

class IScoreFly {
public:
    virtual ~IScoreFly() = default;

    virtual std::int64_t Score() const = 0;
    virtual void SetScore(std::int64_t score) = 0;
};

/// A score that fades in, rises and fades out within a second: "+25" in the gain colour, "0" or "-5" in the other.
class ScoreFly final : public Component, public IScoreFly {
public:
    static constexpr float FADE_TIME = 0.5f;  ///< Seconds each way.
    static constexpr float RISE = 50;         ///< World units.
    static constexpr float RISE_TIME = 1;     ///< Seconds.

    static void Describe(Schema<ScoreFly>& schema);

    /// A copy of this template under `parent`, at world x and y, already playing.
    Ref<IScoreFly> Create(Transform& parent, Vec2 position, std::int64_t score) const;

    std::int64_t Score() const override { return _score; }
    /// Ignored once the text is going.
    void SetScore(std::int64_t score) override;

private:
    void OnWake() override;
    void OnDestroy() override { _isDestroy = true; }
    void Init(std::int64_t score);
    void ShowScore();

    Ref<Label> _text;
    Color _incColor = Color::FromRgb(0x5E9B4C);
    Color _decColor = Color::FromRgb(0xE8664F);
    Ref<CanvasGroup> _alphaGroup;
    CoroutineInterpolator _alphaInterp{this};
    CoroutineInterpolator _moveInterp{this};
    std::int64_t _score = 0;
    bool _isDestroy = false;
};

enum class eMarkerTarget { DECK = 0, SCORE = 1 };
constexpr auto EnumNames(eMarkerTarget) {
    return NamesInOrder<eMarkerTarget>("DECK", "SCORE");
}

class IScoreFlyMarker {
public:
    virtual ~IScoreFlyMarker() = default;

    virtual bool IsActive() const = 0;
    virtual eMarkerTarget Target() const = 0;
    /// On the interface layer.
    virtual Vec2 UIPos() const = 0;
};

class IScoreFlyMarkerManager {
public:
    virtual ~IScoreFlyMarkerManager() = default;

    /// The first active marker of that target, in registration order.
    virtual Ref<IScoreFlyMarker> TryGetMarker(eMarkerTarget target) const = 0;
};

class IScoreFlyMarkerManagerWritable {
public:
    virtual ~IScoreFlyMarkerManagerWritable() = default;

    /// A marker already there is reported and not added again.
    virtual void Push(Ref<IScoreFlyMarker> marker) = 0;
    virtual void Pop(const Ref<IScoreFlyMarker>& marker) = 0;
};

/// A place that score texts head for; it registers itself while it lives.
class ScoreFlyMarker final : public Component, public IScoreFlyMarker {
public:
    static void Describe(Schema<ScoreFlyMarker>& schema);

    bool IsActive() const override { return Object().IsActiveSelf(); }
    eMarkerTarget Target() const override { return _target; }
    Vec2 UIPos() const override;

private:
    void OnStart() override;
    void OnDestroy() override;

    bool _isWorld = false;
    eMarkerTarget _target = eMarkerTarget::DECK;
    DIVar<ICoordConverter> _coordConverter;
    DIVar<IScoreFlyMarkerManagerWritable> _scoreMarkerManager;
};

class ScoreFlyMarkerManager final : public Component,
                                    public IScoreFlyMarkerManager,
                                    public IScoreFlyMarkerManagerWritable {
public:
    Ref<IScoreFlyMarker> TryGetMarker(eMarkerTarget target) const override;
    void Push(Ref<IScoreFlyMarker> marker) override;
    void Pop(const Ref<IScoreFlyMarker>& marker) override;

private:
    std::vector<Ref<IScoreFlyMarker>> _markers;  ///< In registration order, each once.
};

/// Holds the score texts of a scene together; it has nothing of its own.
class ScoreFlySystem final : public Component {};

class ICardMovePositionTracker {
public:
    virtual ~ICardMovePositionTracker() = default;

    virtual std::optional<Vec2> CardMoveLastPosition() const = 0;
    virtual std::optional<Vec2> CardMoveRotatePosition() const = 0;
};

class ICardMovePositionTrackerWritable {
public:
    virtual ~ICardMovePositionTrackerWritable() = default;

    virtual void Clear() = 0;
    virtual void SetCardMoveLastPosition(Vec2 position) = 0;
    virtual void SetCardRotateLastPosition(Vec2 position) = 0;
};

/// Where a card was last moved to and last turned.
class CardMovePositionTracker final : public Component,
                                      public ICardMovePositionTracker,
                                      public ICardMovePositionTrackerWritable {
public:
    std::optional<Vec2> CardMoveLastPosition() const override { return _lastMovePosition; }
    std::optional<Vec2> CardMoveRotatePosition() const override { return _lastRotatePosition; }
    void Clear() override;
    void SetCardMoveLastPosition(Vec2 position) override { _lastMovePosition = position; }
    void SetCardRotateLastPosition(Vec2 position) override { _lastRotatePosition = position; }

private:
    std::optional<Vec2> _lastMovePosition;
    std::optional<Vec2> _lastRotatePosition;
};

}  // namespace ottra::game::score
