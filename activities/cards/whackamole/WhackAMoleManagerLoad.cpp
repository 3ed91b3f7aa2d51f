/*
 * Takes a content set into the running game and fetches its media before the board is set up.
 * LoadData stores the set, makes sure it holds a gem mole and passes LoadMedia a callback that
 * runs DataSetting. LoadMedia gathers the links from gameData, sends the requests side by side and
 * fills imageDict, sheetDict and soundDict as answers arrive, while the introduction's clip goes
 * to SoundSubtitleManager. One shared countdown joins them: the answer that brings it to zero
 * starts DataSetting.
 */
#include "activities/cards/whackamole/WhackAMoleManager.h"

#include "learning/video/SoundSubtitleManager.h"

#include "backend/net/ValidateData.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"

#include <algorithm>
#include <utility>

namespace WhackAMole {

namespace {

// The game's sounds are fetched with many tries, of the kind their address names;
// the introduction with fewer, longer ones.
constexpr int kSoundTries = 60;
constexpr int kSoundTimeOut = 15;
constexpr int kIntroductionTries = 15;
constexpr int kIntroductionTimeOut = 60;

// Keeps a picture or sound shared by several holes or moles down to one request and one count.
void AddOnce(std::vector<std::string>& list, const std::string& link) {
    if (!link.empty() && std::find(list.begin(), list.end(), link) == list.end()) list.push_back(link);
}

} // namespace

void WhackAMoleManager::SetExitToHome() {
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent(&ValidateData::OpenHome, nullptr, nullptr);
}

void WhackAMoleManager::LoadData(WhackAMoleData data) {
    gameData = std::move(data);
    std::vector<MoleData>& moles = gameData.mole;
    // A set needs a gem mole: the first becomes one, or the built-in gem mole is added.
    if (std::none_of(moles.begin(), moles.end(), [](const MoleData& mole) { return mole.is_gem; })) {
        // An empty set gets one default mole so that front() is valid; a set of three plain moles
        // keeps its size and only its first entry changes.
        if (moles.empty()) moles.emplace_back();
        moles.front().is_gem = true;
    }
    if (loading_Animator) loading_Animator->gameObject()->SetActive(false);
    // Set before the requests go out, so the way home is in place while they run.
    SetExitToHome();
    LoadMedia([this] { DataSetting(); });
}

// Loads the pictures, sheets, sounds and the introduction side by side; each
// answer counts, a failed one stored as nothing under its link.
void WhackAMoleManager::LoadMedia(std::function<void()> loaded) {
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
    std::vector<std::string> subtitles;
    std::vector<std::pair<std::string, TapSpriteSheet>> sheets;
    for (const WhackAMoleLevelData& level : gameData.level) {
        if (!level.background_uri.empty()) pictures.push_back(level.background_uri);
        if (!level.bgm_uri.empty()) sounds.push_back(level.bgm_uri);
    }
    if (!gameData.introduction_voice_uri.empty()) subtitles.push_back(gameData.introduction_voice_uri);
    for (const HoleData& hole : gameData.hole) {
        AddOnce(pictures, hole.image_uri);
        AddOnce(pictures, hole.mouth_uri);
    }
    for (const MoleData& mole : gameData.mole) {
        if (!mole.image_uri.empty()) {
            // Sheets are listed by link alone: when two moles share one, the first mole's columns
            // and rows decide the cut.
            const bool listed = std::any_of(sheets.begin(), sheets.end(),
                                            [&](const auto& sheet) { return sheet.first == mole.image_uri; });
            if (!mole.is_sprite_sheet) AddOnce(pictures, mole.image_uri);
            else if (!listed) sheets.emplace_back(mole.image_uri, mole.sprite_sheet_data);
        }
        AddOnce(sounds, mole.appear_sound_uri);
        AddOnce(sounds, mole.tap_sound_uri);
    }

    // The total is fixed before the first request: two pictures, one sheet, three sounds and an
    // introduction start it at 7. An answer that comes at once then can't reach zero while
    // requests are still to be made.
    auto pending = std::make_shared<std::size_t>(pictures.size() + sheets.size() + sounds.size() + subtitles.size());
    // With nothing to fetch no answer would come, so loaded runs here, before LoadMedia returns.
    if (*pending == 0) return loaded();
    auto answered = engine::BindTo(this, [pending, loaded] {
        if (--*pending == 0) loaded();
    });
    for (const std::string& link : pictures)
        DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this, link, answered](SpriteRef picture) {
                                                    imageDict.try_emplace(link, std::move(picture));
                                                    answered();
                                                }));
    for (const auto& [link, sheet] : sheets)
        DownloadFuntion::Instance()->LoadSprite(
            link, engine::BindTo(this, [this, link, sheet, answered](SpriteRef picture) {
                sheetDict.try_emplace(link, picture ? SpriteSlice::Slice(*picture, sheet.column, sheet.row, 0, 0, 0)
                                                    : std::vector<SpriteRef>{});
                answered();
            }));
    for (const std::string& link : sounds)
        Quor::Services::LoadAudioClipParseTypeAsync(link, kSoundTries, kSoundTimeOut,
                                                    engine::BindTo(this, [this, link, answered](Clip clip) {
                                                        soundDict.try_emplace(link, std::move(clip));
                                                        answered();
                                                    }));
    if (subtitles.empty()) return;
    // The clip is requested inside the subtitle callback, so AssignAudioClip runs after that load
    // has answered. The subtitle step has no count of its own; the clip's answer stands for both.
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(subtitles, [subtitles, answered] {
        for (const std::string& link : subtitles)
            Quor::Services::LoadAudioClipParseTypeAsync(
                link, kIntroductionTries, kIntroductionTimeOut, [link, answered](Clip clip) {
                    // A failed clip is not assigned but still counts, or DataSetting would never
                    // run.
                    if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(link, clip);
                    answered();
                });
    });
}

} // namespace WhackAMole
