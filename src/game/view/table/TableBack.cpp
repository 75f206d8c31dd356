/*
 * Has the skin manager fill this object's image once at start, with either the table background or
 * the named part.
 */
#include "game/view/table/TableBack.h"

#include "core/DI.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/ISkinManager.h"

namespace ottra::game {

void TableBack::Describe(Schema<TableBack>& schema) {
    schema.Field("part", &TableBack::_part);
}

void TableBack::OnStart() {
    const auto skins = DI::Get<view::ISkinManager>();
    const auto image = GetComponent<Image>();
    // If the manager or the image component is absent, the object keeps what it already shows.
    if (!skins || !image) {
        return;
    }
    if (!_part.empty()) {
        skins->ApplyTablePart(*image, _part);
    } else {
        skins->ApplyTableBack(*image);
    }
}

}  // namespace ottra::game
