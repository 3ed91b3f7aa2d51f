/*
 * Builds the board for one of two games from a content deck and carries it from loading to the
 * first playable moment. CreateCard stores the deck, resets the download counters and runs one of
 * two builders, which set up the cards and start downloads that answer later through callbacks. A
 * coroutine then waits for the sounds, hides the loading screen and leads on to the introduction,
 * the music and the opening step of the chosen game. The connect-node path reads nodeLeftCount and
 * nodeRightCount without setting them, so both must be right before CreateCard runs. Pictures
 * touch no counter here and may arrive after play has begun.
 */
#include "activities/cards/match/CardLoader.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/match/CardBoardManager.h"

#include "learning/TrainerCtrl.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "speech/tts/TtsManager.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

// Card sounds are fetched with a few long tries: the start waits for them.
constexpr int kSoundTries = 15;
constexpr int kSoundTimeOut = 60;
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
// The two game volumes apply to downloaded music only; a default clip plays at kDefaultMusicVolume
// in both games.
constexpr float kMCMusicVolume = 0.5f;
constexpr float kCNMusicVolume = 1.0f;
constexpr float kDefaultMusicVolume = 1.0f;
// Seconds between the last awaited sound and the call that hides the loading screen.
constexpr float kBeforeLoadingHides = 1.5f;
// Seconds the finger hint stays up; dragging is switched on only when they are over.
constexpr float kDragHint = 3.0f;
constexpr float kTileMultiplier = 2.0f;

// Compares the text with the enumerator names, so spelling and case must match exactly. Empty or
// unknown text counts as a plain image, and such a card never requests a sound.
DataTypeImageAndSound TypeOf(const std::string& type) {
    for (const DataTypeImageAndSound kind : engine::EnumValues<DataTypeImageAndSound>())
        if (engine::EnumName(kind) == type) return kind;
    return DataTypeImageAndSound::image;
}

// A random sprite "<prefix><n>" of the atlas, n from 1 up.
std::shared_ptr<engine::Sprite> RandomSprite(const engine::SpriteAtlas* atlas, const std::string& prefix) {
    if (!atlas) return nullptr;
    // Range leaves out its upper bound, so an atlas of 3 sprites draws 0 to 2 and asks for numbers
    // 1 to 3. The draw covers the whole atlas, so its sprites need to share the prefix and be
    // numbered without gaps.
    return atlas->GetSprite(prefix + std::to_string(engine::Random::Range(0, atlas->spriteCount()) + 1));
}

} // namespace

// The binding covers the life of the loader only. A callback that touches a card has to hold its
// own reference and test it. A picture that fails to arrive is dropped without a call to `use`.
void CardLoader::FetchSprite(const std::string& link, std::function<void(std::shared_ptr<engine::Sprite>)> use) {
    DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [use](std::shared_ptr<engine::Sprite> sprite) {
                                                if (sprite) use(sprite);
                                            }));
}

// Draws a random position, moves that card out and closes the gap, until nothing is left. With A,
// B, C and draws 1, 1, 0 the result is B, C, A. Equal cards are all kept, and an empty list gives
// an empty result.
std::vector<Match::CardData> CardLoader::RandomCard(std::vector<Match::CardData>& cardList) {
    std::vector<Match::CardData> shuffled;
    while (!cardList.empty()) {
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cardList.size())));
        shuffled.push_back(std::move(cardList[at]));
        // The moved-out card must go at once: it must not be drawn again, and the shrinking list
        // is what ends the loop.
        cardList.erase(cardList.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return shuffled;
}

// Shuffles each side by itself and puts all left cards before the right ones, the same layout that
// BuildConnectNode expects when it splits the deck by index. Both inputs end up empty.
std::vector<Match::CardData> CardLoader::RandomAddCardSide(std::vector<Match::CardData>& leftNode,
                                                           std::vector<Match::CardData>& rightNode) {
    std::vector<Match::CardData> cards = RandomCard(leftNode);
    std::vector<Match::CardData> right = RandomCard(rightNode);
    cards.insert(cards.end(), right.begin(), right.end());
    return cards;
}

