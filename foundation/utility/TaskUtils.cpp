#include "foundation/utility/TaskUtils.h"

namespace TaskUtils {

engine::Task<void> WaitUntil(std::function<bool()> predicate, int sleep) {
    while (!predicate()) co_await engine::Delay(sleep);
}

} // namespace TaskUtils
