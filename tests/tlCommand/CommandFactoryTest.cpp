/*
 * Checks that the command factory builds nothing by name: for the empty name and three other
 * names, canCreate answers false and each create variant returns null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tlCommand/CommandFactory.h"

TEST(CommandFactory, NoCommandIsCreatedByName) {
    for (const std::string name : {"", "Stereo", "QuickPlot", "AddData"}) {
        EXPECT_FALSE(tlCommand::CommandFactory::canCreate(name)) << name;
        EXPECT_EQ(tlCommand::CommandFactory::create(name), nullptr) << name;
        EXPECT_EQ(tlCommand::CommandFactory::createShared(name), nullptr) << name;
        EXPECT_EQ(tlCommand::CommandFactory::createUnmanaged(name), nullptr) << name;
    }
}
