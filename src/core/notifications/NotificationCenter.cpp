/*
 * Keeps the list of scheduled notifications in memory and writes a record of each channel,
 * scheduling and withdrawal.
 */
#include "core/notifications/NotificationCenter.h"

#include "platform/Platform.h"

namespace ottra {
namespace {

void Note(std::string_view event, platform::Record::Fields fields = {}) {
    platform::Current().recorder.Note("reminders", event, std::move(fields));
}

}  // namespace

void NotificationCenter::Initialize(NotificationChannel channel) {
    Note("channel", {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
    _channel = std::move(channel);
}

Notification NotificationCenter::Schedule(Notification notification) {
    // Replaces any id that the caller set. Numbers start at 1 and go on rising after WithdrawAll,
    // so a withdrawn id does not come back.
    notification.id = ++_lastId;
    Note("schedule",
         {{"at", notification.deliveryTime.ToIso()}, {"title", notification.title}, {"text", notification.text}});
    return _scheduled.emplace_back(std::move(notification));
}

void NotificationCenter::WithdrawAll() {
    // Withdrawing from an empty list leaves no record.
    if (!_scheduled.empty()) {
        Note("withdraw");
        _scheduled.clear();
    }
}

}  // namespace ottra
