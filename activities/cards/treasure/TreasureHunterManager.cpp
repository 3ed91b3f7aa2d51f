/*
 * Runs one treasure hunt from its content set to its end. LoadDataToObj starts the loading in two
 * rounds: first the backgrounds, music and introduction, then the pictures and sounds of the
 * cards. SetItemSprite then spawns the treasures and hints, and after the introduction GameStart
 * opens the play. A tap goes through TapTreasure to the treasure, whose events come back to
 * restart the finger timer and to lower hintCount; at zero EndContent raises OnEventCompleted.
 * IsStart gates taps and Update's helpers, while countAble pauses the finger timer during a find.
 */
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/treasure/TreasureHunterManager.h"
#include "activities/frame/CardGameScene.h"
#include "activities/cards/treasure/CheckObj.h"
#include "activities/cards/treasure/Treasure.h"
#include "activities/cards/treasure/TreasureHint.h"

#include "learning/Effect2DManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "speech/tts/TTSUtility.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ScrollRectSnap.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/ColorUtility.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

// Clips of the introduction and the found sounds are fetched with a few tries; the music with more.
constexpr int kClipTries = 15;
constexpr int kClipTimeOut = 60;
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
// The hint panel slides to this share of the game's width left of the centre when play begins.
constexpr float kHintSlideShare = -0.085f;
constexpr float kHintSlideSeconds = 1.25f;
// As long as the HintCount animation, so the number changes as the animation ends.
constexpr float kCountDelay = 0.5f;
constexpr float kScrollOffDelay = 1.0f;
// From this many loaded pictures the hint panel is drawn smaller.
constexpr std::size_t kManyPictures = 5;
constexpr const char* kKeepChild = "Name";
constexpr const char* kCountState = "CurrentCountAnim";
constexpr const char* kSwipePrompt = "ShowFingerTab";

} // namespace

// Children already in the hint list are removed unless their name contains kKeepChild. The counts
// must be blank here, because StartSetHintCount writes the total only into a blank text.
void TreasureHunterManager::Awake() {
    if (treasureHintParent) {
        // The loop walks a copy of the child list, so destroying children can't disturb it.
        const std::vector<engine::Transform*> children = treasureHintParent->children();
        for (engine::Transform* child : children)
            if (child->gameObject()->name().find(kKeepChild) == std::string::npos)
                engine::Object::Destroy(child->gameObject());
        treasureHintParent->gameObject()->SetActive(true);
    }
    for (const engine::Ref<engine::Text>& count : hintCounts)
        if (count) count->text("");
    if (hintOutlineRect) hintOutlineRect->gameObject()->SetActive(true);
}

// Starts a game from a set. A colour without a hash gets one, so "ff8800" is read as "#ff8800"; an
// empty or unreadable colour leaves themeColor as it was. The records are emptied because LoadCard
// appends to them.
void TreasureHunterManager::LoadDataToObj(CardLabel set) {
    treasureHunterJsonList = std::move(set);
    const std::string& colour = treasureHunterJsonList.theme_color;
    if (!engine::IsNullOrWhiteSpace(colour)) {
        engine::Color parsed;
        if (engine::ColorUtility::TryParseHtmlString(colour.find('#') == std::string::npos ? "#" + colour : colour,
                                                     parsed))
            themeColor = parsed;
    }
    hiddenPictureDataList.clear();
    LoadBG();
}

bool TreasureHunterManager::MultiplePages() const { return treasureHunterJsonList.is_muti_background_img; }

void TreasureHunterManager::HorizontalScroll(bool on) {
    if (bgSnap && bgSnap->scrollRect()) bgSnap->scrollRect()->horizontal(on);
}

