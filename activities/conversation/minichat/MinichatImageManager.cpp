/*
 * Shows a node's pictures on a fixed set of child cards, placed as a row. ShowAllImage first has
 * HideAllImage close the active cards; when the last one has reported, its callback lays out the
 * row, fills the cards from the pictures player has loaded and starts them one after another.
 * showing_ numbers the calls, so a callback or delayed start left from an earlier call does
 * nothing. SetUp takes its pictures from player, so player must be set before a row is shown.
 */
#include "activities/conversation/minichat/MinichatImageManager.h"

#include "activities/conversation/minichat/MinichatImage.h"
#include "activities/conversation/minichat/MinichatManager.h"

#include "foundation/ui/SpriteAnimate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

using MinichatContentData::Node;
using MinichatContentData::UIPosition;

namespace {

// Row offsets for one to five pictures.
constexpr float kRowOffsets[] = {350.0f, 330.0f, 375.0f, 510.0f, 610.0f};
constexpr engine::Vector2 kRightAnchor{1.0f, 0.5f}, kLeftAnchor{0.0f, 0.5f}, kTopAnchor{0.5f, 1.0f};

// The index into imgPostList, which must hold its places in the order centre, left, right. Values
// outside the enum, such as an unset 0, count as centre.
std::size_t AnchorIndex(UIPosition position) {
    return position == UIPosition::Left ? 1 : position == UIPosition::Right ? 2 : 0;
}

// Null past the end of the list, since a node's parallel lists may be shorter than its pictures.
template <typename T>
const T* Entry(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

} // namespace

void MinichatImageManager::Awake() {
    if (!rect) rect = GetComponent<engine::RectTransform>();
    minichatImageObjList.clear();
    for (engine::Transform* child : transform()->children())
        if (auto* card = child->GetComponent<MinichatImage>()) minichatImageObjList.emplace_back(card);
}

float MinichatImageManager::getImagePosition(std::int32_t items) {
    if (items >= 1 && items <= static_cast<std::int32_t>(std::size(kRowOffsets)))
        return kRowOffsets[static_cast<std::size_t>(items - 1)];
    engine::Debug::Log(std::to_string(items) + " : not handled in getImagePosition(int items)");
    return 0.0f;
}

void MinichatImageManager::ShowAllImage(const Node& node) {
    const auto count = static_cast<std::int32_t>(
        std::ranges::count_if(node.image_uri, [](const std::string& uri) { return !uri.empty(); }));
    const UIPosition position = node.image_position;
    const std::uint64_t showing = ++showing_;
    // node is captured by copy because the last card may close after this call has returned, when
    // the caller's node may be gone.
    HideAllImage(engine::BindTo(this, [this, node, count, position, showing] {
        if (showing != showing_) return;
        Layout(position, count);
        const bool centre = position != UIPosition::Left && position != UIPosition::Right;
        // A lone picture glows only in the centre; at the left or right it goes through the row
        // below.
        if (count == 1 && centre && !minichatImageObjList.empty()) {
            const auto first =
                std::ranges::find_if(node.image_uri, [](const std::string& uri) { return !uri.empty(); });
            MinichatImage* card = minichatImageObjList.front().get();
            if (!card) return;
            card->gameObject()->SetActive(true);
            engine::Debug::Log("node : " + engine::JsonUtility::ToJson(node));
            // The place in image_uri, blanks included, keeps the parallel lists in step: for {"",
            // "a"} it is 1.
            SetUp(*card, node, static_cast<std::size_t>(first - node.image_uri.begin()));
            card->ShowCard(true);
            return;
        }
        std::size_t entry = 0;
        // place walks the cards and entry the addresses. For {"a", "", "b"} card 0 takes entry 0
        // and card 1 entry 2; pictures beyond the last card are left out.
        for (std::size_t place = 0; place < minichatImageObjList.size(); ++place) {
            while (entry < node.image_uri.size() && node.image_uri[entry].empty()) ++entry;
            if (entry >= node.image_uri.size()) break;
            engine::Ref<MinichatImage> card = minichatImageObjList[place];
            if (!card) continue;
            card->gameObject()->SetActive(true);
            SetUp(*card, node, entry++);
            const float wait = kRowDelay * static_cast<float>(place + 1);
            const auto show = engine::BindTo(this, [this, card, showing] {
                // The card is a second object, which may be gone by the delay's end.
                if (card && showing == showing_) card->ShowCard(false);
            });
            if (player) player->Delay(wait, show);
            else show();
        }
    }));
}

void MinichatImageManager::Layout(UIPosition position, std::int32_t count) {
    const std::size_t anchor = AnchorIndex(position);
    if (imgPanel && anchor < imgPostList.size() && imgPostList[anchor]) {
        imgPanel->SetParent(imgPostList[anchor].get(), false);
        imgPanel->localPosition({0.0f, 0.0f, 0.0f});
    }
    if (!rect) return;
    if (position == UIPosition::Right || position == UIPosition::Left) {
        const float offset = getImagePosition(count);
        const engine::Vector2 at = position == UIPosition::Right ? kRightAnchor : kLeftAnchor;
        rect->anchorMin(at);
        rect->anchorMax(at);
        // Two pictures give 330: x is -330 from the right edge or 330 from the left, inward either
        // way.
        rect->anchoredPosition({position == UIPosition::Right ? -offset : offset, 0.0f});
        return;
    }
    rect->anchorMin(kTopAnchor);
    rect->anchorMax(kTopAnchor);
    rect->anchoredPosition({0.0f, 0.0f});
}

void MinichatImageManager::SetUp(MinichatImage& card, const Node& node, std::size_t index) const {
    card.player = player;
    if (!player) return;
    const std::string& uri = node.image_uri[index];
    if (index < node.is_sprite_sheet.size() && node.is_sprite_sheet[index]) {
        const auto frames = player->sheetDict.find(uri);
        const TapSpriteSheet* layout = Entry(node.sprite_sheet_data, index);
        if (frames != player->sheetDict.end() && layout)
            if (SpriteAnimate* animate = card.ImageSpriteAnimate()) {
                animate->Setup(card.Img(), frames->second, layout->frame_ms, layout->loop_count, false, true);
                animate->PlayAnimate();
            }
        return;
    }
    if (const auto picture = player->ImageDict.find(uri); picture != player->ImageDict.end())
        card.SetSprite(picture->second);
    const auto face = [&](const engine::OrderedMap<std::string, std::vector<MinichatManager::Sprite>>& faces)
        -> MinichatManager::Sprite {
        // Faces are filed by node name, then by picture index; no list or a short one gives a null
        // sprite.
        const auto list = faces.find(node.node_name);
        if (list == faces.end()) return nullptr;
        const MinichatManager::Sprite* found = Entry(list->second, index);
        return found ? *found : nullptr;
    };
    card.SetCardBack(face(player->BackCardList));
    card.SetCardFront(face(player->FrontCardList));
}

void MinichatImageManager::HideAllImage(std::function<void()> callback) {
    const std::size_t total = minichatImageObjList.size();
    // With no cards nothing would ever count, so the callback has to run here.
    if (total == 0) {
        if (callback) callback();
        return;
    }
    auto counted = std::make_shared<std::size_t>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    // Runs once per card, whichever way it closes: of three cards with one active, two count at
    // once and the third when its closing ends, which makes 3 and calls done.
    const auto count = [counted, done, total] {
        if (++*counted == total && *done) (*done)();
    };
    for (const engine::Ref<MinichatImage>& card : minichatImageObjList) {
        if (!card || !card->gameObject()->activeSelf()) {
            count();
            continue;
        }
        engine::Ref<MinichatImage> hidden = card;
        card->HideImage([hidden, count] {
            // Switched off before counting, because the last count may run ShowAllImage's
            // callback, which switches cards on again.
            if (hidden) hidden->gameObject()->SetActive(false);
            count();
        });
    }
}
