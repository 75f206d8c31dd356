#include "game/view/hud/GoldenUIBack.h"

#include "core/DI.h"
#include "engine/schema/Schema.h"
#include "profile/managers/GoldenCardsManager.h"

namespace ottra::game {

void GoldenUIBack::Describe(Schema<GoldenUIBack>& /*schema*/) {}

void GoldenUIBack::OnStart() {
    const DIVar<profile::IGoldenCardsManager> goldenCardsManager;
    Object().SetActive(goldenCardsManager->IsEnabled());
}

}  // namespace ottra::game
