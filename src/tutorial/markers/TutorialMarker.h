#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "tutorial/markers/ITutorialMarker.h"
#include "tutorial/markers/ITutorialMarkerManager.h"

namespace ottra::tutorial {

/// Marks its object for the lessons. It registers when it starts, unless its layout clears `autoRegister`; then it
/// waits for `RegisterInMarkerManager`. It leaves the registry when its object goes.
class TutorialMarker : public Component, public ITutorialMarker {
public:
    static void Describe(Schema<TutorialMarker>& schema);

    eMarker MarkerType() const override { return _markerType; }
    Vec2 Pos() const override;
    std::optional<Vec2> RectSize() const override;
    std::optional<Vec2> RealRectSize() const override;
    void RegisterInMarkerManager() override;

    bool IsDestroyed() const { return _isDestroyed; }

protected:
    /// When the marker starts, before it registers.
    virtual void OnInitMe() {}
    /// When the marker goes, after it has left the registry.
    virtual void OnDestroyMe() {}

private:
    void OnStart() final;
    void OnDestroy() final;
    void Register();

    bool _isAutoRegisterInTutorialMarkerManager = true;
    eMarker _markerType = eMarker::LEVEL_START_WINDOW_BOOST_CUT;
    DIVar<ITutorialMarkerManagerForMarkers> _markerManager;
    bool _isCanRegister = false;  ///< Started, but kept from registering by its layout.
    bool _isDestroyed = false;
};

}  // namespace ottra::tutorial
