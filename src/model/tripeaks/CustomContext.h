#pragma once

#include <memory>
#include <optional>

#include "model/engine/Context.h"
#include "model/special/AddCardSettings.h"
#include "model/special/BoostsSettings.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// TriPeaks' own part of the context: how purchases and boosts bear on the deal. Reach it with Custom(context).
class ModelTriPeaks::CustomContext final : public ICustomContext {
public:
    CustomContext();
    ~CustomContext() override;

    /// Takes two numbers from `seeds`.
    void Init(std::shared_ptr<IAddCardSettings> addCardsSettings, const IBoostsSettings& boostsSettings,
              const RandomSource& seeds);

    /// May be null. They come from outside the model and are not saved.
    const std::shared_ptr<IAddCardSettings>& AddCardSettings() const { return _addCardsSettings; }
    void SetAddCardSettings(std::shared_ptr<IAddCardSettings> settings) { _addCardsSettings = std::move(settings); }

    // For each card that the boost removes, how many the deal carries over to the coming chains.
    float BoostCutRestoreCardsCoef() const { return _boostCutRestoreCardsCoef; }
    float BoostWindRestoreCardsCoef() const { return _boostWindRestoreCardsCoef; }

    ModelTriPeaks::BoostWildAdditionalCardsGenerator& BoostWildAdditionalCardsGenerator() {
        return *_boostWildAdditionalCardsGenerator;
    }

    std::optional<Msg<>> Serialize() const override;
    void Deserialize(const std::optional<Msg<>>& saved) override;

private:
    using Generator = ModelTriPeaks::BoostWildAdditionalCardsGenerator;

    std::shared_ptr<IAddCardSettings> _addCardsSettings;
    float _boostCutRestoreCardsCoef = 0;
    float _boostWindRestoreCardsCoef = 0;
    std::unique_ptr<Generator> _boostWildAdditionalCardsGenerator;  ///< Never null.
};

}  // namespace ottra::model
