/*
 * Binds the scene's input system and museum view to their interfaces, so that injected fields such
 * as the cheat button's _museumView can find them.
 */
#include "museum/scene/MuseumDIContent.h"

#include "engine/schema/Schema.h"

namespace ottra::museum {

void MuseumDIContent::Describe(Schema<MuseumDIContent>& schema) {
    schema.Required("inputEventSystem", &MuseumDIContent::_inputEventSystem);
    schema.Required("museumView", &MuseumDIContent::_museumView);
}

void MuseumDIContent::OnBind() {
    Bind<game::IInputEventSystem>(_inputEventSystem);
    Bind<IMuseumView>(_museumView);
}

}  // namespace ottra::museum
