#pragma once
#include "activities/frame/GameWord.h"

#include "learning/video/LessonActivity.h"

#include <cstdint>
#include <string>
#include <vector>

// A tap set as the game plays it: the question, the words and the rectangles
// as numbers, and the clip the lesson goes to when the game ends.
struct TapGameSetting {
    std::string Question;
    std::string voice_name;  // not filled: the question speaks in the default voice
    std::string Question_ac; // link of the recorded question
    std::vector<GameWord> WordList;
    std::int32_t CorrectIndex = -1; // the clip the lesson goes to at the end; below 1: the next game
    std::int32_t Incorrectinex = 0;
    std::vector<LessonActivity::RectEventData> rectEvent;
    bool is_show = false; // not filled: the set's own is read
    bool is_hide = false;
    std::string background_uri;
    std::string bgm_uri;
};
