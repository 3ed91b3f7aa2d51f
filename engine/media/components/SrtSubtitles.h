#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One cue of a subtitle file: its text shows from startTime up to (not including) endTime.
struct SubtitleCue {
    int32_t index = 0;
    double startTime = 0.0; // seconds
    double endTime = 0.0;
    std::string text; // lines joined with "\n"
    bool operator==(const SubtitleCue&) const = default;
};

// Reads SubRip (.srt) text: blocks separated by blank lines, each an optional number line, a
// time line "HH:MM:SS,mmm --> HH:MM:SS,mmm" ("." also accepted) and text lines. Line ends
// may be CRLF, a UTF-8 byte order mark is skipped, and blocks without a valid time line are
// left out. Cues keep the file's order.
std::vector<SubtitleCue> ParseSrt(std::string_view text);

// The cue shown at a time (the first that covers it), or null.
const SubtitleCue* CueAt(const std::vector<SubtitleCue>& cues, double seconds);

} // namespace engine
