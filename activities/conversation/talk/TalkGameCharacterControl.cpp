/*
 * Leads the repeat-after-me game word by word. Once the manager has started, the main character
 * runs in and gives the introduction; for each word it speaks first, the sub character repeats it,
 * and then the child's recording is scored. OnResult shows the stars and CheckGameCount either
 * offers the next button or ends the game and loads another scene. The position is kept in
 * currentGameCount, which moves on only in CheckGameCount, after the result of the turn has been
 * shown. The manager's picture count must pass that position before a word appears.
 */
#include "activities/conversation/talk/TalkGameCharacterControl.h"
#include "activities/conversation/talk/TalkGameManager.h"
#include "activities/frame/ActivityFrame.h"

#include "learning/CoinService.h"
#include "learning/ResultStarReward.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/EnumNames.h"

namespace {

constexpr const char* kRewardStarPopup = "Popups/RewardStar";
constexpr const char* kBubbleSound = "Click_Bubble_Quest";

void PlayEffect(const std::string& name) { QuorUI::PlayNamedSound(name); }

} // namespace

void TalkGameCharacterControl::Start() {
    // There is no early exit, so the last entry of the selected type wins. Without a match
    // mainCharacter keeps the value it had.
    for (const SelectedCharacterTalk& entry : selectedCharacterTalkList)
        if (entry.characterType == Zerezore3V::GameControllerSeam::SelectedCharacterType)
            mainCharacter = entry.characterScript;
    if (nextButton) {
        // Stays hidden until CheckGameCount finds another word to play.
        nextButton->gameObject()->SetActive(false);
        nextButton->onClick().AddListener(this, [this] { OnNextButton(); });
    }
    StartCoroutine(WaitWordData());
}

engine::IEnumerator TalkGameCharacterControl::WaitWordData() {
    engine::WaitUntil started([this] { return manager && manager->OnStart; });
    co_await std::move(started);
    if (!mainCharacter) co_return;
    mainCharacter->gameObject()->SetActive(true);
    // Requests a picture during the run-in and introduction, ahead of the first word.
    manager->LoadImage();
    mainCharacter->RunInAnimation(engine::BindTo(this, [this] { IntroWord(); }));
}

void TalkGameCharacterControl::IntroWord() {
    wordData = manager->WordData();
    // The number of turns comes from the words received, so an empty list makes NextWord return at
    // once.
    gameCount = static_cast<std::int32_t>(wordData.size());
    mainCharacter->Talk(StringExtension::Translate(manager->Intro_word()),
                        engine::BindTo(this, [this] { WaitForSecond(kBeforeFirstWord, [this] { NextWord(); }); }));
}

void TalkGameCharacterControl::NextWord() {
    if (currentGameCount >= gameCount) return;
    const DicPhonicsData word = wordData[static_cast<std::size_t>(currentGameCount)];
    // The turn waits for its picture's answer; one that failed shows the word alone.
    const std::int32_t turn = currentGameCount;
    StartCoroutine(ActivityFrame::When([this, turn] { return manager && manager->imageCount > turn; },
                                       engine::BindTo(this, [this, word] { ShowWord(word); })));
}

void TalkGameCharacterControl::ShowWord(const DicPhonicsData& word) {
    // Asks for a further picture while this word is being played, so the next turn has less to
    // wait for.
    manager->LoadImage();
    QuorUI::PlayNamedSound(kBubbleSound);
    const auto& pictures = manager->GetSpriteDict();
    const auto picture = pictures.find(word.word);
    if (imageShow) {
        // A word without a picture in the dictionary hides the image, so the previous word's
        // picture does not stay up.
        imageShow->enabled(picture != pictures.end());
        if (picture != pictures.end()) imageShow->sprite(picture->second);
    }
    if (frameShow)
        QuorTweenEctensions::TweenRectTrans(frameShow.get(), Quor::Rtype::Scale, EasingType::EaseOutBounce,
                                            {0.0f, 0.0f}, {kCardScale, kCardScale}, kCardSeconds, 0.0f, nullptr);
    const std::string text = word.word;
    // A strict chain, each step started by the end of the one before: main character, sub
    // character, the closing line with its run out, then listening. The microphone therefore opens
    // only after both mascots have finished speaking.
    mainCharacter->Talk(text, engine::BindTo(this, [this, text] {
                            subCharacter->Talk(text, engine::BindTo(this, [this, text] {
                                                   mainCharacter->TalkEnd(
                                                       StringExtension::Translate(manager->Talk_end()),
                                                       engine::BindTo(this, [this, text] {
                                                           subCharacter->PlayAnimationListen();
                                                           PlayStt(text);
                                                       }));
                                               }));
                        }));
}

