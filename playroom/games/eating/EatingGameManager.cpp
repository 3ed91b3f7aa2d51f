// The eating game's start: the food lists and counts, the seats, the characters' requests, the
// animation steps and the end.
#include "playroom/games/eating/EatingGameManager.h"
#include "playroom/games/eating/Plate.h"
#include "playroom/games/eating/PlayerAnim.h"

#include "playroom/characters/ChatAiController.h"
#include "playroom/games/frame/MediaJoin.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"
#include "playroom/room/GameController.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/ItemServicesCenter.h"
#include "playroom/world/ShopConfig.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace EatingGame {
namespace {

using Zerezore3V::GameControllerSeam;

// Seconds from the start of a bite's animation and sound to its particle effect; Chew hands this
// to WaitSound.
constexpr float kParticleDelay = 1.0f;
// The number of eating variants for a wanted food, blends 1 to 4. Blend 0 is kept for a food that
// was not the favourite.
constexpr int kEatBlends = 4;

void Show(engine::Animator* anim, bool shown) {
    if (anim) anim->gameObject()->SetActive(shown);
}

void Play(engine::Animator* anim, const char* state) {
    if (anim) anim->Play(state);
}

} // namespace

void EatingGameManager::Start() { StartTask(StartGame()); }

// A list that could not be had ends the game: its dialog, whose OK leads back to the room.
std::function<void(const std::string&)> EatingGameManager::Failed() {
    return engine::BindTo(this, PlayroomGameFrame::BackAfterFailure(SceneName::ZereZore3V));
}

// Fills the table before the characters are seated. In school mode the list comes from the scene's
// own data and the callback runs before GetUserItemWEXA returns, so both branches reach
// SetupCharacters with their plates handled. A failed load ends the task early: nobody is seated
// and no request starts.
engine::Task<> EatingGameManager::StartGame() {
    const bool school = PlayroomGameFrame::SchoolMode();
    if (school) SceneSwitches::Show(coinPanel, false);
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    PlayroomGameFrame::InstallExit(SceneName::ZereZore3V);
    if (auto* sound = SoundManager::Instance(); sound && bgMusic) sound->PlayMusic(bgMusic);
    if (school) {
        GetUserItemWEXA([this] { SetupDataWEXA(); });
    } else {
        engine::Task<std::optional<std::vector<Item>>> shop =
            Zerezore3V::ItemServicesCenter::Instance()->ShopFoodItems(Failed());
        const auto items = co_await shop;
        // A failed or unreadable list has shown its dialog, whose OK leads back to the room.
        if (!items) co_return;
        // Null entries and names the filter rejects are dropped. Of two records with the same id
        // the first is kept.
        for (const Item& item : *items)
            if (item && PlayRoom::ShopConfig::IsFilterItem(item->name, true, false, false) &&
                !itemFoodDict.contains(item->_id))
                itemFoodDict.insert_or_assign(item->_id, item);
        // This has to follow the filling of itemFoodDict, because GetUserItem builds inventoryList
        // from that dictionary.
        const bool counted = co_await GetUserItem();
        if (!counted) co_return;
        SetupData();
    }
    PlayroomGameFrame::TrackStart(SceneName::EatingGame);
    SetupCharacters();
}

// Rebuilds inventoryList with every food of itemFoodDict, owned or not, in the dictionary's order.
// The items are shared pointers, so a count written here is also seen through the dictionary. A
// food without an entry in the answer keeps the count it already carries, and a failed answer
// leaves the old list untouched.
engine::Task<bool> EatingGameManager::GetUserItem() {
    engine::Task<std::optional<std::vector<Zerezore3V::ItemServicesCenter::Owned>>> load =
        Zerezore3V::ItemServicesCenter::Instance()->InventoryItems(Failed());
    const auto owned = co_await load;
    if (!owned) co_return false;
    inventoryList.clear();
    for (const auto& [id, item] : itemFoodDict) {
        inventoryList.push_back(item);
        const auto entry = std::find_if(owned->begin(), owned->end(),
                                        [&id = id](const auto& candidate) { return candidate->item_id == id; });
        if (entry != owned->end()) item->userHaveItem = (*entry)->amount;
    }
    co_return true;
}

