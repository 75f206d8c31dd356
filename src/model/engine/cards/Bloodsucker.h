#pragma once

#include <optional>

#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// The base of every attachment: something that rides on a card and may forbid taking it.
///
/// It stays on its card for good; one that is spent remembers that and stops objecting. A kind is rebuilt from a save
/// by its default constructor and Deserialize_w.
class ModelBase::Bloodsucker {
public:
    virtual ~Bloodsucker() = default;
    Bloodsucker(const Bloodsucker&) = delete;
    Bloodsucker& operator=(const Bloodsucker&) = delete;

    int Id() const { return _id; }
    eBloodsucker BloodsuckerType() const { return _bloodsuckerType; }

    /// The attachment as the kind T, or null.
    template <class T>
    const T* To() const {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    T* To() {
        return dynamic_cast<T*>(this);
    }

    virtual bool IsCanAutoTake() const { return true; }
    virtual bool IsPotentialCanTakeFromField() const { return true; }
    virtual bool IsCanBeRemovedWithBoost() const { return true; }

    /// A new snapshot of the attachment and its card as they are now.
    virtual BloodsuckerViewPtr CreateBSForView() const = 0;

    void OnAddedToCard(const Card& card) { _selfCard = &card; }

    Msg<> Serialize() const;
    void Restore(const Msg<>& saved);

protected:
    Bloodsucker(int id, eBloodsucker bloodsuckerType) : _id(id), _bloodsuckerType(bloodsuckerType) {}

    /// A snapshot of the carrying card; null until there is one.
    CardViewPtr CreateCardForView() const;

    virtual std::optional<Msg<>> Serialize_w() const { return std::nullopt; }
    virtual void Deserialize_w(const Msg<>& /*saved*/) {}

private:
    int _id;
    eBloodsucker _bloodsuckerType;
    const Card* _selfCard = nullptr;  ///< Owns this attachment.
};

}  // namespace ottra::model
