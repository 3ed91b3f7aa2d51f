/*
 * Gathers the links of a game's data, loads the media, lays out one group per set and runs the
 * game from introduction to end. Initiate sorts the links into lists, LoadAll fills the
 * dictionaries that the items read, and SetupItem creates the groups once all four loads have
 * answered. StartGame then gives the introduction behind the block. Each group's OnPlayed lowers
 * currentGameSet, and the last one starts EndGame, which raises OnGameFinish.
 */
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/dragcombo/DragComboManager.h"
#include "activities/cards/dragcombo/DragComboItemGroup.h"

#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace DragCombo {

namespace {

constexpr int kAudioTries = 60;
constexpr int kAudioTimeOut = 15;
constexpr int kSubtitleTries = 15;
constexpr int kSubtitleTimeOut = 60;
constexpr const char* kClone = "Clone";

bool Has(const std::vector<std::string>& links, const std::string& link) {
    return std::find(links.begin(), links.end(), link) != links.end();
}

} // namespace

void DragComboManager::AddImage(const std::string& link, bool isSheet, const TapSpriteSheet& sheet) {
    if (link.empty() || Has(spriteLinks_, link)) return;
    // A sheet link may be listed again; LoadAll counts each entry but keeps only the first
    // slicing.
    if (isSheet) sheetLinks_.push_back({link, sheet});
    else spriteLinks_.push_back(link);
}

// Takes the base type, so it serves a node's container and a choice's container_change alike.
void DragComboManager::AddContainer(const ComboNode::Container& container) {
    AddImage(container.image_uri, container.is_sprite_sheet, container.sprite_sheet_data);
    if (!container.tap_sound_uri.empty() && !Has(audioLinks_, container.tap_sound_uri))
        audioLinks_.push_back(container.tap_sound_uri);
}

void DragComboManager::Initiate(DragComboData data) {
    gameData = std::move(data);
    if (!gameData.background_uri.empty()) spriteLinks_.push_back(gameData.background_uri);
    if (!gameData.bgm_uri.empty()) audioLinks_.push_back(gameData.bgm_uri);
    // Kept out of audioLinks_: the introduction is loaded with its subtitles through
    // SoundSubtitleManager, where StartGame looks for it.
    if (!gameData.introduction_voice_uri.empty()) subtitleLinks_.push_back(gameData.introduction_voice_uri);
    auto addAudio = [this](const std::string& link) {
        if (!link.empty() && !Has(audioLinks_, link)) audioLinks_.push_back(link);
    };
    for (const ComboSet& set : gameData.sets)
        for (const ComboNode& node : set.nodes) {
            AddContainer(node.container);
            for (const ComboNode::Choice& choice : node.choices) {
                AddImage(choice.image_uri, choice.is_sprite_sheet, choice.sprite_sheet_data);
                AddImage(choice.drag_image_uri, choice.is_drag_sprite_sheet, choice.drag_sprite_sheet_data);
                addAudio(choice.drag_sound_uri);
                AddImage(choice.action_image_uri, choice.is_action_sprite_sheet, choice.action_sprite_sheet_data);
                addAudio(choice.action_sound_uri);
                AddContainer(choice.container_change);
            }
        }
    LoadAll();
}

// The four loads run side by side; a failed answer counts as answered and stays absent.
void DragComboManager::LoadAll() {
    // Counts one answer each from the sprites, the sheets, the clips and the introduction. Each
    // list's own counter must be called once per entry, held ones included, or SetupItem would
    // never run: three sprites of which one is already held still need three calls.
    auto loaded = ActivityFrame::AfterAll(4, engine::BindTo(this, [this] { SetupItem(); }));
    auto sprites = ActivityFrame::AfterAll(spriteLinks_.size(), loaded);
    for (const std::string& link : spriteLinks_) {
        if (spriteDict.contains(link)) {
            sprites();
            continue;
        }
        DownloadFuntion::Instance()->LoadSprite(
            link, engine::BindTo(this, [this, link, sprites](std::shared_ptr<engine::Sprite> sprite) {
                // A null sprite is stored as well, so readers must test the pointer and not just
                // the entry.
                spriteDict.insert_or_assign(link, std::move(sprite));
                sprites();
            }));
    }
    auto sheets = ActivityFrame::AfterAll(sheetLinks_.size(), loaded);
    for (const SheetLink& entry : sheetLinks_) {
        if (sheetDict.contains(entry.link)) {
            sheets();
            continue;
        }
        DownloadFuntion::Instance()->LoadSprite(
            entry.link, engine::BindTo(this, [this, entry, sheets](std::shared_ptr<engine::Sprite> sheet) {
                // A null sheet gets no entry. A link listed twice is sliced with the column and
                // row of whichever answer arrives first.
                if (sheet && !sheetDict.contains(entry.link))
                    sheetDict.insert_or_assign(
                        entry.link, SpriteSlice::Slice(*sheet, entry.sheet.column, entry.sheet.row, 0, 0, 0));
                sheets();
            }));
    }
    auto audio = ActivityFrame::AfterAll(audioLinks_.size(), loaded);
    for (const std::string& link : audioLinks_) {
        if (audioclipDict.contains(link)) {
            audio();
            continue;
        }
        Quor::Services::LoadAudioClipParseTypeAsync(
            link, kAudioTries, kAudioTimeOut,
            engine::BindTo(this, [this, link, audio](std::shared_ptr<engine::AudioClip> clip) {
                audioclipDict.insert_or_assign(link, std::move(clip));
                audio();
            }));
    }
    // Without an introduction its share of the four is reported right here.
    if (subtitleLinks_.empty()) return loaded();
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(
        subtitleLinks_, engine::BindTo(this, [this, loaded] {
            // The clips are asked for only after the subtitles have answered, and `loaded` gets
            // its call after the last clip.
            auto clips = ActivityFrame::AfterAll(subtitleLinks_.size(), loaded);
            for (const std::string& link : subtitleLinks_)
                Quor::Services::LoadAudioClipParseTypeAsync(
                    link, kSubtitleTries, kSubtitleTimeOut, [link, clips](std::shared_ptr<engine::AudioClip> clip) {
                        // A clip that failed is counted but not assigned, and StartGame then turns
                        // to the text.
                        if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(link, clip);
                        clips();
                    });
        }));
}

