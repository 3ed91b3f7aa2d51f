#pragma once
#include "app/AppOptions.h"

#include <functional>
#include <iosfwd>

namespace engine {
class Engine;
}

namespace vorlex {

// Runs the app as the options say and returns the process's exit status:
// 0 on a normal end, 1 when --until-scene's scene was not reached within the
// bound, 2 on an unusable setting (unreadable settings file, unknown scene).
// Every log entry goes to `out` as one line; problems with the options to `err`.
// `whenReached`, when given, is called once --until-scene's scene is reached, with the
// running engine, before the run ends (the benchmarks draw the real scenes there).
int RunApp(const AppOptions& options, const std::string& executableDir, std::ostream& out, std::ostream& err,
           const std::function<void(engine::Engine&)>& whenReached = {});

} // namespace vorlex
