#pragma once

#include "base/Event.h"

namespace ottra::map {

/// Lets another part of the game change how the map starts levels. Each query takes a level number.
class IMapMediatorBehaviourModifier {
public:
    virtual ~IMapMediatorBehaviourModifier() = default;
    /// True asks for the start popup without boosts for that level.
    virtual bool ForcedOpenWindowWithoutBoosts(int level) = 0;
    /// True keeps the map from opening that level's start popup by itself on arrival.
    virtual bool IsDisableAutoOpenWindow(int level) = 0;
};

/// A level start paid on the map: the gold paid (0 for a free round), the level start counter after this start, and
/// the karma drawn for the level.
using dOnStartLevel = Event<int, int, int>;

/// The map scene's controller, as the rest of the game sees it.
class IMapMediator {
public:
    virtual ~IMapMediator() = default;
    virtual const dOnStartLevel& OnStartLevel() const = 0;
    /// Raised once at the end of each arrival on the map.
    virtual const Event<>& OnMapStartCompleted() const = 0;
    /// A hook pushed twice is kept once; popping one that is absent does nothing.
    virtual void PushMapMediatorBehaviourModifier(IMapMediatorBehaviourModifier* modifier) = 0;
    virtual void PopMapMediatorBehaviourModifier(IMapMediatorBehaviourModifier* modifier) = 0;
};

}  // namespace ottra::map
