/*
 * Loads the flying game's media in two rounds, then runs the opening up to the moment play begins.
 * The picture and clip requests count answers rather than successes: a link that is empty, already
 * held or comes back as null still answers, so a bad one leaves a gap instead of stalling the
 * start. Results land in imageDict and soundDict under their links, where later steps look them
 * up. Control passes from LoadPhaseOne to LoadPhaseTwo, Ready and OpenTutorial; then doBeginning
 * leads to CountDown, which creates the character and sets _isStart last.
 */
#include "activities/tracing/flying/FlyingGameItemScore.h"
#include "activities/tracing/flying/FlyingGameManager.h"
#include "activities/tracing/flying/Player.h"
#include "activities/tracing/flying/ShaderController.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorEasing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace FlyingGame {

namespace {

constexpr int kClipTries = 60;
constexpr int kClipTimeOut = 15;
constexpr float kMusicVolume = 0.25f;
constexpr float kBoardSettle = 0.1f;
// A number grows for 0.5 s and settles for 0.15 s, 0.65 s in all. That has to stay under
// kBeforeCount + kAfterCount (1.0 s), or one number would still be settling when the next starts
// from zero.
constexpr float kNumberGrow = 0.5f;
constexpr float kNumberSettle = 0.15f;
constexpr float kNumberLarge = 1.2f;
constexpr float kBeforeCount = 0.5f;
constexpr float kAfterCount = 0.5f;
// The last picture stays for 0.2 + 0.3 + 0.85 = 1.35 s. With four pictures the whole countdown
// lasts 3 x 1.0 + 1.35 = 4.35 s.
constexpr float kBeforeGo = 0.2f;
constexpr float kGoGrow = 0.25f;
constexpr float kBeforeStart = 0.3f;
constexpr float kAfterStart = 0.85f;
constexpr float kHintSeconds = 3.5f;

using Easing = float (*)(float);

// Takes null, so callers can pass a picture that was not wired or has since gone.
void SetScale(engine::Transform* transform, float scale) {
    if (transform) transform->localScale({scale, scale, 1.0f});
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A picture of the dictionary, or none.
std::shared_ptr<engine::Sprite> Held(const engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& pictures,
                                     const std::string& link) {
    const auto found = pictures.find(link);
    return found != pictures.end() ? found->second : nullptr;
}

} // namespace

// Phase one: the introduction, the music, the backdrop and its layers.
void FlyingGameManager::LoadPhaseOne() {
    const FlyingGameData& data = flyingGameData;
    // Four answers are awaited: the introduction voice, the music, the main backdrop and the
    // layers as one group. Adding a load means raising this number; a count too high leaves phase
    // two waiting for good, one too low starts it early.
    const auto done = ActivityFrame::AfterAll(4, engine::BindTo(this, [this] { LoadPhaseTwo(); }));
    const auto picture = [this](const std::string& link, std::function<void()> answered) {
        if (link.empty() || imageDict.contains(link)) return answered();
        DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this, link, answered](SpriteRef loaded) {
                                                    // Two layers may share a link and both be requested
                                                    // before the first arrives; try_emplace then keeps
                                                    // the first picture and drops the second.
                                                    if (loaded) imageDict.try_emplace(link, std::move(loaded));
                                                    // Runs for a null picture too, or one failed
                                                    // download would keep the count from completing.
                                                    answered();
                                                }));
    };
    ActivityFrame::LoadQuestionSound(data.introduction_voice_uri, done);
    if (data.bgm_uri.empty() || soundDict.contains(data.bgm_uri)) done();
    else
        Quor::Services::LoadAudioClipAsync(data.bgm_uri, engine::AudioType::MPEG, kClipTries, kClipTimeOut,
                                           engine::BindTo(this, [this, link = data.bgm_uri, done](Clip clip) {
                                               if (clip) soundDict.try_emplace(link, std::move(clip));
                                               done();
                                           }));
    picture(data.main_background_uri, done);
    // The layers have a count of their own that reports once to the outer one, so the 4 above does
    // not depend on the length of the list.
    const auto layers = ActivityFrame::AfterAll(data.sub_background_list.size(), done);
    for (const ParallaxSubBackground& layer : data.sub_background_list) picture(layer.sub_background_uri, layers);
}

