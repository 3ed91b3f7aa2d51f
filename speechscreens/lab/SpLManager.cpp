/*
 * Runs a set as a chain of callbacks in which each stage starts the next: InitGame slides the
 * panel in, LoadDataByTag requests the words, OnWords parses them, BuildPlayList orders them,
 * WaitLoadSound preloads the clips and StartGame opens the first round. After that the result
 * popup drives it: ResultWord stores a score and shows it, and the popup's end calls NextGame
 * until the list runs out. The play list and the results are matched by index, so a round should
 * report exactly one result. Close pays the reward, slides the panel out and destroys it.
 * Callbacks that touch the panel are bound to it, because replies and slides can end after it has
 * gone.
 */
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/SpLGame.h"
#include "speechscreens/lab/SpLLibraryPanel.h"
#include "speechscreens/lab/SpLResult.h"

#include "dictionary/DictProgressBar.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/InterfaceControl.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/startup/GameConfig.h"
#include "foundation/files/Services.h"
#include "foundation/ui/UIPanelBehaviour.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <set>

namespace SpeechLabAddOn {

namespace {

void ShowLoading() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
}
void HideLoading() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
}

// `count` distinct indexes drawn at random from `pool`, in draw order.
std::vector<std::size_t> Draw(const std::vector<std::size_t>& pool, std::size_t count) {
    std::vector<std::size_t> taken;
    // Repeats are rejected and drawn again, so count must not exceed the number of distinct
    // entries in pool; otherwise the loop would never end. An empty pool is fine only with a count
    // of 0.
    while (taken.size() < count) {
        const std::size_t pick =
            pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        if (std::find(taken.begin(), taken.end(), pick) == taken.end()) taken.push_back(pick);
    }
    return taken;
}

// Gives 0 when the configuration has no speechlab section.
int DefaultPlayCount() {
    const auto& config = GameConfig::Instance()->Config().speechlab;
    return config ? config->normal_play_limit : 0;
}

} // namespace

SpLManager* SpLManager::Create(engine::Transform* parent) {
    const engine::ObjectTemplate original = engine::ObjectTemplate::Find(kTemplatePath);
    if (!original) {
        engine::Debug::LogError(std::string("SpLManager: no object template ") + kTemplatePath);
        return nullptr;
    }
    engine::GameObject* made = engine::Object::Instantiate(original, parent);
    return made && made->GetComponent<SpLManager>() ? Instance() : nullptr;
}

engine::RectTransform* SpLManager::m_rectTranfrom() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

void SpLManager::InitGame() {
    if (gamePanel) gamePanel->Clear();
    // An empty tag and a count of -1 ask LoadDataByTag for its defaults. The request starts only
    // when the slide has ended, since TweenShow runs this callback last.
    TweenShow(engine::BindTo(this, [this] { LoadDataByTag("", -1); }));
}

// Splits [0, 1) into near-equal thirds: 0.2 gives learn, 0.5 quiz and 0.9 mix.
Mode SpLManager::RandomMode() {
    const float r = engine::Random::value();
    if (r < 0.33f) return Mode::learn;
    if (r < 0.66f) return Mode::quiz;
    return Mode::mix;
}

// Starts a set, either the first or a further one in the same panel. A playCount of -1 means the
// configured limit; any other number is passed on as it is.
void SpLManager::LoadDataByTag(const std::string& wordTag, int playCount) {
    if (gamePanel) gamePanel->Clear();
    // Results of the previous set must go before new rounds add theirs, because PlayedThrough
    // compares their number with the length of the play list. Resetting rewardPaid_ lets the new
    // set earn its own reward.
    speechWordResults.clear();
    rewardPaid_ = false;
    gameObject()->SetActive(true);
    const std::string tag = wordTag.empty() ? kDefaultTag : wordTag;
    const int count = playCount == -1 ? DefaultPlayCount() : playCount;
    ShowLoading();
    // Kept apart from the network callback so that only this part depends on the panel being
    // alive. The tag is captured by value for the error dialog.
    auto arrived = engine::BindTo(this, [this, tag](const std::string& answer) { OnWords(tag, answer); });
    VorlexNetworkManager::Instance()->GetDicSpkTag(tag, count, [arrived](std::string answer) {
        // The loading cover comes down also when the panel has gone.
        HideLoading();
        arrived(answer);
    });
}

