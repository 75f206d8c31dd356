/*
 * Holds the boost and purchase settings that the deal consults, and carries the boost part of them
 * through a save. Init fills everything from the level's settings, while Deserialize replaces the
 * two coefficients and the generator and leaves the purchase settings alone.
 */
#include "model/tripeaks/CustomContext.h"

#include "model/engine/Saving.h"
#include "model/special/boosts/BoostWildAdditionalCardsGenerator.h"

namespace ottra::model {

namespace {

// The values are the keys of the saved message, so removing or reordering a member shifts the
// later ones: the cut coefficient is read under 1 only because the first member holds 0.
enum class eMsg {
    MAX_SUCCESS_CHAIN_WITH_ADDITIONAL_CARDS,  ///< Unused, but its number is taken.
    BOOST_CUT_RESTORE_CARDS_COEF,
    BOOST_WIND_RESTORE_CARDS_COEF,
    BOOST_WILD_ADDITIOINAL_CARDS_GENERATOR,
};

}  // namespace

ModelTriPeaks::CustomContext::CustomContext() : _boostWildAdditionalCardsGenerator(std::make_unique<Generator>()) {}

// Defined where the generator's type is complete, as unique_ptr needs that to delete it.
ModelTriPeaks::CustomContext::~CustomContext() = default;

void ModelTriPeaks::CustomContext::Init(std::shared_ptr<IAddCardSettings> addCardsSettings,
                                        const IBoostsSettings& boostsSettings, const RandomSource& seeds) {
    _addCardsSettings = std::move(addCardsSettings);
    _boostCutRestoreCardsCoef = boostsSettings.BoostCutRestoreCardsCoef;
    _boostWindRestoreCardsCoef = boostsSettings.BoostWindRestoreCardsCoef;
    _boostWildAdditionalCardsGenerator = std::make_unique<Generator>(boostsSettings, seeds);
}

std::optional<Msg<>> ModelTriPeaks::CustomContext::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::BOOST_CUT_RESTORE_CARDS_COEF, _boostCutRestoreCardsCoef);
    msg.Set(eMsg::BOOST_WIND_RESTORE_CARDS_COEF, _boostWindRestoreCardsCoef);
    msg.Set(eMsg::BOOST_WILD_ADDITIOINAL_CARDS_GENERATOR, _boostWildAdditionalCardsGenerator->Serialize());
    return msg;
}

void ModelTriPeaks::CustomContext::Deserialize(const std::optional<Msg<>>& saved) {
    const auto msg = saved.value_or(Msg<>()).To<eMsg>();
    // Read into a local first, so that an exception while reading the generator would leave the
    // members as they were.
    auto generator = std::make_unique<Generator>();
    generator->Deserialize(RequireMessage(msg, eMsg::BOOST_WILD_ADDITIOINAL_CARDS_GENERATOR));

    _boostCutRestoreCardsCoef = msg.GetFloat(eMsg::BOOST_CUT_RESTORE_CARDS_COEF);
    _boostWindRestoreCardsCoef = msg.GetFloat(eMsg::BOOST_WIND_RESTORE_CARDS_COEF);
    _boostWildAdditionalCardsGenerator = std::move(generator);
}

}  // namespace ottra::model
