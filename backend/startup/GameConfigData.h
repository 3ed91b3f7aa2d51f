#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The remote configuration served on "config_onboarding". Field names are the
// server's keys; a key the server leaves out keeps the value below, which is
// also the record the app runs with before it has ever received one.

// The scenes and the object template of one game type.
struct SceneConfig {
    std::string name;
    std::vector<std::string> loadScenes; // SceneName value names, in any letter case
    std::string prefab;                  // resource path of the game's object template
};
ENGINE_JSON(SceneConfig, name, loadScenes, prefab)

struct CharacterVoiceConfig {
    std::string voice_name; // a voice of the cloud text-to-speech service
    std::int32_t pitch = 0;
};
ENGINE_JSON(CharacterVoiceConfig, voice_name, pitch)

struct AiMessageConfig {
    std::string response_empty;
    std::string chat_intro;
    std::string grammar_intro;
    std::string grammar_correct;
    std::string grammar_suggest;
    std::vector<std::string> grammar_questions;
    std::vector<std::string> chat_questions;
    std::string conver_repeat;
    std::string cheerup_one_star;
    std::string cheerup_two_star;
    std::string try_over_limit;
};
ENGINE_JSON(AiMessageConfig, response_empty, chat_intro, grammar_intro, grammar_correct, grammar_suggest,
            grammar_questions, chat_questions, conver_repeat, cheerup_one_star, cheerup_two_star, try_over_limit)

struct AiMenuConfig {
    bool is_freeflow = false;
    bool is_grammar = false;
    bool is_speak_text = false;
};
ENGINE_JSON(AiMenuConfig, is_freeflow, is_grammar, is_speak_text)

// Zero in a limit or in game_recover_minute keeps the playroom's own default.
struct PlayroomConfig {
    std::vector<std::string> musics;
    std::int32_t music_volume100 = 0;
    std::int32_t normal_time_limit = 0;
    std::int32_t early_time_limit = 0;
    std::int32_t game_recover_minute = 0;
    std::string video_uri;
    bool enable_ai_chat = false;
};
ENGINE_JSON(PlayroomConfig, musics, music_volume100, normal_time_limit, early_time_limit, game_recover_minute,
            video_uri, enable_ai_chat)

struct SpeechLabConfig {
    std::int32_t normal_play_limit = 0;
    std::int32_t early_play_limit = 0;
};
ENGINE_JSON(SpeechLabConfig, normal_play_limit, early_play_limit)

struct CoinData {
    std::int32_t game_coin = 0;
    std::int32_t score_per_coin = 0;
    std::int32_t speak_coin = 0;
};
ENGINE_JSON(CoinData, game_coin, score_per_coin, speak_coin)

// Cell lists of the newer home page. The cells are the home page's own
// records, kept here as received for the home page to read.
struct NewHomepageData {
    std::vector<engine::JsonValue> chinese;
    std::vector<engine::JsonValue> english;
    std::vector<engine::JsonValue> wexa;

    const std::vector<engine::JsonValue>& GetData() const { return english; }
};
ENGINE_JSON(NewHomepageData, chinese, english, wexa)

// The cloud speech service. The key is a secret: it is kept in the key store,
// never in the cached file nor in the log.
struct AzureServices {
    std::string speech_services_key;
};
ENGINE_JSON(AzureServices, speech_services_key)

// A position on the learning path (zero-based indices).
struct PresetRoot {
    std::int32_t unitIndex = 0;
    std::int32_t lessonIndex = 0;
    std::int32_t activityIndex = 0;
    std::int32_t gameIndex = 0;
};
ENGINE_JSON(PresetRoot, unitIndex, lessonIndex, activityIndex, gameIndex)

// One promotion of the offer popup: a picture shown from start_date to
// end_date (date-time texts), with a command for its button ("" for none).
struct OfferPopupData {
    std::string image_url;
    std::string start_date;
    std::string end_date;
    std::string cmd_deep_link;
};
ENGINE_JSON(OfferPopupData, image_url, start_date, end_date, cmd_deep_link)

struct GameConfigData {
    engine::OrderedMap<std::string, SceneConfig> sceneConfig;
    bool story_mode = false;
    bool live_class_mode = false;
    std::vector<std::string> tab_menu;
    std::int32_t limited_early_of_days = 0;
    std::string onboard_videolink;
    std::optional<PresetRoot> preset_root;
    std::optional<engine::OrderedMap<std::string, std::string>> onboard_video;
    std::optional<engine::OrderedMap<std::string, std::int32_t>> requireTicket;
    std::string waiting_video;
    bool is_news_system = false;
    std::int32_t active_one_click_game = 1;
    std::string tutorial_video_url;
    std::optional<engine::OrderedMap<std::string, std::string>> tutorial_video_localize;
    std::vector<std::string> ai_questions;
    std::optional<CharacterVoiceConfig> pira_voice;
    std::optional<CharacterVoiceConfig> dovo_voice;
    std::optional<CharacterVoiceConfig> frillo_voice;
    std::optional<CharacterVoiceConfig> ombly_voice;
    CharacterVoiceConfig robot_voice{"zhCNYunyangNeural", -45};
    CharacterVoiceConfig zebra_voice{"zhCNYunyangNeural", -20};
    std::optional<AiMessageConfig> ai_message;
    std::optional<AiMenuConfig> ai_menu;
    std::optional<PlayroomConfig> playroom;
    std::optional<SpeechLabConfig> speechlab;
    // The playroom's costume records, as received.
    std::optional<std::vector<engine::JsonValue>> costumes;
    std::optional<NewHomepageData> new_homepage;
    std::int32_t reward_homecell = 3;
    std::int32_t reward_oneclick = 1;
    std::string cloudfront_image;
    std::string cloudfront_sound;
    bool enable_wexa_qrlogin = false;
    std::string wexa_default_language;
    std::optional<engine::OrderedMap<std::string, CoinData>> coin_config;
    bool enable_playroom_home = false;
    bool wexa_speechLab_open = false;
    bool wexa_speechLab_image_hide = false;
    bool wexa_speechLab_pinyin_hide = false;
    bool wexa_speechLab_ai_replay = false;
    std::optional<AzureServices> azure;
    std::vector<OfferPopupData> offer_data;
};
ENGINE_JSON(GameConfigData, sceneConfig, story_mode, live_class_mode, tab_menu, limited_early_of_days,
            onboard_videolink, preset_root, onboard_video, requireTicket, waiting_video, is_news_system,
            active_one_click_game, tutorial_video_url, tutorial_video_localize, ai_questions, pira_voice, dovo_voice,
            frillo_voice, ombly_voice, robot_voice, zebra_voice, ai_message, ai_menu, playroom, speechlab, costumes,
            new_homepage, reward_homecell, reward_oneclick, cloudfront_image, cloudfront_sound, enable_wexa_qrlogin,
            wexa_default_language, coin_config, enable_playroom_home, wexa_speechLab_open, wexa_speechLab_image_hide,
            wexa_speechLab_pinyin_hide, wexa_speechLab_ai_replay, azure, offer_data)
