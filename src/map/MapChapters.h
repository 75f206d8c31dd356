#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ottra::map {

class Building;
class ChapterEndPoint;
class MapLevel;
class MapLevelsMediator;
class MapPath;
class WheelOnMapManager;

/// Builds the map's repeated parts from the chapters' geometry files (`map/chapter_NN.json`): each chapter's land,
/// sky and sea, its buildings, level buttons, wheels, end point, the clouds over it and the camera's path. It must wake
/// before the objects that it fills in: the level registry, the wheels and the path.
class MapChapters final : public Component {
public:
    /// Map units: chapter n starts at x = CHAPTER_WIDTH * (n - 1).
    static constexpr float CHAPTER_WIDTH = 4096;
    static constexpr float CHAPTER_HEIGHT = 1536;

    static void Describe(Schema<MapChapters>& schema);

    /// The name of the material that a chapter's scenery and buildings share, so that they turn grey as one.
    static std::string MaterialName(int chapterId);

    int ChapterCount() const { return _chapterCount; }

private:
    struct Chapter;

    void OnWake() override;
    void BuildScenery(int chapterId, float left);
    void BuildChapter(const Chapter& chapter);
    void BuildClouds(int chapterId, float left);
    void BuildPath(const std::vector<Chapter>& chapters);

    int _chapterCount = 14;
    Ref<MapLevel> _levelTemplate;
    Ref<ChapterEndPoint> _endPointTemplate;
    Ref<Building> _buildingTemplate;
    Ref<Transform> _buildings;
    Ref<Transform> _scenery;
    Ref<Transform> _levels;
    Ref<Transform> _endPoints;
    Ref<Transform> _pathPoints;
    Ref<Transform> _clouds;
    Ref<MapLevelsMediator> _levelsMediator;
    Ref<WheelOnMapManager> _wheels;
    Ref<MapPath> _path;
};

}  // namespace ottra::map