DataTypeImageAndSound CardLoader::SetupCardSound(CardDisplay* card, const Match::CardData& data, bool keepClip) {
    const DataTypeImageAndSound kind = TypeOf(data.type);
    if (kind == DataTypeImageAndSound::image_sound && !data.sound_uri.empty()) {
        // Raised before the request goes out, so the answer always has a matching count to take
        // back.
        ++cardSoundUnload;
        engine::Ref<CardDisplay> target(card);
        // Bound to the loader, which counts the answer; the card may be gone meanwhile.
        Quor::Services::LoadAudioClipParseTypeAsync(
            data.sound_uri, kSoundTries, kSoundTimeOut,
            engine::BindTo(this, [this, target, keepClip](std::shared_ptr<engine::AudioClip> clip) {
                if (clip && target) {
                    target->SetupSound(clip);
                    // Holding the clip here keeps it loaded until DeleteSoundDataFromGame,
                    // whatever happens to the card.
                    if (keepClip) soundclipList.push_back(clip);
                }
                // Counted down outside the test above, so a failed download or a vanished card
                // also counts as answered. Otherwise CheckImgAndSoundEnd would wait forever.
                --cardSoundUnload;
            }));
    }
    // Speech does not depend on the kind: a plain image card with a message gets it too, and
    // nothing is counted for it.
    if (!data.tts_message.empty()) card->SetupTTSSound(data.tts_message, data.voice_name);
    return kind;
}

// Any other mode, or the connect-node mode without its node data, stores the deck but builds
// nothing and never starts the waiting coroutine.
void CardLoader::CreateCard(const MatchDeck& tempMatchingDeck, int32_t cardSpriteCount, GameModeType gameModeType,
                            const std::optional<CNNodes>& cnNode) {
    cardSizeCount = cardSpriteCount;
    matchDeck = tempMatchingDeck;
    isCloseDeck = tempMatchingDeck.is_close_deck;
    // Both counters must be zero before a builder runs, because SetupCardSound raises the sound
    // counter while the cards are being built.
    cardImgUnLoad = 0;
    cardSoundUnload = 0;
    if (gameModeType == GameModeType::ConnectNode && cnNode) BuildConnectNode(*cnNode);
    else if (gameModeType == GameModeType::MatchCard) BuildMatchCard();
    else return;
    // Started after the builder, when the sound requests are already counted; started earlier, the
    // wait could find zero and pass too soon.
    StartCoroutine(CheckImgAndSoundEnd());
}

// The tiles come from matchDeck, while the introduction and the music come from the node data,
// which is kept for BeginAfterLoading and CheckCNBgMusic.
void CardLoader::BuildConnectNode(const CNNodes& node) {
    SetupIntroSound(node.introduction_voice_uri);
    cnNodeDeck = node;
    const int tiles = nodeLeftCount + nodeRightCount;
    CardBoardManager* board = cardBoardManager.get();
    // The scene's memory-pair cards take no part: the tiles made here are the whole board.
    board->cardList.clear();
    // Four tiles use a fixed 3 by 3 setup; six or eight pass the side counts on, so 4 left and 4
    // right give (4, 4). Any other total leaves the layout as it was.
    if (tiles == 4) board->SetUpLayoutMatchConnectNode(3, 3);
    else if (tiles == 6 || tiles == 8) board->SetUpLayoutMatchConnectNode(nodeLeftCount, nodeRightCount);
    for (std::size_t i = 0; i < matchDeck.cards.size(); ++i) {
        const Match::CardData& data = matchDeck.cards[i];
        // The position in the deck decides the side: with nodeLeftCount 3 and six cards, 0 to 2 go
        // left and 3 to 5 go right. The side then selects the panel and the default jigsaw art.
        const bool isRight = static_cast<int>(i) >= nodeLeftCount;
        engine::Debug::Log(isRight ? "CreateCard:" : "CreateCard:MatchConnectNode:");
        engine::GameObject* parent = isRight ? panelRightBoard.get() : panelLeftBoard.get();
        engine::GameObject* made =
            engine::Object::Instantiate(cardTempPrefab, parent ? parent->transform() : transform(), false);
        // The index makes the name unique, which matters because ConnectNodeDragDrop recognises
        // the tile being dragged by its object name.
        made->name("MainCard-" + std::to_string(i) + ":");
        auto* card = made->GetComponent<CardDisplay>();
        if (!card) continue;
        card->board = board;
        if (card->cardObj) card->cardObj->gameObject()->name("CardObj-" + std::to_string(i) + ":");
        // The first tile is remembered because its finger is the hint shown in
        // ConnectNodeAfterNPCSpeak.
        if (i == 0) tempConnectNode = card;
        const DataTypeImageAndSound kind = SetupCardSound(card, data, false);
        engine::Ref<CardDisplay> target(card);
        if (!data.img_uri.empty())
            FetchSprite(data.img_uri, [target](auto sprite) {
                if (target) target->SetupSprite(sprite);
            });
        // The default jigsaw is meant for an empty link only; a failed download does not fall back
        // to it. The shadow below follows the same rule.
        if (data.front_img_uri.empty()) card->SetBGSprite(isRight ? rightJigsaw : leftJigsaw);
        else
            FetchSprite(data.front_img_uri, [target](auto sprite) {
                if (target) target->SetBGSprite(sprite);
            });
        if (data.front_shadow_img_uri.empty()) card->SetBGShadowSprite(isRight ? rightJigsawShadow : leftJigsawShadow);
        else
            FetchSprite(data.front_shadow_img_uri, [target](auto sprite) {
                if (target) target->SetBGShadowSprite(sprite);
            });
        card->SetupConnectNodeCard(data, kind, isRight);
        board->AddMatchCard(card);
    }
}

