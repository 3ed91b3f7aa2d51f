/*
 * Runs a labyrinth game from its data set to its end. Play stores the set and links its address,
 * after which DownLoad requests all pictures at once and counts the answers in pending_. The last
 * answer leads to SetUp, which builds the maze, and then to Intro, which plays a recorded or
 * spoken introduction before the panel opens the maze. Failed downloads raise flags that SetUp
 * reports in one dialog. GameOver quiets the scene and calls the function given to Play.
 */
#include "games/maze/labyrinth/LRGameManager.h"
#include "games/maze/labyrinth/LRShowCollectItem.h"
#include "games/maze/labyrinth/LRUIManager.h"
#include "games/maze/labyrinth/MazeGenerator.h"

#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"

#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorTextureTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"

namespace {

constexpr int kAudioTries = 60;
constexpr int kAudioTimeOut = 15;
constexpr float kHideLoadingAfter = 1.0f;
// Upper limit on the rounds of one game; longer sets are cut down to it by random draw.
constexpr std::size_t kDrawnRounds = 3;

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

// A system dialog of one button that leads home; `labelOk` first sets that button to OK.
void Warn(const std::string& message, bool labelOk) {
    if (labelOk) VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
                       &ValidateData::OpenHome, nullptr);
}

} // namespace

void LRGameManager::Awake() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent(&GoHome, nullptr, nullptr);
}

void LRGameManager::Start() {
    tempGameData.clear();
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
}

// Both values are stored before Link is called, because DownLoad reads gameData and may run as
// soon as the link answers.
void LRGameManager::Play(LabyrinthGameData set, std::function<void()> gameOver) {
    gameData = std::move(set);
    gameOver_ = std::move(gameOver);
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
}

// Picks the rounds to play. More than three are reduced to three different ones in random order;
// three or fewer keep their order, unless the first has no word, which gives an empty list and
// stops the game in DownLoad.
std::vector<LRGameRound> LRGameManager::ChooseRounds(std::vector<LRGameRound> rounds) {
    if (rounds.size() > kDrawnRounds) {
        std::vector<LRGameRound> drawn;
        for (std::size_t i = 0; i < kDrawnRounds; ++i) {
            // The upper bound is exclusive and shrinks with the list: for five rounds the draws
            // pick from 0 to 4, 0 to 3 and 0 to 2.
            const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rounds.size())));
            drawn.push_back(std::move(rounds[at]));
            // Removing the drawn round keeps it from being drawn twice and drops the emptied,
            // moved-from entry.
            rounds.erase(rounds.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return drawn;
    }
    if (rounds.empty() || rounds.front().items_info.word.empty()) return {};
    return rounds;
}

void LRGameManager::DownLoad() {
    // One count stands for the requests still being made, so an answer that comes at once
    // cannot start the set-up early.
    pending_ = 1;
    LoadBackground();
    LoadTile(gameData.ground_uri, cellSpriteDefault);
    LoadTile(gameData.wall_uri, wallSpriteDefault);
    const LRCharacterData& character = gameData.character_info;
    LoadCharacter(character.head_data.head_uri, headSpriteDefault, isLoadCharacterFailed);
    LoadCharacter(character.body_uri, bodySpriteDefault, isLoadCellTileFailed);
    LoadCharacter(character.neck_uri, neckSpriteDefault, isLoadCellTileFailed);
    tempGameData = ChooseRounds(gameData.game_round);
    if (tempGameData.empty()) {
        // Nothing to collect: the answers still due find the set-up stopped.
        pending_ = -1;
        return Warn(StringExtension::Translate("Please enter your item"), true);
    }
    LoadItems();
    // Gives back the count held since the start. With a background and one item picture still
    // loading, pending_ falls from 3 to 2 here, and their two answers bring it to 0 and start
    // SetUp. With nothing left to wait for, SetUp runs right now.
    Answered();
}