void TreasureHunterManager::LoadBG() {
    const CardLabel& set = treasureHunterJsonList;
    // The pictures, the music and the introduction load side by side.
    auto loaded = ActivityFrame::AfterAll(3, engine::BindTo(this, [this] { LoadSprite(); }));

    if (set.introduction_voice_uri.empty()) {
        loaded();
    } else {
        const std::string link = set.introduction_voice_uri;
        // The subtitle data is loaded before the clip, because AssignAudioClip attaches the clip
        // to it and Introduction reads both back through the same link. If no clip comes, the game
        // still goes on, with the spoken text or straight to play.
        SoundSubtitleManager::Instance()->LoadSoundSubtitle({link}, [this, link, loaded] {
            Quor::Services::LoadAudioClipParseTypeAsync(
                link, kClipTries, kClipTimeOut,
                engine::BindTo(this, [this, link, loaded](std::shared_ptr<engine::AudioClip> clip) {
                    if (clip) {
                        SoundSubtitleManager::Instance()->AssignAudioClip(link, clip);
                        intro_voice = clip;
                    }
                    loaded();
                }));
        });
    }

    if (MultiplePages()) {
        LoadPages(loaded);
    } else if (!set.background_uri.empty()) {
        DownloadFuntion::Instance()->LoadSprite(
            set.background_uri, engine::BindTo(this, [this, loaded](std::shared_ptr<engine::Sprite> bg) {
                if (bgImage) {
                    if (bg) bgImage->sprite(bg);
                    // The background is switched on even if its picture did not come, since the
                    // treasures are placed under it and would be hidden with it.
                    bgImage->gameObject()->SetActive(true);
                }
                HorizontalScroll(false);
                loaded();
            }));
    } else {
        loaded();
    }

    if (set.bgm_uri.empty()) {
        loaded();
    } else {
        Quor::Services::LoadAudioClipParseTypeAsync(
            set.bgm_uri, kMusicTries, kMusicTimeOut,
            engine::BindTo(this, [this, loaded](std::shared_ptr<engine::AudioClip> clip) {
                BGM = clip;
                // The music starts as soon as it arrives, which may be while the rest is still
                // loading.
                if (clip && SoundManager::Instance()) SoundManager::Instance()->PlayMusic(clip, 1.0f, true);
                loaded();
            }));
    }
}

// One page per entry of the list, in its order. An empty entry, or a picture
// that does not come, still makes its page (without a picture), so the pages
// keep the numbers the cards give them and the game never waits for it.
void TreasureHunterManager::LoadPages(std::function<void()> done) {
    const std::vector<std::string>& pages = treasureHunterJsonList.background_multi_uri;
    // The list gets its full length first, so each download writes to its own slot whatever the
    // order of arrival. With three pages, the last may arrive first and still lands in slot 2.
    multipleBg.assign(pages.size(), nullptr);
    auto arrived = ActivityFrame::AfterAll(pages.size(), engine::BindTo(this, [this, done] {
                                               // The pages must exist before done is called,
                                               // because SpawnTreasure later looks up its page in
                                               // activeObj.
                                               SetUpBG();
                                               HorizontalScroll(false);
                                               done();
                                           }));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].empty()) {
            arrived();
            continue;
        }
        DownloadFuntion::Instance()->LoadSprite(
            pages[i], engine::BindTo(this, [this, i, arrived](std::shared_ptr<engine::Sprite> page) {
                multipleBg[i] = std::move(page);
                arrived();
            }));
    }
}

void TreasureHunterManager::SetUpBG() {
    engine::Transform* content = bgSnap && bgSnap->scrollRect() ? bgSnap->scrollRect()->content() : nullptr;
    if (!pagePrefab || !content) return;
    for (std::size_t i = 0; i < multipleBg.size(); ++i) {
        engine::GameObject* page = engine::Object::Instantiate(pagePrefab, content);
        page->SetActive(true);
        if (multipleBg[i]) page->GetComponent<engine::Image>()->sprite(multipleBg[i]);
        page->name(std::to_string(i));
        if (!page->GetComponent<CheckObj>()) page->AddComponent<CheckObj>();
        // The position in activeObj is the page number: SpawnTreasure finds a card's page by it,
        // and Update matches it with the snap's index. Skipping a page without a picture would
        // shift the ones after it.
        activeObj.emplace_back(page);
    }
    bgSnap->SetStep(static_cast<std::int32_t>(multipleBg.size()));
}

void TreasureHunterManager::LoadSprite() {
    // LoadCard counts the clickable cards up from zero as their holder pictures arrive, and
    // CountFind counts them down again during play.
    hintCount = 0;
    const std::size_t cards = treasureHunterJsonList.cards.size();
    auto cardDone = ActivityFrame::AfterAll(cards, engine::BindTo(this, [this] { SetItemSprite(); }));
    for (std::size_t i = 0; i < cards; ++i) LoadCard(i, cardDone);
}

