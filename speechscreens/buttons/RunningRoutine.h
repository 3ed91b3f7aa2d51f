#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

#include <utility>

// The one running routine of a speak button (a countdown, a recording's timer, the wait for an
// answer or the result popup): each one started stops the one before.
class RunningRoutine {
public:
    void Run(engine::MonoBehaviour& host, engine::IEnumerator routine) {
        Stop(host);
        Replace(host, std::move(routine));
    }
    // Takes over from the routine that is ending (the one calling), which runs on to its end.
    void Replace(engine::MonoBehaviour& host, engine::IEnumerator routine) {
        current_ = host.StartCoroutine(std::move(routine));
    }
    void Stop(engine::MonoBehaviour& host) {
        if (current_) host.StopCoroutine(current_);
        current_ = {};
    }
    // The routine calling has done its work and ends by itself.
    void Forget() { current_ = {}; }

private:
    engine::Coroutine current_;
};
