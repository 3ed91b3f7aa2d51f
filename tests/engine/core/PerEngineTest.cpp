#include "engine/core/PerEngine.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A seam and a remembered value of some subsystem, with the registrar that
// lives beside their definition, and a source file's state.
struct Seams {
    static inline std::function<int()> hook;
    static inline int lastPage = 3;
};
const engine::PerEngineStatics seamStatics(Seams::hook, Seams::lastPage);

struct FileState {
    std::string cached;
};

// One test's life: the fixture every test uses, which resets nothing by hand.
struct OneTest : testing_support::EngineFixture {
    void TestBody() override {}
};

TEST(PerEngineTest, WhatOneTestSetsIsBackToItsDefaultInTheNext) {
    {
        OneTest first;
        EXPECT_FALSE(Seams::hook);
        EXPECT_EQ(Seams::lastPage, 3);
        Seams::hook = [] { return 7; };
        Seams::lastPage = 1;
        engine::PerEngineState<FileState>().cached = "first";
    }
    // Between engines the values stay as they were left.
    EXPECT_EQ(Seams::lastPage, 1);
    {
        OneTest second;
        EXPECT_FALSE(Seams::hook);
        EXPECT_EQ(Seams::lastPage, 3);
        EXPECT_EQ(engine::PerEngineState<FileState>().cached, "");
    }
}

} // namespace
