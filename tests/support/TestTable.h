#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "level/Level.h"
#include "model/engine/Context.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::test {

/// A TriPeaks model with a level built in code, whose turns run to their end and whose events are kept as text.
///
///     TestTable table;
///     table.Add("8C", 0);
///     table.Deal("7H ?");
///     table.Tap("8C");
///     EXPECT_THAT(table.Events("CardMove"), ElementsAre("CardMove 8C FIELD TALON_USED"));
///
/// Cards are named "8C" or "10H" (suits H, D, C, P), "?" until dealt, "AC/KP" with two faces, "~8C" if changing, "G7"
/// if golden, and otherwise by their kind: "WILD", "CAT". An attachment in an event reads "BOMB(3)@8C".
class TestTable final : public Lifetime {
public:
    using Names = std::vector<std::string>;

    explicit TestTable(uint32_t seed = 1);

    /// What Deal passes to the model. It has no plan unless a test sets one.
    model::LevelStart start;

    level::Level& Level() { return *_level; }
    /// An ordinary card on top of the others: "8C" lies face up, "-8C" face down, and "?" face down and not dealt.
    level::Card& Add(std::string_view card, float x, float y = 0);
    level::Card& Add(model::eCard kind, float x, float y = 0);
    /// How many of the cards bought from now on the deal will steer. Call it before Deal.
    void SetSuccessChains(int count);

    /// Starts the level with these talon cards, in drawing order: "7H ? KC".
    void Deal(std::string_view talon);
    /// Starts the level with the talon that it has.
    void Deal();

    /// Finishes the turn whose setting up answered `isSetUp`. Afterwards Events holds that turn's alone.
    void Run(bool isSetUp);
    void Tap(int cardId) { Run(_model->Turn_ClickOnField(cardId)); }
    void Tap(std::string_view card) { Tap(Id(card)); }
    void Draw() { Run(_model->Turn_ClickOnTalon()); }
    void Undo() { Run(_model->CreateUndo()); }
    /// Carries on in a new model, with other seeds, restored from the bytes of this one's save.
    void Reload();

    model::ModelTriPeaks& Model() { return *_model; }
    const model::ModelBase::Context& Context() const { return _model->ModelContext(); }

    /// The first card of that name on the field, or else in the reserve. Throws if there is none.
    const model::ModelBase::Card& Card(std::string_view name) const;
    int Id(std::string_view name) const { return Card(name).Id(); }

    // The field in its own order; the piles from the bottom.
    Names Field() const { return NamesOf(Context().Field().AllCards()); }
    Names Talon() const { return NamesOf(Context().Talon().TalonCards()); }
    Names Used() const { return NamesOf(Context().Talon().UsedCards()); }
    Names Reserve() const { return NamesOf(Context().GoldCardsContainer().Cards()); }

    /// The last turn's events, each its name without "On" and its arguments.
    const Names& Events() const { return _events; }
    /// Only those with one of the names given, separated by spaces.
    Names Events(std::string_view names) const;

    static std::string NameOf(const model::ModelBase::Card& card);
    static Names NamesOf(const model::ModelBase::CardList& cards);

private:
    void CreateModel(uint32_t seed);

    std::shared_ptr<level::Level> _level = std::make_shared<level::Level>();
    std::unique_ptr<model::ModelTriPeaks> _model;
    Names _events;
};

}  // namespace ottra::test
