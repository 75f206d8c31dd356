#pragma once

#include <functional>

#include "base/EnumNames.h"
#include "base/Lifetime.h"
#include "engine/Math.h"

namespace ottra::game::view {

/// Which pair of flip animations to use: on the table, or in the deck.
enum class eCardRotate { DEFAULT, DECK };
constexpr auto EnumNames(eCardRotate) {
    return NamesInOrder<eCardRotate>("DEFAULT", "DECK");
}

enum class eCardShake { DEFAULT, UNDO };
constexpr auto EnumNames(eCardShake) {
    return NamesInOrder<eCardShake>("DEFAULT", "UNDO");
}

enum class eCardJump { LEFT, RIGHT };
constexpr auto EnumNames(eCardJump) {
    return NamesInOrder<eCardJump>("LEFT", "RIGHT");
}

/// The looks that a view card can play. The clips set their own pace: the times passed in are hints that the kinds
/// may ignore. A callback, where there is one, comes inside the call; the kinds without animation play almost none.
class ICardFx : public virtual Lifetime {
public:
    using Callback = std::function<void()>;

    virtual ~ICardFx() = default;

    /// Turns to the back (`isShirt`) or the face; nothing is played when that side already shows.
    virtual void RotateTo(bool isShirt, eCardRotate cardRotate, float time, Callback clbk = {}) = 0;
    virtual void ShowShake(float time, eCardShake cardShake, Callback clbk = {}) = 0;
    virtual void Jump(float time, eCardJump cardJump, Callback clbk = {}) = 0;
    virtual void PlayCreationField() = 0;
    virtual void PlayCreationTalon() = 0;
    virtual void PlayWildApply() = 0;
    virtual void PlayWildApplyUndo() = 0;
    virtual void PlayBoostCut() = 0;
    virtual void PlayBoostCutJump() = 0;
    virtual void PlayWindmillComing() = 0;
    virtual void PlayWindmillToTalon() = 0;
    virtual void PlayWindmillWork() = 0;
    virtual void PlayWindmillEffect() = 0;
    virtual void PlayBoostWildComing() = 0;
    virtual void PlayBoostWildPlacement() = 0;
    virtual void PlayJumpWild() = 0;
    /// Shoves the card away from `epicentre` once the blast reaches it. Gives the seconds until it is back in place.
    virtual float PlayBombExplosionEffect(Vec2 epicentre) = 0;
    /// The card leaves the table when the level is lost, over `time` seconds.
    virtual void PlayLevelLose(float time) = 0;
    virtual void PlayDoveWithLetter() = 0;
    virtual void PlayDoveWithLetterDisappear() = 0;
};

}  // namespace ottra::game::view
