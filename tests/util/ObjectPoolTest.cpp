/*
 * Exercises the shared ObjectPool, which hands records back cleared, last in first out, and held
 * apart by class. A flag that clearing leaves alone tells a pooled record from a newly made one.
 * The pool is static, so the threads of the last test meet in it without a lock of their own.
 */
#include <algorithm>
#include <thread>

#include "support/EngineTest.h"
#include "util/ObjectPool.h"

namespace orvane::test {
namespace {

struct Letter : IClear {
    void Clear() override { text.clear(); }
    std::string text;
    bool used = false;
};
struct Parcel : Letter {};

using ObjectPoolTest = EngineTest;
using ObjectPoolThreads = EngineTest;

std::shared_ptr<Letter> Used() {
    auto letter = std::make_shared<Letter>();
    letter->used = true;
    return letter;
}

TEST_F(ObjectPoolTest, HandsOutTheLastReturnedRecordOfTheSameClassCleared) {
    const auto a = Used(), b = Used();
    const std::shared_ptr<Letter> parcel = std::make_shared<Parcel>();
    b->text = "old";
    // The parcel is passed as a Letter pointer, so the pool must sort it by its real class. The
    // null comes last and must not take b's place as the next letter.
    for (const auto& record : {a, b, parcel, std::shared_ptr<Letter>()}) ObjectPool::ReturnInstance(record);

    EXPECT_EQ(ObjectPool::GetInstance<Letter>(), b);
    EXPECT_EQ(b->text, "");
    ObjectPool::Clear(typeid(Letter));
    EXPECT_FALSE(ObjectPool::GetInstance<Letter>()->used);
    EXPECT_EQ(ObjectPool::GetInstance<Parcel>(), parcel);

    ObjectPool::ReturnInstance(a);
    ObjectPool::Clear();
    EXPECT_FALSE(ObjectPool::GetInstance<Letter>()->used);
}

TEST_F(ObjectPoolTest, ARecordReturnedTwiceIsHeldOnce) {
    const auto letter = Used();
    ObjectPool::ReturnInstance(letter);
    ObjectPool::ReturnInstance(letter);

    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("ReturnInstance Exists:type="), HasSubstr("Letter"))));
    EXPECT_EQ(ObjectPool::GetInstance<Letter>(), letter);
    EXPECT_NE(ObjectPool::GetInstance<Letter>(), letter);
}

TEST_F(ObjectPoolTest, AFullPoolDropsFurtherRecords) {
    for (int count = 0; count < 8200; ++count) ObjectPool::ReturnInstance(Used());
    // The pool stops at 8197, so three of the 8200 are dropped. The loop ends at the first newly
    // made letter, whose used is false.
    int held = 0;
    while (ObjectPool::GetInstance<Letter>()->used) ++held;
    EXPECT_EQ(held, 8197);
}

TEST_F(ObjectPoolThreads, NoRecordIsInTwoHandsAtOnce) {
    std::vector<std::jthread> threads;
    for (const char* name : {"a", "b", "c"}) {
        threads.emplace_back([name] {
            for (int turn = 0; turn < 3000; ++turn) {
                auto letter = ObjectPool::GetInstance<Letter>();
                // Two threads holding one letter would both append, giving a text such as ab
                // instead of the thread's own name.
                letter->text += name;
                if (turn % 500 == 0) ObjectPool::Clear();
                ASSERT_EQ(letter->text, name);
                ObjectPool::ReturnInstance(std::move(letter));
            }
        });
    }
}

}  // namespace
}  // namespace orvane::test
