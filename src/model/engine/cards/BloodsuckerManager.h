#pragma once

#include <memory>
#include <vector>

#include "model/engine/ModelBase.h"
#include "model/engine/cards/Bloodsucker.h"

namespace ottra::model {

/// The attachments of one card, in the order in which they were added.
class ModelBase::BloodsuckerManager {
public:
    BloodsuckerManager(IContext& context, const Card& card) : _context(context), _card(card) {}

    const std::vector<std::unique_ptr<Bloodsucker>>& Bloodsuckers() const { return _bloodsuckers; }

    /// The first attachment of the kind T, or null.
    template <class T>
    const T* TryGet() const {
        return Find<T>();
    }
    template <class T>
    T* TryGet() {
        return Find<T>();
    }

    // True when no attachment objects.
    bool IsCanAutoTake() const;
    bool IsPotentialCanTakeFromField() const;
    bool IsCanBeRemovedWithBoost() const;

    void Add(std::unique_ptr<Bloodsucker> bloodsucker);

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    template <class T>
    T* Find() const {
        for (const auto& bloodsucker : _bloodsuckers) {
            if (T* kind = bloodsucker->To<T>()) {
                return kind;
            }
        }
        return nullptr;
    }

    IContext& _context;
    const Card& _card;
    std::vector<std::unique_ptr<Bloodsucker>> _bloodsuckers;
};

}  // namespace ottra::model
