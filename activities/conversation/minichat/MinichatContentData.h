#pragma once
#include "activities/frame/TapToSayType.h"
#include "backend/storage/LearnedData.h"
#include "seams/learning/CharacterAnimationTypes.h"

#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of a mini-chat game as the server sends them: a list of
// scripts, each a graph of named nodes. JSON keys are the field names.
namespace MinichatContentData {

// What a node does; the player files each kind in a table of its own.
enum class NodeType : std::int32_t {
    Question = 0,
    Answer = 1,
    Animation = 2,
    ImageNode = 3,
    VideoNode = 4,
    QuestionPopup = 5,
    ImagePopup = 6,
    InteractNode = 7,
    ItemNode = 8,
    CorrectCardNode = 9,
    SoundNode = 10,
};
ENGINE_ENUM_NAMES(NodeType, {NodeType::Question, "Question"}, {NodeType::Answer, "Answer"},
                  {NodeType::Animation, "Animation"}, {NodeType::ImageNode, "ImageNode"},
                  {NodeType::VideoNode, "VideoNode"}, {NodeType::QuestionPopup, "QuestionPopup"},
                  {NodeType::ImagePopup, "ImagePopup"}, {NodeType::InteractNode, "InteractNode"},
                  {NodeType::ItemNode, "ItemNode"}, {NodeType::CorrectCardNode, "CorrectCardNode"},
                  {NodeType::SoundNode, "SoundNode"})

// What comes back when a node's video ends.
enum class VideoEndType : std::int32_t { FadeinCharBG = 1, FadeinChar = 2, None = 3 };
ENGINE_ENUM_NAMES(VideoEndType, {VideoEndType::FadeinCharBG, "FadeinCharBG"}, {VideoEndType::FadeinChar, "FadeinChar"},
                  {VideoEndType::None, "None"})

// Where a single picture stands; any other value centres it.
enum class UIPosition : std::int32_t { Center = 1, Left = 2, Right = 3 };
ENGINE_ENUM_NAMES(UIPosition, {UIPosition::Center, "Center"}, {UIPosition::Left, "Left"}, {UIPosition::Right, "Right"})

// The text a media field must contain to be fetched.
inline constexpr std::string_view kUriKeyword = "http";

// True when the field names a remote file; any other value counts as no media.
bool IsRemote(std::string_view uri);

// A decimal number of seconds written with a point, whatever the locale;
// surrounding blanks are ignored. Nothing for an empty or unreadable text.
std::optional<float> ReadSeconds(std::string_view text);

// A thing the child hands to the mascot or picks.
struct Item {
    std::string name;
    std::string image_uri;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string sound_uri;
    CharacterAnimation::State detect_animation = CharacterAnimation::State::None;
    CharacterAnimation::State receive_animation = CharacterAnimation::State::None;
    bool is_correct = false;

    // The picture, then the sound.
    std::vector<std::string> GetURI() const;
};

// One step of a script.
struct Node {
    NodeType type = NodeType::Question;
    std::string node_name;
    std::string background_uri;
    std::string delay;
    std::vector<std::string> goto_node;
    CharacterAnimation::State start_animation = CharacterAnimation::State::None;
    CharacterAnimation::State end_animation = CharacterAnimation::State::None;
    std::string voice_name;
    std::vector<std::string> word;
    std::string audio_uri;
    std::vector<std::string> image_uri;
    UIPosition image_position{};
    std::vector<bool> is_sprite_sheet;
    std::vector<TapSpriteSheet> sprite_sheet_data;
    std::vector<std::string> back_img_uri;
    std::vector<std::string> front_img_uri;
    std::string mic_duration;
    bool hide_correct_star = false;
    bool question_replayable = false;
    std::string video_uri;
    bool close_video_in_the_end = false;
    VideoEndType after_video_action{};
    UIPosition video_position{};
    bool wait_video_end = false;
    CharacterAnimation::State tap_animation = CharacterAnimation::State::None;
    bool hide_rope = false;
    std::vector<Item> item;
    bool wait_sound_end = false;

    // The background, the talk sound, every picture, then each item's
    // picture and sound; card faces and the video are not listed.
    std::vector<std::string> GetURI() const;
    // The listening time: 5 s when empty, unreadable or 0, at least 1 s.
    float MicDuration() const;
};

// One script: a graph of nodes played by one mascot.
struct GameSetting : LearnedData {
    std::string _id;
    std::vector<Node> node_list;
    CharacterAnimation::Character main_character = CharacterAnimation::Character::Pira;
    CharacterAnimation::CharacterPosition position = CharacterAnimation::CharacterPosition::Center;
    CharacterAnimation::CharacterSize size = CharacterAnimation::CharacterSize::Small;
    std::string background_uri;
    std::string name;
    std::string start_node;
    bool skip_legacy_process = false;
    std::string bgm_uri;

    // Each node's addresses in order, then the background and the music;
    // empty entries stay.
    std::vector<std::string> GetURI() const;
};

// The whole answer of the game-data request.
struct MiniChatData {
    std::vector<GameSetting> minichats;

    // Every script's addresses in order, empty ones removed, repeats kept.
    std::vector<std::string> GetURI() const;
};

ENGINE_JSON(Item, name, image_uri, is_sprite_sheet, sprite_sheet_data, sound_uri, detect_animation, receive_animation,
            is_correct)
ENGINE_JSON(Node, type, node_name, background_uri, delay, goto_node, start_animation, end_animation, voice_name, word,
            audio_uri, image_uri, image_position, is_sprite_sheet, sprite_sheet_data, back_img_uri, front_img_uri,
            mic_duration, hide_correct_star, question_replayable, video_uri, close_video_in_the_end, after_video_action,
            video_position, wait_video_end, tap_animation, hide_rope, item, wait_sound_end)
ENGINE_JSON_DERIVED(GameSetting, LearnedData, _id, node_list, main_character, position, size, background_uri, name,
                    start_node, skip_legacy_process, bgm_uri)
ENGINE_JSON(MiniChatData, minichats)

} // namespace MinichatContentData
