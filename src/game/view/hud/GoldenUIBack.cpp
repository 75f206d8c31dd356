/*
 * Decides once, at start, whether the tray is active; later changes in the manager's answer are
 * not followed.
 */
#include "game/view/hud/GoldenUIBack.h"

#include "engine/schema/Schema.h"

namespace ottra::game {

void GoldenUIBack::Describe(Schema<GoldenUIBack>& /*schema*/) {}

void GoldenUIBack::OnStart() {
    Object().SetActive(_goldenCardsManager->IsEnabled());
}

}  // namespace ottra::game
