#pragma once
#include <string>

// The colour a score is shown in: green above 74, red below 50, orange between.
struct DicColorPattern {
    static std::string SetColorText(int percent) {
        if (percent > 74) return "#40C057";
        if (percent < 50) return "#FA5252";
        return "#f59f00";
    }
};
