#include <gtest/gtest.h>

#include <iostream>

namespace {

// ctest runs each program shuffled and brief, which hides the seed: name it
// after a failing run so the order can be replayed.
class SeedOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestIterationEnd(const ::testing::UnitTest& unitTest, int) override {
        if (GTEST_FLAG_GET(shuffle) && unitTest.Failed()) {
            std::cout << "Replay this order with --gtest_shuffle --gtest_random_seed="
                      << unitTest.random_seed() << "\n";
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedOnFailure);
    return RUN_ALL_TESTS();
}
