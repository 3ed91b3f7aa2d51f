#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

class CoolDownTimer;
class MatchClock;
class SkillCoolDownHost;
class SkillTutorial;
namespace engine {
class Animator;
class AudioClip;
class RectTransform;
class GameObject;
class Sprite;
class Text;
class Transform;
} // namespace engine

// What the scenes of the playroom's jewel-skill games (soccer, basketball) build alike: their
// pictures and sounds, white labels, dimming panels, the coin picture of a purchase, and on their
// 1280 x 720 canvas the match clock, the balance, the count-down, the time-up panel and the
// guided practice's parts.
namespace SkillSceneParts {

inline constexpr engine::Vector2 kLayout{1280.0f, 720.0f};

std::shared_ptr<engine::Sprite> Picture(const std::string& name);
// A sound of the built-in "Sounds/" folder.
std::shared_ptr<engine::AudioClip> Sound(const std::string& name);
// A centred white label.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    int font, const std::string& text = {});
// A hidden panel dimming the whole canvas.
engine::GameObject* Panel(const std::string& name, engine::Transform* root);
// The template "<game>/<name>" of a small coin picture that takes no touches.
engine::ObjectTemplate CoinPicture(const std::string& game, const std::string& name);

// The clock's face and its label "01:00" at the top middle.
void Clock(engine::Transform* root, MatchClock& clock);
// The dimming, the number pictures 1 to 3 and the start sign in the middle, hidden; returns the
// start sign of the Chinese presentation.
engine::GameObject* Countdown(engine::Transform* root, MatchClock& clock);
// The time-up panel with its label, the end's panel of goals and coins (hidden) and the coins'
// reward display.
void TimeUp(engine::Transform* root, MatchClock& clock);

// The jewel balance at the top left: its panel, the coin that bounces for every coin spent and
// the label, "0" until the wallet answers.
struct Balance {
    engine::GameObject* panel;
    engine::Animator* coin;
    engine::Text* label;
};
Balance BalancePanel(engine::Transform* root);

// The skills' shared cool-down clock, under the canvas until a skill is used: its fill and its
// label of a skill button's size and font, the sounds of its last seconds.
CoolDownTimer* CoolDownClock(engine::Transform* root, SkillCoolDownHost& host, engine::Vector2 button, int font);
// The skills' panel at `at`, of one button's size, scrolling its column of skill buttons (not
// during the guided practice); returns the column.
engine::RectTransform* SkillColumn(engine::Transform* root, engine::Vector2 at, engine::Vector2 button,
                                   SkillTutorial& tutorial);

// Where the guided practice shows its parts, and the instruction it starts with.
struct TutorialLook {
    std::string command;
    std::string finger; // the picture of both fingers
    engine::Vector2 commandAt, hintAt, hint;
    int font = 36;
    engine::Vector2 handAt, hand;   // the first step's finger, "Step-1"
    engine::Vector2 pointAt, point; // the finger at the skill
};

// The guided practice's dimming, its invisible blocker, its two labels and its two fingers under
// its own object; returns the first step's finger.
engine::GameObject* TutorialParts(SkillTutorial& tutorial, const TutorialLook& look);

} // namespace SkillSceneParts
