#pragma once
#include "foundation/core/Singleton.h"
#include "playroom/room/InteractableObject3D.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;

// The groups of characters that chat with each other or share an animation round one item:
// one routine a group says who speaks when, who faces whom and how long it lasts, and how
// friends join a shared animation; the characters hear what to do through OnChatting.
class ChattingManager : public Singleton<ChattingManager> {
public:
    static constexpr int kMinChatSeconds = 10;
    static constexpr int kMaxChatSeconds = 19;
    static constexpr int kMinTurnSeconds = 4;
    static constexpr int kMaxTurnSeconds = 5;
    static constexpr float kTurnDegreesPerSecond = 300.0f;
    // The main character of a shared animation stands on the floor from this height down.
    static constexpr float kGroundedHeight = 0.02f;

    struct ChatData {
        engine::Ref<CharacterBehaviour> character; // empty: addresses no one
        std::string command;
    };
    using Group = std::vector<engine::Ref<CharacterBehaviour>>;
    using AnimatorData = InteractableObject3D::CharacterAnimatorData;
    using Member = std::pair<engine::Ref<CharacterBehaviour>, AnimatorData>;

    engine::Event<const ChatData&, const ChatData&, const ChatData&> OnChatting;
    std::vector<Group> chattingList;

    // c1 chats with c2 (already sent beside it): joins c2's group of two and restarts its
    // routine, or starts a new group (c1, c2) with `callback` as its end.
    void Register(CharacterBehaviour* c1, CharacterBehaviour* c2, std::function<void()> callback);
    // A shared animation: the main character and its friends in order; nothing when the main
    // character is in a group already or owns a routine.
    void Register(const Member& main, const std::vector<Member>& friends, std::function<void()> callback);
    // A member leaves; the group ends when its owner leaves or one member is left.
    void UnRegister(CharacterBehaviour* c);
    const Group* GetChattingListByMember(const CharacterBehaviour* c) const;

private:
    struct Routine {
        engine::Ref<CharacterBehaviour> owner;
        engine::Coroutine routine;
        std::function<void()> callback;
    };

    engine::IEnumerator ChatRoutine(Group group);
    engine::IEnumerator SyncRoutine(Group group, std::vector<AnimatorData> references);
    void Raise(const ChatData& a, const ChatData& b = {}, const ChatData& c = {});
    Routine* RoutineOf(const CharacterBehaviour* owner);

    std::vector<Routine> routines;
};

} // namespace Zerezore3V
