#pragma once
#include "engine/core/PerEngine.h"

#include <functional>
#include <string>

// The colours scores are shown in, as rich-text colour codes: green above 74,
// orange from 50 to 74, red below 50. Every operation keeps its choice in codeTxt.
struct DicColorPattern {
    static inline const std::string redColor = "#FA5252";
    static inline const std::string greenColor = "#40C057";
    static inline const std::string blueColor = "#22B8CF";
    static inline const std::string orangeColor = "#f59f00";
    static inline std::string codeTxt; // the colour chosen last

    static std::string SetColorText(int percent) {
        codeTxt = percent > 74 ? greenColor : percent > 49 ? orangeColor : redColor;
        return codeTxt;
    }

    // The colour, telling underRedLine whether the text is underlined: only in the red band.
    static std::string SetColorTextWithUnderLine(int percent, const std::function<void(bool)>& underRedLine) {
        const std::string colour = SetColorText(percent);
        if (underRedLine) underRedLine(colour == redColor);
        return colour;
    }

    // The phonic wrapped in the colour tag of the percent.
    static std::string SetPhoncColor(const std::string& phonic, int percent) {
        return "<color=" + SetColorText(percent) + ">" + phonic + "</color>";
    }
};

inline const engine::PerEngineStatics dicColorPatternStatics(DicColorPattern::codeTxt);
