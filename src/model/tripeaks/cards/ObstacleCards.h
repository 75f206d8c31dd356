#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/engine/cards/Card.h"
#include "model/special/LockPart.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Lies on the cards beneath it until it has been brought enough clews.
class ModelTriPeaks::CatCard final : public Card {
public:
    explicit CatCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = false, int catId = 0,
                     int neededClewsCount = 0);

    /// Its clews bear the same number.
    int CatId() const { return _catId; }
    /// May go below 0, so that an undo can count back exactly.
    int NeededClewsCount() const { return _neededClewsCount; }
    void SetNeededClewsCount(int count) { _neededClewsCount = count; }

    CardViewPtr CreateCardForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _catId;
    int _allClewsCount;
    int _neededClewsCount;
};

/// A row of parts, each opened by a taken card of its colour, face or suit. It leaves together with its area.
class ModelTriPeaks::LockCard final : public Card {
public:
    struct OpenedPart {
        int index;
        ILockPart part;
    };

    explicit LockCard(IContext& context, int id = UNKNOWN_CARD_ID, int lockId = 0, std::vector<ILockPart> parts = {});

    /// Its area bears the same number.
    int LockId() const { return _lockId; }
    bool IsEmpty() const { return _parts->empty(); }

    /// Removes the first part that the card fits. A covered lock accepts nothing.
    std::optional<OpenedPart> TryToUseCardOnLock(const Card& card);
    /// Closes an opened part again.
    void PushLockPart(int index, const ILockPart& lockPart);

    CardViewPtr CreateCardForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _lockId;
    std::shared_ptr<std::vector<ILockPart>> _parts;  ///< Those still closed. Shared with every snapshot.
};

/// A large card directly beneath its lock, which keeps everything under it covered.
class ModelTriPeaks::LockedAreaCard final : public Card {
public:
    explicit LockedAreaCard(IContext& context, int id = UNKNOWN_CARD_ID, int lockId = 0)
        : Card(context, eCard::LOCKED_AREA, id, false), _lockId(lockId) {}

    int LockId() const { return _lockId; }

    CardViewPtr CreateCardForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _lockId;
};

}  // namespace ottra::model
