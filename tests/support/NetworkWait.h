#pragma once

namespace testing_support {

// Called between two stepped frames while a test waits for a loopback server:
// blocks until a web request in flight can move on (its answer arrived, or
// libcurl has a timer due), at most a few milliseconds, so that the next frame
// finds the answer. With no request in flight (the awaited work is on another
// thread) it sleeps a millisecond instead.
void AwaitLoopback();
// The same wait for a request in flight; with none it only lets other threads run.
void AwaitTransfers();

} // namespace testing_support