void TalkGameCharacterControl::PlayStt(const std::string& word) {
    sttControl->StartMicGame(SttButtonEvent::Mode::Verification, {word},
                             engine::BindTo(this, [this, word](float percent) { OnResult(word, percent); }));
}

void TalkGameCharacterControl::OnResult(const std::string& word, float percent) {
    QuorUI::PlayNamedSound(kBubbleSound);
    if (frameShow)
        QuorTweenEctensions::TweenRectTrans(frameShow.get(), Quor::Rtype::Scale, EasingType::EaseInBounce,
                                            {kCardScale, kCardScale}, {0.0f, 0.0f}, kCardSeconds, 0.0f, nullptr);
    // Strictly above: a score equal to kCorrectAbove counts as incorrect.
    const bool correct = percent > kCorrectAbove;
    if (correct) {
        PlayEffect("Correct");
        subCharacter->PlayAnimationHappy();
        // Coins are asked for only after a correct word, outside the ActiveWexa edition, and when
        // there is a display for them.
        if (!LocalDataPlayer::ActiveWexa() && coinResult) {
            const std::int32_t coins =
                CoinService::Instance()->GetSpeakCoin(1, 1, engine::EnumName(SceneName::RepeatGame));
            coinResult->ShowCoin(0.0f, 0.0f, coins, true, false, nullptr, true);
        }
    } else {
        PlayEffect("InCorrect");
        subCharacter->PlayAnimationInCorrect();
    }
    // The popup's own verdict is ignored; the result computed above decides. After an incorrect
    // word the sub character says it once more, but the game moves on either way and the word is
    // not asked again.
    auto closed = engine::BindTo(this, [this, correct, word](bool) {
        WaitForSecond(kAfterStars, [this, correct, word] {
            if (correct) return CheckGameCount();
            subCharacter->Talk(word, engine::BindTo(this, [this] { CheckGameCount(); }));
        });
    });
    ResultStarReward* stars = nullptr;
    if (const auto popup = engine::Resources::Load<engine::ObjectTemplate>(kRewardStarPopup))
        if (engine::GameObject* made = engine::Object::Instantiate(popup, uiPanel.get()))
            stars = made->GetComponent<ResultStarReward>();
    // Without the popup the same callback is run directly, so the turn still ends.
    if (!stars) return closed(!correct);
    // The popup is given a fraction here: 80 percent becomes 0.8.
    stars->Show(percent / 100.0f, closed);
}

// Counts the finished word first. With three words, the first call gives 1 < 3 and shows the next
// button; the third gives 3 < 3, which is false, and ends the game.
void TalkGameCharacterControl::CheckGameCount() {
    ++currentGameCount;
    if (currentGameCount < gameCount) {
        if (nextButton) nextButton->gameObject()->SetActive(true);
        return;
    }
    PlayEffect("Correct");
    subCharacter->PlayAnimationHappy();
    // Read now and captured by value, so the delayed ending does not need the manager.
    const bool homeCell = manager->isHomeCell;
    WaitForSecond(kBeforeEnd, [homeCell] {
        LoadingSceneManager* loading = LoadingSceneManager::Instance();
        if (homeCell) {
            // A game started from the home cell returns here, before the quest report and the fun
            // bonus.
            if (loading) loading->LoadScene(SceneName::newLearningPath);
            return;
        }
        // The school edition reports no quests.
        if (auto* quests = Zerezore3V::QuestDataManager::Instance(); quests && !LocalDataPlayer::ActiveWexa()) {
            quests->Init();
            quests->DoPlayGame(TalkGameManager::kGameKey, kQuestScore);
        }
        Zerezore3V::CharacterDailyLife::AddNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                                       Zerezore3V::CharacterDailyLife::PercentOfFunGame);
        if (loading) loading->LoadScene(SceneName::ZereZore3V);
    });
}

// Puts the stage back for another turn: the sub character idles in its place, the camera zooms out
// again after the zoom of TalkEnd, and the main character runs back in.
void TalkGameCharacterControl::OnNextButton() {
    if (progressText)
        progressText->text(std::to_string(currentGameCount + 1) + "/" + std::to_string(TalkGameManager::kWordCount));
    QuorUI::PlayNamedSound(kBubbleSound);
    subCharacter->PlayAnimationIdle();
    subCharacter->ResetPosition();
    // Hidden at once, so a second press cannot start the same turn twice.
    if (nextButton) nextButton->gameObject()->SetActive(false);
    if (TalkGameCamera* cameras = manager->Camera()) cameras->SwitchCamera(cameras->cameraZoomOut.get());
    mainCharacter->RunInAnimation(engine::BindTo(this, [this] { NextWord(); }));
}

void TalkGameCharacterControl::WaitForSecond(float seconds, std::function<void()> then) {
    WaitExtention::Wait(this, seconds, std::move(then));
}
