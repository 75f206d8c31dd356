/*
 * Passes one show or hide request, with the same time, first to the linked panels and then to the
 * linked resolution offsets, skipping empty links. It keeps no record of being shown or hidden, so
 * a repeated call is passed on again in full.
 */
#include "game/view/hud/GameUI.h"

#include "engine/schema/Schema.h"
#include "game/view/hud/UIPanel.h"
#include "ui/screen/GameResolutionFollowers.h"

namespace ottra::game {

void GameUI::Describe(Schema<GameUI>& schema) {
    schema.Field("panels", &GameUI::_panels);
    schema.Field("gameResolutionOffsets", &GameUI::_gameResolutionOffsets);
}

void GameUI::Show(float time) {
    for (const Ref<UIPanel>& panel : _panels) {
        if (panel) {
            panel->Show(time);
        }
    }
    for (const Ref<GameResolutionOffset>& offset : _gameResolutionOffsets) {
        if (offset) {
            offset->Show(time);
        }
    }
}

void GameUI::Hide(float time) {
    for (const Ref<UIPanel>& panel : _panels) {
        if (panel) {
            panel->Hide(time);
        }
    }
    for (const Ref<GameResolutionOffset>& offset : _gameResolutionOffsets) {
        if (offset) {
            offset->Hide(time);
        }
    }
}

}  // namespace ottra::game
