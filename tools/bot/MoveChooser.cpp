#include "bot/MoveChooser.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/engine/Context.h"
#include "model/engine/cards/Card.h"
#include "model/engine/hierarchy/Manager.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/IGoldenCardsContainer.h"
#include "model/engine/table/Talon.h"
#include "model/engine/table/VisibleArea.h"
#include "model/tripeaks/cards/Attachments.h"

namespace ottra::bot {
namespace {

using model::ModelBase;
using Card = ModelBase::Card;

/// A longer look ahead rarely changes the choice, and the search grows with every open card.
constexpr int MAX_RUN_SEARCH_NODES = 20000;
constexpr std::size_t MAX_OPEN_CARDS = 30;
/// A bomb this close to going off is taken before anything else.
constexpr int URGENT_BOMB_STEPS = 3;

struct Candidate {
    const Card* card;
    int run;        ///< Visible cards that can follow one another from this one on, itself included.
    int uncovered;  ///< Cards that lie free once it has gone.
    int bombSteps;  ///< Turns left on its bomb; above the urgent count when it carries none.

    bool IsUrgent() const { return bombSteps <= URGENT_BOMB_STEPS; }
};

/// An urgent bomb first, the sooner the better; then the longer run; then what uncovers more.
bool IsWorse(const Candidate& a, const Candidate& b) {
    if (a.IsUrgent() || b.IsUrgent()) {
        return a.bombSteps > b.bombSteps;
    }
    return a.run != b.run ? a.run < b.run : a.uncovered < b.uncovered;
}

int BombSteps(const Card& card) {
    const auto* bomb = card.Bloodsuckers().TryGet<model::ModelTriPeaks::BSBomb>();
    return bomb && bomb->IsActive() ? bomb->StepsCount() : URGENT_BOMB_STEPS + 1;
}

/// Face up, uncovered and in view: a card that a player sees and can tap.
bool IsOpen(const ModelBase::Context& table, const Card& card) {
    return !card.IsBack() && !table.Field().Hierarchy().IsCardsAboveExist(card.Id()) &&
           table.VisibleArea().IsCardVisible(card);
}

/// The open cards that would leave the table if a fitting card lay on the used pile; a card under leaves, for one,
/// takes a card but stays.
std::vector<const Card*> OpenCards(const ModelBase::Context& table) {
    std::vector<const Card*> open;
    for (const ModelBase::CardPtr& card : table.Field().AllCards()) {
        if (IsOpen(table, *card) && card->IsPotentialCanTakeFromField() && open.size() < MAX_OPEN_CARDS) {
            open.push_back(card.get());
        }
    }
    return open;
}

/// The longest chain through the open cards from `from` on, the played ones marked in `used`.
class RunSearch {
public:
    explicit RunSearch(const std::vector<const Card*>& open) : _open(open) {}

    int LongestFrom(std::size_t from, std::uint32_t used) {
        if (++_nodes > MAX_RUN_SEARCH_NODES) {
            return 1;
        }
        used |= std::uint32_t{1} << from;
        int longest = 0;
        for (std::size_t next = 0; next < _open.size(); ++next) {
            if ((used & (std::uint32_t{1} << next)) == 0 && _open[from]->IsCanUseOnField(*_open[next])) {
                longest = std::max(longest, LongestFrom(next, used));
            }
        }
        return 1 + longest;
    }

private:
    const std::vector<const Card*>& _open;
    int _nodes = 0;
};

int UncoveredBy(const ModelBase::Context& table, const Card& leaving) {
    const model::CardHierarchy::Manager& hierarchy = table.Field().Hierarchy();
    const std::optional<model::CardHierarchy::Card> gone = hierarchy.GetCard(leaving.Id());
    if (!gone) {
        return 0;
    }
    int count = 0;
    for (const model::CardHierarchy::Card& other : hierarchy.GetAllCards()) {
        if (other.Id() != leaving.Id() && hierarchy.IsCardsAboveExist(other.Id()) &&
            !hierarchy.IsCardsAboveExist(other.Id(), *gone)) {
            ++count;
        }
    }
    return count;
}

std::optional<Move> ChooseFieldCard(const ModelBase::Context& table, const Card& top) {
    const std::vector<const Card*> open = OpenCards(table);
    std::vector<Candidate> candidates;
    for (const ModelBase::CardPtr& card : table.Field().AllCards()) {
        if (!IsOpen(table, *card) || !top.IsCanUseOnField(*card)) {
            continue;
        }
        const auto leaving = std::ranges::find(open, card.get());
        const int run = leaving != open.end()
                            ? RunSearch(open).LongestFrom(static_cast<std::size_t>(leaving - open.begin()), 0)
                            : 1;
        candidates.push_back({card.get(), run, UncoveredBy(table, *card), BombSteps(*card)});
    }
    const auto best = std::ranges::max_element(candidates, IsWorse);
    if (best == candidates.end()) {
        return std::nullopt;
    }
    return Move{Move::eKind::FIELD, best->card->Id()};
}

std::optional<Move> ChooseReserveCard(const ModelBase::Context& table) {
    const std::vector<const Card*> open = OpenCards(table);
    for (const ModelBase::CardPtr& reserve : table.GoldCardsContainer().Cards()) {
        if (std::ranges::any_of(open, [&](const Card* card) { return reserve->IsCanUseOnField(*card); })) {
            return Move{Move::eKind::GOLDEN, reserve->Id()};
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsPlayable(const ModelBase::Context& table, const Card& card) {
    const ModelBase::CardList& used = table.Talon().UsedCards();
    return !used.empty() && IsOpen(table, card) && used.back()->IsCanUseOnField(card);
}

std::optional<Move> ChooseMove(const ModelBase::Context& table) {
    const ModelBase::CardList& used = table.Talon().UsedCards();
    if (!used.empty()) {
        if (auto move = ChooseFieldCard(table, *used.back())) {
            return move;
        }
    }
    if (auto move = ChooseReserveCard(table)) {
        return move;
    }
    if (!table.Talon().TalonCards().empty()) {
        return Move{Move::eKind::TALON};
    }
    return std::nullopt;
}

}  // namespace ottra::bot
