// Behaviour the three pools share: the leak warning and the FIFO reuse of returned objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool/ListPool.h"
#include "core/pool/ObjPool.h"
#include "core/pool/PoolTypes.h"
#include "core/pool/SetPool.h"
#include "support/LogCapture.h"

using namespace Utils::ObjectPool;

namespace {

// Each case pairs a pool with the type name expected at the start of its log lines.
struct ObjCase {
    using Pool = ObjPool<pooltest::Probe>;
    static constexpr const char* Name = "pooltest.Probe";
};
// List and set pools report the element type, not the container type.
struct ListCase {
    using Pool = ListPool<pooltest::Item>;
    static constexpr const char* Name = "pooltest.Item";
};
struct SetCase {
    using Pool = SetPool<pooltest::Item>;
    static constexpr const char* Name = "pooltest.Item";
};

// Runs the same tests on each pool in Cases, using only Get, Release, Count and ClearForTests,
// which all of them offer.
template <class Case>
class PoolSharedTest : public ::testing::Test {
protected:
    using Pool = typename Case::Pool;

    void SetUp() override { Pool::ClearForTests(); }
    void TearDown() override { Pool::ClearForTests(); }

    // Lends `count` objects at once and returns them all, leaving `count` queued.
    static void Queue(size_t count) {
        // All objects are held until the last Get. Returning each one at once would lend the same
        // object again and leave only one queued.
        std::vector<decltype(Pool::Get())> lent;
        for (size_t i = 0; i < count; ++i) lent.push_back(Pool::Get());
        for (auto& object : lent) Pool::Release(std::move(object));
    }
};

using Cases = ::testing::Types<ObjCase, ListCase, SetCase>;
TYPED_TEST_SUITE(PoolSharedTest, Cases);

TYPED_TEST(PoolSharedTest, ReturnedObjectsAreLentAgainOldestFirst) {
    auto first = TestFixture::Pool::Get();
    auto second = TestFixture::Pool::Get();
    ASSERT_NE(first.get(), second.get());
    auto* firstAddress = first.get();
    auto* secondAddress = second.get();

    // Returned in reverse order of lending, so the expected order can come only from the order of
    // return.
    TestFixture::Pool::Release(std::move(second));
    TestFixture::Pool::Release(std::move(first));
    // The borrowed object is a temporary that is not given back, so the count drops to one.
    EXPECT_EQ(TestFixture::Pool::Get().get(), secondAddress);
    EXPECT_EQ(TestFixture::Pool::Count(), 1u);
    EXPECT_EQ(TestFixture::Pool::Get().get(), firstAddress);
}

TYPED_TEST(PoolSharedTest, LeakWarningOncePerGetThatLeavesMoreThanAHundredQueued) {
    struct Row {
        size_t queued;
        int gets;
        size_t left;
        size_t warnings;
    };
    // The check looks at what is left after a Get, and 100 is still allowed: 101 queued leaves 100
    // and stays quiet, 102 leaves 101 and warns. From 103, two Gets leave 102 and then 101, so
    // both warn.
    const Row rows[] = {{100, 1, 99, 0}, {101, 1, 100, 0}, {102, 1, 101, 1}, {103, 2, 101, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.queued);
        TestFixture::Pool::ClearForTests();
        TestFixture::Queue(row.queued);

        // Capturing starts after the queue is filled, so only the Gets below are counted.
        LogCapture log;
        std::vector<decltype(TestFixture::Pool::Get())> lent;
        for (int i = 0; i < row.gets; ++i) lent.push_back(TestFixture::Pool::Get());

        EXPECT_EQ(TestFixture::Pool::Count(), row.left);
        EXPECT_EQ(log.Of(platform::LogType::Error),
                  std::vector<std::string>(row.warnings, std::string(TypeParam::Name) + " !!!!可能存在泄漏!!!!"));
    }
}

TYPED_TEST(PoolSharedTest, NullReturnIsReportedAndNeverLentOut) {
    LogCapture log;
    TestFixture::Pool::Release(nullptr);

    EXPECT_EQ(log.Of(platform::LogType::Error),
              (std::vector<std::string>{std::string(TypeParam::Name) + " ReturnObject == null"}));
    EXPECT_EQ(TestFixture::Pool::Count(), 0u);
    // After a null return the pool must still make a real object.
    EXPECT_NE(TestFixture::Pool::Get(), nullptr);
}

}  // namespace
