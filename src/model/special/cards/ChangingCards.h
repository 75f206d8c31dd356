#pragma once

#include <optional>
#include <vector>

#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Steps the face of every changing card that lies face up in the window, if the turn has been a real move.
class ModelTriPeaks::UpdateChangeNominalCards final : public Command {
public:
    UpdateChangeNominalCards() = default;
    explicit UpdateChangeNominalCards(const Turn& turn) : _turn(&turn) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return !_cardsIds.empty(); }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    const Turn* _turn = nullptr;  ///< Null once the command has run.
    std::vector<int> _cardsIds;   ///< Those that it stepped.
};

}  // namespace ottra::model
