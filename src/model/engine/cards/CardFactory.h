#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// Turns a card of any registered kind into a tagged record and back. Reading throws BadSave.
class ModelBase::CardFactory {
public:
    explicit CardFactory(IContext& context) : _context(context) {}

    /// Registering a kind again replaces its class.
    template <class T>
    void Register(eCard type) {
        _creators[type] = [](IContext& context) -> CardPtr { return std::make_shared<T>(context); };
    }

    Msg<> Serialize(const Card& card) const;
    CardPtr Deserialize(const Msg<>& record) const;

    Arr SerializeAll(const CardList& cards) const;
    CardList DeserializeAll(const Arr& records) const;

private:
    IContext& _context;
    std::map<eCard, CardPtr (*)(IContext&)> _creators;
};

}  // namespace ottra::model