// Pictures take the places in order of arrival, not in the order of the content. A null picture
// uses up no place, and pictures beyond the last child are ignored: with four places, a fifth is
// dropped.
void FlyingGameManager::FillTutorialPicture(const SpriteRef& picture) {
    if (!picture || !tutorialImageGroup || tutorialFilled >= static_cast<std::size_t>(tutorialImageGroup->childCount()))
        return;
    engine::Transform* child = tutorialImageGroup->GetChild(static_cast<int>(tutorialFilled++));
    if (auto* image = child->GetComponent<engine::Image>()) image->sprite(picture);
}

// Layer k takes the content's layer k when its picture is held, else none and no opacity.
void FlyingGameManager::FillLayers(ShaderController& shader, const SpriteRef& backdrop) const {
    shader.mainBackground = backdrop;
    // The shader's own list sets the number of layers shown. With three layers and two content
    // entries, k = 2 has no entry and becomes invisible.
    for (std::size_t k = 0; k < shader.shaderDataList.size(); ++k) {
        ShaderData& layer = shader.shaderDataList[k];
        const ParallaxSubBackground* entry =
            k < flyingGameData.sub_background_list.size() ? &flyingGameData.sub_background_list[k] : nullptr;
        layer.sprite = entry ? Held(imageDict, entry->sub_background_uri) : nullptr;
        layer.oppacity = layer.sprite ? 1.0f : 0.0f;
        // A sprite implies an entry, so entry is not null on the right-hand side. A speed that is
        // missing or does not parse leaves the layer's present speed.
        if (layer.sprite && !entry->sub_background_speed.empty())
            layer.speed = engine::TryParseFloat(entry->sub_background_speed).value_or(layer.speed);
    }
}

// The backdrop and its layers are shown and the music plays; then phase two:
// the character's media and the items' media.
void FlyingGameManager::LoadPhaseTwo() {
    const SpriteRef backdrop = Held(imageDict, flyingGameData.main_background_uri);
    if (background) background->sprite(backdrop);
    if (shader) FillLayers(*shader, backdrop);
    const auto music = soundDict.find(flyingGameData.bgm_uri);
    Clip song = music != soundDict.end() ? music->second : nullptr;
    // The content's music comes first; a default piece stands in when it is missing, and with
    // neither no music is started here.
    if (!song && !soundDefault.empty())
        song = soundDefault[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDefault.size())))];
    if (song) SoundManager::Instance()->PlayMusic(song, kMusicVolume, true);

    const auto done = ActivityFrame::AfterAll(2, engine::BindTo(this, [this] { Ready(); }));
    const auto clip = [this](const std::string& link, std::function<void()> answered) {
        if (link.empty() || soundDict.contains(link)) return answered();
        Quor::Services::LoadAudioClipParseTypeAsync(link, kClipTries, kClipTimeOut,
                                                    engine::BindTo(this, [this, link, answered](Clip got) {
                                                        if (got) soundDict.try_emplace(link, std::move(got));
                                                        answered();
                                                    }));
    };
    const auto picture = [this](const std::string& link, std::function<void(SpriteRef)> answered) {
        if (link.empty() || imageDict.contains(link)) return answered(Held(imageDict, link));
        DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this, link, answered](SpriteRef loaded) {
                                                    // Copied rather than moved, because the same pointer
                                                    // is handed to answered on the next line.
                                                    if (loaded) imageDict.try_emplace(link, loaded);
                                                    answered(loaded);
                                                }));
    };
    const PlayerData& character = flyingGameData.player_data;
    const auto characterDone = ActivityFrame::AfterAll(2, done);
    clip(character.hit_audio_uri, characterDone);
    // A hidden particle still owes its answer, or the pair of character loads would not complete.
    if (character.is_hide_particle) characterDone();
    else picture(character.particle_uri, [characterDone](SpriteRef) { characterDone(); });

    // Emptied first, so a second load does not double the entries. Whatever is not of type Item
    // counts as an obstacle.
    collectItem.clear();
    obstacleItem.clear();
    for (const ItemData& entry : flyingGameData.item)
        (entry.type == CollectType::Item ? collectItem : obstacleItem).push_back(entry);
    // Two answers for an entry, one for its picture and one for its sound: three items make 6.
    const auto itemsDone = ActivityFrame::AfterAll(2 * flyingGameData.item.size(), done);
    for (const ItemData& entry : flyingGameData.item) {
        const bool target = entry.type == CollectType::Item;
        picture(entry.image_uri, engine::BindTo(this, [this, target, itemsDone](SpriteRef loaded) {
                    // Filled before the answer is counted, because the last answer leads to Ready,
                    // which hides the places still empty.
                    if (target) FillTutorialPicture(loaded);
                    itemsDone();
                }));
        clip(entry.hit_audio_uri, itemsDone);
    }
}

