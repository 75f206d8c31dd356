#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/ResolutionManager.h"

namespace ottra {

class Image;

/// One character's portrait in a cut scene: a base picture with a neutral face and at most one face overlay on it.
/// It stands at its laid-out place while shown and waits 1000 units further out, on its own side, while hidden.
/// Lit, it is in front at full size and colour; dark, it is grey and a little smaller. An upright window may give it
/// a place of its own, which it takes when the window turns.
class CutSceneCharacter final : public ScreenFitter {
public:
    /// A face that `SetEmotion` can put on. Without a sprite the base picture's own face shows.
    struct Emotion {
        static void Describe(Schema<Emotion>& schema);

        std::string Name;
        SpritePtr Sprite;
    };

    static constexpr float SHOW_HIDE_TIME = 0.3f;      ///< Seconds of every slide, fade, scale and tint.
    static constexpr float EMOTION_SHOW_TIME = 0.6f;   ///< Seconds in which a new face fades in.
    static constexpr float START_DISPLACEMENT = 1000;  ///< Units sideways from the place to the waiting point.
    static constexpr Color DARK_COLOR{0.6f, 0.6f, 0.6f, 1};
    static constexpr float DARK_SCALE = 0.9f;

    static void Describe(Schema<CutSceneCharacter>& schema);

    const std::string& Name() const { return _name; }

    /// Slides in from the waiting point after the show delay, lit or dark.
    void Show(bool isDark);
    /// Slides back out to the waiting point and fades away.
    void Hide();
    /// Cross-fades to the named face. The same name twice in a row changes nothing; a name the portrait lacks
    /// leaves the base picture's face.
    void SetEmotion(const std::string& emotionName);
    /// Comes in front of the other portraits at full size and colour.
    void ToLight();
    void ToDark();

    Vec2 StartPosition() const { return _startPosition; }
    Vec2 EndPosition() const { return _endPosition; }
    /// The face on show, if any; good until the next `SetEmotion`.
    Ref<Image> CurrentEmotion() const { return _shown ? _shown->image : nullptr; }

private:
    /// A face with the transparency of its own fade; its drawn colour also carries the base picture's.
    struct Face {
        Ref<Image> image;
        float alpha = 0;
    };

    void OnWake() override;
    void Fit(const IResolutionManager& screen) override;
    /// The base picture takes `color`; the faces take its red, green and blue, and are as transparent as
    /// their own fades and the base picture together.
    void ApplyColor(Color color);
    void ApplyFace(const Face& face) const;
    void TintTo(Color color);
    void ScaleTo(float scale);

    std::string _name;
    float _showDelayTime = 0;  ///< Seconds between `Show` and the slide.
    Ref<Image> _selfImg;
    /// Optional: follows the base picture's transparency in its own colour.
    Ref<Image> _shadowImg;
    Color _shadowColor;
    Ref<Image> _emotionImgTemplate;
    std::vector<Emotion> _emotions{{"Default", {}}, {"Happy", {}}, {"Sad", {}}, {"Surprised", {}}, {"Angry", {}}};

    std::optional<Vec2> _tallPlace;  ///< Its place in an upright window, if not the laid-out one; as `at` is.
    Vec2 _widePlace;
    Vec2 _anchorPoint;           ///< Where its anchor is in its parent, from which `_tallPlace` counts.
    std::optional<Vec2> _place;  ///< Its place for the window's present shape; none before the first fit.
    Vec2 _startPosition;
    Vec2 _endPosition;
    std::optional<std::string> _lastEmotionName;
    std::vector<std::shared_ptr<Face>> _faces;  ///< Every face still drawn: those fading out, then the one on show.
    std::shared_ptr<Face> _shown;

    CoroutineInterpolator _posInterp{this};
    CoroutineInterpolator _scaleInterp{this};
    CoroutineInterpolator _darkInterp{this};
    CoroutineInterpolator _alphaInterp{this};
    CoroutineInterpolator _showDelay{this};
};

using ICutSceneCharacter = CutSceneCharacter;

}  // namespace ottra
