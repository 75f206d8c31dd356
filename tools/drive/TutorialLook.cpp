/*
 * Turns lesson state into JSON arrays of strings: one function walks the profile's stage records
 * and keeps those with a pass count, the other asks the scene's mediator which stages are active.
 * Each gives an empty array when its source is absent, so a caller needs no check of its own.
 */
#include "drive/TutorialLook.h"

#include <nlohmann/json.hpp>

#include "core/DI.h"
#include "profile/Profile.h"
#include "tutorial/TutorialMediator.h"

namespace ottra::drive {

Json LookAtPasses() {
    Json passes = Json::array();
    const Ref<profile::IProfile> profile = DI::Get<profile::IProfile>();
    if (!profile) {
        return passes;
    }
    for (int id = 0; id < static_cast<int>(profile::eTutotrial::_END); ++id) {
        const auto lesson = static_cast<profile::eTutotrial>(id);
        const profile::IProfileTutorialStage* stage = profile->Tutorial().GetStage(lesson);
        // A lesson without a stage is left out just like one with a count of 0.
        if (stage != nullptr && stage->PassCount() > 0) {
            passes.push_back(fmt::format("{} {}", ToString(lesson), stage->PassCount()));
        }
    }
    return passes;
}

Json LookAtLessons() {
    Json lessons = Json::array();
    if (const Ref<SceneObject> object = SceneObject::Find("Tutorial")) {
        if (const Ref<tutorial::TutorialMediator> mediator = object->GetComponent<tutorial::TutorialMediator>()) {
            for (const tutorial::ITutorialStage* stage : mediator->TutorialsActive()) {
                lessons.push_back(ToString(stage->Tutotrial()));
            }
        }
    }
    return lessons;
}

}  // namespace ottra::drive