// A card without a holder picture (or whose holder does not come) gets no
// treasure; the others wait for their found sound and hint picture.
void TreasureHunterManager::LoadCard(std::size_t index, std::function<void()> done) {
    // Each way through must call done once: at once without a link, after a failed holder, or when
    // both the sound and the cover have reported.
    const Card& card = treasureHunterJsonList.cards[index];
    if (engine::IsNullOrWhiteSpace(card.image_holder_uri)) return done();
    DownloadFuntion::Instance()->LoadSprite(
        card.image_holder_uri, engine::BindTo(this, [this, index, done](std::shared_ptr<engine::Sprite> holder) {
            if (!holder) return done();
            // The card is looked up again by its index, because this callback may run after
            // LoadCard has returned and its reference is gone.
            const Card& card = treasureHunterJsonList.cards[index];
            auto record = std::make_shared<HiddenPictureData>();
            record->_id = card._id;
            record->name = card.name;
            record->treasureFirstSprite = holder;
            record->clickAble = card.clickable;
            const auto& rects = treasureHunterJsonList.rectEvent;
            // Rectangles are matched to cards by position in the list; a card past the end of
            // rectEvent keeps the default rectangle.
            if (index < rects.size()) record->cardRectEvent = rects[index];
            // The size comes as text; one that is not a number counts as 1.
            record->treasureSecondSpriteSize = engine::TryParseFloat(card.image_colour_size).value_or(1.0f);
            record->treasureSecondSpriteUri = card.image_colour_uri;
            record->treasureSecondSoundUri = card.image_colour_sound_uri;
            record->treasureIsSpriteSheet = card.is_sprite_sheet;
            record->treasureSpriteSheetData = card.sprite_sheet_data;
            // Counted here and not after the sound and cover, which may come back null without
            // costing the card its treasure.
            if (card.clickable) ++hintCount;
            auto both = ActivityFrame::AfterAll(2, engine::BindTo(this, [this, record, done] {
                                                    // The record is copied into the list only when both
                                                    // parts are in, since later changes to the shared
                                                    // record would not reach the copy. Cards finish in
                                                    // the order their files arrive, so this list is not
                                                    // in card order.
                                                    hiddenPictureDataList.push_back(*record);
                                                    done();
                                                }));
            if (!engine::IsNullOrWhiteSpace(card.sound_uri)) {
                Quor::Services::LoadAudioClipParseTypeAsync(card.sound_uri, kClipTries, kClipTimeOut,
                                                            [record, both](std::shared_ptr<engine::AudioClip> clip) {
                                                                record->foundAudio = std::move(clip);
                                                                both();
                                                            });
            } else {
                // The spoken text is used only for a card without a sound link; a sound that fails
                // to load does not fall back to it.
                if (!engine::IsNullOrWhiteSpace(card.tts_message)) {
                    record->foundTts = card.tts_message;
                    record->foundTtsVoiceName = TTSUtility::ParseVoiceName(card.voice_name);
                }
                both();
            }
            if (!engine::IsNullOrWhiteSpace(card.image_cover_uri)) {
                DownloadFuntion::Instance()->LoadSprite(card.image_cover_uri,
                                                        [record, both](std::shared_ptr<engine::Sprite> cover) {
                                                            record->treasureCoverSprite = std::move(cover);
                                                            both();
                                                        });
            } else {
                both();
            }
        }));
}

// Scales the hint panel by the shape of the screen, the number of pictures and the kind of lesson.
// At 1280 x 720, d is 1.778 * 0.625 = 1.111, so the scale is 0.889; with five pictures it becomes
// 0.711, and in a live class 0.533. Screens up to 1.6 times as wide as high keep 1, exactly 2:1
// gives 0.75, and wider ones take the fixed 0.9.
engine::Vector3 TreasureHunterManager::HintScale(int width, int height, std::size_t pictures, bool liveClass) {
    float scale = 1.0f;
    if (width > 2 * height) {
        scale = 0.9f;
    } else {
        const float d = static_cast<float>(width) / static_cast<float>(height) * 0.625f;
        if (d >= 1.0f) scale = 1.0f - (d - std::floor(d));
    }
    const bool many = pictures >= kManyPictures;
    const float factor = liveClass ? (many ? 0.6f : 0.7f) : (many ? 0.8f : 1.0f);
    return {scale * factor, scale * factor, 1.0f};
}

bool TreasureHunterManager::InLiveClass() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    return player && player->unitInfoType == ActivityUnitInfoType::LIVE_CLASS;
}

