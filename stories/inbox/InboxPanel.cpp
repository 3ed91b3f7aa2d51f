/*
 * Keeps the chat list in step with the event centre. Every refresh takes the centre's local
 * messages, sorts them by date, cuts them into runs of one sender and rebuilds all rows, so no row
 * is ever patched in place. Opening the screen, a new-message event and the callback given to a
 * send all lead to that same refresh. OnEnable and OnDisable are a pair: orientation, listeners
 * and back button set by the first are undone by the second.
 */
#include "stories/inbox/InboxPanel.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DeviceChange.h"
#include "foundation/ui/UniversalBack.h"
#include "stories/inbox/KMXML.h"
#include "stories/inbox/MessageHandle.h"
#include "stories/inbox/MonitoringEventCenter.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/text/DateTime.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <optional>

namespace KMInbox {
namespace {

[[maybe_unused]] const engine::PerEngineStatics inboxPanelStatics(InboxPanel::LIMITSIZE_WIDTH);

} // namespace

void InboxPanel::OnEnable() {
    engine::Screen::orientation(engine::ScreenOrientation::Portrait);
    if (auto* centre = MonitoringEventCenter::Instance())
        newMessageListener_ = centre->OnHaveNewMessage.Add(this, [this] { RefreshPrivateMessage(); });
    RefreshPrivateMessage();
    // Closing only deactivates the object, which brings OnDisable and with it the return to
    // landscape; the rows stay in objList until the next refresh.
    UniversalBack::Instance()->ShowButton(engine::BindTo(this, [this] { gameObject()->SetActive(false); }));
    // Turning the device can change the layout height, so the list is brought back to its end
    // afterwards. A coroutine needs an active object, hence the check.
    orientationListener_ =
        DeviceChange::Instance()->OnOrientationChange.AddListener(this, [this](engine::DeviceOrientation) {
            if (gameObject()->activeInHierarchy()) StartCoroutine(UpdateScroll());
        });
}

// The click listeners are added here and not in OnEnable, because Start runs once; adding them at
// each opening would send a message several times per click.
void InboxPanel::Start() {
    RefreshPrivateMessage();
    if (sendBtn) sendBtn->onClick().AddListener(this, [this] { SendMessage(); });
    if (mFAQ_Btn)
        mFAQ_Btn->onClick().AddListener(this, [this] { SendAsAdmin(StringExtension::Translate("message_FAQ")); });
    if (scheduleBtn)
        scheduleBtn->onClick().AddListener(this,
                                           [this] { SendAsAdmin(StringExtension::Translate("message_schedule")); });
}

void InboxPanel::OnDisable() {
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    if (auto* centre = MonitoringEventCenter::Instance()) centre->OnHaveNewMessage.Remove(newMessageListener_);
    if (auto* device = DeviceChange::Instance()) device->OnOrientationChange.RemoveListener(orientationListener_);
    if (auto* back = UniversalBack::Instance()) back->HideButton();
}

void InboxPanel::OnRectTransformDimensionsChange() { LimitWidthFor(scroll.get()); }

// Without a view, content or layout group the padding counts as 0, giving 768 - 50 - 100 = 618. A
// left and right padding of 20 each gives 768 - (40 + 50) - 100 = 578.
void InboxPanel::LimitWidthFor(engine::ScrollRect* view) {
    float padding = 0;
    if (view && view->content())
        if (auto* group = view->content()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
            padding = static_cast<float>(group->padding().horizontal());
    LIMITSIZE_WIDTH = kLayoutWidth - (padding + kBubbleMargin) - kRowMargin;
}

// Without an event centre the rows already shown stay as they are.
void InboxPanel::RefreshPrivateMessage() {
    auto* centre = MonitoringEventCenter::Instance();
    if (!centre) return;
    messageList = SortOderMessage(centre->GetLocalPrivateMessages());
    CreateBubbleMessage(SortSender(messageList));
}

std::vector<MsgInfo> InboxPanel::SortOderMessage(std::vector<MsgInfo> aMsg) {
    // An unreadable date still gets a definite key, which keeps the comparison a strict weak
    // ordering as stable_sort requires.
    const auto key = [](const MsgInfo& m) {
        return engine::DateTime::TryParse(m.send_date).value_or(engine::DateTime());
    };
    std::stable_sort(aMsg.begin(), aMsg.end(), [&key](const MsgInfo& a, const MsgInfo& b) { return key(a) < key(b); });
    return aMsg;
}

// Expects messages sorted by date, and compares each one only with the message just before it.
// Three from one sender at 10:00, 10:50 and 11:40 share a row, though it spans 100 minutes; a gap
// of exactly 60, or another sender in between, starts a new row.
std::vector<std::vector<MsgInfo>> InboxPanel::SortSender(const std::vector<MsgInfo>& message) {
    std::vector<std::vector<MsgInfo>> groups;
    for (const MsgInfo& m : message) {
        if (groups.empty()) groups.emplace_back();
        std::vector<MsgInfo>& last = groups.back();
        if (last.empty() || (last.back().sender_id == m.sender_id && LessTimeSplit(last.back().send_date, m.send_date)))
            last.push_back(m);
        else groups.push_back({m});
    }
    return groups;
}

// An unreadable date on either side yields false, so such a message ends up in a row of its own.
bool InboxPanel::LessTimeSplit(const std::string& lastDate, const std::string& currentDate) {
    const auto last = engine::DateTime::TryParse(lastDate);
    const auto current = engine::DateTime::TryParse(currentDate);
    return last && current && (*current - *last).TotalMinutes() < SPLIT_TIME_LENGTH;
}

void InboxPanel::CreateBubbleMessage(const std::vector<std::vector<MsgInfo>>& msgBySender) {
    ResetMessage(objList);
    engine::Transform* parent = scroll && scroll->content() ? scroll->content() : transform();
    const std::string parentId = LocalDataPlayer::ParentID();
    for (const std::vector<MsgInfo>& group : msgBySender) {
        if (group.empty()) continue;
        engine::GameObject* row = engine::Object::Instantiate(messageHandleTemp, parent);
        row->SetActive(true);
        // Recorded before the handle is looked up, so that a row without one is still destroyed at
        // the next refresh.
        objList.emplace_back(row);
        auto* handle = row->GetComponent<MessageHandle>();
        if (!handle) continue;
        const bool own = group.front().sender_id == parentId;
        // The colour has to be set before Setup, since each bubble copies it when it is created;
        // alignment comes after Setup because it adjusts a bubble that must already exist.
        if (own) handle->BubbleColor(kOwnColour);
        handle->Setup(group);
        handle->SetAlignment(own ? TextAlignment::Right : TextAlignment::Left);
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(UpdateScroll());
    else if (scroll) scroll->verticalNormalizedPosition(0);
}

void InboxPanel::ResetMessage(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (engine::Ref<engine::GameObject>& object : list)
        if (object) engine::Object::Destroy(object.get());
    list.clear();
}

engine::IEnumerator InboxPanel::UpdateScroll() {
    // The delay gives the layout time to take in the new rows; the scroll view is tested after it
    // because it may be gone by then.
    co_await engine::WaitForSeconds(kScrollDelay);
    if (scroll) scroll->verticalNormalizedPosition(0);
}

void InboxPanel::SendMessage() {
    if (!input || engine::IsNullOrWhiteSpace(input->text())) return;
    std::string text = input->text();
    // Typed "<b>hi</b>" goes out as "<text><b>hi</b></text>". Unwrapped, the splitter would take
    // "b" for the kind of part.
    if (KMXML::IsRichText(text)) text = "<text>" + text + "</text>";
    input->SetTextWithoutNotify("");
    if (auto* centre = MonitoringEventCenter::Instance())
        centre->SendPrivateMessage(text, engine::BindTo(this, [this] { RefreshPrivateMessage(); }));
}

void InboxPanel::SendAsAdmin(const std::string& text) {
    if (auto* centre = MonitoringEventCenter::Instance())
        centre->SendPrivateMessageAsAdmin(text, true, engine::BindTo(this, [this] { RefreshPrivateMessage(); }));
}

} // namespace KMInbox
