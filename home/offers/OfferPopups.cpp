/*
 * Chooses which configured offers to show and runs the popup that pages through them. ActiveData
 * filters by date and UnwatchedData then drops the pictures already stored as watched; Setup takes
 * a list of offers and opens its first page. SelectPage loads one picture at a time and notes it
 * as seen in memory. Only Hide writes those notes to local storage, where the next UnwatchedData
 * call reads them.
 */
#include "home/offers/OfferPopups.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"
#include "home/scene/GameManager.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kTemplateName = "Prefabs/OfferPopups";

// Sets each control that Start, Setup and SelectPage use without a null check, so a control
// dropped here would break them.
engine::GameObject* BuildOfferPopups() {
    engine::RectTransform* root = QuorUI::MakeRect("OfferPopups", nullptr, {900.0f, 600.0f});
    auto* popup = root->gameObject()->AddComponent<OfferPopups>();
    popup->img = QuorUI::MakeWith<engine::Image>("Image", root, {800.0f, 450.0f});
    popup->closeBtn = QuorUI::MakeWith<engine::Button>("Close", root, {80.0f, 80.0f});
    popup->nextBtn = QuorUI::MakeWith<engine::Button>("Next", root, {80.0f, 80.0f});
    popup->prevBtn = QuorUI::MakeWith<engine::Button>("Prev", root, {80.0f, 80.0f});
    popup->deepLinkBtn = QuorUI::MakeWith<engine::Button>("DeepLink", root, {240.0f, 80.0f});
    popup->toggle = QuorUI::MakeWith<engine::Toggle>("DontShowAgain", root, {60.0f, 60.0f});
    return root->gameObject();
}

void LoadScene(SceneName scene) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

// The commands an offer's button can run.
const std::vector<std::pair<std::string, void (*)()>>& DeepLinkTable() {
    // The entries are plain function pointers, so their lambdas cannot capture; each finds what it
    // needs when it runs.
    static const std::vector<std::pair<std::string, void (*)()>> table{
        {"live_class", [] { LoadScene(SceneName::VorlexLiveClass); }},
        {"open_chat",
         [] {
             if (auto* home = engine::Object::FindObjectOfType<newLearningPath::GameManager>()) home->OpenChat();
         }},
        {"speech_lab", [] { LoadScene(SceneName::SpeechLab); }},
        {"chat_room",
         [] {
             // Set before the load is requested, so the story type is already in place when the
             // scene opens.
             ActivityDataManager::Instance()->StoryType(ActivityDataManager::PlaygroundStoryType::GAME);
             LoadScene(SceneName::PlayRoom);
         }},
    };
    return table;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

engine::ObjectTemplate OfferPopups::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplateName, BuildOfferPopups);
}

OfferPopups* OfferPopups::Create(engine::Transform* parent) {
    return engine::Object::Instantiate(Template(), parent)->GetComponent<OfferPopups>();
}

std::vector<OfferPopupData> OfferPopups::ActiveData() {
    const engine::DateTime now = engine::Clock::Now();
    std::vector<OfferPopupData> active;
    for (const OfferPopupData& offer : GameConfig::Instance()->Config().offer_data) {
        const auto start = engine::DateTime::TryParse(offer.start_date);
        const auto end = engine::DateTime::TryParse(offer.end_date);
        // An offer whose start or end date cannot be parsed is left out, not treated as
        // open-ended.
        if (start && end && *start <= now && now <= *end) active.push_back(offer);
    }
    return active;
}

std::vector<OfferPopupData> OfferPopups::UnwatchedData() {
    const std::vector<std::string> seen = StoredWatched();
    std::vector<OfferPopupData> unwatched;
    // ActiveData returns a fresh list, so its offers can be moved out. The picture's address is
    // the identity here: two offers sharing one picture count as watched together.
    for (OfferPopupData& offer : ActiveData())
        if (!Contains(seen, offer.image_url)) unwatched.push_back(std::move(offer));
    return unwatched;
}

