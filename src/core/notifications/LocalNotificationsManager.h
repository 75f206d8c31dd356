#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/SceneSingleton.h"
#include "core/notifications/NotificationCenter.h"

namespace ottra {

using INotification = Notification;

/// Schedules the game's reminders with the `NotificationCenter` on the same object, and withdraws them all whenever
/// the player comes back.
class LocalNotificationsManager final : public SceneSingleton<LocalNotificationsManager> {
public:
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "SolitaireOttra_channel0";

    void Init();

    /// `time` is local. Before `Init` it warns and gives nothing.
    std::optional<INotification> CreateNotification(std::string title, std::string body, DateTime time);

    /// The notification by which the player opened the game, the first time that it is asked for.
    std::optional<INotification> GetLastClickedAndMarkReaded();

private:
    void OnFocus(bool hasFocus) override;

    Ref<NotificationCenter> _center;
    std::set<int> _clickedreadedNotifications;
};

using ILocalNotificationsManager = LocalNotificationsManager;

}  // namespace ottra
