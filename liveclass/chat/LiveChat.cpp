/*
 * Sends what the user types, or a fixed word from a quick button, through LiveNetworking, and
 * builds one row per incoming chat line. Start wires the buttons and the input box, whose edits
 * pass through OnInputChanged to pick the font. Rows made by CreateBubbleMessage are kept in
 * msgItem in order of arrival, and KeepLast and Dispose rely on that list to find the objects they
 * destroy.
 */
#include "liveclass/chat/LiveChat.h"

#include "liveclass/net/LiveNetworking.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/LocalizationService.h"
#include "backend/storage/LocalDataPlayer.h"
#include "stories/inbox/InboxPanel.h"
#include "stories/inbox/KMXML.h"
#include "stories/inbox/MessageHandle.h"
#include "stories/inbox/Parts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace LiveClass {

void LiveChat::Start() {
    if (sendBtn) sendBtn->onClick().AddListener(this, [this] { SendMessage(); });
    if (input) {
        // The scene's font is remembered before any edit can swap it, since OnInputChanged has to
        // put it back later.
        if (input->textComponent()) defaultInputFont = input->textComponent()->font();
        input->onValueChanged().AddListener(this, [this](const std::string& value) { OnInputChanged(value); });
    }
    if (mFAQ_Btn) mFAQ_Btn->onClick().AddListener(this, [] { LiveNetworking::Instance()->SentUserMessage("FAQ"); });
    if (scheduleBtn)
        scheduleBtn->onClick().AddListener(this, [] { LiveNetworking::Instance()->SentUserMessage("Schedule"); });
}

void LiveChat::OnRectTransformDimensionsChange() { KMInbox::InboxPanel::LimitWidthFor(scroll.get()); }

void LiveChat::SendMessage() {
    if (!input || engine::IsNullOrWhiteSpace(input->text())) return;
    std::string text = input->text();
    // Typed text that already looks like markup is wrapped in a text element before it is sent.
    if (KMXML::IsRichText(text)) text = "<text>" + text + "</text>";
    // Cleared without notification, so emptying the box does not run OnInputChanged.
    input->SetTextWithoutNotify("");
    LiveNetworking::Instance()->SentUserMessage(text);
    AnalyticsManager::Instance()->TrackChatLiveClass();
}

void LiveChat::OnInputChanged(const std::string& value) {
    auto* service = Localization::LocalizationService::Existing();
    if (!service || !service->isAvalible() || !input || !input->textComponent()) return;
    const bool thai = engine::ContainsThai(value);
    // The font is touched only when the answer changes: the first Thai letter switches it, further
    // ones do nothing, and removing the last one restores defaultInputFont.
    if (thai && !isThaiFont) {
        isThaiFont = true;
        input->textComponent()->font(KMInbox::ThaiFont());
    } else if (!thai && isThaiFont) {
        isThaiFont = false;
        input->textComponent()->font(defaultInputFont);
    }
}

void LiveChat::CreateBubbleMessage(const LiveMessageEvent& info, bool withMarkup) {
    const bool own = info.live_sender.user_id.value_or("") == LocalDataPlayer::ParentID();
    engine::Transform* parent = transform();
    if (scroll && scroll->content()) parent = scroll->content();
    engine::GameObject* row = engine::Object::Instantiate(messageHandleTemp, parent);
    row->SetActive(true);
    // Recorded even if the row carries no MessageHandle, so KeepLast counts it and Dispose
    // destroys it.
    msgItem.emplace_back(row);
    if (auto* handle = row->GetComponent<KMInbox::MessageHandle>()) {
        if (handle->nameText) handle->nameText->text(info.live_sender.user_name.value_or(""));
        MsgInfo message;
        message.sender_id = info.live_sender.user_id.value_or("");
        message.text = info.message_config.data.value_or("");
        if (own) handle->BubbleColor(kOwnColour);
        if (withMarkup) handle->Setup({message});
        else if (!message.text.empty())
            if (engine::GameObject* bubble = handle->CreateNonCommandMessage(message.text);
                bubble && bubble->transform()->childCount() > 0)
                bubble->transform()->GetChild(0)->gameObject()->SetActive(false); // no date on a chat line
        handle->SetAlignment(own ? KMInbox::TextAlignment::Right : KMInbox::TextAlignment::Left);
    }
    // An active chat scrolls at the end of the frame through the coroutine; an inactive one sets
    // the position directly.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ScrollToBottom());
    else if (scroll) scroll->verticalNormalizedPosition(0);
}

engine::IEnumerator LiveChat::ScrollToBottom() {
    co_await engine::WaitForEndOfFrame{};
    if (scroll) scroll->verticalNormalizedPosition(0);
}

void LiveChat::Dispose() {
    for (engine::Ref<engine::GameObject>& row : msgItem)
        if (row) engine::Object::Destroy(row.get());
    msgItem.clear();
}

void LiveChat::KeepLast(std::size_t count) {
    // With 5 rows and a count of 3 the two at the front go. An entry whose object is already gone
    // is still erased, so the loop ends.
    while (msgItem.size() > count) {
        if (msgItem.front()) engine::Object::Destroy(msgItem.front().get());
        msgItem.erase(msgItem.begin());
    }
}

void LiveChatExpand::Show() { gameObject()->SetActive(true); }
void LiveChatExpand::Hide() { gameObject()->SetActive(false); }

} // namespace LiveClass