// Uses the cards already standing in the scene and switches on only those that receive data.
void CardLoader::BuildMatchCard() {
    SetupIntroSound(matchDeck.introduction_voice_uri);
    CardBoardManager* board = cardBoardManager.get();
    board->SetUpLayoutMatchCard();
    if (panelMCBoard) panelMCBoard->SetActive(true);
    // Together with the loop condition this takes the smallest of three numbers: with 12 cards
    // asked for, 16 in the scene and 10 in the deck, 10 are dressed.
    const std::size_t count = std::min(static_cast<std::size_t>(cardSizeCount), board->cardList.size());
    for (std::size_t i = 0; i < count && i < matchDeck.cards.size(); ++i) {
        CardDisplay* card = board->cardList[i].get();
        if (!card) continue;
        const Match::CardData& data = matchDeck.cards[i];
        engine::Ref<CardDisplay> target(card);
        // The names cross over here: the deck's single front image becomes the back of every card,
        // and each card's own back image becomes its front.
        if (matchDeck.front_img_uri.empty()) card->SetBackCard(nullptr);
        else
            FetchSprite(matchDeck.front_img_uri, [target](auto sprite) {
                if (target) target->SetBackCard(sprite);
            });
        card->gameObject()->SetActive(true);
        const DataTypeImageAndSound kind = SetupCardSound(card, data, true);
        if (data.back_img_uri.empty()) card->SetFrontCard(nullptr);
        else
            FetchSprite(data.back_img_uri, [target](auto sprite) {
                if (target) target->SetFrontCard(sprite);
            });
        card->SetupMatchCard(data, kind);
        matchCardList.emplace_back(card);
    }
    // Looks for one matching pair: the first card and the next one with the same key. Keys 5, 2, 5
    // give cards 0 and 2; without a partner tempMatch2 stays null.
    tempMatch1 = matchCardList.empty() ? nullptr : matchCardList.front();
    tempMatch2 = nullptr;
    for (std::size_t i = 1; i < matchCardList.size() && tempMatch1; ++i)
        if (matchCardList[i] && matchCardList[i]->matchKey == tempMatch1->matchKey) {
            tempMatch2 = matchCardList[i];
            break;
        }
}

// isIntroSound is one of the conditions for the start, so a game without an introduction has to
// raise it right away.
void CardLoader::SetupIntroSound(const std::string& introSound) {
    if (introSound.empty()) {
        isIntroSound = true;
        return;
    }
    ActivityFrame::LoadQuestionSound(introSound, engine::BindTo(this, [this] { isIntroSound = true; }));
}

engine::IEnumerator CardLoader::CheckImgAndSoundEnd() {
    // There is no time limit at this point: the start depends on every counted sound giving an
    // answer, good or bad.
    co_await engine::WaitUntil([this] { return cardImgUnLoad <= 0 && cardSoundUnload <= 0 && isIntroSound; });
    if (matchManager && matchManager->charaterIn)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(matchManager->charaterIn);
    co_await engine::WaitForSeconds(kBeforeLoadingHides);
    auto begin = engine::BindTo(this, [this] { BeginAfterLoading(); });
    // Without a loading screen nobody would call back, so the game is begun directly.
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide(begin);
    else begin();
}

void CardLoader::BeginAfterLoading() {
    // The mode is asked from matchManager, not taken from the argument CreateCard received, so the
    // two must name the same game.
    const bool nodes = matchManager->GameModeType() == GameModeType::ConnectNode;
    const std::string& introduction = nodes ? cnNodeDeck.introduction_voice_uri : matchDeck.introduction_voice_uri;
    const std::string& tts_message = nodes ? cnNodeDeck.tts_message : matchDeck.tts_message;
    const std::string& voice_name = nodes ? cnNodeDeck.voice_name : matchDeck.voice_name;
    Introduce(introduction, tts_message, voice_name,
              engine::BindTo(this,
                             [this, nodes] {
                                 if (nodes) CheckCNBgMusic();
                                 else CheckMCBgMusic();
                             }),
              engine::BindTo(this, [this, nodes] {
                  if (nodes) ConnectNodeAfterNPCSpeak();
                  else MatctGameAfterNPCSpeak();
              }));
}

