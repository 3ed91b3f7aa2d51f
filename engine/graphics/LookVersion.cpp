#include "engine/graphics/LookVersion.h"

#include <atomic>

namespace engine {

std::uint64_t LookVersion::Next() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace engine