// The school mode's counterpart of GetUserItem: it filters the scene's list and keeps the first
// food of each id. It waits for nothing, so the callback has run by the time it returns.
void EatingGameManager::GetUserItemWEXA(const std::function<void()>& callback) {
    inventoryListWEXA.clear();
    for (const FoodData& food : foodDataList) {
        if (!PlayRoom::ShopConfig::IsFilterItem(food.name, true, false, false)) continue;
        const bool known = std::any_of(inventoryListWEXA.begin(), inventoryListWEXA.end(),
                                       [&](const FoodData& kept) { return kept._id == food._id; });
        if (!known) inventoryListWEXA.push_back(food);
    }
    if (callback) callback();
}

// Looks in itemList first, under the name exactly as given, then searches the templates by
// upper-case name. Only hits are remembered. The stored pointers refer to elements of foodList, so
// that vector must not grow or be reordered once lookups have begun.
const FoodTemplate* EatingGameManager::TemplateOf(const std::string& foodName) {
    if (itemList.contains(foodName)) return itemList.at(foodName);
    const std::string upper = engine::ToUpperInvariant(foodName);
    // A template's name is the last part of its path.
    const auto found = std::find_if(foodList.begin(), foodList.end(), [&](const FoodTemplate& food) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // compared. With one, a path such as "foods/APPLE" yields "APPLE" and matches the food
        // name "Apple".
        const std::string& path = food.prefab.name();
        return path.substr(path.rfind('/') + 1) == upper;
    });
    if (found == foodList.end()) return nullptr;
    itemList.insert_or_assign(foodName, &*found);
    return &*found;
}

// Only the given name is lowered, so a template is found only if its objName is already in lower
// case. The empty result for an unknown food has an effect later: RandomFood counts a plate
// without a Chinese name as empty.
std::string EatingGameManager::ChineseName(const std::string& foodName) const {
    const std::string lower = engine::ToLowerInvariant(foodName);
    const auto found =
        std::find_if(foodList.begin(), foodList.end(), [&](const FoodTemplate& food) { return food.objName == lower; });
    return found == foodList.end() ? std::string() : found->objNameChinese;
}

// Makes the plate and its food agree. The clone goes under the plate's anchor, and that child is
// what SetTable later takes as the sign of an occupied plate. The clone is activated last, when
// the plate's fields already describe it.
void EatingGameManager::PutFood(Plate& plate, const FoodTemplate& food, const std::string& id, const std::string& name,
                                std::int32_t amount) {
    SceneSwitches::Show(plate.shop, false);
    engine::GameObject* clone = engine::Object::Instantiate(food.prefab, plate.Anchor());
    plate.itemID = id;
    plate.foodObj = clone;
    plate.foodName = name;
    plate.foodNameChinese = ChineseName(name);
    plate.amount = amount;
    plate.SetAmountText(amount);
    plate.ShowBadge(true);
    plate.isNotEmptyPlate = true;
    clone->SetActive(true);
}

// Food is a pointer type in both uses, a shared item or a plain FoodData pointer, hence the
// arrows. Plate n is paired with food n - 1, so plate 0 is never filled. A skipped plate skips its
// food too: if plate 2 is occupied, foods[1] is not placed and plate 3 takes foods[2].
template <typename Food>
void EatingGameManager::SetTable(const std::vector<Food>& foods, bool schoolMode) {
    // The results are not needed here; the calls enter the foods in itemList in list order.
    for (const auto& food : foods) TemplateOf(food->name);
    if (schoolMode && foods.size() >= plateList.size())
        for (const auto& plate : plateList)
            if (plate) SceneSwitches::Show(plate->shop, false);
    for (std::size_t index = 1; index < plateList.size() && count < static_cast<std::int32_t>(foods.size()); ++index) {
        Plate* plate = plateList[index].get();
        if (!plate || !plate->Anchor() || plate->Anchor()->childCount() > 0) continue;
        // count falls behind index whenever a plate is skipped, so the loop condition alone does
        // not protect the access below. With three foods and plate 1 occupied, count is 2 when
        // index reaches 4, and index - 1 = 3 is past the end.
        if (index - 1 >= foods.size()) break;
        const auto& food = foods[index - 1];
        // A food without its template cannot be placed.
        const FoodTemplate* made = TemplateOf(food->name);
        if (!made) continue;
        // A count of 0 goes onto the plate as 1; the food's own record is not changed.
        PutFood(*plate, *made, food->_id, food->name, food->userHaveItem == 0 ? 1 : food->userHaveItem);
        ++count;
        if (!schoolMode) Plate::ShowMesh(*plate, true);
    }
    // An empty list leaves the table to be made ready by the characters' idle ends.
    if (foods.empty()) return;
    // Releases the requests: RandomFood waits for this flag before it looks at the plates.
    isReady = true;
}

