#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <string>
#include <vector>

// One card of a swipe set: a word with its true picture, pictures that do not
// show it, its question sound or text and the feedback of either answer.
struct SwipeCardData {
    std::string article;
    std::string text;
    std::string img_uri;
    std::string word_tts_message;
    std::string word_voice_name;
    std::string sound_uri;
    std::string correct_tts_message;
    std::string correct_voice_name;
    std::string correct_sound_uri;
    std::string wrong_tts_message;
    std::string wrong_voice_name;
    std::string wrong_sound_uri;
    std::vector<std::string> wrong_image_uri;
    std::string front_img_uri;
    std::string back_img_uri;

    // The card's media links, empty ones included; the face pictures are not listed.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links{img_uri, sound_uri, correct_sound_uri, wrong_sound_uri};
        links.insert(links.end(), wrong_image_uri.begin(), wrong_image_uri.end());
        return links;
    }
};
ENGINE_JSON(SwipeCardData, article, text, img_uri, word_tts_message, word_voice_name, sound_uri, correct_tts_message,
            correct_voice_name, correct_sound_uri, wrong_tts_message, wrong_voice_name, wrong_sound_uri,
            wrong_image_uri, front_img_uri, back_img_uri)

// A content set of the swipe game: one true-or-false question per card.
struct SwipeJsonList : LearnedData {
    std::string _id;
    std::vector<SwipeCardData> cards;
    std::string bgm_uri;
    std::string tts_message;
    std::string voice_name;
    std::string introduction_voice_uri;
    std::string background_image_uri; // empty: one of the built-in backgrounds

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const SwipeCardData& card : cards) {
            const std::vector<std::string> own = card.GetURI();
            links.insert(links.end(), own.begin(), own.end());
        }
        links.insert(links.end(), {bgm_uri, introduction_voice_uri, background_image_uri});
        links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
        return links;
    }
};
ENGINE_JSON_DERIVED(SwipeJsonList, LearnedData, _id, cards, bgm_uri, tts_message, voice_name, introduction_voice_uri,
                    background_image_uri)
