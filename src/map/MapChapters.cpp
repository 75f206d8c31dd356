/*
 * Turns the chapters' geometry files into scene objects when the component wakes. `OnWake` first
 * reads every file into `Chapter` records, then builds scenery, buttons, buildings and clouds
 * chapter by chapter, and last the camera path, which spans them all. Positions in the files count
 * from the chapter's own left edge, and each builder shifts them by `left`. Level buttons, wheel
 * numbers and path points are also handed to the objects that manage them, in ascending chapter
 * order.
 */
#include "map/MapChapters.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "base/Json.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "map/Building.h"
#include "map/ChapterEndPoint.h"
#include "map/MapGrayscale.h"
#include "map/MapLevel.h"
#include "map/MapLevelsMediator.h"
#include "map/MapPath.h"
#include "map/WheelOnMapManager.h"
#include "platform/FileStore.h"
#include "platform/Platform.h"

namespace ottra::map {
namespace {

// Four tiles of 1024 units fill `CHAPTER_WIDTH` exactly, so these two values and that width must
// change together.
constexpr int LAND_TILES = 4;
constexpr float LAND_TILE_WIDTH = 1024;
constexpr Vec2 SKY_CENTRE{2048, 2432};  ///< Within a chapter, from its bottom left corner.
constexpr Vec2 SEA_CENTRE{2048, -896};
constexpr float PATH_HEIGHT = 768;  ///< The camera's level line; everything that matters lies around it.
constexpr float PATH_STEP = 512;    ///< Map units between the path's points.

// Drawing orders, back to front.
constexpr int ORDER_SKY = -30;
constexpr int ORDER_SEA = -20;
constexpr int ORDER_LAND = -10;
constexpr int ORDER_CLOUDS = 30;

// The clouds over a chapter not yet reached: a bank along its left edge, from far below the sea to far above the sky,
// so that a tall window sees no seam, and loose clouds over the rest.
constexpr float CLOUD_BANK_X = 150;
// Also the vertical step between the bank's pictures: from -1800 they stand at -776, 248, 1272 and
// 2296, five in all below `CLOUDS_TOP`.
constexpr float CLOUD_BANK_HEIGHT = 1024;
constexpr float CLOUDS_BOTTOM = -1800;
constexpr float CLOUDS_TOP = 3300;
constexpr Vec2 CLOUD_STEP{700, 380};

// Expects an array of x and y; `at` throws if either is absent.
Vec2 PointOf(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// The number is padded to two digits, so chapter 3 reads `map/chapter_03.json`. A file that is
// missing or does not parse throws, since no chapter can be left out of the row.
Json ReadChapter(int chapterId) {
    const std::string name = fmt::format("map/chapter_{:02}.json", chapterId);
    const auto text = platform::ReadWholeFile(platform::Current().builtData / name);
    if (!text) {
        throw std::runtime_error("The map's geometry " + name + " is missing");
    }
    auto json = ParseJson(*text);
    if (!json) {
        throw std::runtime_error("The map's geometry " + name + " does not parse");
    }
    return *json;
}

// The sprite's name also names the new object. The material is set as shared, not copied per
// sprite, so that one change to it reaches the whole chapter.
void AddSprite(Transform& parent, const std::string& sprite, Vec2 at, int order, const MaterialPtr& material) {
    SceneObject& object = SceneObject::Create(sprite, parent);
    object.GetTransform().SetLocalPosition(at);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Resources::GetSprite(sprite));
    renderer.SetSortingOrder(order);
    renderer.SetSharedMaterial(material);
}

}  // namespace

// One chapter's file as read, with points still relative to `left`. Levels carry no numbers of
// their own: a level's number is `firstLevel` plus its index, so the order of the list matters.
struct MapChapters::Chapter {
    int id = 0;
    float left = 0;
    int firstLevel = 0;
    std::vector<Vec2> levels;
    Vec2 endPoint;
    std::vector<int> wheels;
    std::vector<std::pair<std::string, Vec2>> buildings;  ///< Id and foot.
};

void MapChapters::Describe(Schema<MapChapters>& schema) {
    // Not required, unlike the references below; the header's default of 14 is there for a scene
    // that leaves it out.
    schema.Field("chapterCount", &MapChapters::_chapterCount);
    schema.Required("levelTemplate", &MapChapters::_levelTemplate);
    schema.Required("endPointTemplate", &MapChapters::_endPointTemplate);
    schema.Required("buildingTemplate", &MapChapters::_buildingTemplate);
    schema.Required("buildings", &MapChapters::_buildings);
    schema.Required("scenery", &MapChapters::_scenery);
    schema.Required("levels", &MapChapters::_levels);
    schema.Required("endPoints", &MapChapters::_endPoints);
    schema.Required("pathPoints", &MapChapters::_pathPoints);
    schema.Required("clouds", &MapChapters::_clouds);
    schema.Required("levelsMediator", &MapChapters::_levelsMediator);
    schema.Required("wheels", &MapChapters::_wheels);
    schema.Required("path", &MapChapters::_path);
}

std::string MapChapters::MaterialName(int chapterId) {
    return fmt::format("MapChapter_{:02}", chapterId);
}

void MapChapters::OnWake() {
    std::vector<Chapter> chapters;
    // All files are read before the first object is created, so a bad file throws before a
    // half-built map exists.
    for (int id = 1; id <= _chapterCount; ++id) {
        const Json json = ReadChapter(id);
        // Ids start at 1, so chapter 1 begins at 0 and chapter 3 at 8192.
        Chapter chapter{.id = id, .left = CHAPTER_WIDTH * static_cast<float>(id - 1)};
        chapter.firstLevel = json.at("first_level").get<int>();
        for (const Json& point : json.at("levels")) {
            chapter.levels.push_back(PointOf(point));
        }
        chapter.endPoint = PointOf(json.at("end_point"));
        chapter.wheels = json.at("wheels").get<std::vector<int>>();
        for (const Json& building : json.at("buildings")) {
            chapter.buildings.emplace_back(building.at("id").get<std::string>(), PointOf(building.at("foot")));
        }
        chapters.push_back(std::move(chapter));
    }
    for (const Chapter& chapter : chapters) {
        BuildScenery(chapter.id, chapter.left);
        BuildChapter(chapter);
        // The first chapter has no clouds, as the player starts in it.
        if (chapter.id > 1) {
            BuildClouds(chapter.id, chapter.left);
        }
    }
    BuildPath(chapters);
}

void MapChapters::BuildScenery(int chapterId, float left) {
    const MaterialPtr material = Resources::SharedMaterial(MaterialName(chapterId));
    SceneObject& root = SceneObject::Create(fmt::format("Chapter_{:02}", chapterId), *_scenery);
    root.GetTransform().SetLocalPosition({left, 0});
    Transform& at = root.GetTransform();
    AddSprite(at, fmt::format("MapSky_{:02}", chapterId), SKY_CENTRE, ORDER_SKY, material);
    AddSprite(at, fmt::format("MapSea_{:02}", chapterId), SEA_CENTRE, ORDER_SEA, material);
    for (int tile = 1; tile <= LAND_TILES; ++tile) {
        // Sprites are placed by their centre: the tiles stand at x = 512, 1536, 2560 and 3584, at
        // half the chapter's height.
        const Vec2 centre(LAND_TILE_WIDTH / 2 + LAND_TILE_WIDTH * static_cast<float>(tile - 1), CHAPTER_HEIGHT / 2);
        AddSprite(at, fmt::format("MapLand_{:02}_{}", chapterId, tile), centre, ORDER_LAND, material);
    }
    // The buildings share this material too, so that they turn grey with the land under them.
    // Off while it is added, so that it knows its chapter when it wakes.
    root.SetActive(false);
    root.AddComponent<MapGameMeshController>().SetPart(chapterId, {material});
    root.SetActive(true);
}

void MapChapters::BuildChapter(const Chapter& chapter) {
    const MaterialPtr material = Resources::SharedMaterial(MaterialName(chapter.id));
    const Vec2 offset(chapter.left, 0);
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
        Ref<MapLevel> button = Clone(*_levelTemplate, *_levels);
        // With a first level of 21, the third point in the list becomes level 23. The number,
        // place and grey controller's chapter are all set before the button is activated.
        button->SetLevel(chapter.firstLevel + static_cast<int>(i));
        button->Object().SetName(fmt::format("Level_{}", chapter.firstLevel + static_cast<int>(i)));
        button->GetTransform().SetLocalPosition(offset + chapter.levels[i]);
        button->Object().AddComponent<MapGrayscaleSprites>().SetChapterId(chapter.id);
        button->Object().SetActive(true);
        _levelsMediator->AddLevel(button);
    }
    for (const int wheel : chapter.wheels) {
        // Only the level number is passed on, because the file gives wheels no position.
        _wheels->AddWheelNumber(wheel);
    }
    for (const auto& [id, foot] : chapter.buildings) {
        Ref<Building> building = Clone(*_buildingTemplate, *_buildings);
        building->SetIds(chapter.id, id);
        building->Object().SetName(id);
        building->GetTransform().SetLocalPosition(offset + foot);
        // Inactive children are included, so that parts hidden now already have the chapter's
        // material when they are shown.
        for (const Ref<Drawable>& part : building->Object().GetComponentsInChildren<Drawable>(eInactive::INCLUDE)) {
            part->SetSharedMaterial(material);
        }
        building->Object().SetActive(true);
    }
    Ref<ChapterEndPoint> endPoint = Clone(*_endPointTemplate, *_endPoints);
    // As with the buttons and buildings, the id is given before activation.
    endPoint->SetChapterId(chapter.id);
    endPoint->Object().SetName(fmt::format("EndPoint_{:02}", chapter.id));
    endPoint->Object().AddComponent<MapGrayscaleSprites>().SetChapterId(chapter.id);
    endPoint->GetTransform().SetLocalPosition(offset + chapter.endPoint);
    endPoint->Object().SetActive(true);
}

