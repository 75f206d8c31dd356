/*
 * Answers what the player holds and may do from stored lists: golden cards kept as text codes,
 * wheel ids added without duplicates, and a log of video times that booking extends and trims and
 * the availability check counts.
 */
#include "profile/nodes/EconomyNodes.h"

#include <algorithm>

#include "platform/Platform.h"

namespace ottra::profile {

std::vector<model::eCardFace> GoldenCardsProfile::Cards() const {
    std::vector<model::eCardFace> faces;
    for (const ObfusString& code : _cards.Items()) {
        const model::eCardFace face = model::CardFaceConvert::ToEnum(code.Value());
        // A code that converts to `_END` is skipped here but stays in the stored list.
        if (face != model::eCardFace::_END) {
            faces.push_back(face);
        }
    }
    return faces;
}

void GoldenCardsProfile::AddCard(model::eCardFace card) {
    _cards.Add(std::string(model::CardFaceConvert::ToStr(card)));
}

void GoldenCardsProfile::RemoveCard(model::eCardFace card) {
    if (const auto index = _cards.IndexOf(model::CardFaceConvert::ToStr(card), &ObfusString::Value)) {
        _cards.RemoveAt(*index);
    }
}

void WheelsProfile::CompleteWheel(int wheelId) {
    if (!IsWheelComplete(wheelId)) {
        _completedWheels.Add(wheelId);
    }
}

bool AdProfile::IsRewardVideoAvailable() const {
    const DateTime now = platform::Current().clock.UtcNow();
    const auto isRecent = [&](const ObfusTime& watched) {
        return (now - watched.Value()).TotalMinutes() < _rules.MinutesBetweenRewardVideos();
    };
    // With a limit of 3, two recent videos allow another and three allow none.
    return std::ranges::count_if(_lastVideosDate.Items(), isRecent) < _rules.AvailableRewardVideos();
}

void AdProfile::ShowRewardVideo() {
    _lastVideosDate.Insert(0, platform::Current().clock.UtcNow());
    // A negative limit counts as 0; otherwise the loop would go on to remove from an empty list.
    while (_lastVideosDate.Count() > std::max(_rules.AvailableRewardVideos(), 0)) {
        _lastVideosDate.RemoveAt(_lastVideosDate.Count() - 1);
    }
}

}  // namespace ottra::profile
