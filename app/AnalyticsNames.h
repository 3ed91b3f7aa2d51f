#pragma once

namespace vorlex {

// Gives the analytics events of the learning path their unit, lesson, activity
// and game names, read from the child's learning-path data.
void ConnectAnalyticsNames();

} // namespace vorlex
