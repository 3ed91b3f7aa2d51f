#pragma once
#include "games/maze/shop/ShopData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
class Transform;
} // namespace engine

class ItemHandler;
class PlayerAnimation;

// The shop role-play's manager: it takes the set the activity read, downloads the scenery, the
// goods' pictures (each kept at its item's place whatever order they come in) and sounds, stocks
// the shelves and the progress bar, opens the shop, has the customer speak each order of the
// first round, counts the pieces the child drags into the basket, and after the last order takes
// the customer's money at the register, thanks, closes the shop and ends the game, which the
// activity turns into the guide's cheer and the next activity. The drag of a piece is handled
// here each frame, from the finger's press on a shelf box to its release.
class DDv2GameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "DD2";
    static constexpr int kFirstHolderPieces = 4;
    static constexpr float kHintSpeed = 6.0f;
    static constexpr float kHintSeconds = 1.75f;
    static constexpr engine::Vector2 kHintHome{0.474f, -222.0f};
    static constexpr const char* kOrderOpening = " Pira wants to buy   , ";
    static constexpr const char* kOrderVoice = "enUSGuyNeural";

    // Content and downloads.
    DDv2GameData data;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteItemsBox;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteItems;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteItemsObj;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteDecorateObj;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> sfxDict;
    std::shared_ptr<engine::Sprite> bgSprite, anwingSprite, wallSprite, frameSprite, tableSprite, basketSprite,
        orderSprite;
    std::shared_ptr<engine::AudioClip> bgm;
    std::shared_ptr<engine::AudioClip> intro_voice;
    bool IsLoadFailed = false;
    bool isAlready = false;
    bool dataIsready = false;

    // The shop's objects, set in the scene: one shelf box, shelf picture and template piece per
    // shelf place (a hidden piece that holds its goods' name, picture and order count; the
    // pieces the child drags are made by `pieceClone` and take after it).
    std::vector<engine::Ref<engine::GameObject>> itemListBox;
    std::vector<engine::Ref<engine::GameObject>> itemListImg;
    std::vector<engine::Ref<ItemHandler>> itemListDrag;
    engine::Ref<engine::SpriteRenderer> bg, anwingImag, wall, frameTop, frameLeft, frameRight, table, basket;
    engine::Ref<engine::Animator> anwing;
    engine::Ref<engine::Transform> itemsInBasket;
    engine::Ref<engine::Transform> itemsInBasket2;
    engine::Ref<engine::Image> orderPaper;
    engine::Ref<engine::Image> currentOrderImage;
    engine::Ref<engine::Text> currentOrderAmountText;
    engine::Ref<engine::RectTransform> bar;
    engine::ObjectTemplate pieceClone;
    engine::ObjectTemplate elementClone;
    engine::Ref<engine::Animator> progressBar;
    std::vector<engine::Ref<engine::GameObject>> progressbarItemList;
    engine::ObjectTemplate decorateClone;
    engine::ObjectTemplate moneyClone;
    engine::Ref<engine::Transform> cashierPosition;
    std::vector<engine::Ref<engine::Animator>> fingerAnim;
    engine::Ref<engine::Animator> currentFinger;
    engine::Ref<engine::RectTransform> fingerTutorial;
    engine::Ref<engine::GameObject> repeatButton;
    engine::Ref<engine::Image> repeatPicture;
    engine::Ref<engine::GameObject> panelBlock;
    engine::Ref<engine::GameObject> dragBlock;
    engine::Ref<engine::Transform> mainCanvas;
    engine::Ref<engine::ParticleSystem> particle, clearItemsParticle, cashSmoke;
    engine::Ref<PlayerAnimation> playerAnimation;
    engine::Ref<engine::Animator> characterAnim;
    std::shared_ptr<engine::AudioClip> moneySFX, cashSFX, wrongItemSFX, anwingSFX;
    std::vector<std::shared_ptr<engine::AudioClip>> piraSfx;

    // The order state.
    int currentRound = 0;
    std::string currentOrderName;
    int currentOrderAmount = 0;
    int currentOrderMaxAmount = 0;
    int countOfAllOrder = 0;
    std::string orders;
    std::string currentOrder;
    std::string voiceName;
    engine::Ref<ItemHandler> select;
    bool IsTutorial = false;

    // Plays `set` (already found playable): `ready` runs once the shop is stocked, `gameOver`
    // once it has closed.
    void Play(DDv2GameData set, std::function<void()> ready, std::function<void()> gameOver);

    bool DataIsReady() const { return dataIsready; }
    int GetCurrentRound() const { return currentRound; }
    int FindSfxCount() const;

    // The shelf box `pathIndex` was pressed: a piece of its goods under the finger.
    void OnClickCreateObject(int pathIndex);
    // Goods that are not ordered came over the basket.
    void Wrong();
    // The repeat button: the order spoken again.
    void RepeatOrder();

protected:
    void Awake() override;
    void Update() override;

private:
    void DownLoad();
    void LoadPicture(const std::string& url, std::shared_ptr<engine::Sprite>& into);
    void LoadInto(const std::string& url, std::vector<std::shared_ptr<engine::Sprite>>& list, std::size_t at,
                  std::vector<bool>& arrived);
    void LoadClip(const std::string& url, std::shared_ptr<engine::AudioClip>& into, bool isItemSound,
                  const std::string& word);
    bool Ready() const;
    void SetupData();
    void PutScenery();
    void StockShelves();
    void Introduce();
    void OpenStore();
    void CheckBGM();

    const DDv2OrderInfo& CurrentOrder() const;
    void SetItemOrder();
    void CheckAllOrder();
    void SpeakOrders();
    void OrderSpoken();
    void Tutorial();
    void PlayFinger(bool play);
    void Accept(ItemHandler& piece);
    void CountPiece(const std::string& word);
    void ProgressBarAnimation(const std::string& word);
    void CheckOrder();
    void NextOrder();
    void CloneItemInProgressBar(std::size_t index);
    void BuildProgressBar();
    void ClearItemOnProgressBar();
    void ClerItemInBasket();
    void CloneMoney();
    void Paid();
    void Thanked();
    void WriteAmount();
    void SpeakWord(ItemHandler& piece);

    // Per frame: the money hint, the press, the release and the drag.
    void MoveHint();
    void Press(engine::Vector3 at);
    void Release();
    engine::Vector3 TouchPoint() const;

    std::function<void()> ready_;
    std::function<void()> gameOver_;
    std::vector<bool> boxArrived_;
    std::vector<bool> pieceArrived_;
    std::vector<bool> decorationArrived_;
    std::size_t soundsArrived_ = 0;
    int musicPending_ = 0;
    float hintTime_ = 0.0f;
};
