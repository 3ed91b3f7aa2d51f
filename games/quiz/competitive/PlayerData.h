#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine

namespace QuizGameCompetitive2 {

// A player's card: the menu's own card, a leaderboard row, an opponent's card and the race's
// score cards.
class PlayerData : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> imageNo; // the rank's medal
    engine::Ref<engine::Text> textNo;   // the rank, or the question's number
    engine::Ref<engine::Image> profileImage;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> address;
    std::int32_t score = 0;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Slider> scoreBar;

    // The shown name, empty without a name text.
    std::string Name() const;
};

// A competition's entry in the menu's list.
class QuizData : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> quizName;
    std::string _id;
    std::string quiz_id;
    engine::Ref<engine::Button> button;
};

// A result row of the race.
class PlayerResult : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> no;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> score;
};

} // namespace QuizGameCompetitive2
