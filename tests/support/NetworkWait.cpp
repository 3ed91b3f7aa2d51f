#include "tests/support/NetworkWait.h"

#include "engine/net/WebTransport.h"

#include <chrono>
#include <thread>

namespace testing_support {

namespace {

// Blocks until a request in flight can move on, at most a few milliseconds;
// false when none is in flight.
bool WaitForTransfer() {
    if (engine::WebTransport::InFlight() == 0) return false;
    engine::WebTransport::WaitForActivity(std::chrono::milliseconds(5));
    return true;
}

} // namespace

void AwaitLoopback() {
    if (!WaitForTransfer()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void AwaitTransfers() {
    if (!WaitForTransfer()) std::this_thread::yield();
}

} // namespace testing_support
