#pragma once
#include "activities/frame/TapToSayType.h"

#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace DragCombo {

// The role of an item on the board.
enum class DragComboType { None = 0, Choice = 1, Container = 2 };
// The particle played where a choice is released.
enum class ParticleType { None = 0, Smoke = 1, Star = 2 };

// Drops the blank links of a list.
inline std::vector<std::string> WithoutBlanks(std::vector<std::string> links) {
    links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
    return links;
}

// One step of a group: its container and the choices around it.
struct ComboNode {
    // A rectangle in percent (0 to 100) of the group from its lower-left corner, as content text.
    struct RectData {
        std::string startX;
        std::string startY;
        std::string endX;
        std::string endY;
    };
    // The picture that changes state as choices are accepted.
    struct Container : RectData {
        std::string name;
        std::string image_uri; // empty keeps the picture it has
        bool is_sprite_sheet = false;
        TapSpriteSheet sprite_sheet_data;
        std::string tts_message; // said when pressed without a tap sound
        std::string voice_name;
        std::string tap_sound_uri;
        std::int32_t correct_count = 0; // 0 or less: every real choice of the node

        std::vector<std::string> GetURI() const { return {image_uri, tap_sound_uri}; }
    };
    // The container's state after a choice, gliding there when is_translate.
    struct SubContainer : Container {
        bool is_translate = false;
        std::string translate_duration; // milliseconds; blank: 1.5 s
    };
    struct Choice : RectData {
        std::string name;
        bool is_fake_choice = false;
        std::string image_uri;
        bool is_sprite_sheet = false;
        TapSpriteSheet sprite_sheet_data;
        std::string drag_image_uri; // while held; empty keeps the picture at rest
        bool is_drag_sprite_sheet = false;
        TapSpriteSheet drag_sprite_sheet_data;
        std::string tts_message;
        std::string voice_name;
        std::string drag_sound_uri;
        std::string action_image_uri; // empty: no action
        bool is_action_sprite_sheet = false;
        TapSpriteSheet action_sprite_sheet_data;
        RectData action_position;
        std::string action_tts_message;
        std::string action_voice_name;
        std::string action_sound_uri;
        std::string action_duration; // milliseconds; blank: 1.5 s
        SubContainer container_change;
        std::int32_t type = 0; // ParticleType

        std::vector<std::string> GetURI() const {
            return {image_uri,
                    drag_image_uri,
                    drag_sound_uri,
                    action_image_uri,
                    action_sound_uri,
                    container_change.image_uri,
                    container_change.tap_sound_uri};
        }
    };

    std::string name;
    std::string container_outline_color; // read from a set's first node only
    Container container;
    std::vector<Choice> choices;

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links = container.GetURI();
        for (const Choice& choice : choices) {
            const std::vector<std::string> own = choice.GetURI();
            links.insert(links.end(), own.begin(), own.end());
        }
        return links;
    }
};

// One group on the board: its nodes, played in order.
struct ComboSet {
    std::string name; // names the group's object
    std::vector<ComboNode> nodes;

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const ComboNode& node : nodes) {
            const std::vector<std::string> own = node.GetURI();
            links.insert(links.end(), own.begin(), own.end());
        }
        return links;
    }
};

// One content set of the drag combo: every group is on screen at once.
struct DragComboData {
    std::string _id;
    std::string tts_message;
    std::string voice_name;
    std::string introduction_voice_uri;
    std::string background_uri;
    std::string bgm_uri;
    std::vector<ComboSet> sets;

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links{introduction_voice_uri, background_uri, bgm_uri};
        for (const ComboSet& set : sets) {
            const std::vector<std::string> own = set.GetURI();
            links.insert(links.end(), own.begin(), own.end());
        }
        return WithoutBlanks(std::move(links));
    }
};

ENGINE_JSON(ComboNode::RectData, startX, startY, endX, endY)
ENGINE_JSON_DERIVED(ComboNode::Container, ComboNode::RectData, name, image_uri, is_sprite_sheet, sprite_sheet_data,
                    tts_message, voice_name, tap_sound_uri, correct_count)
ENGINE_JSON_DERIVED(ComboNode::SubContainer, ComboNode::Container, is_translate, translate_duration)
ENGINE_JSON_DERIVED(ComboNode::Choice, ComboNode::RectData, name, is_fake_choice, image_uri, is_sprite_sheet,
                    sprite_sheet_data, drag_image_uri, is_drag_sprite_sheet, drag_sprite_sheet_data, tts_message,
                    voice_name, drag_sound_uri, action_image_uri, is_action_sprite_sheet, action_sprite_sheet_data,
                    action_position, action_tts_message, action_voice_name, action_sound_uri, action_duration,
                    container_change, type)
ENGINE_JSON(ComboNode, name, container_outline_color, container, choices)
ENGINE_JSON(ComboSet, name, nodes)
ENGINE_JSON(DragComboData, _id, tts_message, voice_name, introduction_voice_uri, background_uri, bgm_uri, sets)

} // namespace DragCombo
