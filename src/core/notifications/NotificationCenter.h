#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace ottra {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;  ///< Given when it is scheduled.
    std::string group;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Color accent;
    DateTime deliveryTime;  ///< Local time.
};

/// Stands in for a phone's local notifications: it keeps the list of those that are due and records each call under
/// "reminders", but shows nothing.
class NotificationCenter final : public Component {
public:
    bool IsInitialized() const { return _channel.has_value(); }
    void Initialize(NotificationChannel channel);

    Notification Schedule(Notification notification);
    /// Dismisses those that are shown and cancels those that are still to come.
    void WithdrawAll();
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

    /// The notification by which the player opened the game. The desktop never sets one.
    const std::optional<Notification>& LastClicked() const { return _lastClicked; }
    void SetLastClicked(Notification notification) { _lastClicked = std::move(notification); }

private:
    std::optional<NotificationChannel> _channel;
    std::vector<Notification> _scheduled;
    std::optional<Notification> _lastClicked;
    int _lastId = 0;
};

}  // namespace ottra
