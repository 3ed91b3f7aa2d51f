/*
 * Keeps what the current game teaches and the rewards it has earned until both are handed on.
 * SetLearnedData fills the four word lists and adds to the reward stock, and SaveLearnedData later
 * sends and empties the lists. Payouts go through CreditJewels, whose follow-up clears the stock
 * when the wallet answers, so until then rewardList and stockReward still hold the old values.
 * Init is separate from this cycle and builds the list of upcoming lessons from the activity
 * store.
 */
#include "learning/DailyLessonDataManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityDataManager.h"
#include "learning/Wallet.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Key of the one reward that SaveReward credits through the wallet.
constexpr const char* kJewel = "jewel";
// Counts steps of the walk in Init, so it is an upper limit on the lessons listed.
constexpr std::int32_t kListedLessons = 10;

// An absent list still empties the target, so words of the previous game never carry over.
void Assign(DailyLessonDataManager::Words& list, const std::optional<DailyLessonDataManager::Words>& given) {
    list.clear();
    if (given) list = *given;
}

} // namespace

void DailyLessonDataManager::SetLearnedData(const std::optional<Words>& learnedWords,
                                            const std::optional<Words>& incidentalWords,
                                            const std::optional<Rewards>& newRewards,
                                            const std::optional<Words>& sentence, const std::optional<Words>& phonic) {
    Assign(learnedWordList, learnedWords);
    Assign(incidentalWordList, incidentalWords);
    Assign(phonicList, phonic);
    Assign(sentenceList, sentence);
    // The word lists are already replaced at this point, so a full stock turns away new rewards
    // but not new words.
    if (!newRewards || newRewards->empty() || stockReward >= StockMax) return;
    for (const LearnedData::Reward& reward : *newRewards) {
        if (reward.amount == 0) continue;
        // An entry that already exists is kept, so amounts of the same name add up over several
        // calls.
        LearnedData::Reward& entry = rewardList.try_emplace(reward.name, LearnedData::Reward{reward.name, 0}).first->second;
        // The sum is taken in 64 bits because a large amount could overflow 32. With 2 in stock
        // and a reward of 5, 7 exceeds 3, so the entry gains 1, the stock becomes 3 and the
        // remaining rewards are dropped.
        if (std::int64_t{stockReward} + reward.amount > StockMax) {
            entry.amount += StockMax - stockReward;
            stockReward = StockMax;
            return;
        }
        entry.amount += reward.amount;
        stockReward += reward.amount;
        if (stockReward >= StockMax) return;
    }
}

// The lists are emptied even without a network manager, and no answer is awaited, so content that
// was not sent is not kept for another try.
void DailyLessonDataManager::SaveLearnedData() {
    auto* net = VorlexNetworkManager::Instance();
    auto child = LocalDataPlayer::ChildrenProfile();
    const std::string childId = child ? child->_id : std::string();
    const std::array<std::pair<Words*, const char*>, 4> lists{{{&learnedWordList, "learned_words"},
                                                               {&incidentalWordList, "incidental_words"},
                                                               {&sentenceList, "sentence"},
                                                               {&phonicList, "phonic"}}};
    for (auto [list, type] : lists) {
        // Blank entries go first, so a list holding nothing else counts as empty and is not sent.
        std::erase_if(*list, [](const ScoreWords& entry) { return entry.word.empty(); });
        if (!list->empty() && net) net->SaveLearnedData(childId, *list, type, {});
        list->clear();
    }
}

// Clears the count but not rewardList, so a payout has to empty both.
void DailyLessonDataManager::ResetReward() {
    stockReward = 0;
    engine::Debug::Log("stockReward : " + std::to_string(stockReward));
}

// Without a wallet `then` is not run, and the stock stays as it was.
void DailyLessonDataManager::CreditJewels(std::uint32_t amount, std::function<void(DailyLessonDataManager&)> then) {
    Wallet* wallet = Wallet::Instance();
    if (!wallet) return;
    // The manager is looked up again when the answer arrives instead of being captured, so an
    // answer that outlives it does nothing.
    wallet->IncreaseJewel(amount, [then = std::move(then)](std::string) {
        if (DailyLessonDataManager* self = Instance()) then(*self);
    });
}