// Spawns everything once the cards are loaded. It walks the cards and not the records, so that
// hints and treasures follow the set's order whatever arrived first.
void TreasureHunterManager::SetItemSprite() {
    if (treasureHintObj)
        treasureHintObj->localScale(
            HintScale(engine::Screen::width(), engine::Screen::height(), hiddenPictureDataList.size(), InLiveClass()));
    const std::vector<Card>& cards = treasureHunterJsonList.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The search stops at the first match, so ids must be unique within a set. A card without
        // a record had no holder picture and is passed over.
        const auto data = std::find_if(hiddenPictureDataList.begin(), hiddenPictureDataList.end(),
                                       [&](const HiddenPictureData& d) { return d._id == cards[i]._id; });
        if (data == hiddenPictureDataList.end()) continue;
        engine::Ref<TreasureHint> hint;
        if (data->clickAble) SpawnTreasureHint(*data, hint);
        SpawnTreasure(cards[i], *data, hint);
        // A line follows a clickable card unless it is the last card. For two clickable cards and
        // then a decoration, the list becomes hint, line, hint, line, and the step below removes
        // the final line.
        if (data->clickAble && i + 1 < cards.size()) SpawnLine();
    }
    if (treasureHintParent && treasureHintParent->childCount() > 0) {
        engine::Transform* last = treasureHintParent->GetChild(treasureHintParent->childCount() - 1);
        if (last->gameObject()->name().find(CardGameScene::CopyName(pictureLinePrefab.name())) != std::string::npos)
            engine::Object::DestroyImmediate(last->gameObject());
    }
    // Each page keeps its clickable treasures.
    for (const engine::Ref<Treasure>& treasure : treasureList) {
        if (!treasure || !treasure->data.clickAble) continue;
        // The single background has no CheckObj, so this has an effect only for sets with several
        // pages.
        if (auto* page = treasure->transform()->parent()->gameObject()->GetComponent<CheckObj>())
            page->childObj.push_back(treasure);
    }
    // The first call comes after the hints are spawned, because it fixes the total shown for the
    // whole game.
    StartSetHintCount();
    for (const engine::Ref<engine::Image>& image : themeObj)
        if (image) image->color(themeColor);
    // The introduction waits until the loading screen is gone, so its voice does not play behind
    // it.
    LoadingSceneManager::Instance()->Hide(engine::BindTo(this, [this] { Introduction(); }));
}

void TreasureHunterManager::SpawnTreasureHint(const HiddenPictureData& data, engine::Ref<TreasureHint>& hint) {
    engine::GameObject* copy = engine::Object::Instantiate(treasureHintPrefab, treasureHintParent.get());
    hint = copy->GetComponent<TreasureHint>();
    if (!hint) return;
    // The data must be set before Initiate, which picks the hint's picture from it.
    hint->data = data;
    hint->OnFaded.Add(this, [this] { StartSetHintCount(); });
    hint->Initiate();
}

void TreasureHunterManager::SpawnTreasure(const Card& card, const HiddenPictureData& data,
                                          engine::Ref<TreasureHint> hint) {
    engine::GameObject* copy = engine::Object::Instantiate(treasurePrefab, treasureParent.get());
    engine::Transform* page = bgImage ? bgImage->transform() : nullptr;
    if (MultiplePages() && !activeObj.empty()) {
        // A page number past the pages puts the treasure on the last one.
        const auto index = static_cast<std::size_t>(std::max(card.bg_image_index, 0));
        page = activeObj[std::min(index, activeObj.size() - 1)]->transform();
    }
    // The treasure keeps its local placement under the new parent and so moves along with its page
    // when the child swipes.
    if (page) copy->transform()->SetParent(page, false);
    auto* treasure = copy->GetComponent<Treasure>();
    if (!treasure) return;
    treasure->hintObj = hint;
    treasure->foundLayer = transform()->parent();
    treasure->data = data;
    // Data and handlers are in place before Initiate, so the treasure starts fully wired. The
    // events return here in the order of a find: tapped, settled, found.
    treasure->OnTapped.Add(this, [this](Treasure& tapped) { TapTreasure(tapped); });
    treasure->OnSettled.Add(this, [this] { ResetFinger(); });
    treasure->OnFound.Add(this, [this] { CountFind(); });
    treasureList.emplace_back(treasure);
    treasure->Initiate();
}

// Taps are ignored until the introduction is over, on a treasure that is not tabAble and on a
// decoration. An accepted tap puts the finger away before the find begins; ResetFinger starts its
// timer again when the picture has settled.
void TreasureHunterManager::TapTreasure(Treasure& treasure) {
    if (!IsStart || !treasure.tabAble || !treasure.data.clickAble) return;
    HideFinger();
    treasure.Find();
}