void CardLoader::Introduce(const std::string& introduction, const std::string& tts_message,
                           const std::string& voice_name, std::function<void()> music, std::function<void()> begin) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(std::string("Open_Game"));
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    // The introduction link is the key to the recording. If no audio is found under it, the spoken
    // message is used instead.
    const std::optional<SoundSubtitleData> data = SoundSubtitleManager::Instance()->GetSubtitleData(introduction);
    if (data && data->audio) {
        SubTitleManager* subtitles = engine::Object::FindObjectOfType<SubTitleManager>();
        if (subtitles && !data->subtitle.empty()) subtitles->StartSubTitle(data->subtitle, nullptr, -1.0f);
        // The music follows a recorded introduction.
        TrainerCtrl::Instance()->Talk(data->audio, [music, begin] {
            music();
            begin();
        });
        // Leaving here keeps the music and the game from being started a second time by the lines
        // below.
        return;
    }
    // The music plays under a spoken introduction.
    music();
    // With neither a recording nor a message there is nothing to wait for, so the game begins at
    // once.
    if (tts_message.empty()) return begin();
    TtsManager::Instance()->Speak(tts_message, voice_name, std::move(begin));
}

// An empty link picks a random default clip, or plays nothing when there are no defaults.
// `fetchedVolume` has no effect on a default clip.
void CardLoader::PlayMusic(const std::string& bgm_uri, const std::vector<std::shared_ptr<engine::AudioClip>>& defaults,
                           float fetchedVolume) {
    if (bgm_uri.empty()) {
        if (defaults.empty()) return;
        const auto clip =
            defaults[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(defaults.size())))];
        if (SoundManager* sounds = SoundManager::Instance(); sounds && clip)
            sounds->PlayMusic(clip, kDefaultMusicVolume);
        return;
    }
    // Music that does not come leaves the game silent: there is no fall-back.
    Quor::Loader::LoadAudioClipAsync(bgm_uri, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                     engine::BindTo(this, [fetchedVolume](std::shared_ptr<engine::AudioClip> clip) {
                                         if (!clip) return;
                                         if (SoundManager* sounds = SoundManager::Instance())
                                             sounds->PlayMusic(clip, fetchedVolume);
                                     }));
}

void CardLoader::CheckMCBgMusic() { PlayMusic(matchDeck.bgm_uri, soundMCDefault, kMCMusicVolume); }

void CardLoader::CheckCNBgMusic() { PlayMusic(cnNodeDeck.bgm_uri, soundCNDefault, kCNMusicVolume); }

// Both games call this first when the introduction is over: it ends leftover subtitles, removes
// the blocking object and gives the pause screen its way home.
void CardLoader::SetPauseExit() {
    if (auto* subtitles = engine::Object::FindObjectOfType<SubTitleManager>()) subtitles->EndSub();
    if (blockWaitPiraSpeak) blockWaitPiraSpeak->SetActive(false);
    UniversalPause::Instance()->SetEvent(&ValidateData::OpenHome, nullptr, nullptr);
}

void CardLoader::MatctGameAfterNPCSpeak() {
    SetPauseExit();
    StartCoroutine(cardBoardManager->FlipAllCardAtBegin(isCloseDeck));
}

// The finger is shown first and matchManager's isDrag is raised after the hint, so
// ConnectNodeDragDrop refuses every drag until then.
void CardLoader::ConnectNodeAfterNPCSpeak() {
    SetPauseExit();
    if (tempConnectNode && tempConnectNode->fingerObject) tempConnectNode->fingerObject->SetActive(true);
    WaitExtention::Wait(this, kDragHint, engine::BindTo(this, [this] {
                            // Tested again because the tile may have gone during the wait.
                            if (tempConnectNode && tempConnectNode->fingerObject)
                                tempConnectNode->fingerObject->SetActive(false);
                            matchManager->isDrag = true;
                        }));
}

void CardLoader::SetBG() {
    if (bgBoardImg) bgBoardImg->sprite(RandomSprite(bgAtlas.get(), "background_"));
    // Both games get a random background; the split tiles and the removed blur belong to the
    // card-matching game alone.
    if (matchManager->GameModeType() != GameModeType::MatchCard) return;
    if (blurFilterImg) blurFilterImg->enabled(false);
    if (bgBoardImg) bgBoardImg->useSpriteMesh(true);
    if (bgBoardTileImg) {
        bgBoardTileImg->enabled(true);
        bgBoardTileImg->sprite(RandomSprite(bgSpliteAtlas.get(), "bg_split_"));
        bgBoardTileImg->pixelsPerUnitMultiplier(kTileMultiplier);
    }
}

// Gives up only the loader's share of the clips; one that is still held elsewhere stays alive.
void CardLoader::DeleteSoundDataFromGame() { soundclipList.clear(); }