// Everything is in: the play area is measured after this frame, the counters
// are built and the loading screen leaves for the introduction.
void FlyingGameManager::Ready() {
    // With four places and two filled, children 2 and 3 are hidden.
    if (tutorialImageGroup)
        for (int child = static_cast<int>(tutorialFilled); child < tutorialImageGroup->childCount(); ++child)
            tutorialImageGroup->GetChild(child)->gameObject()->SetActive(false);
    // The manager comes in as a parameter because a coroutine copies its parameters into its own
    // frame, whereas captures would live in the lambda object, which is gone once this statement
    // ends.
    StartCoroutine([](FlyingGameManager* self) -> engine::IEnumerator {
        co_await engine::WaitForEndOfFrame();
        // The height is that of the object holding the first lane's anchor. In the scene built by
        // FlyingGameScene this is a lane button, 180 high.
        if (!self->_playerPosition.empty() && self->_playerPosition.front()) {
            auto* holder = dynamic_cast<engine::RectTransform*>(self->_playerPosition.front()->parent());
            if (holder) self->game_object_size = holder->rect().height;
        }
        if (self->shader) self->shader->Initiate();
        self->BuildCounters();
        if (self->background) self->background->gameObject()->SetActive(true);
        // Hidden only after the measuring above; CountDown shows the lanes again.
        SetActive(self->laneObj.get(), false);
        const auto introduce = engine::BindTo(self, [self] { self->OpenTutorial(); });
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide(introduce);
        else introduce();
    }(this));
}

// Makes a counter for each entry of collectItem, so LoadPhaseTwo must have split the items first.
// Initiate comes after the theme, the item and the manager are set, so it can read them.
void FlyingGameManager::BuildCounters() {
    flyingGameItemScoreList.clear();
    if (!scoreItemPlace) return;
    for (const ItemData& entry : collectItem) {
        engine::GameObject* made = engine::Object::Instantiate(scoreTemplate, scoreItemPlace.get());
        auto* counter = made ? made->GetComponent<FlyingGameItemScore>() : nullptr;
        if (!counter) continue;
        // The colour may come with or without its hash: FFAA00 becomes #FFAA00. An empty one
        // leaves the counter's own colour.
        if (!flyingGameData.theme_color.empty())
            counter->hexTheme = flyingGameData.theme_color.starts_with('#') ? flyingGameData.theme_color
                                                                            : "#" + flyingGameData.theme_color;
        made->SetActive(true);
        counter->itemData = entry;
        counter->flyingGameManager = this;
        counter->Initiate();
        flyingGameItemScoreList.emplace_back(counter);
    }
}

