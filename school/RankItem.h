#pragma once
#include "school/ScoreData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace WEXA {

// One line of an assignment's ranking: an icon for the first ranks, the rank's number after
// them, the name, the score and a background per rank (the last one serves every further rank).
class RankItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kNoName = "Nan";
    static constexpr const char* kNoScore = "--";

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> rankIcon;
    engine::Ref<engine::Text> rankNumber;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreText;
    std::vector<std::shared_ptr<engine::Sprite>> spritesRank;
    std::vector<std::shared_ptr<engine::Sprite>> spritesBg;

    void Setup(int rankIndex, const RankData* rankData);
};

} // namespace WEXA
