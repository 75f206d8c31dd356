#pragma once

#include "engine/scene/Component.h"

namespace ottra::editor::map {

class DrawUtils;
class FieldGrid;
class Map;
class MapImageBank;
class PolygonManager;

/// Ties one builder scene together: every component finds the others through the live context.
class MapEditorContext final : public Component {
public:
    static void Describe(Schema<MapEditorContext>& schema);

    /// The context of the open builder scene; null before one wakes and after it is gone.
    static MapEditorContext* Inst();

    map::FieldGrid* GetFieldGrid() const { return _fieldGrid.Get(); }
    map::MapImageBank* GetMapImageBank() const { return _mapImageBank.Get(); }
    map::PolygonManager* GetPolygonManager() const { return _polygonManager.Get(); }
    map::Map* GetMap() const { return _map.Get(); }
    map::DrawUtils* GetDrawUtils() const { return _drawUtils.Get(); }

private:
    void OnWake() override;
    void OnFrame() override;

    static Ref<MapEditorContext> _inst;

    Ref<map::FieldGrid> _fieldGrid;
    Ref<map::MapImageBank> _mapImageBank;
    Ref<map::PolygonManager> _polygonManager;
    Ref<map::Map> _map;
    Ref<map::DrawUtils> _drawUtils;
};

}  // namespace ottra::editor::map