void TreasureHunterManager::CountFind() {
    // The test is for exactly zero, so the end comes once, with the last find: from 2 the count
    // goes to 1 and play goes on, then to 0 and EndContent runs.
    if (--hintCount == 0) EndContent();
    if (activeObj.size() > 1) CheckObject();
}

void TreasureHunterManager::SpawnLine() {
    engine::GameObject* line = engine::Object::Instantiate(pictureLinePrefab, treasureHintParent.get());
    if (auto* image = line->GetComponent<engine::Image>()) image->color(themeColor);
}

void TreasureHunterManager::Introduction() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    const CardLabel& set = treasureHunterJsonList;
    if (!set.introduction_voice_uri.empty()) {
        // With an introduction link, swiping opens when the voice is over, or after no wait if its
        // clip did not load; a multi-page set without one opens at once.
        Delay(intro_voice ? intro_voice->length() : 0.0f, engine::BindTo(this, [this] { HorizontalScroll(true); }));
    } else if (MultiplePages()) {
        HorizontalScroll(true);
    }
    SoundManager* sounds = SoundManager::Instance();
    if (sounds) sounds->LowMusicVolume();
    // The three ways below end in this one step, so the music volume lowered above is restored
    // however the introduction goes.
    auto start = engine::BindTo(this, [this] {
        if (SoundManager* music = SoundManager::Instance()) music->NormalMusicVolume();
        GameStart();
    });
    const std::optional<SoundSubtitleData> intro =
        set.introduction_voice_uri.empty()
            ? std::nullopt
            : SoundSubtitleManager::Instance()->GetSubtitleData(set.introduction_voice_uri);
    // The recorded voice comes first, then the spoken text, and with neither the game starts
    // directly. A voice that failed to load therefore falls back to the text.
    if (intro && intro->audio) {
        engine::Ref<SubTitleManager> subtitles(engine::Object::FindObjectOfType<SubTitleManager>());
        if (subtitles && !intro->subtitle.empty()) subtitles->StartSubTitle(intro->subtitle, nullptr, -1.0f);
        TrainerCtrl::Instance()->Talk(intro->audio, [subtitles, start] {
            if (subtitles) subtitles->EndSub();
            start();
        });
    } else if (!set.tts_message.empty()) {
        TrainerCtrl::Instance()->Talk(set.tts_message, set.voice_name, start);
    } else {
        start();
    }
}

void TreasureHunterManager::GameStart() {
    IsStart = true;
    countAble = true;
    if (treasureHintParent && treasureHintParent->parent()) {
        // The list's parent slides, not the list itself, so the outline and the counts go with it.
        // On a game 1280 wide the target is -0.085 * 1280 = -108.8.
        auto* panel = treasureHintParent->parent()->gameObject()->GetComponent<engine::RectTransform>();
        auto* own = gameObject()->GetComponent<engine::RectTransform>();
        if (panel && own)
            QuorTweenEctensions::TweenRectTrans(panel, Quor::Rtype::AnchoredPosition, EasingType::EaseInCubic,
                                                panel->anchoredPosition(), {kHintSlideShare * own->rect().width, 0.0f},
                                                kHintSlideSeconds, 0.0f, nullptr);
    }
    if (auto* subtitles = engine::Object::FindObjectOfType<SubTitleManager>()) subtitles->HideSubtitleButton();
    // In a live class the pause button gets no way out to the learning path.
    if (!InLiveClass()) {
        UniversalPause::Instance()->SetEvent(
            [] {
                if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Select");
                UniversalPause::Instance()->Hide();
                LoadingSceneManager::Instance()->LoadScene(SceneName::newLearningPath, engine::LoadSceneMode::Single);
            },
            nullptr, nullptr);
    }
    // A set with nothing to find has nothing to wait for.
    if (hintCount <= 0) EndContent();
}

void TreasureHunterManager::Delay(float delay, std::function<void()> callback) {
    WaitExtention::Wait(this, delay, [callback = std::move(callback)] { QuorSafetyAction::SafeInvoke(callback); });
}

void TreasureHunterManager::EndContent() {
    // Swiping is locked a second later, but the finger timer stops and the listeners hear of the
    // end at once.
    WaitExtention::Wait(this, kScrollOffDelay, engine::BindTo(this, [this] { HorizontalScroll(false); }));
    countAble = false;
    OnEventCompleted.Invoke();
}

