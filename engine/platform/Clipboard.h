#pragma once
#include <string>

namespace engine {

// Stand-in of the system clipboard: it holds the last text put on it, for the
// app to read back and for tests to inspect. It starts empty with each engine.
class Clipboard {
public:
    static const std::string& systemCopyBuffer();
    static void systemCopyBuffer(const std::string& text);
};

} // namespace engine