// The guide introduces the game, then the tutorial panel slides in over the dimmed game.
void FlyingGameManager::OpenTutorial() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    // Kept as a closure because its moment differs: after the recorded voice, after the spoken
    // text, or at once if there is neither.
    const auto open = engine::BindTo(this, [this] {
        if (auto* subtitles = SubTitleManager::Instance()) subtitles->HideSubtitleButton();
        SetActive(tutorialPanel.get(), true);
        if (dimmingLayer) dimmingLayer->gameObject()->SetActive(true);
        PlaySfx(SFXKey::PanelIn);
        if (tutorialBoard) {
            // The board is an object of its own, checked at every step of its slide.
            engine::Ref<engine::RectTransform> board = tutorialBoard;
            const auto slide = [board](engine::Vector2 from, engine::Vector2 to, Easing easing) {
                return [board, from, to, easing](float t) {
                    if (board) board->anchoredPosition(engine::Vector2::LerpUnclamped(from, to, easing(t)));
                };
            };
            // Two legs: with the scene's numbers the board rises from y = -720 to 20, a little too
            // far, then settles back to 0. The second leg is started by the end of the first, so
            // they do not move the board together.
            StartCoroutine(ActivityFrame::Fade(
                timerLimit, slide(boardStart, boardMiddle, &Quor::QuorEasing::Quadratic::In),
                engine::BindTo(this, [this, slide] {
                    StartCoroutine(ActivityFrame::Fade(
                        kBoardSettle, slide(boardMiddle, boardEnd, &Quor::QuorEasing::Quadratic::Out), nullptr));
                })));
        }
        // A fade still running would write the same colour in turn with the new one.
        if (panelFade) StopCoroutine(*panelFade);
        panelFade = StartCoroutine(
            FadePanel({defaultPanelColor.r, defaultPanelColor.g, defaultPanelColor.b, 0.0f}, defaultPanelColor));
    });
    const FlyingGameData& data = flyingGameData;
    const std::optional<SoundSubtitleData> intro =
        SoundSubtitleManager::Instance()->GetSubtitleData(data.introduction_voice_uri);
    // A recording wins over the text to be spoken, even when both are given.
    if (intro && intro->audio) {
        if (SubTitleManager* subtitles = SubTitleManager::Instance()) {
            if (intro->subtitle.empty()) subtitles->HideSubtitleButton();
            else subtitles->StartSubTitle(intro->subtitle, nullptr, -1.0f);
        }
        TrainerCtrl::Instance()->Talk(intro->audio, [open] {
            if (auto* subtitles = SubTitleManager::Instance()) subtitles->EndSub();
            open();
        });
    } else if (!data.tts_message.empty()) {
        TrainerCtrl::Instance()->Talk(data.tts_message, data.voice_name, open);
    } else {
        open();
    }
}

engine::IEnumerator FlyingGameManager::FadePanel(engine::Color from, engine::Color to) {
    for (float elapsed = 0.0f; elapsed < timerLimit;) {
        // Clamping makes the last step land on exactly 1: with timerLimit 0.5 and frames of 0.2 s
        // the fractions are 0.4, 0.8 and 1. If timerLimit is zero or less the loop is skipped, so
        // nothing is divided by zero and the colour stays as it was.
        elapsed = std::min(timerLimit, elapsed + engine::Time::deltaTime());
        if (dimmingLayer) dimmingLayer->color(engine::Color::LerpUnclamped(from, to, elapsed / timerLimit));
        co_yield nullptr;
    }
}

void FlyingGameManager::doBeginning() {
    // A second press while the board slides out stops here, or two countdowns would run.
    if (isDoneTutorial) return;
    isDoneTutorial = true;
    SoundManager::Instance()->PlaySound(std::string("Ok"));
    PlaySfx(SFXKey::PanelOut);
    // The panel is switched off only after the slide, since the scene makes the board its child
    // and it would vanish with the panel.
    const auto hidden = engine::BindTo(this, [this] {
        SetActive(tutorialPanel.get(), false);
        StartCoroutine(CountDown());
    });
    if (!tutorialBoard) return hidden();
    engine::Ref<engine::RectTransform> board = tutorialBoard;
    StartCoroutine(ActivityFrame::Fade(
        timerLimit,
        [board, from = boardEnd, to = boardStart](float t) {
            if (board)
                board->anchoredPosition(engine::Vector2::LerpUnclamped(from, to, Quor::QuorEasing::Cubic::Out(t)));
        },
        hidden));
}

