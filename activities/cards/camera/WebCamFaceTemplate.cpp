/*
 * Builds the camera view's object tree in code and registers the builder under kTemplate. Build
 * makes the parts first and then hands them to the WebCamFace component, which shows, hides and
 * moves them. The places are appended in ArPosition order, because the component uses that value
 * as an index.
 */
#include "activities/cards/camera/WebCamFaceTemplate.h"

#include "activities/cards/camera/WebCamFace.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <string>

namespace WebCamFaceTemplate {
namespace {

// A face anchor is a point of the camera picture, measured from its upper-left corner.
constexpr QuorUI::RectLayout kFaceAnchor{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .size = {100, 100}};
// The cover frame reaches a little past the small view on every side.
constexpr QuorUI::RectLayout kCover{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {12, 12}};

} // namespace

engine::GameObject* Build() {
    using QuorUI::Fill;
    engine::RectTransform* root = QuorUI::MakeRect("WebCamFace", nullptr, Fill());
    engine::Image* background = QuorUI::MakeImage("Background", root, Fill());
    background->color({0.1f, 0.1f, 0.15f, 1.0f});
    background->gameObject()->SetActive(false);
    auto* view = QuorUI::MakeWith<engine::RawImage>("ControlSize", root, Fill());
    // Stays off until OnInitTextureFinished supplies the camera texture, so no blank rectangle is
    // drawn.
    view->enabled(false);
    // The stretched anchors add the 12 units to the view's size: around the 240 x 180 small view
    // the cover is 252 x 192.
    engine::Image* cover = QuorUI::MakeImage("Cover", view->transform(), kCover);
    cover->raycastTarget(false);
    cover->transform()->SetAsFirstSibling();
    auto* mouth = QuorUI::MakeWith<engine::ParticleSystem>("MouthEffect", root, Fill());
    mouth->gameObject()->SetActive(false);

    auto* face = root->gameObject()->AddComponent<WebCamFace>();
    face->controlSize = view->gameObject();
    face->coverImg = cover->gameObject();
    face->bgImg = background->gameObject();
    face->mouthEffect = mouth;
    for (int i = 0; i < static_cast<int>(ArPosition::Count); ++i) {
        const std::string name = "Pos" + std::to_string(i);
        // Places 0 to 9 hang under the view, so they share its fitted size and hide with it.
        // Places 10 to 18 fill the root instead, so they stay tied to the screen when the video
        // overhangs it.
        face->facePos.emplace_back(i < WebCamFace::kFaceAnchors ? QuorUI::MakeRect(name, view->transform(), kFaceAnchor)
                                                                : QuorUI::MakeRect(name, root, Fill()));
    }
    return root->gameObject();
}

void Register() { engine::ObjectTemplate::FindOrRegister(kTemplate, Build); }

} // namespace WebCamFaceTemplate
