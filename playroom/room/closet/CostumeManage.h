#pragma once
#include "playroom/room/closet/CostumeData.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonUtility.h"
#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Assets::ClosetRoom {

// Dresses one character from its closet files: which costume parts go where on its body, the
// parts it wears from the start, and its sport outfit. Its outfit being edited is copied from
// the child's game data at load and put back by SaveCostume.
class CostumeManage : public engine::MonoBehaviour {
public:
    using Outfit = engine::OrderedMap<std::string, std::string>; // joint -> worn id, or ""

    static inline const std::string MAIN_PATH = "ClosetRoom";
    static std::string CONFIG_PATH() { return MAIN_PATH + "/Config"; }

    CharacterType m_character = CharacterType::Pira; // set in the scene
    bool auto_load = false;                          // set in the scene
    engine::OrderedMap<std::string, std::vector<std::string>> bodyPath;
    engine::OrderedMap<std::string, std::vector<CostumeConfig>> idWitchCostumeConfigs;
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Transform>>> bodyPathRefTranf;
    std::optional<Outfit> saveCostume;
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::GameObject>>> activeCostume;
    bool isInit = false;

    CharacterType Character() const { return m_character; }
    std::string COSTUMECONFIGS_PATH() const;
    std::string BODY_PATH() const;
    std::string SPORT_PATH() const;
    std::string SPECIAL_PATH() const;

    void Init();
    void LoadCostume();
    void SaveCostume();
    void ChangeCostume(const std::string& id);
    void DressUp(const std::string& id);
    void Undress(const std::string& id);
    void UndressAll();
    void LoadCostumeSpecialSport();
    bool IsSelected(const std::string& id);
    std::vector<CostumeConfig> GetCostumeConfig(const std::string& id) const;
    std::string GetJointPositionWithCostumeId(const std::string& id) const;
    std::string GetCostumeIDSelectedWithJoint(const std::string& joint) const;

    // The closet file at rootPath/namePath read as T. A missing or unreadable file is logged
    // and gives nothing, so a character without closet files simply has no costumes.
    template <typename T>
    static std::optional<T> ReadJson(const std::string& namePath, const std::string& rootPath) {
        const std::optional<std::string> text = ReadText(rootPath + "/" + namePath);
        if (!text) return std::nullopt;
        auto result = engine::JsonUtility::FromJson<T>(*text);
        if (!result) {
            LogUnreadable(rootPath + "/" + namePath, result.error());
            return std::nullopt;
        }
        return std::move(*result);
    }

protected:
    void Start() override;

private:
    static std::optional<std::string> ReadText(const std::string& path);
    static void LogUnreadable(const std::string& path, const std::string& error);
    engine::Transform* Target(const CostumeConfig& part, std::size_t k) const;
    std::string Name() const;
};

} // namespace Assets::ClosetRoom