void DragComboManager::SetupItem() {
    // Set before any group starts, because each finished group takes one off.
    currentGameSet = static_cast<std::int32_t>(gameData.sets.size());
    const auto music = audioclipDict.find(gameData.bgm_uri);
    if (music != audioclipDict.end() && music->second && SoundManager::Instance())
        SoundManager::Instance()->PlayMusic(music->second, 1.0f, true);
    const auto background = spriteDict.find(gameData.background_uri);
    if (background != spriteDict.end() && background->second && backgroundImage) {
        backgroundImage->color(engine::Color::white());
        backgroundImage->sprite(background->second);
        backgroundImage->preserveAspect(true);
    }
    for (const ComboSet& set : gameData.sets) {
        engine::GameObject* copy = engine::Object::Instantiate(itemGroupPrefab, transform());
        copy->SetActive(true);
        if (!set.name.empty()) {
            std::string name = copy->name();
            // Only the Clone part of the name is replaced: a copy named Group(Clone) for a set
            // named Cat becomes Group(Cat). A name without that part is kept.
            const std::size_t at = name.find(kClone);
            if (at != std::string::npos) name.replace(at, std::string(kClone).size(), set.name);
            copy->name(name);
        }
        if (auto* group = copy->GetComponent<DragComboItemGroup>()) {
            // Board and listener come before Setup, which takes its prefab from the board and, for
            // an empty set, raises OnPlayed without waiting for play.
            group->board = this;
            group->OnPlayed.Add(this, [this] { SetCheck(); });
            group->StartCoroutine(group->Setup(set));
        }
    }
    // The groups are already being built behind the loading screen; the introduction waits until
    // it has gone.
    LoadingSceneManager::Instance()->Hide(engine::BindTo(this, [this] { StartCoroutine(StartGame()); }));
}

engine::IEnumerator DragComboManager::StartGame() {
    co_await engine::NextFrame{};
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    co_await engine::NextFrame{};
    // Up during the introduction; each path below calls done or passes it on, and done lowers the
    // block.
    ShowBlock();
    engine::Ref<DragComboManager> self(this);
    engine::Ref<SubTitleManager> subtitles(engine::Object::FindObjectOfType<SubTitleManager>());
    // Free: the subtitles' button hides also when the game is gone; the block is the game's.
    auto done = [self, subtitles] {
        if (subtitles) subtitles->HideSubtitleButton();
        if (self) self->HideBlock();
    };
    const std::optional<SoundSubtitleData> intro =
        gameData.introduction_voice_uri.empty()
            ? std::nullopt
            : SoundSubtitleManager::Instance()->GetSubtitleData(gameData.introduction_voice_uri);
    // An entry without a clip is passed over for the spoken text; with neither, done runs at once
    // and play can begin.
    if (intro && intro->audio) {
        if (subtitles && !intro->subtitle.empty()) subtitles->StartSubTitle(intro->subtitle, nullptr, -1.0f);
        TrainerCtrl::Instance()->Talk(intro->audio, done);
    } else if (!gameData.tts_message.empty()) {
        TrainerCtrl::Instance()->Talk(gameData.tts_message, gameData.voice_name, done);
    } else {
        done();
    }
}

void DragComboManager::SetCheck() {
    // With three sets the first two calls leave 2 and 1, and the third ends the game.
    if (--currentGameSet <= 0) {
        // Nothing lowers this block again here, so the finished board stays closed while EndGame
        // waits.
        ShowBlock();
        StartCoroutine(EndGame());
    }
}

engine::IEnumerator DragComboManager::EndGame() {
    // Leaves the finished board in view for a while before the listeners are told.
    co_await engine::WaitForSeconds(END_GAME_YIELD);
    OnGameFinish.Invoke();
    engine::Debug::Log("End");
}

} // namespace DragCombo
