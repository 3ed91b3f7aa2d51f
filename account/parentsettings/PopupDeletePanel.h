#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

// The account-deletion panel of a scene that holds the profile panel. The
// parent asks for the deletion; the server carries it out later. While one is
// pending (the account's deletion_time is set), the panel offers only to
// cancel it or to delete the account at once.
class PopupDeletePanel : public Singleton<PopupDeletePanel> {
public:
    // The form of deletion_time: the device's local time, no zone.
    static constexpr const char* kTimeFormat = "yyyy-MM-ddTHH:mm:ss";
    // The explanation before asking, and the pending notice in which
    // "[Account]" and "[Delete_time]" stand for the e-mail and the moment.
    static constexpr const char* kAskKey = "DeleteInfo";
    static constexpr const char* kPendingKey = "DeletePendingInfo";

    // The app's sign-out (caches, stored sign-in and progress cleared, then
    // the onboarding scene). Set by the home subsystem, whose side menus own
    // it; unset, a deletion only ends in the server's answer.
    static inline std::function<void()> signOut;
    // What the app deletes of the account's own on the device once the server deleted it,
    // before the sign-out; unset, nothing.
    static inline std::function<void()> accountDeleted;

    // The panel's layout under parent, over profileContent (the profile
    // panel's content, hidden while the panel is up). The deletion panel
    // itself starts hidden.
    static PopupDeletePanel* Build(engine::Transform* parent, engine::GameObject* profileContent);

    // Behind the parent gate: the explanation with ask and back buttons.
    void DeletionAccount();
    // Shows the pending state when the stored account has a deletion_time,
    // otherwise hides the panel (the profile content is left as it is).
    void CheckDeletionAccount();
    // Sends deletion_time = now.
    void ConfirmDeletion();
    // Sends an empty deletion_time.
    void CancelDeletionAccount();
    // Deletes the account on the server, then signs out.
    void DeleteAccountNow();
    // Back to the profile content.
    void SetActivePopupDel();
    void LogOut();
    void SoundClick(const std::string& name);

    engine::Ref<engine::GameObject> profilePanel;
    engine::Ref<engine::GameObject> panelDeletion;
    engine::Ref<engine::Text> deleteText;
    engine::Ref<engine::Button> delBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> cancelDelBtn;
    engine::Ref<engine::Button> delNowBtn;

protected:
    void Start() override;

private:
    void SendDeletionTime(const std::string& value);
    void OnCallback();
};
