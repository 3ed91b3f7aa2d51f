#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace QuizGameCompetitive2 {

// The question panel of the race: the question's text and picture.
class SetDataTypeStt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> question_text;
    engine::Ref<engine::Image> question_image;
};

// A word's score under its letters: its text in green or red, with a puff of smoke.
class SyllableData : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> syllableText;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::ParticleSystem> smokeFX;
};

// One word of the expected answer: its letters, and its score shown once it is heard.
class GroupWordData : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> groupWord;     // holds the letters
    engine::Ref<engine::GameObject> groupSyllable; // its first child shows the score
};

// One letter of a word.
class WordData : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> wordText;
};

} // namespace QuizGameCompetitive2
