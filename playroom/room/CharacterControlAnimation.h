#pragma once
#include "playroom/characters/AnimationControl.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;

// A character's animation requests, handed to its animation control one a frame in the
// order they came: a key of the table with several variants plays a random one of its
// blend tree, a key with one variant plays as it is.
class CharacterControlAnimation {
public:
    static constexpr const char* FunnyKey = "funny";
    static constexpr const char* ThinkKey = "think";
    static constexpr const char* ListenKey = "listen";
    static constexpr const char* IncorrectKey = "incorrect";
    static constexpr const char* SillyKey = "silly";
    static constexpr const char* DragKey = "drag";
    static constexpr const char* TabHeadKey = "tabHead";
    static constexpr const char* TabBodyKey = "tabBody";
    static constexpr const char* MoveKey = "move";
    static constexpr const char* IdleKey = "idle";
    static constexpr const char* HelloKey = "hello";
    static constexpr const char* TalkKey = "talk";
    static constexpr const char* PlayKey = "play";
    static constexpr const char* SingSongKey = "sing";
    static constexpr const char* HappyKey = "happy";
    static constexpr const char* BlendThrow = "BlendThrow";
    static constexpr const char* SitKey = "sit";
    static constexpr const char* ChatKey = "Chat";
    static constexpr const char* EatingKey = "Eating";
    static constexpr const char* CorrectKey = "tcorrect";
    static constexpr const char* StopKey = "Stop";
    static constexpr const char* SpeedKey = "speed";
    static constexpr const char* DirectionKey = "direction";
    static constexpr const char* TabCountKey = "tabcount";

    struct AnimationBlendtreeMapping {
        std::string key;
        int32_t count = 0;
    };
    struct Request {
        std::string name;
        bool value = false;
        std::string key;
        float blend = 0.0f;
    };

    // Shows (true) or hides the think bubble over a character; filled by the room's
    // interface, unset while there is none.
    static inline std::function<void(CharacterBehaviour* character, bool show)> thinkBubble;

    std::vector<AnimationBlendtreeMapping> AnimationMapping;
    std::deque<Request> animationQueue;
    AnimationControl* charAnimation = nullptr;
    CharacterBehaviour* character = nullptr;

    CharacterControlAnimation();
    void Init(CharacterBehaviour* owner, AnimationControl* control);
    // Queues the request; false for an empty name.
    bool PlayAnimation(const std::string& name, bool value, const std::string& key = {}, float blend = 0.0f);
    // The variants of the key (exact); 0 with a warning for a key outside the table.
    int32_t GetBlendtreeCount(const std::string& key) const;
    // Hands the oldest request to the animation control; called once a frame.
    void ProcessAnimationQueue();
};

} // namespace Zerezore3V
