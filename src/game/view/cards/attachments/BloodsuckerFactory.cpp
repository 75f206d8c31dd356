/*
 * Turns a model's description of an attachment into the view that shows it. Create picks the
 * template by BSType and lets that template copy itself under the given parent, with the model's
 * id. A bomb also gets its first count before it is handed back. The templates come from the scene
 * and are checked on wake, so Create uses them without testing them again.
 */
#include "game/view/cards/attachments/BloodsuckerFactory.h"

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/attachments/BloodsuckerKinds.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::game::view {

void BloodsuckerFactory::Describe(Schema<BloodsuckerFactory>& schema) {
    schema.Required("bombPrefab", &BloodsuckerFactory::_bombPrefab);
    schema.Required("catClewPrefab", &BloodsuckerFactory::_catClewPrefab);
    schema.Required("leavesPrefab", &BloodsuckerFactory::_leavesPrefab);
}

void BloodsuckerFactory::OnWake() {
    Assert::Check(_bombPrefab && _catClewPrefab && _leavesPrefab, "");
}

Ref<IBloodsuckerView> BloodsuckerFactory::Create(Transform& parent, const Transform& positionMarker,
                                                 const model::ModelBase::IBloodsuckerForView& bloodsucker) const {
    Ref<IBloodsuckerView> view;
    switch (bloodsucker.BSType()) {
        case model::eBloodsucker::LEAVES: view = _leavesPrefab->Create(parent, bloodsucker.Id(), positionMarker); break;
        case model::eBloodsucker::CAT_CLEW:
            view = _catClewPrefab->Create(parent, bloodsucker.Id(), positionMarker);
            break;
        case model::eBloodsucker::BOMB:
            view = _bombPrefab->Create(parent, bloodsucker.Id(), positionMarker);
            // The count is only in the bomb's own model view, so it is set here and not in the
            // shared Create.
            if (const auto bomb = bloodsucker.To<model::ModelTriPeaks::BSBombView>()) {
                view->To<IBloodsuckerBomb>()->SetStepsCount(bomb->StepsCount(), 0);
            }
            break;
        case model::eBloodsucker::_END: break;
    }
    // `_END`, or a value with no case of its own, leaves `view` empty and is reported here by
    // name.
    Assert::Check(static_cast<bool>(view), "Not found case label: {0}", ToString(bloodsucker.BSType()));
    return view;
}

}  // namespace ottra::game::view
