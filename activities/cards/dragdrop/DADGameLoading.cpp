// The loading half of DADGameManager: the set's background, music and
// question side by side, then its containers one after another.
#include "activities/cards/dragdrop/DADGameManager.h"
#include "activities/frame/RectMapperHandler.h"

#include "learning/video/SoundSubtitleManager.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Color.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kDefaultMusicVolume = 0.15f;
constexpr float kMusicVolume = 0.25f;
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
constexpr int kSoundTries = 15;
constexpr int kSoundTimeOut = 60;
// Every card counts its picture, its held picture and its two sounds.
constexpr std::int32_t kLoadsPerCard = 4;

// Returns a copy of the entry, or nullopt past the end, because the sheet flags and layouts are
// separate lists that may be shorter than the list of pictures.
template <typename T>
std::optional<T> At(const std::vector<T>& list, std::size_t index) {
    if (index < list.size()) return list[index];
    return std::nullopt;
}

} // namespace

// What one container still waits for.
struct DADGameManager::ContainerLoad {
    // Number of reports to wait for; set before the first loader runs, because a loader can report
    // at once.
    std::int32_t total = 0;
    std::int32_t count = 0;
    // One slot per picture link, filled by position, so the order of arrival does not change the
    // order of the fill states.
    std::vector<DADSprites> pictures;
    // Set once the container is complete, so that it cannot start the next one twice.
    bool filled = false;
};

// Parses the set and starts the three side loads. A text that does not parse leaves the earlier
// data in place, and OnGameReady is not raised. The result grows in loading_, and dadGameData_
// takes it over when the last container is complete.
void DADGameManager::PrepareData(bool, const std::string& rawData) {
    const auto raw = engine::JsonUtility::FromJson<DADRawGameData>(rawData);
    if (!raw) {
        engine::Debug::LogError("[DADGameManager] the game data does not read");
        return;
    }
    dadRawGameData = *raw;
    loading_ = std::make_shared<DADGameData>();
    loading_->ActivityName = raw->ActivityName;
    loading_->DropAreaList.resize(raw->DropAreaList.size());
    // The flags go down before the loaders run, since a loader with an empty link calls ReadyCheck
    // before it returns. With three empty links the first two checks stop at a flag still down and
    // the third one starts the containers.
    questionReady_ = backgroundReady_ = musicReady_ = contentStarted_ = false;
    LoadBackground();
    LoadMusic();
    LoadQuestion();
}

void DADGameManager::LoadBackground() {
    const std::string& link = dadRawGameData.Background_uri;
    RectMapperHandler* handler = RectMapperHandler::IsLive() ? RectMapperHandler::Instance() : nullptr;
    engine::GameObject* panel = handler && handler->backgroundPanel ? handler->backgroundPanel.get() : nullptr;
    if (engine::IsNullOrWhiteSpace(link)) {
        if (gameBackground) gameBackground->color({0.0f, 0.0f, 0.0f, 0.0f});
        if (panel) panel->SetActive(false);
        backgroundReady_ = true;
        return ReadyCheck();
    }
    if (panel) panel->SetActive(true);
    if (gameBackground) gameBackground->gameObject()->SetActive(true);
    DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                if (gameBackground && sprite) {
                                                    gameBackground->sprite(sprite);
                                                    gameBackground->color(engine::Color::white());
                                                }
                                                // Ready also when no sprite came, so a failed
                                                // picture does not hold up the game.
                                                backgroundReady_ = true;
                                                ReadyCheck();
                                            }));
}

void DADGameManager::LoadMusic() {
    const std::string& link = dadRawGameData.bgm_uri;
    SoundManager* sounds = SoundManager::Instance();
    if (link.empty()) {
        if (sounds && !soundDefault.empty())
            sounds->PlayMusic(QuorShuffleListExtensions::RandomItem(soundDefault), kDefaultMusicVolume, true);
        musicReady_ = true;
        return ReadyCheck();
    }
    Quor::Loader::LoadAudioClipAsync(link, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                     engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                         if (clip) {
                                             BGM = clip;
                                             if (SoundManager* music = SoundManager::Instance())
                                                 music->PlayMusic(clip, kMusicVolume, true);
                                         }
                                         musicReady_ = true;
                                         ReadyCheck();
                                     }));
}

