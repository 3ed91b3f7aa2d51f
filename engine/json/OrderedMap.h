#pragma once
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that enumerates its entries in insertion order (a key that is
// assigned again keeps its place; a removed and re-added key goes to the end).
// Lookups are hashed. Iterators yield std::pair<K, V>; the key of an entry must
// not be changed through them. Inserting or erasing invalidates iterators.
template <typename K, typename V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const K& key) const { return index_.contains(key); }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // The value of the key, added default-constructed at the end when missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    // The value of a present key; throws std::out_of_range for a missing one.
    V& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Adds the key with the value when missing; leaves a present key untouched.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = find(key); it != end()) return {it, false};
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {end() - 1, true};
    }
    // Sets the value of the key, adding it at the end when missing.
    template <typename T>
    std::pair<iterator, bool> insert_or_assign(const K& key, T&& value) {
        auto result = try_emplace(key, std::forward<T>(value));
        if (!result.second) result.first->second = std::forward<T>(value);
        return result;
    }

    // Removes the key; returns how many entries went (0 or 1).
    std::size_t erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        std::size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, i] : index_)
            if (i > position) --i;
        return 1;
    }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};

} // namespace engine
