#pragma once
#include "foundation/core/Singleton.h"

#include <optional>
#include <string>

namespace LiveClass {

// A live-class room as the class schedule lists it.
struct RoomData {
    std::string class_code;
    std::string title;
    std::string teacher_name;
};

} // namespace LiveClass

// The live-class connection of the class scenes. For now it holds the room
// the child is in.
class LiveNetworking : public Singleton<LiveNetworking> {
public:
    // The room of the running class; none outside a class.
    std::optional<LiveClass::RoomData> currentClassRoom;
};
