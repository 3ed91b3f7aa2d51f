#pragma once
#include "home/playground/SocialContentData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteAtlas;
class Transform;
} // namespace engine

// The playground page of the home scene: one card per playground game as
// the server configures them, loaded and built once per home scene.
class PlaygroundContentManager : public engine::MonoBehaviour {
public:
    // The loaded cards; none until the server has answered.
    std::optional<Playground::SocialContentData> socialContentData;

    // Set in the scene.
    engine::ObjectTemplate contentPrefab;
    engine::Ref<engine::Transform> contentParent;
    std::shared_ptr<engine::SpriteAtlas> coverAtlas;  // covers named after game types and media categories
    std::string hexMarkColor = "#8F45FF";
    engine::Color hilightMarkColor;  // parsed from hexMarkColor when the cards are built

    // Loads and builds the cards the first time only.
    void Initiate();
    std::shared_ptr<engine::Sprite> GetCover(const std::string& name) const;

private:
    void OnPlaygroundData(const std::string& reply);
    void BuildPage();
    void InsertCards(const std::vector<Playground::CardData>& cards);
};
