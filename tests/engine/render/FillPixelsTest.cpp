#include "engine/render/FillPixels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using engine::Color32;
using engine::FillPixels;

// Stretches of every length up to a few stores, either side of the length that takes the
// string store, and a frame's row fill exactly their pixels: those before and after are left
// as they were.
TEST(FillPixelsTest, FillsTheStretchAndNothingBesideIt) {
    const Color32 under(7, 8, 9, 255), colour(200, 40, 90, 128);
    for (const int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 511, 512, 513, 1920}) {
        std::vector<Color32> row(static_cast<std::size_t>(n) + 2, under);
        FillPixels(row.data() + 1, row.data() + 1 + n, colour);
        std::vector<Color32> want(row.size(), colour);
        want.front() = want.back() = under;
        EXPECT_EQ(row, want) << n;
    }
}

} // namespace
