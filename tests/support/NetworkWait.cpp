#include "tests/support/NetworkWait.h"

#include "engine/net/WebTransport.h"

#include <chrono>
#include <thread>

namespace testing_support {

void AwaitLoopback() {
    using namespace std::chrono_literals;
    if (engine::WebTransport::InFlight() > 0) engine::WebTransport::WaitForActivity(5ms);
    else std::this_thread::sleep_for(1ms);
}

} // namespace testing_support
