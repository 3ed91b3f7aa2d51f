/*
 * Keeps a page in step with the interface language through one removable subscription, and picks
 * pictures by language name.
 */
#include "account/onboarding/PageLanguage.h"

#include "backend/localization/LocalizationService.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/graphics/Sprite.h"

namespace Onboarding::PageLanguage {

void Listener::Subscribe(const engine::Object* owner, std::function<void()> action) {
    // Dropping the old subscription first keeps one per Listener, as id_ can hold a single id.
    Unsubscribe();
    if (auto* service = Localization::LocalizationService::Instance())
        id_ = service->OnChangeLocalization.Add(owner, std::move(action));
}

void Listener::Unsubscribe() {
    if (!id_) return;
    if (auto* service = Localization::LocalizationService::Existing()) service->OnChangeLocalization.Remove(*id_);
    id_.reset();
}

std::shared_ptr<engine::Sprite> Picture(engine::AssetBundle& bundle, const std::string& suffix) {
    // For "French" and the suffix "_title" it tries "French_title", then "English_title".
    const std::string own = Localization::LocalizationService::Localization() + suffix;
    return bundle.Contains(own) ? bundle.LoadAsset<engine::Sprite>(own)
                                : bundle.LoadAsset<engine::Sprite>("English" + suffix);
}

} // namespace Onboarding::PageLanguage
