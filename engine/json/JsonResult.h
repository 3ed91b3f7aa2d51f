#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of decoding JSON: a value, or the text of what went wrong.
template <typename T>
class JsonResult {
public:
    static JsonResult Success(T value) {
        JsonResult result;
        result.value_.emplace(std::move(value));
        return result;
    }
    static JsonResult Failure(std::string error) {
        JsonResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The decoded value; only when ok().
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // Empty when ok().
    const std::string& error() const { return error_; }

private:
    JsonResult() = default;
    std::optional<T> value_;
    std::string error_;
};

} // namespace engine
