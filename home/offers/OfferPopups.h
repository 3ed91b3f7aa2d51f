#pragma once
#include "backend/startup/GameConfigData.h"
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Toggle;
class Transform;
} // namespace engine

// The paged popup of promotion pictures. It pages through the offers it is
// given, runs an offer's command from its button, and, when closed with the
// do-not-show-again toggle on, adds every page it showed to the stored
// watched list so those offers are not offered again.
class OfferPopups : public UIPanelBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> prevBtn;
    engine::Ref<engine::Button> deepLinkBtn;
    engine::Ref<engine::Toggle> toggle;
    engine::ObjectTemplate bulletPref;

    std::vector<OfferPopupData> lists;
    std::vector<std::string> watched;
    int32_t currentIndex = -1;
    bool isLoading = false;

    // The template "Prefabs/OfferPopups".
    static engine::ObjectTemplate Template();
    // A popup made from the template under parent, visible at once.
    static OfferPopups* Create(engine::Transform* parent);

    // The offers of the remote configuration valid now (both ends included).
    static std::vector<OfferPopupData> ActiveData();
    // The valid offers whose picture is not in the stored watched list.
    static std::vector<OfferPopupData> UnwatchedData();

    // Starts on page 0 with an empty watched list and the toggle off.
    void Setup(std::vector<OfferPopupData> offers);
    // Raises std::out_of_range outside the pages; ignored with a warning while
    // a picture is loading.
    void SelectPage(int32_t i);
    // Runs the current offer's command, then hides; raises
    // std::invalid_argument ("cmd_deep_link") for an empty command.
    void OnCommandDeepLink();
    using UIPanelBehaviour::Hide;
    void Hide() override;

protected:
    void Start() override;

private:
    static std::vector<std::string> StoredWatched();
};