void EatingGameManager::SetupData() { SetTable(inventoryList, false); }

// SetTable reads its foods through pointers, so the records are passed by address. The addresses
// are used only during this call, while inventoryListWEXA stays unchanged.
void EatingGameManager::SetupDataWEXA() {
    std::vector<const FoodData*> foods;
    for (const FoodData& food : inventoryListWEXA) foods.push_back(&food);
    SetTable(foods, true);
}

// The result points into characterList and is kept in activeList, so characterList must not be
// resized while the game runs.
EatingCharacter* EatingGameManager::Entry(CharacterType type) {
    // A slot without a character of the scene (the robot's) is no entry.
    const auto found = std::find_if(characterList.begin(), characterList.end(), [type](const EatingCharacter& entry) {
        return entry.character == type && entry.animCharacter;
    });
    return found == characterList.end() ? nullptr : &*found;
}

void EatingGameManager::SetupCharacters() {
    std::vector<CharacterType> stations = Zerezore3V::GameController::StationCharacters();
    // There are seats for three, so the last of four stations is left out.
    if (stations.size() == 4) stations.pop_back();
    const auto seat = [this](CharacterType type) {
        EatingCharacter* entry = Entry(type);
        // The active flag keeps a type that appears twice among the stations from being seated
        // twice.
        if (!entry || entry->active) return;
        entry->active = true;
        Show(entry->animCharacter.get(), true);
        activeList.push_back(entry);
    };
    for (CharacterType type : stations) seat(type);
    // Alone, the selected character keeps its own place in the scene.
    if (activeList.empty()) seat(GameControllerSeam::SelectedCharacterType);
    else Seat(activeList);
    RandomFavoriteFood(activeList);
}

// With fewer than three seats set, or more than three characters, everyone stays where the scene
// put them. An absent turn leaves the character's rotation as it is.
void EatingGameManager::Seat(const std::vector<EatingCharacter*>& seated) {
    if (PositionsList.size() < 3 || seated.size() > 3) return;
    const auto place = [](EatingCharacter* entry, engine::Vector3 at, std::optional<float> turn) {
        if (!entry->animCharacter) return;
        engine::Transform* body = entry->animCharacter->transform();
        body->position(at);
        if (turn) body->eulerAngles({0.0f, *turn, 0.0f});
    };
    // Two characters use the outer seats, shifted by one unit along x: seats at x = -3 and 3 would
    // put them at -2 and 2. Their turns, 170 and 190 degrees, lie evenly around 180, as 165 and
    // 195 do for three.
    const engine::Vector3 aside{1.0f, 0.0f, 0.0f};
    switch (seated.size()) {
    case 3:
        place(seated[0], PositionsList[0], 165.0f);
        place(seated[1], PositionsList[1], std::nullopt);
        place(seated[2], PositionsList[2], 195.0f);
        break;
    case 2:
        place(seated[0], PositionsList[0] + aside, 170.0f);
        place(seated[1], PositionsList[2] - aside, 190.0f);
        break;
    case 1: place(seated[0], PositionsList[1], std::nullopt); break;
    default: break;
    }
}

void EatingGameManager::RandomFavoriteFood(const std::vector<EatingCharacter*>& characters) {
    StartCoroutine(RandomFood(characters));
}