void SpLManager::OnWords(const std::string& tag, const std::string& answer) {
    auto words = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(answer);
    // Two cases end here: an answer that does not parse, which is also logged, and a valid but
    // empty list. Neither starts a set. Past this point the list has at least one word, which
    // ValidateLink relies on when it reads entry 0.
    if (!words || words->empty()) {
        if (!words) engine::Debug::LogError("SpLManager: " + words.error());
        VorlexDialogSetup("Cannot find tag data '" + tag + "'.\n> Fix on Web Tools");
        return;
    }
    std::vector<DicPhonicsData> received = std::move(*words);
    ValidateLink(received, 0, engine::BindTo(this, [this, received] { BuildPlayList(received); }));
}

// Sets of one or two words are played in learn mode; from three words on the mode is drawn at
// random. In all three modes the play list ends up as long as words.
void SpLManager::BuildPlayList(std::vector<DicPhonicsData> words) {
    mode = Mode::learn;
    phonicList = words;
    if (words.size() > 2) mode = RandomMode();
    if (mode == Mode::quiz) {
        // Quiz mode keeps the received order and only flags the entries.
        for (DicPhonicsData& word : phonicList) word.quizMode = true;
    } else if (mode == Mode::mix) {
        const std::size_t n = words.size();
        std::vector<std::size_t> all(n);
        for (std::size_t i = 0; i < n; ++i) all[i] = i;
        // With 5 words, 5 - 5/2 = 3 are drawn as fresh and 5/2 = 2 of those three come back as
        // quizzes, making 5 rounds. Drawing the repeats from fresh means a quizzed word has
        // already been learned in this set. n/2 never exceeds n - n/2, so the second draw can
        // always finish.
        const std::vector<std::size_t> fresh = Draw(all, n - n / 2);
        const std::vector<std::size_t> repeated = Draw(fresh, n / 2);
        phonicList.clear();
        for (std::size_t i : fresh) phonicList.push_back(words[i]);
        // The repeats go after all the fresh words; the summary relies on this order to put a
        // single heading between the two groups.
        for (std::size_t i : repeated) {
            DicPhonicsData quiz;
            quiz.SetUpQuiz(words[i]);
            phonicList.push_back(std::move(quiz));
        }
    }
    StartCoroutine(WaitLoadSound(engine::BindTo(this, [this] { StartGame(); })));
}

// Checks one word's links at a time and calls itself for the next from the success callback,
// running callback after the last. With isValidate off it runs callback straight away. Otherwise i
// must be a valid index, as the entry is read without a check. The list is passed and captured by
// value because the replies arrive after this call has returned.
void SpLManager::ValidateLink(std::vector<DicPhonicsData> list, int i, std::function<void()> callback) {
    if (!isValidate) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    engine::Debug::Log(engine::Format("{0}/{1}", i, list.size()));
    const auto index = static_cast<std::size_t>(i);
    const std::string word = list[index].word;
    const std::vector<std::string> links = list[index].GetURIAll();
    ValidateData::Instance()->Link(
        links,
        engine::BindTo(this,
                       [this, list, i, callback] {
                           engine::Debug::Log("J =" + std::to_string(i + 1));
                           if (static_cast<std::size_t>(i + 1) < list.size()) ValidateLink(list, i + 1, callback);
                           else QuorSafetyAction::SafeInvoke(callback);
                       }),
        [word](const std::string&) { VorlexDialogSetup("Data invalid [URL]'" + word + "' \n> Fix on Web Tools"); });
}

