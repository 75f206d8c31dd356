/*
 * Starts an engine for HUD tests with the fakes bound and the interface services, camera, windows
 * and canvas instantiated, then lets tests build XML under that canvas and read label texts.
 */
#include "game/view/HudTestBed.h"

#include "engine/schema/ComponentRegistry.h"
#include "engine/text/Label.h"

namespace ottra::test {

HudTestBed::HudTestBed(const Registration& moreComponents)
    : EngineTest([&moreComponents](ComponentRegistry& registry) {
          app::RegisterComponents(registry);
          // An empty function is allowed and adds nothing to the app's own components.
          if (moreComponents) {
              moreComponents(registry);
          }
      }) {
    // Bound first, so the kit objects find the fakes when they start.
    BindFakes();
    Instantiate("kit/UiServices");
    Instantiate("kit/InterfaceCamera");
    Instantiate("kit/Windows");
    _canvas = &Instantiate("kit/Canvas");
    RunFrames(2);
}

SceneObject& HudTestBed::Show(std::string xml) {
    SceneObject& object = Build(std::move(xml), _canvas);
    // One frame lets the new components start before the caller reads them.
    RunFrames();
    return object;
}

std::string HudTestBed::TextOf(const SceneObject& root, std::string_view path) {
    const Ref<SceneObject> found = root.FindChild(path);
    if (!found) {
        // Fails the test but lets it go on with an empty text.
        ADD_FAILURE() << "no " << path;
        return {};
    }
    return std::string(found->GetComponent<Label>()->Text());
}

}  // namespace ottra::test
