#pragma once

#include <functional>
#include <vector>

#include "base/EnumNames.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "model/special/Vocabulary.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

class StartLevelWindowWithBoosts_Base;

/// The start of a later level, where the player may take boosts along, buying those that are out of stock.
class StartLevelWindowWithBoosts final : public Component {
public:
    enum class eResult { PLAY, CANCEL };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("PLAY", "CANCEL"); }

    /// The chosen boosts come in the order CUT, WIND_MILL, WILD_CARDS; CANCEL brings none.
    using dOnComplete = std::function<void(eResult result, std::vector<model::eBoost> boosts)>;

    static void Describe(Schema<StartLevelWindowWithBoosts>& schema);

    /// `cost` in coins.
    static void Create(int levelNum, int cost, int freeRounds, dOnComplete clbk);

    void OnPlayClick();
    void OnCancelClick();
    /// Opens or folds the panel that tells what the boosts do.
    void OnScrollClick();

private:
    static constexpr float SCROLL_TIME = 0.7f;  ///< Seconds.

    void Init(int levelNum, int cost, int freeRounds, dOnComplete clbk);
    void PlayClick(bool isSuccess);
    /// 0 folded, 1 open.
    void UpdateScroll(float delta);

    std::vector<Ref<Image>> _stars;
    Ref<Label> _levelNum;
    Ref<Transform> _upText;
    std::vector<Ref<Transform>> _downTexts;
    Ref<Transform> _scroll;
    Ref<Transform> _scrollUpMarker;
    Ref<Image> _scrollBtnImg;
    SpritePtr _infoSprite;
    SpritePtr _downSprite;
    Ref<StartLevelWindowWithBoosts_Base> _boostCut;
    Ref<StartLevelWindowWithBoosts_Base> _boostWindMill;
    Ref<StartLevelWindowWithBoosts_Base> _boostWildCards;
    Ref<SceneObject> _costObj;
    Ref<Label> _costText;
    Ref<Label> _freeText;
    bool _isScrollUp = false;
    float _curScrollDelta = 0;
    int _cost = 0;
    int _freeRounds = 0;
    bool _isStarting = false;  ///< Play was pressed; a second press while the advert runs counts for nothing.
    dOnComplete _clbk;
    CoroutineInterpolator _scrollInterp{this};
};

}  // namespace ottra::windows
