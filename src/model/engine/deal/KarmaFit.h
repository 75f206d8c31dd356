#pragma once

#include "crypto/QMSimpleRandom.h"
#include "model/special/QueueOfChains.h"

namespace ottra::model {

/// Bends a list of chain lengths until a player who follows it ends a level at a given karma.
///
/// Karma is how a level ends: the talon cards to spare when the field is cleared, or minus the field cards left when
/// the talon runs out. Longer chains raise it. The list is first scaled as a whole, which keeps its rhythm, and then
/// tuned one random card at a time.
class KarmaFit {
public:
    /// `fieldCards` counts only those that take part in chains.
    KarmaFit(int talonCards, int fieldCards, QMSimpleRandom& random);

    int CalculateKarma(const QueueOfChains& queue) const;

    /// A plan for twice the talon, so that bought cards have entries too. Needs a talon and a queue that is not empty.
    QueueOfChains Fit(const QueueOfChains& queue, int karma);

private:
    enum class eDirection { DOWN = -1, UP = 1 };

    void DecChain(QueueOfChains& queue, int karma);
    void IncChain(QueueOfChains& queue, int karma);
    /// The queue scaled as far in the direction as it goes without its karma passing the target.
    QueueOfChains ScaleTowards(const QueueOfChains& queue, int karma, eDirection direction) const;
    QueueOfChains ScaleQueue(QueueOfChains queue, float factor) const;
    /// False if no chain that gets played has a card to give.
    bool RemoveRandomCard(QueueOfChains& queue);
    void AddRandomCard(QueueOfChains& queue);

    int _talonCards;
    int _fieldCards;
    QMSimpleRandom& _random;
};

}  // namespace ottra::model
