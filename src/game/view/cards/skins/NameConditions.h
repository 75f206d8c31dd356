#pragma once

#include <string>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "model/special/Vocabulary.h"

namespace ottra {
class Image;
class SpriteRenderer;
}  // namespace ottra

/// Small components that name the sprite for a set of values and look it up in one atlas.
namespace ottra::game::view::NameConditions {

/// How an interface image is sized after its sprite changes.
enum class ESpriteApplyMode { NONE, NATIVE_SIZE, NATIVE_SIZE_WIDTH_FIXED, NATIVE_SIZE_HEIGHT_FIXED };
constexpr auto EnumNames(ESpriteApplyMode) {
    return NamesInOrder<ESpriteApplyMode>("NONE", "NATIVE_SIZE", "NATIVE_SIZE_WIDTH_FIXED", "NATIVE_SIZE_HEIGHT_FIXED");
}

/// The atlas, a top folder of data/art, in which the names are looked up.
class NameConditions : public Component {
public:
    static void Describe(Schema<NameConditions>& schema);

protected:
    /// Null, with a warning, for a name that the atlas lacks.
    SpritePtr FindSprite(const std::string& spriteName) const;
    static void ApplyMode(Image& image, const SpritePtr& sprite, ESpriteApplyMode mode);

private:
    void OnWake() override;

    std::string _atlasTee;
};

/// A chooser keyed by one or more values.
template <class... TEnum>
class INameConditions {
public:
    virtual ~INameConditions() = default;

    virtual void ApplyImage(Image& image, TEnum... values, ESpriteApplyMode spriteApplyMode) const = 0;
    virtual void ApplyImage(SpriteRenderer& renderer, TEnum... values, ESpriteApplyMode spriteApplyMode) const = 0;
    virtual SpritePtr GetSprite(TEnum... values) const = 0;
};

template <class... TEnum>
class NameConditionsOf : public NameConditions, public INameConditions<TEnum...> {
public:
    void ApplyImage(Image& image, TEnum... values, ESpriteApplyMode spriteApplyMode) const final;
    void ApplyImage(SpriteRenderer& renderer, TEnum... values, ESpriteApplyMode spriteApplyMode) const final;
    SpritePtr GetSprite(TEnum... values) const final { return FindSprite(GetSpriteName(values...)); }

    /// Empty, with a warning, for values that have no picture.
    virtual std::string GetSpriteName(TEnum... values) const = 0;
};

/// Faces by suit and face: "A_Hearts", "Card_Clubs_UnknownNominal", "Card_UnknownSuit_7".
class NameConditionsCard final : public NameConditionsOf<model::eSuit, model::eCardFace> {
public:
    std::string GetSpriteName(model::eSuit suit, model::eCardFace face) const override;
};

/// Double cards by their two faces and suits, in either order: "DoubleNominal_Red_KQ".
class NameConditionsDoubleCards final
    : public NameConditionsOf<model::eCardFace, model::eSuit, model::eCardFace, model::eSuit> {
public:
    std::string GetSpriteName(model::eCardFace face1, model::eSuit suit1, model::eCardFace face2,
                              model::eSuit suit2) const override;
};

/// Golden cards by face: "Wild_7", "Wild_UNKNOWN".
class NameConditionsGoldenCard final : public NameConditionsOf<model::eCardFace> {
public:
    std::string GetSpriteName(model::eCardFace face) const override;
};

/// Quest items by their museum icon: "MuseumItemIcon09".
class NameConditionsQuestItems final : public NameConditionsOf<model::eQuestItem> {
public:
    std::string GetSpriteName(model::eQuestItem questItem) const override;
};

}  // namespace ottra::game::view::NameConditions
