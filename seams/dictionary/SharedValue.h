#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A field that a copy of its record can be told to share with the original:
// copying the record copies the value, ShareWith makes two fields hold one
// value, so that a change through either is seen through both. A moved-from
// field reads as the type's default value until it is written again.
template <typename T>
class SharedValue {
public:
    SharedValue() = default;
    SharedValue(T value) : value_(std::make_shared<T>(std::move(value))) {}
    SharedValue(const SharedValue& other) : value_(std::make_shared<T>(other.get())) {}
    SharedValue(SharedValue&&) noexcept = default;
    SharedValue& operator=(const SharedValue& other) {
        if (this != &other) value_ = std::make_shared<T>(other.get());
        return *this;
    }
    SharedValue& operator=(SharedValue&&) noexcept = default;
    SharedValue& operator=(T value) {
        get() = std::move(value);
        return *this;
    }

    // Both fields hold the value of `other` from now on.
    void ShareWith(const SharedValue& other) { value_ = other.value_ ? other.value_ : std::make_shared<T>(); }
    bool SharesWith(const SharedValue& other) const { return value_ && value_ == other.value_; }

    T& get() {
        if (!value_) value_ = std::make_shared<T>();
        return *value_;
    }
    const T& get() const {
        static const T empty{};
        return value_ ? *value_ : empty;
    }
    operator const T&() const { return get(); }
    T* operator->() { return &get(); }
    const T* operator->() const { return &get(); }

private:
    std::shared_ptr<T> value_ = std::make_shared<T>();
};

// A shared list that reads and grows like the std::vector it holds.
template <typename T>
class SharedList : public SharedValue<std::vector<T>> {
public:
    using SharedValue<std::vector<T>>::SharedValue;
    using SharedValue<std::vector<T>>::operator=;
    using SharedValue<std::vector<T>>::get;
    using value_type = T;

    auto begin() { return get().begin(); }
    auto end() { return get().end(); }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    std::size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    T& operator[](std::size_t i) { return get()[i]; }
    const T& operator[](std::size_t i) const { return get()[i]; }
    T& front() { return get().front(); }
    const T& front() const { return get().front(); }
    T& back() { return get().back(); }
    const T& back() const { return get().back(); }
    void push_back(T value) { get().push_back(std::move(value)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        return get().emplace_back(std::forward<Args>(args)...);
    }
    void clear() { get().clear(); }
};
