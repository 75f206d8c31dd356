#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/Math.h"

namespace ottra::museum {

/// A popup that the museum opens by itself on its next visit.
enum class eMuseumOpenWinodow { BUY_ITEM, COLLECT };
constexpr auto EnumNames(eMuseumOpenWinodow) {
    return NamesInOrder<eMuseumOpenWinodow>("BUY_ITEM", "COLLECT");
}

/// The hand-placed object of one exhibit in a room. It shows the exhibit once it is bought.
class IMuseumSceneItem : public virtual Lifetime {
public:
    virtual std::string ItemId() const = 0;
    /// Shows the exhibit; `play` with its appearance.
    virtual void Activate(bool play) = 0;
    virtual void Deactivate() = 0;
    virtual const Event<IMuseumSceneItem&>& OnClick() const = 0;
    /// The world position of its tap area.
    virtual Vec2 Position() const = 0;
};

/// One room of the museum; room n is the n-th room in the scene's hierarchy.
class IMuseumRoom : public virtual Lifetime {
public:
    virtual std::string Id() const = 0;
    /// Every scene item below the room, hidden ones included, in hierarchy order.
    virtual std::vector<Ref<IMuseumSceneItem>> Items() const = 0;
    /// `animate` fades it over a second.
    virtual void Show(bool animate) = 0;
    virtual void Hide(bool animate) = 0;
};

/// The button that opens the item window, with the count of exhibits that the player can afford.
class IMuseumSceneBuyBtn : public virtual Lifetime {
public:
    /// Seconds of the hint's fade.
    virtual void ShowTutorial(float time) = 0;
    virtual void HideTutorial(float time) = 0;
    virtual void UpdateBtn() = 0;
};

/// The museum scene as the lessons reach it.
class IMuseumView : public virtual Lifetime {
public:
    /// The scene item of the shown room for this exhibit, or null.
    virtual Ref<IMuseumSceneItem> GetItem(std::string_view itemId) const = 0;
    /// Raised once a visit, when the museum is ready for play.
    virtual const Event<>& OnMuseumStarted() const = 0;
    /// From 1.
    virtual void SetActiveRoom(int roomId, bool animate) = 0;
    virtual int GetActiveRoom() const = 0;
};

/// Remembers, for the whole run, a popup that the museum opens by itself when it is next entered.
class IMuseumViewRoutine {
public:
    virtual ~IMuseumViewRoutine() = default;

    virtual void SetAutoOpenWindow(std::optional<eMuseumOpenWinodow> window) = 0;
};

}  // namespace ottra::museum