void DADGameManager::LoadQuestion() {
    // Copied, not referenced as in the two loaders above, because the callbacks below use the link
    // after this method has returned.
    const std::string link = dadRawGameData.sound_uri;
    if (link.empty()) {
        questionReady_ = true;
        return ReadyCheck();
    }
    engine::Ref<DADGameManager> self(this);
    // Free: the clip goes to the subtitle service also when the game is gone; only the readiness is the game's.
    SoundSubtitleManager::Instance()->LoadSoundSubtitle({link}, [self, link] {
        Quor::Services::LoadAudioClipParseTypeAsync(
            link, kSoundTries, kSoundTimeOut, [self, link](std::shared_ptr<engine::AudioClip> clip) {
                if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(link, clip);
                // The clip is already handed over at this point; from here on the manager's own
                // members are used, so it has to be alive.
                if (!self) return;
                self->questionReady_ = true;
                self->ReadyCheck();
            });
    });
}

// Called at the end of each side load; only a call that finds all three flags up goes on.
// contentStarted_ keeps a later call from loading the containers again.
void DADGameManager::ReadyCheck() {
    if (!questionReady_ || !backgroundReady_ || !musicReady_ || contentStarted_) return;
    contentStarted_ = true;
    if (loading_->DropAreaList.empty()) {
        // Nothing to load: the board is empty.
        dadGameData_ = loading_;
        OnGameReady.Invoke();
        return;
    }
    DownloadGameContent(0);
}

// Looks among the cut sheets first, then among the single sprites, and wraps a single sprite as a
// list of one frame. nullopt means that the link has to be downloaded.
std::optional<DADSprites> DADGameManager::Cached(const std::string& link) const {
    if (const auto sheet = cardSheetDict.find(link); sheet != cardSheetDict.end()) return sheet->second;
    if (const auto sprite = cardSpriteDict.find(link); sprite != cardSpriteDict.end())
        return DADSprites{sprite->second};
    return std::nullopt;
}

// Turns a downloaded sprite into its frames and remembers them under the link. The first entry for
// a link stays: if the same sheet was requested twice before either arrived, the second arrival
// gets the frames already cut.
DADSprites DADGameManager::SetupSpriteDict(const std::string& link, const std::shared_ptr<engine::Sprite>& sprite,
                                           bool is_sprite_sheet, const std::optional<TapSpriteSheet>& sheet) {
    if (cardSheetDict.contains(link)) return cardSheetDict.find(link)->second;
    if (cardSpriteDict.contains(link)) return {sprite};
    // A failed download gives a list with one null frame and is not cached, so a later request for
    // the link tries again.
    if (!sprite) return {nullptr};
    if (is_sprite_sheet && sheet) {
        DADSprites frames = SpriteSlice::Slice(*sprite, sheet->column, sheet->row, 0, 0, 0);
        cardSheetDict.insert_or_assign(link, frames);
        return frames;
    }
    cardSpriteDict.insert_or_assign(link, sprite);
    return {sprite};
}

// Prepares the container at this index, sizes its lists and starts its loads. The index must lie
// within DropAreaList; ReadyCheck starts at 0 and DataDownloadCheck moves on by one.
void DADGameManager::DownloadGameContent(std::size_t index) {
    const DADRawDropAreaResource& raw = dadRawGameData.DropAreaList[index];
    DADDropAreaResource& area = loading_->DropAreaList[index];
    area = {};
    // Sized before any load starts, because the callbacks write to their card by index.
    area.CardList.resize(raw.CardList.size());
    area.StartPosition = {static_cast<float>(raw.startX), static_cast<float>(raw.startY)};
    area.EndPosition = {static_cast<float>(raw.endX), static_cast<float>(raw.endY)};
    area.CorrectSounds.resize(raw.Sound_uri.size());
    area.DropIndex = raw.index;
    area.tts_message = raw.tts_message;
    area.voice_name = raw.voice_name;
    area.is_container_sprite_sheet_data = raw.is_container_sprite_sheet_data;
    area.container_sprite_sheet_data = raw.container_sprite_sheet_data;
    auto load = std::make_shared<ContainerLoad>();
    // For example, 2 sounds, 3 pictures and 2 cards give 2 + 3 + 4 * 2 = 13 reports. The loaders
    // must report exactly this often: with one report too few the container never completes.
    load->total =
        static_cast<std::int32_t>(raw.Sound_uri.size() + raw.Img_uri.size() + kLoadsPerCard * raw.CardList.size());
    load->pictures.resize(raw.Img_uri.size());
    LoadContainerPictures(index, load);
    LoadContainerSounds(index, load);
    // If everything is cached or empty, the last report comes inside this loop, and the next
    // container is started from there before the loop ends.
    for (std::size_t card = 0; card < raw.CardList.size(); ++card) LoadCard(index, card, load);
    // A container with nothing to load is complete at once instead of never.
    if (load->total == 0) DataDownloadCheck(index, load);
}

