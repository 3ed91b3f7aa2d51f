#pragma once
#include "foundation/core/Singleton.h"

#include <functional>
#include <string>

// The client of the stream-class routes (below "aws_ivs_live_class"): the week's schedule and the
// stream of a class to join.
class LiveStreamNetwork : public Singleton<LiveStreamNetwork> {
public:
    using TextCallback = std::function<void(std::string)>;

    const std::string WEEK_SCHEDULE = "/week-schedule";
    const std::string JOIN_CLASS = "/join-class/";

    // The REST client's base address followed by "aws_ivs_live_class".
    static std::string JOIN_API();
    static std::string PARENTTOKEN();

    void GetWeekSchedule(TextCallback callback);
    // The class's stream ({"streaming_id": ...}); a failure shows its own dialog.
    void GetJoinClass(const std::string& class_id, TextCallback callback);
};
