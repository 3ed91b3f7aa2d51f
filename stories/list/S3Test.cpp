/*
 * Builds a small page with an input field and a text, and shows the result of S3Helper for the
 * link at each change of the field. Build wires both references, and Start then adds the listener
 * that leads to Convert.
 */
#include "stories/list/S3Test.h"

#include "stories/list/S3Helper.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

// The field spans 40 to 120 in height and the result -120 to 0, which leaves a gap of 40.
constexpr QuorUI::RectLayout kInput = QuorUI::At({0.0f, 80.0f}, {1100.0f, 80.0f});
constexpr QuorUI::RectLayout kOutput = QuorUI::At({0.0f, -60.0f}, {1100.0f, 120.0f});

} // namespace

void S3Test::Start() {
    if (input) input->onValueChanged().AddListener(this, [this](const std::string& link) { Convert(link); });
}

void S3Test::Convert(const std::string& link) {
    if (!output) return;
    // Both calls take the default settings, so the build settings are read anew at each change.
    output->text("kind " + std::to_string(S3Helper::GetLinkType(link)) + ": " + S3Helper::LinkToAccelerateLink(link));
}

void S3Test::Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("TestS3Canvas", 0);
    engine::Transform* root = canvas->transform();
    auto* test = root->gameObject()->AddComponent<S3Test>();
    engine::Image* field = QuorUI::MakeImage("Link", root, kInput);
    test->input = field->gameObject()->AddComponent<engine::InputField>();
    engine::Text* typed = QuorUI::MakeText("Text", field->transform(), QuorUI::Fill());
    typed->color({0.1f, 0.1f, 0.1f, 1.0f});
    test->input->textComponent(typed);
    test->output = QuorUI::MakeText("Accelerated", root, kOutput);
}
