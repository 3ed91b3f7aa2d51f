/*
 * Runs the shared activities of characters: chats of two or three, and animations that friends
 * join around a main character. A group in chattingList and its entry in routines belong together
 * through the group's first member, the owner. Register adds both, announces the members and
 * starts a coroutine, which then directs the group frame by frame; UnRegister takes members out or
 * ends the group, stops the coroutine and runs the callback. Listeners of OnChatting may change
 * the lists while they are being told, so references into them must not be trusted after a Raise.
 */
#include "playroom/room/ChattingManager.h"

#include "playroom/room/CharacterBehaviour.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

#include <algorithm>

namespace Zerezore3V {

namespace {

bool InGroup(const ChattingManager::Group& group, const CharacterBehaviour* c) {
    return std::any_of(group.begin(), group.end(), [c](const auto& member) { return member.get() == c; });
}

// A member that is gone counts as arrived, so a group never waits on it.
bool ChatArrived(const engine::Ref<CharacterBehaviour>& member) { return !member || member->IsMoveReached; }

// Turns by at most one frame's share: at 0.02 seconds a frame that is 6 degrees, so a half turn
// takes about 0.6 seconds. It has to be called each frame until the target is reached.
void TurnChatter(const engine::Ref<CharacterBehaviour>& member, const engine::Quaternion& target) {
    if (!member) return;
    engine::Transform* t = member->transform();
    t->rotation(engine::Quaternion::RotateTowards(t->rotation(), target,
                                                  ChattingManager::kTurnDegreesPerSecond * engine::Time::deltaTime()));
}

} // namespace

// The result points into chattingList and is valid only until that list changes, so look it up
// again after a Raise or a frame's wait.
const ChattingManager::Group* ChattingManager::GetChattingListByMember(const CharacterBehaviour* c) const {
    for (const Group& group : chattingList)
        if (InGroup(group, c)) return &group;
    return nullptr;
}

// Points into routines, with the same short life: adding or erasing an entry can invalidate it.
ChattingManager::Routine* ChattingManager::RoutineOf(const CharacterBehaviour* owner) {
    for (Routine& entry : routines)
        if (entry.owner.get() == owner) return &entry;
    return nullptr;
}

void ChattingManager::Raise(const ChatData& a, const ChatData& b, const ChatData& c) { OnChatting.Invoke(a, b, c); }

void ChattingManager::Register(CharacterBehaviour* c1, CharacterBehaviour* c2, std::function<void()> callback) {
    for (Group& group : chattingList) {
        if (!InGroup(group, c2)) continue;
        // A full group turns c1 away silently: nothing is raised, and the callback is neither kept
        // nor called.
        if (group.size() >= 3) return;
        group.emplace_back(c1);
        // Copied before the Raise, since a listener that changes chattingList could leave the
        // reference dangling.
        const Group members = group;
        Raise({c1, "register"});
        // The group's routine starts again for all three; its end stays the first one's.
        if (Routine* entry = RoutineOf(members.front().get())) {
            // The old routine stops first, so that two never direct one group. The new one waits
            // for the third member and draws a fresh chat length.
            StopCoroutine(entry->routine);
            entry->routine = StartCoroutine(ChatRoutine(members));
        }
        return;
    }
    chattingList.push_back({engine::Ref<CharacterBehaviour>(c1), engine::Ref<CharacterBehaviour>(c2)});
    // The entry goes in with an empty handle before the coroutine starts, so that an UnRegister
    // during the Raise or the routine's first step already finds the owner and its callback.
    routines.push_back({c1, {}, std::move(callback)});
    Raise({c1, "register"}, {c2, "register"});
    const Group group = chattingList.back();
    engine::Coroutine started = StartCoroutine(ChatRoutine(group));
    // The routine may have ended the group at once.
    if (Routine* entry = RoutineOf(c1)) entry->routine = started;
}

void ChattingManager::Register(const Member& main, const std::vector<Member>& friends, std::function<void()> callback) {
    if (!main.first || GetChattingListByMember(main.first.get()) || RoutineOf(main.first.get())) return;
    Group group{main.first};
    // Runs parallel to group: references[i] belongs to group[i], with the main character at 0.
    std::vector<AnimatorData> references{main.second};
    for (const Member& member : friends) {
        group.push_back(member.first);
        references.push_back(member.second);
    }
    chattingList.push_back(group);
    routines.push_back({main.first, {}, std::move(callback)});
    // Only friends are announced, from index 1 on. With two friends the slots hold friend 1,
    // friend 2 and an empty entry that addresses no one.
    const auto at = [&group](std::size_t i) { return i < group.size() ? ChatData{group[i], "register"} : ChatData{}; };
    Raise(at(1), at(2), group.size() == 4 ? at(3) : ChatData{});
    engine::Coroutine started = StartCoroutine(SyncRoutine(group, references));
    if (Routine* entry = RoutineOf(main.first.get())) entry->routine = started;
}

// Handles two cases. A member other than the owner is taken out alone, and only while it is
// chatting; the group goes on if at least two remain. When the owner leaves, or only one member is
// left, the whole group ends and its callback runs.
void ChattingManager::UnRegister(CharacterBehaviour* c) {
    auto found =
        std::find_if(chattingList.begin(), chattingList.end(), [c](const Group& group) { return InGroup(group, c); });
    if (found == chattingList.end()) return;
    if (found->front().get() != c) {
        Group& group = *found;
        auto member = std::find_if(group.begin() + 1, group.end(),
                                   [c](const auto& m) { return m.get() == c && m->IsChatting(); });
        if (member == group.end()) return;
        group.erase(member);
        const Group left = group;
        Raise({c, "cancel"});
        // From a group of three, two are left and the chat continues; from a pair, one is left and
        // the code goes on to end the group.
        if (left.size() > 1) return;
        // The listeners may have changed the list: the group is found again by its owner.
        found = std::find_if(chattingList.begin(), chattingList.end(),
                             [&left](const Group& g) { return !g.empty() && g.front().get() == left.front().get(); });
        if (found == chattingList.end()) return;
    }
    const Group members = *found;
    // Erased before anyone is told, so a listener that calls UnRegister for one of these members
    // no longer finds this group.
    chattingList.erase(found);
    for (const auto& member : members)
        if (member && member->IsChatting()) Raise({member, "cancel"});
    const CharacterBehaviour* owner = members.front().get();
    auto entry =
        std::find_if(routines.begin(), routines.end(), [owner](const Routine& r) { return r.owner.get() == owner; });
    if (entry == routines.end()) return;
    const Routine ended = *entry;
    // Removed before the callback runs, so the callback can register the same owner again without
    // meeting the old entry.
    routines.erase(entry);
    // The handle is still empty when the group ends during the routine's first step, before
    // StartCoroutine has returned.
    if (ended.routine) StopCoroutine(ended.routine);
    if (ended.callback) ended.callback();
}

// Waits until the members have arrived, then gives out speaking turns and turns the figures until
// the time is up. The group is taken by value because the coroutine outlives the call and the list
// may change meanwhile.
engine::IEnumerator ChattingManager::ChatRoutine(Group group) {
    const engine::Ref<CharacterBehaviour> c1 = group[0];
    const engine::Ref<CharacterBehaviour> c2 = group[1];
    const engine::Ref<CharacterBehaviour> c3 = group.size() == 3 ? group[2] : engine::Ref<CharacterBehaviour>{};
    while (!ChatArrived(c1) || !ChatArrived(c2)) co_await engine::NextFrame{};
    while (c3 && !ChatArrived(c3)) co_await engine::NextFrame{};

    // The upper bound is exclusive, hence the + 1: whole seconds from 10 to 19.
    float chatLength = static_cast<float>(engine::Random::Range(kMinChatSeconds, kMaxChatSeconds + 1));
    // Ordered once by x, after arrival: front is the leftmost figure and back the rightmost. A
    // member that is gone counts as x = 0.
    Group seated = group;
    std::stable_sort(seated.begin(), seated.end(), [](const auto& a, const auto& b) {
        return (a ? a->transform()->position().x : 0.0f) < (b ? b->transform()->position().x : 0.0f);
    });
    // The ends look diagonally, half towards each other and half along negative z.
    const engine::Quaternion rightEnd = engine::Quaternion::LookRotation({-1.0f, 0.0f, -1.0f});
    const engine::Quaternion leftEnd = engine::Quaternion::LookRotation({1.0f, 0.0f, -1.0f});
    const engine::Quaternion middle = engine::Quaternion::LookRotation({0.0f, 0.0f, -1.0f});
    engine::Ref<CharacterBehaviour> speaker;
    // Zero makes the first pass choose a speaker at once.
    float turnTime = 0.0f;
    while (chatLength > 0.0f) {
        if (turnTime <= 0.0f) {
            // Read anew each turn, because members may have left since the routine began; without
            // a group the owner speaks.
            const Group* now = GetChattingListByMember(c1.get());
            const int count = now ? static_cast<int>(now->size()) : 1;
            const auto index = static_cast<std::size_t>(engine::Random::Range(0, count));
            speaker = now && index < now->size() ? (*now)[index] : c1;
            // Turns last 4 or 5 seconds, and the last may be cut short: a chat of 10 seconds with
            // turns of 4 changes speaker at 0, 4 and 8.
            turnTime = static_cast<float>(engine::Random::Range(kMinTurnSeconds, kMaxTurnSeconds + 1));
            const auto said = [&speaker](const engine::Ref<CharacterBehaviour>& member) {
                return member.get() == speaker.get() ? "chat_talk" : "chat_listen";
            };
            Raise({c1, said(c1)}, {c2, said(c2)}, c3 ? ChatData{c3, said(c3)} : ChatData{});
        }
        TurnChatter(seated.front(), leftEnd);
        TurnChatter(seated.back(), rightEnd);
        if (seated.size() == 3) {
            const engine::Quaternion& facing = speaker.get() == seated[1].get()   ? middle
                                               : speaker.get() == seated[0].get() ? leftEnd
                                                                                  : rightEnd;
            TurnChatter(seated[1], facing);
        }
        chatLength -= engine::Time::deltaTime();
        turnTime -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Must stay last, as it also stops this routine.
    UnRegister(c1.get());
}

// Waits for the main character to reach the floor, sends the friends to their places and lets each
// join the animation on arrival. It goes on until the main character is no longer busy.
engine::IEnumerator ChattingManager::SyncRoutine(Group group, std::vector<AnimatorData> references) {
    const engine::Ref<CharacterBehaviour> main = group[0];
    while (main && main->transform()->position().y > kGroundedHeight) co_await engine::NextFrame{};
    if (!main) co_return;
    main->transform()->rotation(engine::Quaternion::Euler(references[0].rotation));
    // The main character is not counted: a group of two has one friend, so with minFriends at 2 it
    // ends here.
    if (static_cast<int>(group.size()) - 1 < references[0].minFriends) {
        UnRegister(main.get());
        co_return;
    }
    // True while a friend is on its way. Clearing it on arrival makes the join below happen once
    // per friend.
    std::vector<bool> walking(group.size(), false);
    for (std::size_t i = 1; i < group.size(); ++i)
        if (group[i]) {
            // The offset is added along the world axes; the main character's rotation does not
            // turn it.
            group[i]->MoveToLocation(main->transform()->position() + references[i].refPosition);
            walking[i] = true;
        }
    while (true) {
        if (!main || !main->IsBusy()) {
            if (main) UnRegister(main.get());
            co_return;
        }
        for (std::size_t i = 1; i < group.size(); ++i) {
            const engine::Ref<CharacterBehaviour>& member = group[i];
            if (!walking[i] || !member || !member->IsMoveReached) continue;
            walking[i] = false;
            engine::Animator* lead = main->charAnimation.currentAnimator();
            // The main character's progress is read before the swap, and the friend's new state
            // then starts at the same point, so both move in step: at 0.4 of the lead's clip the
            // friend begins at 0.4 of its own.
            const float time = lead ? lead->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
            member->MoveToLocation(main->transform()->position() + references[i].refPosition);
            if (engine::Animator* animator = member->SwapRuntimeAnimatorController(references[i].animator)) {
                const auto state = animator->GetCurrentAnimatorStateInfo(0);
                animator->Play(state.fullPathHash, 0, time);
            }
            member->transform()->localRotation(engine::Quaternion::Euler(references[i].rotation));
        }
        co_await engine::NextFrame{};
    }
}

} // namespace Zerezore3V