void DADGameManager::LoadContainerPictures(std::size_t index, const std::shared_ptr<ContainerLoad>& load) {
    const DADRawDropAreaResource& raw = dadRawGameData.DropAreaList[index];
    for (std::size_t k = 0; k < raw.Img_uri.size(); ++k) {
        const std::string link = raw.Img_uri[k];
        // An empty link leaves its slot without frames but still counts, so the pictures after it
        // keep their fill state.
        if (link.empty() || Cached(link)) {
            if (auto cached = Cached(link)) load->pictures[k] = *cached;
            DataDownloadCheck(index, load);
            continue;
        }
        const bool sheet = At(raw.is_container_sprite_sheet_data, k).value_or(false);
        const std::optional<TapSpriteSheet> layout = At(raw.container_sprite_sheet_data, k);
        DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this, index, load, k, link, sheet, layout](
                                                                               std::shared_ptr<engine::Sprite> sprite) {
                                                    load->pictures[k] = SetupSpriteDict(link, sprite, sheet, layout);
                                                    DataDownloadCheck(index, load);
                                                }));
    }
}

// Fills CorrectSounds by position. A link already in cardSoundDict is requested again all the
// same; the dictionary keeps the first clip.
void DADGameManager::LoadContainerSounds(std::size_t index, const std::shared_ptr<ContainerLoad>& load) {
    const DADRawDropAreaResource& raw = dadRawGameData.DropAreaList[index];
    for (std::size_t k = 0; k < raw.Sound_uri.size(); ++k) {
        const std::string link = raw.Sound_uri[k];
        if (link.empty()) {
            DataDownloadCheck(index, load);
            continue;
        }
        Quor::Services::LoadAudioClipParseTypeAsync(
            link, kSoundTries, kSoundTimeOut,
            engine::BindTo(this, [this, index, load, k, link](std::shared_ptr<engine::AudioClip> clip) {
                if (!cardSoundDict.contains(link)) cardSoundDict.insert_or_assign(link, clip);
                loading_->DropAreaList[index].CorrectSounds[k] = clip;
                if (!clip) engine::Debug::LogWarning("Error load sound [" + link + "]");
                DataDownloadCheck(index, load);
            }));
    }
}

// Copies what needs no download, then loads the picture and, after it, the held picture and the
// two sounds. Each path makes four reports; with a picture these are one for the picture, one from
// DragCardLoader and two from CardAudioLoader.
void DADGameManager::LoadCard(std::size_t index, std::size_t card, const std::shared_ptr<ContainerLoad>& load) {
    const DADRawCardResource& raw = dadRawGameData.DropAreaList[index].CardList[card];
    DADCardResource& loaded = loading_->DropAreaList[index].CardList[card];
    loaded.CardText = raw.CardText;
    loaded.CardTarget = raw.CardTarget;
    loaded.correct_sfx_uri = raw.correct_sfx_uri;
    loaded.is_sprite_sheet = raw.is_sprite_sheet;
    loaded.sprite_sheet_data = raw.sprite_sheet_data;
    loaded.is_drag_sprite_sheet = raw.is_drag_sprite_sheet;
    loaded.drag_sprite_sheet_data = raw.drag_sprite_sheet_data;
    const std::string link = raw.CardImageURL;
    if (link.empty()) {
        // A card without a picture is silent: its other loads count with it.
        for (std::int32_t i = 0; i < kLoadsPerCard; ++i) DataDownloadCheck(index, load);
        return;
    }
    if (auto cached = Cached(link)) {
        loaded.CardImage = *cached;
        DataDownloadCheck(index, load);
        DragCardLoader(index, card, load);
        CardAudioLoader(index, card, load);
        return;
    }
    DownloadFuntion::Instance()->LoadSprite(
        link, engine::BindTo(this, [this, index, card, load, link](std::shared_ptr<engine::Sprite> sprite) {
            DADCardResource& arrived = loading_->DropAreaList[index].CardList[card];
            // Without a sprite CardImage stays empty, but the held picture and the sounds are
            // still loaded.
            if (sprite)
                arrived.CardImage = SetupSpriteDict(link, sprite, arrived.is_sprite_sheet, arrived.sprite_sheet_data);
            DataDownloadCheck(index, load);
            DragCardLoader(index, card, load);
            CardAudioLoader(index, card, load);
        }));
}