// Counts the hints whose image is still on, telling them from the lines by their name. With three
// hints, the first call writes 3 as the total and as the count; after one has faded, the count
// becomes 2 and the total stays, since its text is no longer blank.
void TreasureHunterManager::StartSetHintCount() {
    std::int32_t shown = 0;
    if (treasureHintParent)
        for (engine::Transform* child : treasureHintParent->children()) {
            if (child->gameObject()->name().find(CardGameScene::CopyName(treasureHintPrefab.name())) ==
                std::string::npos)
                continue;
            auto* hint = child->gameObject()->GetComponent<TreasureHint>();
            if (hint && hint->image && hint->image->enabled()) ++shown;
        }
    if (hintCounts.size() > 1 && hintCounts[1] && engine::IsNullOrWhiteSpace(hintCounts[1]->text()))
        hintCounts[1]->text(std::to_string(shown));
    CallHintCouuntAnim(shown);
}

void TreasureHunterManager::CallHintCouuntAnim(std::int32_t count) {
    if (hintCounts.empty() || !hintCounts[0]) return;
    engine::Ref<engine::Text> text = hintCounts[0];
    if (auto* animator = text->gameObject()->GetComponent<engine::Animator>()) animator->Play(kCountState, 0, 0.0f);
    // The text is held by reference and checked again, because it may be gone when the delay ends.
    Delay(kCountDelay, [text, count] {
        if (text) text->text(std::to_string(count));
    });
}

void TreasureHunterManager::ShowHintFinger() {
    // A finger that is merely hidden still counts as present, so no second one is made until
    // ResetFinger clears it.
    if (fingerObj || !finger_position) return;
    // A scene without the finger effect (a live class's) shows no finger.
    Effect2DManager* effects = Effect2DManager::Instance();
    const auto finger = effects->Effect2D.find(EffectKey::FingerPoint);
    if (finger == effects->Effect2D.end()) return;
    for (const engine::Ref<Treasure>& treasure : treasureList) {
        // The finger goes to the first treasure in card order that can still be tapped.
        if (!treasure || !treasure->tabAble || !treasure->data.clickAble) continue;
        finger_position->position(treasure->transform()->position());
        fingerObj = engine::Object::Instantiate(finger->second, finger_position.get());
        return;
    }
}

// Hides the finger but keeps its object, and stops the timer so that no new one appears while a
// find is running.
void TreasureHunterManager::HideFinger() {
    countAble = false;
    if (fingerObj) fingerObj->SetActive(false);
}

// The full waiting time begins again after a find. The reference is cleared as well, or
// ShowHintFinger would go on treating the old finger as present.
void TreasureHunterManager::ResetFinger() {
    fingerTimer = 0.0f;
    countAble = true;
    if (fingerObj) engine::Object::Destroy(fingerObj.get());
    fingerObj = {};
}

void TreasureHunterManager::CheckObject() { CheckObj::CheckClickObj(activeObj, bgSnap ? bgSnap->Index() : 0); }

void TreasureHunterManager::Update() {
    // Keeps the outline as large as the hint list, whose size may change while the game runs.
    if (hintRect && hintOutlineRect && treasureHintParent &&
        hintRect->rect().size() != hintOutlineRect->rect().size()) {
        if (auto* parent = treasureHintParent->gameObject()->GetComponent<engine::RectTransform>())
            hintOutlineRect->sizeDelta(parent->rect().size());
    }
    if (IsStart && countAble) {
        fingerTimer += engine::Time::deltaTime();
        // The timer stays past its limit, so this call repeats with the frames that follow; the
        // check for an existing finger keeps it to one.
        if (fingerTimer >= fingerTimerLimit) ShowHintFinger();
    }
    // The swipe prompt waves when the shown page is clear but treasures remain, which must then be
    // on other pages.
    if (IsStart && hintCount > 0 && activeObj.size() > 1 && fingerAnim && bgSnap) {
        const std::int32_t shown = bgSnap->Index();
        // The snap's index is checked against the pages before it is used, since a value outside
        // them would read past the list.
        if (shown >= 0 && static_cast<std::size_t>(shown) < activeObj.size() && activeObj[shown]) {
            auto* page = activeObj[shown]->GetComponent<CheckObj>();
            if (page && page->IsClear) fingerAnim->SetTrigger(kSwipePrompt);
        }
    }
}
