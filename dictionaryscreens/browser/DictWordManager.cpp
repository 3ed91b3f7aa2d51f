/*
 * Opens the word page for the active home cell. ProgressRedirectData takes the first tag as the
 * word, and InitPrefab fetches its data, fills the card and calls the page's InitWord from the
 * card's callback. The end of the exercise comes back through the done callback, which closes the
 * page and moves to the next activity. SearchPhonic serves the page apart from this and keeps the
 * matching entry in phonic_.
 */
#include "dictionaryscreens/browser/DictWordManager.h"
#include "dictionaryscreens/browser/DictPrefab.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityManager.h"
#include "learning/HomeCellData.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

namespace DicLibrary {
namespace {

bool OnHomePage() {
    return engine::SceneManager::GetActiveScene().name() == engine::EnumName(SceneName::newLearningPath);
}

void LoadHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace

void DictWordManager::Start() {
    // In the newLearningPath scene nothing opens by itself; the page waits for a call to
    // ProgressRedirectData or InitPrefab.
    if (OnHomePage()) return;
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    ProgressRedirectData();
    if (UniversalPause::IsLive()) UniversalPause::Instance()->SetEvent(&LoadHome, nullptr, nullptr);
}

void DictWordManager::CannotFind() {
    engine::Debug::LogWarning(kCannotFind + " : ArgumentOutOfRangeException: Index was out of range");
    VorlexDialog::Show(VorlexDialog::Type::System, kCannotFind, VorlexDialog::ButtonType::SubmitOnly, &LoadHome, {});
}

// Having no redirect, no active cell or a payload of another type is normal and returns quietly.
// Only a Dictionary payload without tags counts as an error and shows the dialog.
void DictWordManager::ProgressRedirectData() {
    if (!HomeDataCenter::IsLive() || !HomeDataCenter::Instance()->IsRedirect()) return;
    HomeCellData* cell = HomeDataCenter::Instance()->GetActiveCellData();
    if (!cell) return;
    const auto payload = cell->MapData<HTagGame>();
    if (!payload || payload->type != HTagGameType::Dictionary) return;
    if (payload->tags.empty()) {
        CannotFind();
        return;
    }
    word = payload->tags.front();
    InitPrefab();
}

void DictWordManager::InitPrefab() {
    auto* network = VorlexNetworkManager::Instance();
    if (!network) return;
    network->GetWordPhonicDictionary(
        word, engine::BindTo(this, [this](std::string body) {
            engine::Debug::Log("GetWordPhonicDictionary:\n" + body);
            auto cards = engine::JsonUtility::FromJson<std::vector<Dic_WordCard>>(body);
            // An unreadable reply, an empty list and a missing page or card all end in the same
            // dialog, whose submit action loads the home scene.
            if (!cards || cards->empty() || !dictPrefab || !dictPrefab->display) {
                CannotFind();
                return;
            }
            // Only the first card is used, even when the reply holds several.
            dict_WordCard = cards->front();
            DictPrefab* page = dictPrefab.get();
            page->gameObject()->SetActive(true);
            // Blanks all three stars first, including the animated ones, which the card's
            // SetupToWord does not repaint.
            page->display->SetDisableStarImage(3);
            auto done = engine::BindTo(page, [page] {
                // This must come before CloseBtn: EndLater runs this callback with isPlayingAni
                // still true, and CloseBtn would return without closing the normal page.
                page->ResetIsBool();
                page->CloseBtn();
                if (auto* activity = engine::Object::FindObjectOfType<ActivityManager>()) activity->NextActivity(false);
            });
            page->display->SetupToWord(dict_WordCard, engine::BindTo(page, [page, done](SpriteAnimate* animation) {
                                           page->InitWord(animation, done);
                                       }));
            engine::Debug::Log("Word " + dict_WordCard.word);
        }));
}

void DictWordManager::SearchPhonic(const std::string& wanted, std::function<void()> callback) {
    auto* network = VorlexNetworkManager::Instance();
    if (!network) return;
    network->GetPhonicDictionary(engine::BindTo(this, [this, wanted, callback](std::string body) {
        auto list = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(body);
        // An empty or unreadable reply keeps the list from an earlier call, and the search below
        // then runs on that.
        if (list && !list->empty()) DicPhonicList = std::move(*list);
        const std::string lower = engine::ToLowerInvariant(wanted);
        for (const DicPhonicsData& entry : DicPhonicList) {
            // Both sides are lower-cased, so "Cat" finds "cat". The first match ends the search;
            // with no match, callback does not run and phonic_ keeps its value.
            if (engine::ToLowerInvariant(entry.word) != lower) continue;
            engine::Debug::Log("match " + wanted + " : " + entry.word);
            phonic_ = entry;
            QuorSafetyAction::SafeInvoke(callback);
            return;
        }
    }));
}

void DictWordManager::ClosePrefab() {
    if (dictPrefab) dictPrefab->gameObject()->SetActive(false);
}

void DictWordManager::PlayEffectClick() { QuorUI::PlayNamedSound("Click"); }

void DictWordManager::PlayEffectSoundFail() { QuorUI::PlayNamedSound("SoundFail"); }

} // namespace DicLibrary
