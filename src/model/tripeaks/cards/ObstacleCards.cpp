/*
 * Holds the behaviour of the three obstacles: a cat that counts clews, a lock that loses its parts
 * one by one, and the area that belongs to a lock. TryToUseCardOnLock takes a part out and reports
 * where it stood, and PushLockPart uses that report to put it back. The lock's list of parts is
 * one shared object, changed in place, so snapshots made earlier follow each change. Lock and area
 * hold no pointer to each other; each saves the lock number that pairs them.
 */
#include "model/tripeaks/cards/ObstacleCards.h"

#include <algorithm>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/engine/Saving.h"
#include "model/engine/cards/CardUtilities.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::model {

namespace {

enum class eMsgCat { CAT_ID, NEEDED_CLEWS_COUNT, ALL_CLEWS_COUNT };
enum class eMsgLock { LOCK_ID, LOCK_PARTS };
enum class eMsgArea { LOCK_ID };

// One matching pair is enough, and within a pair the colour, the face or the suit may match. A
// gold card, for example, reports its own face with CLOVER, so it opens a part for that face, for
// CLOVER or for the colour of CLOVER.
bool Opens(const ModelBase::Card& card, const ILockPart& part) {
    return std::ranges::any_of(card.FaceSuitPairs(), [&part](const FaceSuit& pair) {
        return part == LockPartColor(ModelBase::CardUtilities::GetColor(pair.suit)) ||
               part == LockPartFace(pair.face) || part == LockPartSuit(pair.suit);
    });
}

}  // namespace

// Both counts start at the same number, and SetNeededClewsCount later changes only the needed one.
// A cat made with 3 and then set to 2 is shown as needing 2 out of 3.
ModelTriPeaks::CatCard::CatCard(IContext& context, int id, bool isBack, int catId, int neededClewsCount)
    : Card(context, eCard::CAT, id, isBack),
      _catId(catId),
      _allClewsCount(neededClewsCount),
      _neededClewsCount(neededClewsCount) {}

ModelBase::CardViewPtr ModelTriPeaks::CatCard::CreateCardForView() const {
    return std::make_shared<CatCardView>(Id(), IsBack(), _catId, _neededClewsCount, _allClewsCount);
}

std::optional<Msg<>> ModelTriPeaks::CatCard::Serialize_w() const {
    Msg<eMsgCat> msg;
    msg.Set(eMsgCat::CAT_ID, _catId);
    msg.Set(eMsgCat::NEEDED_CLEWS_COUNT, _neededClewsCount);
    // The total is saved as well, since it cannot be worked out from the needed count once that
    // has changed.
    msg.Set(eMsgCat::ALL_CLEWS_COUNT, _allClewsCount);
    return msg;
}

void ModelTriPeaks::CatCard::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsgCat>();
    _catId = msg.GetInt(eMsgCat::CAT_ID);
    _neededClewsCount = msg.GetInt(eMsgCat::NEEDED_CLEWS_COUNT);
    _allClewsCount = msg.GetInt(eMsgCat::ALL_CLEWS_COUNT);
}

ModelTriPeaks::LockCard::LockCard(IContext& context, int id, int lockId, std::vector<ILockPart> parts)
    : Card(context, eCard::LOCK, id, false),
      _lockId(lockId),
      _parts(std::make_shared<std::vector<ILockPart>>(std::move(parts))) {}

std::optional<ModelTriPeaks::LockCard::OpenedPart> ModelTriPeaks::LockCard::TryToUseCardOnLock(const Card& card) {
    if (Context().Field().Hierarchy().IsCardsAboveExist(Id())) {
        return std::nullopt;
    }
    // The search stops at the first fit, so a card that matches two parts opens only the one
    // nearer the start; the other needs a further call.
    const auto part = std::ranges::find_if(*_parts, [&card](const ILockPart& closed) { return Opens(card, closed); });
    if (part == _parts->end()) {
        return std::nullopt;
    }
    // The index and the copy must be taken before the erase, which invalidates the iterator and
    // moves the later parts down by one.
    const OpenedPart opened{static_cast<int>(part - _parts->begin()), *part};
    _parts->erase(part);
    return opened;
}

// From parts A, B, C, opening B reports index 1 and leaves A, C; pushing B at 1 restores the row.
// If only one part is left by then, an index of 2 is cut to 1 and the part goes to the end.
void ModelTriPeaks::LockCard::PushLockPart(int index, const ILockPart& lockPart) {
    // A cut may have opened further parts since this one was taken out.
    _parts->insert(_parts->begin() + std::clamp(index, 0, Count(*_parts)), lockPart);
}

ModelBase::CardViewPtr ModelTriPeaks::LockCard::CreateCardForView() const {
    return std::make_shared<LockView>(Id(), _parts);
}

std::optional<Msg<>> ModelTriPeaks::LockCard::Serialize_w() const {
    Msg<eMsgLock> msg;
    msg.Set(eMsgLock::LOCK_ID, _lockId);
    Arr records = msg.CreateNetArray(eMsgLock::LOCK_PARTS);
    for (const ILockPart& part : *_parts) {
        records.Add(LockPartFactory::Serialize(part));
    }
    return msg;
}

void ModelTriPeaks::LockCard::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsgLock>();
    _lockId = msg.GetInt(eMsgLock::LOCK_ID);
    // The list is emptied and refilled, not replaced by a new one, so that snapshots already
    // holding it stay tied to this lock.
    _parts->clear();
    for (const Msg<>& record : RequireMessages(msg, eMsgLock::LOCK_PARTS)) {
        const auto part = LockPartFactory::Deserialize(record);
        if (!part) {
            // Leaving the part out instead would load a lock that opens with fewer cards than the
            // saved one.
            throw BadSave("ModelBase.Deserialize: a lock has a part of no known type");
        }
        _parts->push_back(*part);
    }
}

ModelBase::CardViewPtr ModelTriPeaks::LockedAreaCard::CreateCardForView() const {
    // The size belongs to the hierarchy, not to the card, so an area that is not on the field is
    // shown as 0 by 0.
    const auto rectangle = Context().Field().Hierarchy().GetCard(Id());
    return std::make_shared<LockedAreaView>(Id(), rectangle ? rectangle->Width() : 0,
                                            rectangle ? rectangle->Height() : 0);
}

std::optional<Msg<>> ModelTriPeaks::LockedAreaCard::Serialize_w() const {
    Msg<eMsgArea> msg;
    msg.Set(eMsgArea::LOCK_ID, _lockId);
    return msg;
}

void ModelTriPeaks::LockedAreaCard::Deserialize_w(const Msg<>& saved) {
    _lockId = saved.To<eMsgArea>().GetInt(eMsgArea::LOCK_ID);
}

}  // namespace ottra::model