void LRGameManager::LoadBackground() {
    // An empty address is no failure: nothing is counted, and the picture already in the scene
    // stays.
    if (gameData.background_uri.empty()) return;
    Requested();
    DownloadFuntion::Instance()->LoadTexture(
        gameData.background_uri, engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) {
            if (!texture) isLoadBackgroundFailed = true;
            else if (backGround) backGround->sprite(ConvertExtensions::ToSprite(std::move(texture)));
            Answered();
        }));
}

// Fetches a floor or wall picture and scales it to a square of kFloorPixels a side. The answer
// writes through `into` after this method has returned, so `into` must be a member of the manager,
// never a local. On failure the earlier sprite is kept.
void LRGameManager::LoadTile(const std::string& url, std::shared_ptr<engine::Sprite>& into) {
    if (url.empty()) return;
    Requested();
    DownloadFuntion::Instance()->LoadTexture(
        url, engine::BindTo(this, [this, &into](std::shared_ptr<engine::Texture2D> texture) {
            const auto side = static_cast<std::int32_t>(kFloorPixels);
            if (!texture) isLoadCellTileFailed = true;
            else into = ConvertExtensions::ToSprite(QuorTextureTools::ResizeTexture2D(*texture, side, side));
            Answered();
        }));
}

// Works like LoadTile without the scaling. Both `into` and `failed` are written later by the
// answer, so both must outlive the request.
void LRGameManager::LoadCharacter(const std::string& url, std::shared_ptr<engine::Sprite>& into, bool& failed) {
    if (url.empty()) return;
    Requested();
    DownloadFuntion::Instance()->LoadSprite(
        url, engine::BindTo(this, [this, &into, &failed](std::shared_ptr<engine::Sprite> sprite) {
            if (!sprite) failed = true;
            else into = std::move(sprite);
            Answered();
        }));
}

void LRGameManager::LoadItems() {
    for (const LRGameRound& round : tempGameData) {
        const std::string& url = round.items_info.image_uri;
        if (url.empty()) {
            // A round without a picture marks the failure, but the pictures of the other rounds
            // are still fetched.
            isLoadItemFailed = true;
            continue;
        }
        // An address of two rounds is fetched once and serves both.
        if (itemDict.contains(url)) continue;
        // The null entry reserves the address so that a later round skips it. It has to be placed
        // before the request, or an answer that comes at once would be overwritten with null.
        itemDict.insert_or_assign(url, nullptr);
        Requested();
        // The address is captured by copy, so the key stays valid whatever happens to the rounds
        // before the answer arrives.
        DownloadFuntion::Instance()->LoadTexture(
            url, engine::BindTo(this, [this, url](std::shared_ptr<engine::Texture2D> texture) {
                if (!texture) {
                    isLoadItemFailed = true;
                    itemDict.erase(url);
                } else {
                    itemDict.insert_or_assign(url, ConvertExtensions::ToSprite(std::move(texture)));
                }
                Answered();
            }));
    }
}

void LRGameManager::Answered() {
    // Answers that arrive after DownLoad has set the count to -1 end here and cannot start the
    // set-up.
    if (pending_ <= 0) return;
    if (--pending_ == 0) SetUp();
}

// Gives null both for a picture that failed and for one still loading, so callers must be ready
// for null.
std::shared_ptr<engine::Sprite> LRGameManager::GetSpriteItem(std::int32_t round) const {
    const auto found = itemDict.find(GetItemInfo(round).image_uri);
    return found != itemDict.end() ? found->second : nullptr;
}

void LRGameManager::Setpanel(bool isActive) {
    if (uiManager) uiManager->SetPanel(isActive);
}

// Asks for activeInHierarchy, so a panel that is switched on under a hidden parent does not block.
bool LRGameManager::Blocked() const { return uiManager && uiManager->panel && uiManager->panel->activeInHierarchy(); }

