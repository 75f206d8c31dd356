/*
 * Exercises the global lookup of shared instances by type, and optionally by id. A lookup tries
 * the global bindings first and then the pushed containers, oldest push first. Because this state
 * is static and shared by the tests, the order of binds, pushes and pops within each one matters.
 */
#include <gmock/gmock.h>

#include "core/DI.h"
#include "support/LogCapture.h"

namespace ottra {
namespace {

struct Service {
    int number;
};

std::shared_ptr<Service> MakeService(int number) {
    return std::make_shared<Service>(Service{number});
}

// Bindings outlive a test's local containers unless they are cleared here.
class DITest : public testing::Test {
    void TearDown() override { DI::UnBindAll(); }
};

TEST_F(DITest, AsksTheGlobalTableAndThenTheScenesInPushOrder) {
    DIContextContainer first;
    DIContextContainer second;
    second.Bind(MakeService(2));
    first.Bind(MakeService(1));
    EXPECT_FALSE(DI::Get<Service>());

    DI::Push(first);
    DI::Push(second);
    DI::Bind(MakeService(0));
    EXPECT_EQ(DI::Get<Service>()->number, 0);
    EXPECT_FALSE(DI::Get<Service>(&first)) << "An id makes another key";
    DI::UnBind<Service>();
    EXPECT_EQ(DI::Get<Service>()->number, 1);
    DI::Pop(first);
    EXPECT_EQ(DI::Get<Service>()->number, 2);
    // `second` is still pushed at this point, so clearing must drop the pushed containers as well
    // as the global bindings.
    DI::UnBindAll();
    EXPECT_FALSE(DI::Get<Service>());
}

TEST_F(DITest, APopTakesOutOnlyTheFirstAppearanceAndAnEmptyBindingIsPassedOver) {
    DIContextContainer twice;
    const DIContextContainer never;
    twice.Bind(MakeService(1));
    DI::Bind(std::shared_ptr<Service>());
    DI::Push(twice);
    DI::Push(twice);
    DI::Pop(never);
    DI::Pop(twice);
    EXPECT_EQ(DI::Get<Service>()->number, 1);
    DI::Pop(twice);
    EXPECT_FALSE(DI::Get<Service>());
}

TEST_F(DITest, BindingTwiceWarnsAndReplaces) {
    const test::LogCapture log;
    DI::Bind(MakeService(1));
    DI::Bind(MakeService(2));
    EXPECT_EQ(DI::Get<Service>()->number, 2);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::EndsWith("instance already exists")));
}

TEST_F(DITest, AFieldKeepsItsInstanceWhileThatLivesAndThenLooksAgain) {
    struct First {
        virtual ~First() = default;
    };
    struct Second {
        virtual ~Second() = default;
        int number = 0;
    };
    // `Second` is neither the first base nor derived from `Lifetime`, so the binding has to work
    // through a base pointer whose address differs from that of the whole object.
    struct Both : First, Second, Lifetime {};

    const DIVar<Second> field;
    EXPECT_THROW(field->number = 1, DeadRefError);

    auto old = std::make_shared<Both>();
    old->number = 1;
    DI::Bind<Second>(old);
    EXPECT_EQ(field->number, 1);

    DI::UnBindAll();
    Both fresh;
    DI::Bind<Second>(&fresh);
    // Still 1 and not the 0 of `fresh`: the field stays with `old` while that is alive, even
    // though it is no longer bound.
    EXPECT_EQ(field->number, 1);
    old.reset();
    EXPECT_EQ(&*field, &fresh);
}

}  // namespace
}  // namespace ottra
