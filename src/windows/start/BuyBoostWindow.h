/*
 * Declares the popup that asks whether to buy a pack of one boost. It only reports BUY or CANCEL
 * to the callback passed to Create; the opener does the buying.
 */
#pragma once

#include <functional>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "model/special/Vocabulary.h"

namespace ottra {
class Label;
}

namespace ottra::windows {

/// Offers a pack of one boost for coins.
class BuyBoostWindow final : public Component {
public:
    enum class eResult { BUY, CANCEL };
    // The names are matched by position, so they must keep the order of the enumerators above.
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("BUY", "CANCEL"); }

    static void Describe(Schema<BuyBoostWindow>& schema);
    /// `cost` in coins.
    static void Create(model::eBoost boost, int cost, std::function<void(eResult)> clbk);

    void OnBuyClick();
    void OnCancelClick();

private:
    void Init(model::eBoost boost, int cost, std::function<void(eResult)> clbk);

    Ref<SceneObject> _boostCut;
    Ref<SceneObject> _boostWindMill;
    Ref<SceneObject> _boostWildCards;
    Ref<Label> _caption;
    Ref<Label> _costText;
    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