// Runs once all requests are answered. A failed download only brings up the warning: the items and
// the maze are still set up with whatever pictures arrived.
void LRGameManager::SetUp() {
    if (isLoadItemFailed || isLoadBackgroundFailed || isLoadCellTileFailed || isLoadCharacterFailed)
        Warn(StringExtension::Translate("Download Failed"), true);
    if (showItem) showItem->SetupItems(tempGameData, itemDict);
    if (mazeGenerator) {
        // The maze is square, with size_area used for both rows and columns: a value of 6 gives 6
        // by 6 cells.
        mazeGenerator->mazeRows = gameData.size_area;
        mazeGenerator->mazeColumns = gameData.size_area;
        mazeGenerator->GenerateMaze(gameData.size_area, gameData.size_area);
    }
    WaitExtention::Wait(this, kHideLoadingAfter, [this] {
        auto intro = engine::BindTo(this, [this] { Intro(); });
        // The introduction starts through the loading screen's callback, or directly when there is
        // no such screen, so the game goes on either way.
        if (auto* loading = LoadingSceneManager::Instance()) loading->Hide(intro);
        else intro();
    });
}

// Chooses the introduction: a recording comes before a spoken message, and with neither the maze
// opens at once. The music waits for a recording to end, but starts before a spoken message.
void LRGameManager::Intro() {
    // Set before any branch, because an introduction without a message ends within this very call.
    introPending_ = true;
    if (!gameData.music_intro_uri.empty()) {
        Quor::Loader::LoadAudioClipAsync(
            gameData.music_intro_uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
            engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) { PlayIntroClip(std::move(clip)); }));
        return;
    }
    PlayMusic();
    if (uiManager && uiManager->panelClick) uiManager->panelClick->SetActive(true);
    if (gameData.tts_message.empty()) return IntroEnded();
    TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name,
                                  engine::BindTo(this, [this] { IntroEnded(); }));
}

void LRGameManager::PlayIntroClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) {
        // No introduction to wait for: the maze opens and the music starts.
        IntroEnded();
        return PlayMusic();
    }
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
    if (uiManager && uiManager->panelClick) uiManager->panelClick->SetActive(true);
    // The end is timed by the clip's length rather than reported by the sound manager, so it also
    // comes when no sound manager is there to play the clip.
    StartCoroutine(WaitIntro(clip->length()));
}

engine::IEnumerator LRGameManager::WaitIntro(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    IntroEnded();
    PlayMusic();
}

// The common end of all introductions: closing the panel is what frees the maze, as Blocked
// reports true while it is showing.
void LRGameManager::IntroEnded() {
    introPending_ = false;
    Setpanel(false);
}

void LRGameManager::IntroCut() {
    // Does nothing once the introduction is over, so a late call cannot close a panel that was
    // opened afterwards.
    if (introPending_) IntroEnded();
}

// Starts two independent downloads, the background music and the collecting sound. An empty
// address skips its part, and a failed one only warns, leaving the other to finish.
void LRGameManager::PlayMusic() {
    if (!gameData.bgm_uri.empty()) {
        Quor::Loader::LoadAudioClipAsync(gameData.bgm_uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
                                         engine::BindTo(this, [](std::shared_ptr<engine::AudioClip> clip) {
                                             if (!clip)
                                                 return Warn(StringExtension::Translate("Download Audio Failed"),
                                                             false);
                                             if (SoundManager* sounds = SoundManager::Instance())
                                                 sounds->PlayMusic(std::move(clip), kMusicVolume, true);
                                         }));
    }
    if (!gameData.collect_sfx.empty()) {
        Quor::Loader::LoadAudioClipAsync(gameData.collect_sfx, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
                                         engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                             if (!clip)
                                                 return Warn(StringExtension::Translate("Download Collect Sfx"), false);
                                             collectSfx = std::move(clip);
                                         }));
    }
}

// Pauses the music and hides the controls first, then reports the end last, since the receiver
// takes over from there. The check covers a manager that was never given a function by Play.
void LRGameManager::GameOver() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PauseAllMusic();
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    if (auto* back = UniversalBack::Instance()) back->Hide();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    if (gameOver_) gameOver_();
}