// Relies on haveEmptyPlate, which RandomFood sets just before. The wish is stored in lower case
// whichever source it comes from.
void EatingGameManager::PickFavorite(EatingCharacter& character) {
    std::shared_ptr<engine::Sprite> picture;
    if (haveEmptyPlate) {
        if (foodList.empty()) return;
        const FoodTemplate& food =
            foodList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(foodList.size())))];
        character.foodFavoriteName = engine::ToLowerInvariant(food.objName);
        character.foodFavoriteNameChinese = food.objNameChinese;
        picture = food.sprite;
    } else {
        if (plateList.size() < 2) return;
        // The upper bound is exclusive, as in the template pick above: with six plates the index
        // runs from 1 to 5, leaving out plate 0.
        const Plate* plate =
            plateList[static_cast<std::size_t>(engine::Random::Range(1, static_cast<int>(plateList.size())))].get();
        if (!plate) return;
        character.foodFavoriteName = engine::ToLowerInvariant(plate->foodName);
        character.foodFavoriteNameChinese = plate->foodNameChinese;
        if (const FoodTemplate* food = TemplateOf(plate->foodName)) picture = food->sprite;
    }
    if (character.foodFavoriteSpr) character.foodFavoriteSpr->sprite(picture);
}

// Each hungry character without a wish asks for a food in turn, with one of its two voice lines
// and the food's name in its voice.
engine::IEnumerator EatingGameManager::RandomFood(std::vector<EatingCharacter*> characters) {
    // The characters were taken by value, so the caller's list may change during this wait and the
    // later ones.
    engine::WaitUntil ready([this] { return isReady; });
    co_await ready;
    std::vector<EatingCharacter*> asking;
    for (EatingCharacter* character : characters) {
        if (!character->foodFavoriteName.empty() || character->isFull) continue;
        Play(character->animFoodThinking.get(), "CloudAnim");
        asking.push_back(character);
    }
    // One plate without a name or a Chinese name is enough to make every wish of this round come
    // from all templates instead of the table. The plate that only offers the shop does not count.
    haveEmptyPlate = std::any_of(plateList.begin(), plateList.end(), [](const engine::Ref<Plate>& plate) {
        return plate && !plate->IsPlateShop() && (plate->foodName.empty() || plate->foodNameChinese.empty());
    });
    for (EatingCharacter* character : asking) {
        PickFavorite(*character);
        TalkAnimation(character->animCharacter.get());
        const bool iWant = engine::Random::Range(0, 2) == 0;
        const Clip& line = iWant ? character->iwant_eng : character->can_give_me_eng;
        const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(character->character);
        // Copied because the name is spoken after the voice line, when the character's own wish
        // may have changed.
        const std::string food = character->foodFavoriteName;
        const auto speak = [this, voice](const std::string& text) {
            if (auto* tts = TtsManager::Instance())
                tts->SpeakOnce(text, voice.voice_name, voice.pitch, engine::BindTo(this, [] {}));
            // Runs as soon as the speech has been requested, not when it ends, and also when there
            // is no TtsManager.
            ResetStatus();
        };
        if (line) {
            SceneSwitches::PlayOnce(line);
            // The food's name is spoken by a second coroutine once the line is over, while this
            // one waits the same length before the next character's turn.
            StartCoroutine(WaitSound(line->length(), [speak, food] { speak(food); }));
            co_await engine::WaitForSeconds(line->length());
        } else {
            speak(std::string(iWant ? "I want to eat" : "Can you give me") + " " + food);
            co_await engine::WaitForSeconds(kNoClipWait);
        }
    }
}

// The general delay of this class, used for voice lines, bite effects and the end of the game. The
// callback is taken by value so that it outlives the caller's copy during the wait.
engine::IEnumerator EatingGameManager::WaitSound(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds(time);
    if (callback) callback();
}

// Applies to every active character, not only the one that just spoke; those without a PlayerAnim
// are passed over.
void EatingGameManager::ResetStatus() {
    for (EatingCharacter* character : activeList)
        if (character->animCharacter)
            if (auto* player = character->animCharacter->GetComponent<PlayerAnim>()) player->OnIdleEnd();
}

// An empty activeList also counts as all full, since all_of is true for an empty range.
void EatingGameManager::CheckEndGame() {
    const bool allFull = std::all_of(activeList.begin(), activeList.end(),
                                     [](const EatingCharacter* character) { return character->isFull; });
    if (!allFull) return;
    StartCoroutine(WaitSound(kEndDelay, [this] { ReturnToZerezore3V(); }));
}

