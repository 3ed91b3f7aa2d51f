/*
 * Turns SubRip text into cues and finds the cue for a given time. ParseSrt cuts the text into
 * trimmed lines, treats each run of non-empty lines as a block, and reads its number and times
 * through helpers that answer bad input with nullopt. Those lines are views into the caller's
 * buffer, so characters are copied only once they join a cue's text.
 */
#include "engine/media/components/SrtSubtitles.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(Trim(text.substr(0, end)));
        // The last line may lack a newline. Without the npos case, npos + 1 would wrap to 0 and
        // the loop would never end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::optional<int> Number(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Parsing must use up the whole view, so "12a" is no number, and neither is an empty string.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// "HH:MM:SS,mmm" in seconds.
std::optional<double> Timestamp(std::string_view s) {
    s = Trim(s);
    // The exact length makes the fixed offsets below valid.
    if (s.size() != 12 || s[2] != ':' || s[5] != ':' || (s[8] != ',' && s[8] != '.')) return std::nullopt;
    auto h = Number(s.substr(0, 2)), m = Number(s.substr(3, 2)), sec = Number(s.substr(6, 2)),
         ms = Number(s.substr(9, 3));
    if (!h || !m || !sec || !ms || *m > 59 || *sec > 59) return std::nullopt;
    // "00:01:02,500" gives 0 + 60 + 2 + 0.5 = 62.5.
    return *h * 3600.0 + *m * 60.0 + *sec + *ms / 1000.0;
}

} // namespace

std::vector<SubtitleCue> ParseSrt(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<SubtitleCue> cues;
    std::vector<std::string_view> lines = Lines(text);
    std::size_t i = 0;
    while (i < lines.size()) {
        if (lines[i].empty()) {
            ++i;
            continue;
        }
        std::size_t blockEnd = i;
        while (blockEnd < lines.size() && !lines[blockEnd].empty()) ++blockEnd;
        SubtitleCue cue;
        std::size_t timeLine = i;
        if (auto number = Number(lines[i])) {
            cue.index = *number;
            ++timeLine;
        }
        // A block holding just a number has timeLine == blockEnd, which may be past the last line.
        std::size_t arrow = timeLine < blockEnd ? lines[timeLine].find("-->") : std::string_view::npos;
        if (arrow != std::string_view::npos) {
            auto start = Timestamp(lines[timeLine].substr(0, arrow));
            auto end = Timestamp(lines[timeLine].substr(arrow + 3));
            if (start && end) {
                cue.startTime = *start;
                cue.endTime = *end;
                for (std::size_t line = timeLine + 1; line < blockEnd; ++line) {
                    if (!cue.text.empty()) cue.text += '\n';
                    cue.text += lines[line];
                }
                cues.push_back(std::move(cue));
            }
        }
        // Moves past the whole block even when it gave no cue, so a bad block can't spill into the
        // next.
        i = blockEnd;
    }
    return cues;
}

// The result points into cues and is valid only while that vector is unchanged. Of two cues that
// meet at 5.0, the later one is shown at 5.0.
const SubtitleCue* CueAt(const std::vector<SubtitleCue>& cues, double seconds) {
    for (const SubtitleCue& cue : cues)
        if (seconds >= cue.startTime && seconds < cue.endTime) return &cue;
    return nullptr;
}

} // namespace engine
