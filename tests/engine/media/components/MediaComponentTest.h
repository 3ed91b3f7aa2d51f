#pragma once
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "tests/support/NetworkWait.h"

#include <chrono>
#include <functional>
#include <string>

namespace media_test {

// The engine fixture, with helpers for components on a fresh object.
class MediaComponentTest : public testing_support::EngineFixture {
protected:
    template <typename T>
    T* AddTo(const std::string& objectName) {
        return engine::GameObject::Create(objectName)->AddComponent<T>();
    }

    // Steps frames until the condition holds, letting a loopback server answer between frames;
    // false after `limit` of wall time.
    bool StepUntilAnswered(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            testing_support::AwaitLoopback();
        }
        return true;
    }
};

} // namespace media_test