void EatingGameManager::ReturnToZerezore3V() { PlayroomGameFrame::LoadScene(SceneName::ZereZore3V); }

void EatingGameManager::DecreaseAmount(const std::string& name) {
    const auto found =
        std::find_if(inventoryList.begin(), inventoryList.end(), [&](const Item& item) { return item->name == name; });
    if (found == inventoryList.end()) return;
    // The last one used takes the food off inventoryList: a count of 2 becomes 1 and stays, a
    // count of 1 becomes 0 and is erased. The record itself lives on in itemFoodDict, from which
    // GetUserItem can list it again.
    if (--(*found)->userHaveItem <= 0) inventoryList.erase(found);
}

// The 0 for a name not in the list is also the answer for a food used up, because DecreaseAmount
// has erased it.
std::int32_t EatingGameManager::GetAmount(const std::string& name) const {
    const auto found =
        std::find_if(inventoryList.begin(), inventoryList.end(), [&](const Item& item) { return item->name == name; });
    return found == inventoryList.end() ? 0 : (*found)->userHaveItem;
}

void EatingGameManager::AhhhAnimation(engine::Animator* anim, const Clip& openMouthSFX) {
    Play(anim, "Hungry_Action1");
    SceneSwitches::PlayOnce(openMouthSFX);
}

void EatingGameManager::HungryAnimation(engine::Animator* anim) { Play(anim, "Hungry_Tap"); }

void EatingGameManager::FullAnimation(engine::Animator* anim) { Play(anim, "Full"); }

void EatingGameManager::TalkAnimation(engine::Animator* anim) {
    if (!anim) return;
    // The blend is set before the state is played so that the talk starts in the right variant.
    // isLike belongs to the game, not to one character, so it shapes whoever talks next.
    anim->SetFloat("TalkBlend", isLike ? 0.0f : 1.0f);
    anim->Play("Talk");
}

void EatingGameManager::IncorrectAnimation(engine::Animator* anim, const Clip& incorrectSFX) {
    Play(anim, "Incorrect");
    SceneSwitches::PlayOnce(incorrectSFX);
}

// Shared by both kinds of bite, which differ only in the blend. isEating is raised even without an
// animator and is still set when this returns; Eating(false) lowers it.
void EatingGameManager::Chew(engine::Animator* anim, const Clip& chewSFX, engine::ParticleSystem* particle,
                             float blend) {
    isEating = true;
    if (anim) {
        // The character object of this name plays "Eat" without the blend being set.
        if (anim->gameObject()->name() != "Ombly") anim->SetFloat("EatBlend", blend);
        anim->Play("Eat");
    }
    SceneSwitches::PlayOnce(chewSFX);
    // Held as a Ref because the effect is played a second after this call has returned.
    const engine::Ref<engine::ParticleSystem> effect(particle);
    StartCoroutine(WaitSound(kParticleDelay, [effect] { SceneSwitches::PlayFx(effect); }));
}

void EatingGameManager::ChewAnimation(engine::Animator* anim, const Clip& chewSFX, engine::ParticleSystem* particle) {
    // The upper bound is exclusive, so this picks 1, 2, 3 or 4 and never the 0 of
    // ChewNotFavoriteFood.
    Chew(anim, chewSFX, particle, static_cast<float>(engine::Random::Range(1, kEatBlends + 1)));
}

void EatingGameManager::ChewNotFavoriteFood(engine::Animator* anim, const Clip& chewSFX,
                                            engine::ParticleSystem* particle) {
    Chew(anim, chewSFX, particle, 0.0f);
}

void EatingGameManager::PlayEffectFull(engine::ParticleSystem* particleSystem) {
    SceneSwitches::PlayFx(engine::Ref<engine::ParticleSystem>(particleSystem));
}

// The callback follows at once and does not wait for the sound to finish.
void EatingGameManager::PlayFullSFX(const std::function<void()>& callback) {
    SceneSwitches::PlayOnce(fullSFX);
    if (callback) callback();
}

} // namespace EatingGame
