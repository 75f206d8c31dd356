/*
 * Supplies a minimal game for engine tests, with commands that record their own progress. Start
 * begins a game and returns its context; commands and test strategies then add lines through
 * Write, and TakeJournal hands them over and empties the list. The journal doubles as the model's
 * custom context, which is how code holding only a context can reach it.
 */
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/engine/Context.h"
#include "model/engine/deal/CardsRandomizerFactory.h"
#include "model/engine/turns/CommandFactory.h"
#include "model/engine/turns/Turn.h"

namespace ottra::test {

/// The least that the engine needs of a game. Its commands and strategies write what happens to them in a journal.
class ToyModel final : public model::ModelBase {
public:
    struct Journal final : ICustomContext {
        std::vector<std::string> lines;

        // Nothing is saved, so restoring a model leaves the lines already written in place.
        std::optional<Msg<>> Serialize() const override { return std::nullopt; }
        void Deserialize(const std::optional<Msg<>>& /*saved*/) override {}
    };

    /// Writes "a+" and "a++" as it runs, "a-" and "a--" as it is undone. Only capital letters can undo themselves.
    class Step final : public Command {
    public:
        // The defaults allow a Step to be made without arguments, and Deserialize_w then replaces
        // the "?" with the saved name.
        explicit Step(std::string name = "?", std::vector<std::string> children = {}, int repeats = 0)
            : _name(std::move(name)), _children(std::move(children)), _repeats(repeats) {}

    private:
        enum class eMsg { NAME };

        eCommandResult Exec_beforeChilds(Context& context) override {
            Write(context, _name + "+");
            // With _repeats at 2, the first two calls answer CONTINUE and the third pushes the
            // children, giving three "+" lines before any child is added.
            if (_repeats-- > 0) {
                return eCommandResult::CONTINUE;
            }
            for (const std::string& child : _children) {
                PushSubCommand<Step>(child);
            }
            return eCommandResult::SUCCESS;
        }
        void Exec_afterChilds(Context& context) override { Write(context, _name + "++"); }
        eCommandResult Undo_beforeChilds(Context& context) override {
            Write(context, _name + "-");
            return eCommandResult::SUCCESS;
        }
        void Undo_afterChilds(Context& context) override { Write(context, _name + "--"); }
        bool IsCanUndoSelf() const override { return _name[0] >= 'A' && _name[0] <= 'Z'; }
        std::optional<Msg<>> Serialize_w() const override {
            Msg<eMsg> msg;
            // Only the name is saved. A Step made with the defaults and then restored has no list
            // of children to push and no repeats left.
            msg.Set(eMsg::NAME, _name);
            return msg;
        }
        void Deserialize_w(const Msg<>& saved) override { _name = saved.To<eMsg>().GetString(eMsg::NAME); }

        std::string _name;
        std::vector<std::string> _children;
        int _repeats;
    };

    // The fixed seed makes runs repeatable. Build is called from this body, when _journal already
    // exists and virtual calls reach the overrides below.
    ToyModel() : ModelBase(1) { Build(std::mt19937(1)); }

    using ModelBase::CreateAndExecuteTurn;
    using ModelBase::CreateUndo;
    using ModelBase::Deserialize;

    Context& Start() {
        Context* started = nullptr;
        // The callback has to run before Init returns, because it writes to a local variable that
        // is dereferenced right after. The context belongs to the model, so the reference must not
        // outlive it.
        Init([&started](Context& context) { started = &context; });
        return *started;
    }

    static void Write(Context& context, std::string line) {
        // The cast is unchecked and holds only for a context whose custom context is a Journal, as
        // CreateCustomContext provides here.
        static_cast<Journal*>(context.CustomContext())->lines.push_back(std::move(line));
    }

    /// What was written since the last call.
    std::vector<std::string> TakeJournal() { return std::exchange(_journal->lines, {}); }

private:
    // Holds no cards: a pushed card is dropped and a pop gives null.
    struct NoReserve final : IGoldenCardsContainer {
        CardList Cards() const override { return {}; }
        void PushCard(CardPtr) override {}
        CardPtr PopCard(int) override { return nullptr; }
        Msg<> Serialize() const override { return {}; }
        void Deserialize(const Msg<>&) override {}
    };

    std::unique_ptr<IGoldenCardsContainer> CreateGoldenCardsContainer(const CardFactory&) override {
        return std::make_unique<NoReserve>();
    }
    int GetLastGeneratedCardsCount() const override { return 5; }
    VisibleAreaSize GetVisibleAreaSize() const override { return {}; }
    // Hands out the same journal every time, so TakeJournal still sees what is written after the
    // custom context is created anew.
    std::shared_ptr<ICustomContext> CreateCustomContext() override { return _journal; }
    void RegisterEvents(model::IEventManager_internal&) override {}
    void RegisterCommands(CommandFactory& factory) override { factory.Register<Step>("Step"); }
    void RegisterCards(CardFactory&) override {}
    void RegisterBloodsuckers(BloodsuckerFactory&) override {}
    void RegisterCardsRandomizerStrategy(CardsRandomizerFactory&) override {}
    void CreateRandomizerStrategies(CardsRandomizer&) override {}
    // No context is passed here, so the line goes straight to the journal, where "end" marks the
    // close of a turn among the command lines.
    void OnTurnEnd() override { _journal->lines.push_back("end"); }

    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
};

}  // namespace ottra::test
