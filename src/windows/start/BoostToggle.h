#pragma once

#include <optional>

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "model/special/Vocabulary.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// One boost on the start popup: tapped, it is chosen or put back; out of stock, it offers a pack for coins. Choosing
/// spends nothing: whoever starts the level spends the stock.
class StartLevelWindowWithBoosts_Base : public Component {
public:
    /// Boosts in one pack.
    static constexpr int BOOSTS_COUNT = 3;

    static void Describe(Schema<StartLevelWindowWithBoosts_Base>& schema);

    virtual model::eBoost BoostType() const = 0;
    bool IsSelected() const { return _isSelected; }

    void OnClickMe();

private:
    void OnStart() override;
    void Refresh(int count);
    void Buy();
    std::optional<int> Cost() const;

    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<profile::IVirtualGoodsManager> _virtualGoods;
    DIVar<conf::IConf> _conf;
    DIVar<profile::ICoinsManagerWritable> _coinsManager;

    Ref<Image> _selfImage;
    SpritePtr _blueSprite;
    SpritePtr _greenSprite;
    SpritePtr _blueDownSprite;
    SpritePtr _greenDownSprite;
    Ref<SceneObject> _doneIcon;
    Ref<SceneObject> _boostCountIcon;
    Ref<Label> _boostsCount;
    Ref<SceneObject> _buyBoost;
    Ref<SceneObject> _activeBoost;
    Ref<SceneObject> _unactiveBoost;
    bool _isSelected = false;
};

class StartLevelWindowWithBoosts_Cut final : public StartLevelWindowWithBoosts_Base {
public:
    model::eBoost BoostType() const override { return model::eBoost::CUT; }
};

class StartLevelWindowWithBoosts_WindMill final : public StartLevelWindowWithBoosts_Base {
public:
    model::eBoost BoostType() const override { return model::eBoost::WIND_MILL; }
};

class StartLevelWindowWithBoosts_WildCards final : public StartLevelWindowWithBoosts_Base {
public:
    model::eBoost BoostType() const override { return model::eBoost::WILD_CARDS; }
};

}  // namespace ottra::windows