// Makes one report whichever way it ends. An empty link leaves the held picture without frames.
void DADGameManager::DragCardLoader(std::size_t index, std::size_t card, const std::shared_ptr<ContainerLoad>& load) {
    const std::string link = dadRawGameData.DropAreaList[index].CardList[card].drag_img_uri;
    DADCardResource& loaded = loading_->DropAreaList[index].CardList[card];
    if (link.empty()) return DataDownloadCheck(index, load);
    if (auto cached = Cached(link)) {
        loaded.drag_img_uri = *cached;
        return DataDownloadCheck(index, load);
    }
    DownloadFuntion::Instance()->LoadSprite(
        link, engine::BindTo(this, [this, index, card, load, link](std::shared_ptr<engine::Sprite> sprite) {
            DADCardResource& arrived = loading_->DropAreaList[index].CardList[card];
            if (sprite)
                arrived.drag_img_uri =
                    SetupSpriteDict(link, sprite, arrived.is_drag_sprite_sheet, arrived.drag_sprite_sheet_data);
            DataDownloadCheck(index, load);
        }));
}

// Makes two reports, one for the pick-up sound and one for the correct sound, each at once or when
// its download ends.
void DADGameManager::CardAudioLoader(std::size_t index, std::size_t card, const std::shared_ptr<ContainerLoad>& load) {
    const DADRawCardResource& raw = dadRawGameData.DropAreaList[index].CardList[card];
    DADCardResource& loaded = loading_->DropAreaList[index].CardList[card];
    const std::string pickUp = raw.CardSoundURL;
    if (pickUp.empty() || cardSoundDict.contains(pickUp)) {
        // The speech text is taken over only if the card has no pick-up link; a cached clip wins
        // over it.
        if (!pickUp.empty()) loaded.CardSound = cardSoundDict.find(pickUp)->second;
        else if (!raw.tts_message.empty()) {
            loaded.tts_message = raw.tts_message;
            loaded.voice_name = raw.voice_name;
        }
        DataDownloadCheck(index, load);
    } else {
        Quor::Services::LoadAudioClipParseTypeAsync(
            pickUp, kSoundTries, kSoundTimeOut,
            engine::BindTo(this, [this, index, card, load, pickUp](std::shared_ptr<engine::AudioClip> clip) {
                if (clip) {
                    if (!cardSoundDict.contains(pickUp)) cardSoundDict.insert_or_assign(pickUp, clip);
                    loading_->DropAreaList[index].CardList[card].CardSound = clip;
                    acList.push_back(clip);
                }
                DataDownloadCheck(index, load);
            }));
    }
    const std::string correctSound = raw.correct_sfx_uri;
    // The speech text is copied also when the clip is cached, but PlayCardCorrectSound turns to it
    // only without a usable clip.
    if (correctSound.empty() || cardSoundDict.contains(correctSound)) {
        if (!raw.correct_tts_message.empty()) {
            loaded.correct_tts_message = raw.correct_tts_message;
            loaded.correct_voice_name = raw.correct_voice_name;
        }
        return DataDownloadCheck(index, load);
    }
    Quor::Services::LoadAudioClipParseTypeAsync(
        correctSound, kSoundTries, kSoundTimeOut,
        engine::BindTo(this, [this, index, load, correctSound](std::shared_ptr<engine::AudioClip> clip) {
            // The clip is not stored in the card: correct_sfx_uri is the key by which
            // PlayCardCorrectSound finds it. The key is tested again because another load of the
            // same link may have arrived first.
            if (clip && !cardSoundDict.contains(correctSound)) cardSoundDict.insert_or_assign(correctSound, clip);
            DataDownloadCheck(index, load);
        }));
}

// Counts one report and, on the last one, files the pictures and moves on to the next container or
// publishes the set. With 13 expected reports the first 12 return early and the 13th goes on.
void DADGameManager::DataDownloadCheck(std::size_t index, const std::shared_ptr<ContainerLoad>& load) {
    // With a total of 0 nothing is counted, and the single call from DownloadGameContent passes
    // the next test because 0 < 0 is false.
    if (load->total > 0) ++load->count;
    if (load->filled || load->count < load->total) return;
    load->filled = true;
    DADDropAreaResource& area = loading_->DropAreaList[index];
    area.DropAreaImages.insert(area.DropAreaImages.end(), load->pictures.begin(), load->pictures.end());
    if (index + 1 < loading_->DropAreaList.size()) return DownloadGameContent(index + 1);
    // Published before the event, so that listeners find the whole set in dadGameData_.
    dadGameData_ = loading_;
    OnGameReady.Invoke();
}
