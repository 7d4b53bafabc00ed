#pragma once

#include <gtest/gtest.h>

namespace testSupport {

// Puts the core's process-wide state back as a fresh process has it: the
// error manager's report and default texts, the update-message subscriptions,
// the file manager's scratch file and temp path, the typed-attribute
// registries, the custom column-key counter, the remembered sort
// directions, the data manager (no datasets, fresh id queue, dataset-name
// counter at 1), both selections, the attribute facade's dataset, the plot
// manager (no plots, the next id 1), and the
// scripted "Message" service (installed and strict, nothing recorded or queued).
void resetCoreState();

// A test that starts and ends with resetCoreState().
class CleanCoreTest : public ::testing::Test {
protected:
    void SetUp() override { resetCoreState(); }
    void TearDown() override { resetCoreState(); }
};

}  // namespace testSupport
