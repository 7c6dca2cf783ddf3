/*
 * Checks that type names come out in dotted form, with nested types and template arguments written
 * in full and built-in types left plain.
 */
#include "core/pool/FullTypeName.h"

#include <gtest/gtest.h>

#include "core/pool/IPoolObj.h"
#include "core/pool/PoolTypes.h"

namespace {

TEST(FullTypeNameTest, NamespacesAreJoinedWithDots) {
    EXPECT_EQ(Utils::FullTypeName<Utils::ObjectPool::IPoolObj>(), "Utils.ObjectPool.IPoolObj");
    EXPECT_EQ(Utils::FullTypeName<pooltest::Outer::Inner>(), "pooltest.Outer.Inner");
    EXPECT_EQ(Utils::FullTypeName<pooltest::Box<pooltest::Item>>(), "pooltest.Box<pooltest.Item>");
    EXPECT_EQ(Utils::FullTypeName<int>(), "int");
}

}  // namespace
