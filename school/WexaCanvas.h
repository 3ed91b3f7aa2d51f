#pragma once
#include "seams/school/StudentAssignment.h"

#include "engine/core/PerEngine.h"

#include <functional>

namespace WEXA {

// The school edition's screens the games reach. The school edition fills
// these; unset, nothing is shown.
struct WexaCanvas {
    // Shows the selected student's name and school.
    static inline std::function<void()> ShowStatus;
    // Requests the assignment's report and opens the summary panel.
    static inline std::function<void(const StudentAssignment&)> ShowSummaryFormResult;
};

inline const engine::PerEngineStatics wexaCanvasStatics(WexaCanvas::ShowStatus, WexaCanvas::ShowSummaryFormResult);

} // namespace WEXA