std::vector<std::string> OfferPopups::StoredWatched() {
    const std::string text = LocalDataPlayer::WatchedOfferPopups();
    if (text.empty()) return {};
    auto parsed = engine::JsonUtility::FromJson<std::vector<std::string>>(text);
    // Text that cannot be parsed counts as an empty list, so every active offer becomes unwatched
    // again.
    return parsed ? std::move(parsed.value()) : std::vector<std::string>{};
}

// Needs at least one offer: with an empty list, SelectPage(0) throws.
void OfferPopups::Setup(std::vector<OfferPopupData> offers) {
    lists = std::move(offers);
    watched.clear();
    toggle->isOn(false);
    SelectPage(0);
}

void OfferPopups::Start() {
    closeBtn->onClick().AddListener([this] { Hide(); });
    // The buttons do no range check of their own; they rely on SelectPage hiding Next on the last
    // page and Prev on the first.
    nextBtn->onClick().AddListener([this] { SelectPage(currentIndex + 1); });
    prevBtn->onClick().AddListener([this] { SelectPage(currentIndex - 1); });
    deepLinkBtn->onClick().AddListener([this] { OnCommandDeepLink(); });
}

void OfferPopups::SelectPage(int32_t i) {
    const auto count = static_cast<int32_t>(lists.size());
    // Checked before the loading test, so a bad index throws even while a picture is on its way.
    if (i < 0 || i >= count) throw std::out_of_range("i");
    if (isLoading) {
        engine::Debug::LogWarning("[OfferPopups] Loading");
        return;
    }
    currentIndex = i;
    const OfferPopupData& offer = lists[static_cast<size_t>(i)];
    // Fully transparent until the new picture arrives, so the previous page's picture is not seen
    // beside this page's buttons.
    img->color({1.0f, 1.0f, 1.0f, 0.0f});
    // Raised before the request: if the sprite were delivered within the call, raising it
    // afterwards would leave paging blocked.
    isLoading = true;
    DownloadFuntion::Instance()->LoadSprite(offer.image_url,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                // Cleared ahead of the image check, so paging opens
                                                // again even when there is no image to fill.
                                                isLoading = false;
                                                if (!img) return;
                                                img->color({1.0f, 1.0f, 1.0f, 1.0f});
                                                img->sprite(std::move(sprite));
                                            }));
    deepLinkBtn->gameObject()->SetActive(!offer.cmd_deep_link.empty());
    // With three offers, page 0 shows only Next, page 1 both and page 2 only Prev; a single offer
    // shows neither.
    nextBtn->gameObject()->SetActive(currentIndex + 1 < count);
    prevBtn->gameObject()->SetActive(currentIndex > 0);
    // Counted as seen when the page is chosen, not when its picture arrives; paging back adds no
    // second entry.
    if (!Contains(watched, offer.image_url)) watched.push_back(offer.image_url);
}

void OfferPopups::OnCommandDeepLink() {
    // Before any page is chosen currentIndex is -1, which the cast turns into a huge index, so
    // at() throws.
    const std::string& command = lists.at(static_cast<size_t>(currentIndex)).cmd_deep_link;
    if (command.empty()) throw std::invalid_argument("cmd_deep_link");
    // A command missing from the table runs nothing, and the popup still closes.
    for (const auto& [name, action] : DeepLinkTable())
        if (name == command) action();
    Hide();
}

void OfferPopups::Hide() {
    if (toggle && toggle->isOn()) {
        // The stored list is read again and extended because the write replaces it whole; writing
        // only this popup's pages would forget the earlier ones.
        std::vector<std::string> stored = StoredWatched();
        stored.insert(stored.end(), watched.begin(), watched.end());
        LocalDataPlayer::WatchedOfferPopups(engine::JsonUtility::ToJson(stored));
        LocalDataPlayer::Save();
    }
    // The qualified call reaches the base class; a plain Hide() would call this override again.
    UIPanelBehaviour::Hide();
}
