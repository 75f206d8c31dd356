#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

/// The level on screen, as the driver reads it: the model's table and the cards that show it.
namespace ottra::drive {

/// The model of the level in the active game scene; null when no level is dealt or shown.
const model::ModelBase::Context* FindTable();

/// Where the model keeps the card; absent when it is nowhere on the table.
std::optional<model::eCardPlace> PlaceOf(const model::ModelBase::Context& table, int cardId);

/// The object of the card's view; null when no view shows it.
SceneObject* FindCardView(int cardId);

}  // namespace ottra::drive
