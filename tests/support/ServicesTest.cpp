/*
 * Starts the service components in a scene, restarts them on demand and reports new fatal errors.
 * The scene text is provided first, and Restart then serves both the first start and later ones.
 */
#include "support/ServicesTest.h"

#include <utility>

#include "analytics/Components.h"
#include "conf/Components.h"
#include "core/Components.h"
#include "core/DI.h"
#include "datacache/Components.h"
#include "net/Components.h"
#include "profile/Components.h"
#include "ui/InputLock.h"

namespace ottra::test {

namespace {

constexpr const char* SCENE = R"(
    <scene>
      <object name="Services">
        <SceneLoader/><ScenesResourcesManager/><RealTimeSystemSimple/><WebRequestLoader/><WebRequestJsonLoader/>
        <DataCacheManager/><Bifurca/><ProfileKeeper/><InputLock lockCanvas="@Layer"/>
        <object name="Layer"/>
      </object>
    </scene>)";

void RegisterServices(ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterNetComponents(registry);
    conf::RegisterComponents(registry);
    datacache::RegisterComponents(registry);
    profile::RegisterComponents(registry);
    analytics::RegisterComponents(registry);
    registry.Add<InputLock>("InputLock");
}

}  // namespace

ServicesTest::ServicesTest(const platform::PlatformOptions& options) : EngineTest(RegisterServices, options) {
    ProvideScene("Services", SCENE);
    // The same text stands under both names, so loading "Error" brings up the same set of
    // services.
    ProvideScene("Error", SCENE);
    Restart();
}

ServicesTest::~ServicesTest() {
    DI::UnBindAll();
}

void ServicesTest::Restart() {
    // Comes before the load, so that the new components wake with no binding left from the
    // previous run.
    DI::UnBindAll();
    LoadScene("Services");
}

std::optional<int> ServicesTest::TakeFatalError() {
    RunFrames(2);
    const auto error = ErrorContext::Inst().LastError();
    // Compares the error objects and not their codes, so a second error with the same code is
    // reported again. As _seenError starts from the last error at construction, one left by an
    // earlier test is not.
    return std::exchange(_seenError, error) != error ? std::optional(error->Code()) : std::nullopt;
}

}  // namespace ottra::test
