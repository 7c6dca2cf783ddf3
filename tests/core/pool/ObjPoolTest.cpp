/*
 * Checks the life cycle of single pooled objects: Get runs the spawn hook, Release runs the
 * despawn hook and then queues the object, and types without hooks are pooled as they are. Probe
 * records its hook calls in a static journal, which the tests compare with the expected order.
 */
#include "core/pool/ObjPool.h"

#include <gtest/gtest.h>

#include "core/pool/PoolTypes.h"
#include "support/LogCapture.h"

using Utils::ObjectPool::ObjPool;

namespace {

class ObjPoolTest : public ::testing::Test {
protected:
    // The journal and the id counter are static, so they restart here; the tests rely on the first
    // Probe having id 1.
    void SetUp() override {
        ObjPool<pooltest::Probe>::ClearForTests();
        pooltest::Probe::journal.clear();
        pooltest::Probe::made = 0;
    }
    void TearDown() override { ObjPool<pooltest::Probe>::ClearForTests(); }
};

TEST_F(ObjPoolTest, HooksRunOnEveryLendAndReturnAndDespawnPrecedesQueueing) {
    auto first = ObjPool<pooltest::Probe>::Get();
    auto* firstAddress = first.get();
    ObjPool<pooltest::Probe>::Release(std::move(first));
    EXPECT_EQ(ObjPool<pooltest::Probe>::Count(), 1u);

    auto again = ObjPool<pooltest::Probe>::Get();
    EXPECT_EQ(again.get(), firstAddress);
    EXPECT_EQ(ObjPool<pooltest::Probe>::Count(), 0u);

    // "queued 0" is the pool's count seen from inside the hook, which proves that the object was
    // not yet available to others. The second spawn has id 1 again because the object was reused,
    // not rebuilt.
    const std::vector<std::string> expected = {"spawn 1", "despawn 1 queued 0", "spawn 1"};
    EXPECT_EQ(pooltest::Probe::journal, expected);
}

TEST_F(ObjPoolTest, NullReturnIsReportedWithTheFullTypeNameAndNotQueued) {
    LogCapture log;
    ObjPool<pooltest::Probe>::Release(nullptr);

    EXPECT_EQ(log.Of(platform::LogType::Error), (std::vector<std::string>{"pooltest.Probe ReturnObject == null"}));
    EXPECT_EQ(ObjPool<pooltest::Probe>::Count(), 0u);
    EXPECT_NE(ObjPool<pooltest::Probe>::Get(), nullptr);
}

TEST_F(ObjPoolTest, PlainTypesArePooledWithoutHooks) {
    struct Plain {
        int value = 0;
    };
    auto plain = ObjPool<Plain>::Get();
    plain->value = 5;
    auto* address = plain.get();
    ObjPool<Plain>::Release(std::move(plain));

    auto again = ObjPool<Plain>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->value, 5);  // resetting is the pooled type's business
    // TearDown clears only the Probe pool, so this one is cleared by hand.
    ObjPool<Plain>::ClearForTests();
}

}  // namespace
