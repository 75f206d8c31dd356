#pragma once

#include "base/Event.h"
#include "engine/Math.h"

namespace ottra::map {

/// One level button on the map.
class IMapLevel {
public:
    virtual ~IMapLevel() = default;
    virtual int Level() const = 0;
    /// On the map plane.
    virtual Vec2 Position() const = 0;
    /// 0 shows none, 4 or more the three-star display.
    virtual void ShowStars(int count) = 0;
    /// Opens or locks the button, fading its look over `time` seconds.
    virtual void Activate(bool enable, float time) = 0;
    /// Fades the whole button out over `time` seconds.
    virtual void Deactivate(float time) = 0;
    virtual const Event<IMapLevel&>& OnLevelClick() const = 0;
    virtual const Event<IMapLevel&>& OnDisabledLevelClick() const = 0;
};

/// All level buttons of the map, found by level number.
class IMapLevelsMediator {
public:
    virtual ~IMapLevelsMediator() = default;
    /// The position of that level's button on the map plane. Throws for a level without a button.
    virtual Vec2 GetLevelPointPoisition(int levelId) const = 0;
    virtual bool LevelExist(int levelId) const = 0;
    /// Brings every button's look and stars in line with the profile, fading changes over `time` seconds.
    virtual void UpdateLevelsState(float time) = 0;
    /// Raises `OnLevelClick` for that level, as a tap on an open button would, whether or not it has a button.
    virtual void SendLevelClick(int levelId) = 0;
    virtual int LevelCount() const = 0;
    virtual const Event<int>& OnLevelClick() const = 0;
    virtual const Event<int>& OnDisabledLevelClick() const = 0;
};

}  // namespace ottra::map