engine::IEnumerator SpLManager::WaitLoadSound(std::function<void()> callback) {
    ShowLoading();
    std::vector<std::string> addresses;
    // Skips empty addresses and duplicates. The duplicates matter for the wait below: it compares
    // the number of addresses with the size of a map keyed by address, and a repeated address
    // would keep that map too small for ever.
    auto add = [&addresses](const std::string& address) {
        if (!address.empty() && std::find(addresses.begin(), addresses.end(), address) == addresses.end())
            addresses.push_back(address);
    };
    for (const DicPhonicsData& word : phonicList) {
        add(word.soundUri);
        add(word.start_word_sfx_uri);
        add(word.sound_sfx_uri);
    }
    keepSound.clear();
    // Shared with the load callbacks, so a clip that arrives late still has a map to go into, and
    // each run of this coroutine fills its own.
    auto sounds = std::make_shared<std::map<std::string, Clip>>();
    for (const std::string& address : addresses)
        Quor::Services::LoadAudioClipParseTypeAsync(address, kSoundAttempts, kSoundTimeout,
                                                    [sounds, address](Clip clip) { (*sounds)[address] = clip; });
    // Named first: GCC 12 destroys the captures of a lambda made inside a co_await expression twice.
    const std::size_t total = addresses.size();
    // Counts answered addresses, not usable clips: a callback that brings a null clip still adds
    // its key, so a failed sound does not hold up the set. With no addresses the condition holds
    // at once.
    std::function<bool()> arrived = [sounds, total] { return sounds->size() >= total; };
    co_await engine::WaitUntil(arrived);
    co_await engine::NextFrame{};
    keepSound = *sounds;
    HideLoading();
    QuorSafetyAction::SafeInvoke(callback);
}

void SpLManager::StartGame() {
    currentIndex = 0;
    if (dictProgressBar) dictProgressBar->InitBar(static_cast<int>(phonicList.size()));
    if (gamePanel && !phonicList.empty()) gamePanel->SetupPhonics(phonicList[0]);
}

// Moves to the next round. In a set of 3, the call after the third word raises currentIndex to 3,
// which is past the end, so the summary opens instead of a round.
void SpLManager::NextGame() {
    ++currentIndex;
    if (dictProgressBar) dictProgressBar->UpdateBar();
    if (currentIndex >= static_cast<int>(phonicList.size())) {
        if (resultPanel) resultPanel->Setup(speechWordResults);
        return;
    }
    if (gamePanel) gamePanel->SetupPhonics(phonicList[static_cast<std::size_t>(currentIndex)]);
}

void SpLManager::ResultWord(const SpeechWordResult& result) {
    // Stored before the popup opens, so that the last word is already counted when the summary or
    // PlayedThrough looks at the results.
    speechWordResults.push_back(result);
    if (resultPanel) resultPanel->Setup(result);
}

// The pointer leads into phonicList and is valid only until that list is rebuilt or cleared; do
// not keep it across a new set.
const DicPhonicsData* SpLManager::GetDicPhonicsData(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= phonicList.size()) return nullptr;
    return &phonicList[static_cast<std::size_t>(index)];
}

SpLManager::Clip SpLManager::GetSound(const std::string& url) const {
    const auto found = keepSound.find(url);
    return found == keepSound.end() ? nullptr : found->second;
}

void SpLManager::ShowLibrary() {
    if (!library) return;
    library->gameObject()->SetActive(true);
    library->Show();
}

void SpLManager::HideLibrary() {
    if (!library) return;
    library->gameObject()->SetActive(false);
    library->Hide();
}

// The check for an empty list keeps a panel that never got its words from counting as finished,
// since 0 results would equal 0 words.
bool SpLManager::PlayedThrough() const { return !phonicList.empty() && speechWordResults.size() == phonicList.size(); }

