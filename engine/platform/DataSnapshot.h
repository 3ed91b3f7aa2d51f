#pragma once
#include "engine/json/JsonValue.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A node of the realtime database as one report or read found it: its key and value.
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, JsonValue value) : key_(std::move(key)), value_(std::move(value)) {}

    const std::string& Key() const { return key_; }
    // The value as compact JSON text ("null" for an absent node).
    std::string GetRawJsonValue() const;
    const JsonValue& Value() const { return value_; }
    bool Exists() const { return !value_.is_null(); }
    // The children in key order (none for a leaf).
    std::vector<DataSnapshot> Children() const;

private:
    std::string key_;
    JsonValue value_;
};

// What a subscription reports: a snapshot, or the database's error text (the snapshot then empty).
struct DatabaseEventArgs {
    std::optional<std::string> DatabaseError;
    DataSnapshot Snapshot;
};

} // namespace engine