void MapChapters::BuildClouds(int chapterId, float left) {
    SceneObject& root = SceneObject::Create(fmt::format("Clouds_{:02}", chapterId), *_clouds);
    root.GetTransform().SetLocalPosition({left, 0});
    for (float y = CLOUDS_BOTTOM; y < CLOUDS_TOP; y += CLOUD_BANK_HEIGHT) {
        // One order above the loose clouds, so that the bank along the edge covers them.
        AddSprite(root.GetTransform(), "MapCloudBank", {CLOUD_BANK_X, y}, ORDER_CLOUDS + 1, nullptr);
    }
    // Rows shifted by half a step in turn, the three pictures in turn, so that no two neighbours look alike.
    int row = 0;
    for (float y = CLOUDS_BOTTOM; y < CLOUDS_TOP; y += CLOUD_STEP.y, ++row) {
        int column = 0;
        // Even rows start at x = 525 and hold six clouds, odd rows start at 875 and hold five; the
        // half step between them is 350.
        for (float x = CLOUD_STEP.x * (row % 2 == 0 ? 0.75f : 1.25f); x < CHAPTER_WIDTH; x += CLOUD_STEP.x, ++column) {
            // The sum of row and column moves the picture on by one both along a row and from row
            // to row: row 1, column 2 gives `MapCloud1`, and column 3 gives `MapCloud2`.
            AddSprite(root.GetTransform(), fmt::format("MapCloud{}", (row + column) % 3 + 1), {x, y}, ORDER_CLOUDS,
                      nullptr);
        }
    }
    // Added last and with the object off, so that it wakes knowing its chapter and every cloud.
    root.SetActive(false);
    root.AddComponent<MapGameCloudsController>().SetChapterId(chapterId);
    root.SetActive(true);
}

void MapChapters::BuildPath(const std::vector<Chapter>& chapters) {
    const float right = CHAPTER_WIDTH * static_cast<float>(chapters.size());
    int index = 0;
    // The right edge is included, so the path reaches the end of the last chapter: 14 chapters are
    // 57344 units wide and get 113 points. Points are added from left to right.
    for (float x = 0; x <= right; x += PATH_STEP, ++index) {
        SceneObject& point = SceneObject::Create(fmt::format("point_{}", index), *_pathPoints);
        point.GetTransform().SetLocalPosition({x, PATH_HEIGHT});
        _path->AddPoint(&point.GetTransform());
    }
}

}  // namespace ottra::map
