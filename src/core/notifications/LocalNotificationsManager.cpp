/*
 * Passes the game's reminders to the NotificationCenter found on the same object. Init looks the
 * center up and opens the channel, and has to run before CreateNotification can schedule anything.
 * Pending reminders are withdrawn in Init and each time focus returns.
 */
#include "core/notifications/LocalNotificationsManager.h"

#include "base/Assert.h"

namespace ottra {
namespace {

constexpr Color ACCENT{5 / 255.0f, 91 / 255.0f, 168 / 255.0f, 1};

}  // namespace

void LocalNotificationsManager::Init() {
    _center = GetComponent<NotificationCenter>();
    if (!Assert::Check(_center != nullptr, "LocalNotificationsManager.Init: can't find manager")) {
        return;
    }
    if (!_center->IsInitialized()) {
        _center->Initialize(
            {NOTIFICATION_CHANNEL_ID, "Larkmoor Solitaire Game Channel", "Larkmoor Solitaire notifications"});
    }
    // This empties the schedule but leaves the last clicked notification in the center, so it can
    // still be asked for afterwards.
    _center->WithdrawAll();
}

std::optional<INotification> LocalNotificationsManager::CreateNotification(std::string title, std::string body,
                                                                           DateTime time) {
    if (!Assert::Check(_center && _center->IsInitialized(),
                       "LocalNotificationsManager.CreateNotification: manager isn't initialized")) {
        return std::nullopt;
    }
    return _center->Schedule({
        .group = NOTIFICATION_CHANNEL_ID,
        .title = std::move(title),
        .text = std::move(body),
        .smallIcon = "icon_small",
        .largeIcon = "icon_large",
        .accent = ACCENT,
        .deliveryTime = time,
    });
}

std::optional<INotification> LocalNotificationsManager::GetLastClickedAndMarkReaded() {
    const std::optional<Notification> clicked = _center ? _center->LastClicked() : std::nullopt;
    // The insert reports false for an id that is already in the set, so a second request for the
    // same notification gives nothing.
    return clicked && _clickedreadedNotifications.insert(clicked->id).second ? clicked : std::nullopt;
}

void LocalNotificationsManager::OnFocus(bool hasFocus) {
    if (hasFocus && _center) {
        _center->WithdrawAll();
    }
}

}  // namespace ottra
