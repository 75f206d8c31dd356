#pragma once

#include <string_view>

#include "base/Lifetime.h"
#include "engine/resources/Sprite.h"
#include "model/special/Vocabulary.h"

namespace ottra {
class Image;
class MeshRenderer;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::game::view {

/// Puts the pictures of cards on renderers: faces by their values, and the card backs and table background of the
/// current level's chapter. An unknown picture is reported and leaves the target without a sprite.
class ISkinManager : public virtual Lifetime {
public:
    virtual ~ISkinManager() = default;

    virtual void ApplyCard(SpriteRenderer& target, model::eSuit suit, model::eCardFace card) = 0;
    virtual void ApplyCard(Image& target, model::eSuit suit, model::eCardFace card) = 0;
    virtual void ApplyCard(MeshRenderer& target, model::eSuit suit, model::eCardFace card) = 0;

    virtual void ApplyDoubleCard(SpriteRenderer& target, model::eCardFace face1, model::eSuit suit1,
                                 model::eCardFace face2, model::eSuit suit2) = 0;
    virtual void ApplyDoubleCard(Image& target, model::eCardFace face1, model::eSuit suit1, model::eCardFace face2,
                                 model::eSuit suit2) = 0;
    virtual void ApplyDoubleCard(MeshRenderer& target, model::eCardFace face1, model::eSuit suit1,
                                 model::eCardFace face2, model::eSuit suit2) = 0;

    virtual void ApplyGoldenCard(SpriteRenderer& target, model::eCardFace card) = 0;
    virtual void ApplyGoldenCard(Image& target, model::eCardFace card) = 0;
    virtual void ApplyGoldenCard(MeshRenderer& target, model::eCardFace card) = 0;

    virtual void ApplyQuestItem(SpriteRenderer& target, model::eQuestItem questItem) = 0;
    virtual void ApplyQuestItem(Image& target, model::eQuestItem questItem) = 0;
    virtual void ApplyQuestItem(MeshRenderer& target, model::eQuestItem questItem) = 0;

    /// The card back of the current chapter; the backs repeat when there are fewer than chapters.
    virtual void ApplyShirt(SpriteRenderer& target) = 0;
    virtual void ApplyShirt(Image& target) = 0;
    virtual void ApplyShirt(MeshRenderer& target) = 0;
    virtual SpritePtr GetShirt() = 0;

    virtual void ApplyDoubleShirt(SpriteRenderer& target) = 0;
    virtual void ApplyDoubleShirt(Image& target) = 0;
    virtual void ApplyDoubleShirt(MeshRenderer& target) = 0;
    virtual SpritePtr GetDoubleShirt() = 0;

    /// The table background of the current chapter; without one the target stays as it is.
    virtual void ApplyTableBack(SpriteRenderer& target) = 0;
    virtual void ApplyTableBack(Image& target) = 0;
    /// A picture that goes with that background, named as it is with `part` in place of "Back": "BackSky" carries it
    /// on upwards and "BackFloor" downwards on screens taller than it. Without one the target stays as it is.
    virtual void ApplyTablePart(Image& target, std::string_view part) = 0;

    /// `chapter` counts from 1; none for a chapter without a background.
    virtual SpritePtr GetTableSmallIcon(int chapter) = 0;
    virtual SpritePtr GetTableEpisodeIcon(int chapter) = 0;
};

}  // namespace ottra::game::view
