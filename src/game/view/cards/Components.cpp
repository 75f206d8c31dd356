#include "game/view/cards/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "game/view/cards/IBloodsuckerFactory.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/cards/ICardFactory.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/cards/ICardKinds.h"
#include "game/view/cards/ISkinManager.h"

namespace ottra::game::view {

void RegisterCardComponents(ComponentRegistry& /*registry*/) {}

}  // namespace ottra::game::view