engine::IEnumerator FlyingGameManager::CountDown() {
    // Index 0 holds the GO picture and the numbers follow it, which is why the loop below runs
    // backwards.
    const std::vector<SpriteRef>& numbers = Chinese() ? countdownImgChinese : countdownImg;
    SetActive(countdownPicture ? countdownPicture->gameObject() : nullptr, true);
    engine::Ref<engine::Transform> shown(countdownPicture ? countdownPicture->transform() : nullptr);
    const auto grow = [](engine::Ref<engine::Transform> target, float from, float to, float seconds, Easing easing,
                         std::function<void()> then) {
        return ActivityFrame::Fade(
            seconds, [target, from, to, easing](float t) { SetScale(target.get(), from + (to - from) * easing(t)); },
            std::move(then));
    };
    // The comparison comes before the decrement, so the body sees 3, 2, 1, 0 for four pictures and
    // the unsigned n does not wrap inside it. An empty list goes straight to the start of play.
    for (std::size_t n = numbers.size(); n-- > 0;) {
        if (countdownPicture) countdownPicture->sprite(numbers[n]);
        SetScale(shown.get(), 0.0f);
        // Runs beside this coroutine; the waits below, not the growth, set the pace.
        StartCoroutine(
            grow(shown, 0.0f, kNumberLarge, kNumberGrow, &Quor::QuorEasing::Quadratic::In, [this, shown, grow] {
                StartCoroutine(
                    grow(shown, kNumberLarge, 1.0f, kNumberSettle, &Quor::QuorEasing::Quadratic::Out, nullptr));
            }));
        if (n > 0) {
            co_await engine::WaitForSeconds(kBeforeCount);
            // Sounds 0.5 s in, when the number has reached its largest size.
            PlaySfx(SFXKey::CountDown);
            co_await engine::WaitForSeconds(kAfterCount);
            continue;
        }
        co_await engine::WaitForSeconds(kBeforeGo);
        if (countdownBackground) {
            countdownBackground->gameObject()->SetActive(true);
            StartCoroutine(grow(engine::Ref<engine::Transform>(countdownBackground.get()), 0.0f, kNumberLarge, kGoGrow,
                                &Quor::QuorEasing::Quadratic::In, nullptr));
        }
        co_await engine::WaitForSeconds(kBeforeStart);
        // Sounds 0.2 + 0.3 = 0.5 s after the picture appears, on the same beat as the numbers
        // before it.
        PlaySfx(SFXKey::Start);
        co_await engine::WaitForSeconds(kAfterStart);
    }
    if (dimmingLayer) dimmingLayer->gameObject()->SetActive(false);
    SetActive(countdownPicture ? countdownPicture->gameObject() : nullptr, false);
    SetActive(countdownBackground ? countdownBackground->gameObject() : nullptr, false);
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Show();
    SetActive(laneObj.get(), true);
    SetActive(tutorial.get(), true);
    engine::Ref<engine::GameObject> hint = tutorial;
    Delay(kHintSeconds, [hint] { SetActive(hint.get(), false); });
    CreateCharacter();
    // A drag begun during the countdown is forgotten here.
    dragStart.reset();
    _isStart = true;
}

// Prefix and character name together must match a template registered by
// FlyingGameScene::RegisterTemplates; otherwise nothing is found and player keeps its former
// value.
void FlyingGameManager::CreateCharacter() {
    const engine::ObjectTemplate found =
        engine::ObjectTemplate::Find("GamePrefabs/FlyingGame/FlyingGame_Player_" + GetCharacter());
    if (!found || !_spawnPosition) return;
    engine::GameObject* made = engine::Object::Instantiate(found, _spawnPosition->parent());
    made->transform()->position(_spawnPosition->position());
    player = made->GetComponent<Player>();
    if (!player) return;
    // Initiate comes after the manager and the character's data are set, so it can use both.
    player->flyingGameManager = this;
    player->playerData = flyingGameData.player_data;
    player->Initiate();
}

} // namespace FlyingGame