void DailyLessonDataManager::IncreaseJewel(std::int32_t giveJewel) {
    CreditJewels(static_cast<std::uint32_t>(std::max(giveJewel, 0)),
                 [](DailyLessonDataManager& self) { self.rewardList.clear(); });
}

// Replaces whatever was stocked and is not bound by StockMax. stockReward changes when the answer
// comes, not here.
void DailyLessonDataManager::AddGem(std::int32_t amount) {
    rewardList.clear();
    rewardList.insert_or_assign(kJewel, LearnedData::Reward{kJewel, amount});
    if (amount < 0) {
        // A negative credit would wrap around to a huge unsigned amount.
        engine::Debug::LogError("AddGem: negative amount " + std::to_string(amount) + " is not credited");
        return;
    }
    CreditJewels(static_cast<std::uint32_t>(amount), [](DailyLessonDataManager& self) {
        self.ResetReward();
        self.rewardList.clear();
    });
}

// With nothing stocked, an entry of one jewel is put in rewardList and returned, and this branch
// makes no wallet call.
DailyLessonDataManager::Rewards DailyLessonDataManager::SaveReward() {
    if (rewardList.empty()) {
        engine::Debug::Log("Case Null or 0 reward");
        rewardList.insert_or_assign(kJewel, LearnedData::Reward{kJewel, 1});
        return {rewardList.begin()->second};
    }
    // Copied before the payout, since both branches below end by emptying rewardList.
    Rewards before;
    for (const auto& [name, reward] : rewardList) before.push_back(reward);
    auto jewel = rewardList.find(kJewel);
    if (jewel != rewardList.end()) {
        // Just the jewel entry is credited, but the answer clears the entries of other names along
        // with it.
        CreditJewels(static_cast<std::uint32_t>(std::max(jewel->second.amount, 0)), [](DailyLessonDataManager& self) {
            self.ResetReward();
            self.rewardList.clear();
        });
    } else {
        // There is no answer to wait for without jewels, so the stock is cleared at once.
        ResetReward();
        rewardList.clear();
    }
    return before;
}

void DailyLessonDataManager::Init(std::function<void(std::vector<DailyLessonInfo>)> callback) {
    ActivityDataManager* store = ActivityDataManager::Instance();
    std::vector<DailyLessonInfo> lessons;
    const std::vector<UnitInfo>* units = store ? store->UnitsInfo() : nullptr;
    const ActivityDataManager::RootData start = store ? store->GetAdvanceIndex() : ActivityDataManager::RootData{};
    std::int32_t unit = start.unitIndex;
    std::int32_t lesson = start.lessonIndex;
    _startLessonIndex = lesson;
    // Walks on from the start position across unit borders. Starting at unit 0, lesson 3, where
    // unit 0 has 5 lessons, it lists (0,3), (0,4), (1,0) and so on. Past the last unit the
    // remaining steps add nothing, so fewer than ten may come back.
    for (std::int32_t step = 0; units && step < kListedLessons; ++step) {
        if (unit < 0 || unit >= static_cast<std::int32_t>(units->size())) continue;
        const auto& unitLessons = (*units)[static_cast<std::size_t>(unit)].lessons;
        if (lesson >= 0 && lesson < static_cast<std::int32_t>(unitLessons.size()))
            lessons.push_back({unit, lesson, unitLessons[static_cast<std::size_t>(lesson)], {}});
        // A unit without lessons also ends here, using up one step without adding an entry.
        if (++lesson >= static_cast<std::int32_t>(unitLessons.size())) {
            ++unit;
            lesson = 0;
        }
    }
    // Runs before Init returns, with an empty list when there is no store or no units.
    QuorSafetyAction::SafeInvoke(callback, std::move(lessons));
}
