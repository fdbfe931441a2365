/*
 * Checks that a PoolTable lookup returns the template name, or logs an error and returns null.
 */
#include "_Varno/DataScripts/PoolTable.h"

#include <gtest/gtest.h>

#include "platform/io/Log.h"

namespace {

using Varno::DataScripts::PoolName;
using Varno::DataScripts::PoolTable;

TEST(PoolTableTest, MissingKindOrTemplateIsLoggedAndGivesNone) {
    platform::LogCapture log;
    PoolTable t;
    t.poolInfos[PoolName::TextFly] = "FxText";
    // CheckPoint has an entry with an empty template name, while None has no entry at all; the two
    // cases give different messages.
    t.poolInfos[PoolName::CheckPoint] = "";
    ASSERT_NE(t.GetPoolType(PoolName::TextFly), nullptr);
    EXPECT_EQ(*t.GetPoolType(PoolName::TextFly), "FxText");
    EXPECT_EQ(t.GetPoolType(PoolName::None), nullptr);
    EXPECT_TRUE(log.Contains("Pool Type:None not found", platform::LogLevel::Error));
    EXPECT_EQ(t.GetPoolType(PoolName::CheckPoint), nullptr);
    EXPECT_TRUE(log.Contains("Pool Type:CheckPoint template object not found", platform::LogLevel::Error));
    // Two failed lookups make two errors, so the successful TextFly lookups log nothing.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
}

}  // namespace