void SpLManager::Close() {
    // A hidden panel or one already closing pays nothing; a set pays once.
    if (closing_ || !gameObject()->activeInHierarchy()) return;
    if (!rewardPaid_ && PlayedThrough()) {
        rewardPaid_ = true;
        // Half a coin step per word, rounded down: 5 words give 2 and a single word gives 0.
        PlayRoom::InterfaceControl::CreateReward(static_cast<int>(phonicList.size()) / 2);
        Zerezore3V::CharacterDailyLife::AddNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                                       Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    }
    closing_ = true;
    // The bound callback is checked only when it starts. This reference lets it check again after
    // OnCloseGame, whose listeners may have destroyed the panel.
    engine::Ref<SpLManager> self(this);
    TweenHide(false, engine::BindTo(this, [this, self] {
                  OnCloseGame.Invoke();
                  // Those who hear of the closing may have taken the panel's scene down already.
                  if (!self) return;
                  Clear();
                  engine::Object::Destroy(gameObject());
              }));
}

void SpLManager::VorlexDialogSetup(const std::string& dialog) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, dialog, VorlexDialog::ButtonType::SubmitOnly, nullptr, nullptr);
}

engine::Canvas* SpLManager::RootCanvas() const {
    return transform()->root()->gameObject()->GetComponentInChildren<engine::Canvas>(true);
}

void SpLManager::CreateBlocker(engine::Canvas* rootCanvas, int orderLayer) {
    // Removing the old blocker first keeps it to one at a time, so a show and a hide that overlap
    // do not leave one behind covering the screen.
    DestroyBlocker();
    if (rootCanvas) panelBlock = UIPanelBehaviour::MakeBlocker(rootCanvas, orderLayer);
}

void SpLManager::DestroyBlocker() {
    if (panelBlock) engine::Object::DestroyImmediate(panelBlock.get());
    panelBlock = nullptr;
}

void SpLManager::TweenShow(std::function<void()> callback) {
    // The blocker covers the screen while the panel moves and is taken away when the slide ends.
    CreateBlocker(RootCanvas(), kBlockerOrder);
    gameObject()->SetActive(true);
    engine::RectTransform* rect = m_rectTranfrom();
    rect->anchoredPosition({0.0f, kHidden});
    QuorUI::PlayNamedSound("SFX_SlideOut");
    engine::Ref<SpLManager> self(this);
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInOutQuart,
                                        {0.0f, kHidden}, {0.0f, 0.0f}, kShowSeconds, kSlideDelay,
                                        engine::BindTo(this, [this, self, callback = std::move(callback)] {
                                            QuorSafetyAction::SafeInvoke(callback);
                                            // What the slide's end runs may close this panel.
                                            if (!self) return;
                                            DestroyBlocker();
                                            OnWhenActivePanel(true);
                                        }));
}

void SpLManager::TweenHide(bool isActive, std::function<void()> callback) {
    // A panel that is not active neither slides nor runs callback, so callers must not count on
    // the callback in that case.
    if (!gameObject()->activeInHierarchy()) return;
    CreateBlocker(RootCanvas(), kBlockerOrder);
    engine::RectTransform* rect = m_rectTranfrom();
    // Starts from the present position, not from 0, so a panel hidden halfway through its entry
    // does not jump.
    const engine::Vector2 from = rect->anchoredPosition();
    engine::Ref<SpLManager> self(this);
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::Linear, from, {0.0f, kHidden},
                                        kHideSeconds, kSlideDelay,
                                        engine::BindTo(this, [this, self, isActive, callback = std::move(callback)] {
                                            // The slide's blocker goes first: what the slide's end runs
                                            // may destroy this panel, and what it opens (the coin screen,
                                            // below the blocker's order) must take touches.
                                            DestroyBlocker();
                                            QuorSafetyAction::SafeInvoke(callback);
                                            if (!self) return;
                                            gameObject()->SetActive(isActive);
                                            OnWhenActivePanel(false);
                                        }));
}

void SpLManager::Clear() {
    keepSound.clear();
    phonicList.clear();
    speechWordResults.clear();
}

} // namespace SpeechLabAddOn
