/*
 * Dresses one character and keeps its outfit, a map from joint to costume id. Init reads the
 * character's files, resolves the body paths to transforms and calls LoadCostume, which takes the
 * child's saved outfit or starts one from the special parts. DressUp and Undress alter only the
 * model and activeCostume, the record of what was added at each joint; ChangeCostume also edits
 * saveCostume. SaveCostume copies that outfit into the child's data and uploads it.
 */
#include "playroom/room/closet/CostumeManage.h"

#include "playroom/characters/CharacterNames.h"
#include "playroom/room/closet/ChildCostumes.h"
#include "playroom/room/closet/CostumeMaterials.h"
#include "foundation/utility/Converters.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/media/components/MeshRenderer.h"

namespace Assets::ClosetRoom {

namespace {
// The material slot a costume's material replaces on a body mesh.
constexpr std::size_t kCostumeMaterialSlot = 1;
} // namespace

std::string CostumeManage::Name() const { return Zerezore3V::CharacterName(m_character); }
std::string CostumeManage::COSTUMECONFIGS_PATH() const { return Name() + "_CostumeConfigs"; }
std::string CostumeManage::BODY_PATH() const { return Name() + "_BodyPath"; }
std::string CostumeManage::SPORT_PATH() const { return Name() + "_CostumeSpecialSport"; }
std::string CostumeManage::SPECIAL_PATH() const { return Name() + "_SpecialParts"; }

// A missing file is logged and gives nullopt, which callers replace with an empty value or take as
// nothing to do.
std::optional<std::string> CostumeManage::ReadText(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Debug::LogError("[CostumeManage] missing closet file " + path);
        return std::nullopt;
    }
    return asset->text();
}

void CostumeManage::LogUnreadable(const std::string& path, const std::string& error) {
    engine::Debug::LogError("[CostumeManage] unreadable closet file " + path + ": " + error);
}

void CostumeManage::Start() {
    if (auto_load) Init();
}

void CostumeManage::Init() {
    if (isInit) return;
    // Set before the loading, so the files are read once even if some are missing; later calls
    // return at once.
    isInit = true;
    idWitchCostumeConfigs = ReadJson<decltype(idWitchCostumeConfigs)>(COSTUMECONFIGS_PATH(), CONFIG_PATH())
                                .value_or(decltype(idWitchCostumeConfigs){});
    bodyPath = ReadJson<decltype(bodyPath)>(BODY_PATH(), CONFIG_PATH()).value_or(decltype(bodyPath){});
    bodyPathRefTranf.clear();
    for (const auto& [joint, paths] : bodyPath) {
        auto& slots = bodyPathRefTranf[joint];
        for (const std::string& path : paths) {
            engine::Transform* found = transform()->Find(path);
            if (!found)
                engine::Debug::LogError("NullReferenceException: : Character [" + Name() +
                                        "] missing value in BodyPath [" + joint + "] - [" + path + "]");
            // A path that was not found still takes a place, because Target pairs parts with paths
            // by position: dropping the first of two would shift the second to index 0.
            slots.emplace_back(found);
        }
    }
    // Comes last, since dressing needs both the costume parts and the resolved body paths.
    LoadCostume();
}

void CostumeManage::LoadCostume() {
    const std::string key = Name();
    auto& save = ChildCostumes::Data().save;
    const auto saved = save.find(key);
    // This is a copy of the stored outfit, so edits do not reach the child's data before
    // SaveCostume.
    saveCostume = saved == save.end() ? std::nullopt : std::optional<Outfit>(saved->second);
    const auto specials =
        ReadJson<std::vector<std::string>>(SPECIAL_PATH(), CONFIG_PATH()).value_or(std::vector<std::string>{});
    if (!saveCostume) {
        // A first visit: the character's own parts are worn and become the child's.
        saveCostume.emplace();
        for (const std::string& id : specials) {
            ChangeCostume(id);
            ChildCostumes::Own(id);
        }
        // This sends the new ownership; the outfit itself is not stored until SaveCostume.
        ChildCostumes::Upload();
    }
    // This round leaves the special parts off, their organs hidden and their material slot
    // emptied, so that the loop after it shows just what the outfit names. A special part the
    // child has taken off therefore stays off.
    for (const std::string& id : specials) {
        DressUp(id);
        Undress(id);
    }
    for (const auto& [joint, id] : *saveCostume) DressUp(id);
}

// A joint whose costume was taken off is stored with an empty id, which DressUp skips on loading.
// The entry still exists, so a fully undressed character is not treated as a first visit.
void CostumeManage::SaveCostume() {
    // A copy: later edits of the outfit change neither the saved one nor the next upload.
    ChildCostumes::Data().save[Name()] = saveCostume.value_or(Outfit{});
    ChildCostumes::Upload();
}

// Works as a toggle on the costume's joint. With A worn, tapping A clears the entry and leaves the
// joint bare; tapping B removes A's objects, records B and dresses it.
void CostumeManage::ChangeCostume(const std::string& id) {
    engine::Debug::Log("[ChangeCostume] : " + id);
    if (!saveCostume) saveCostume.emplace();
    const std::string joint = GetJointPositionWithCostumeId(id);
    // Creates an empty entry for a joint not used before. The reference stays good because neither
    // Undress nor DressUp touches saveCostume.
    std::string& worn = (*saveCostume)[joint];
    Undress(id);
    if (worn == id) {
        worn.clear();
    } else {
        worn = id;
        DressUp(id);
    }
}

bool CostumeManage::IsSelected(const std::string& id) {
    // The panel may ask before Start has run, or when auto_load is off, so the outfit is loaded on
    // demand.
    Init();
    if (!saveCostume) return false;
    const auto worn = saveCostume->find(GetJointPositionWithCostumeId(id));
    return worn != saveCostume->end() && worn->second == id;
}

// Part k of a costume goes to path k of its joint, where k counts over the whole costume and not
// per joint. With two shoe parts, part 0 takes the first Shoe path and part 1 the second. Null
// means the joint is unknown, has no path k, or the path was not found; callers skip that part.
engine::Transform* CostumeManage::Target(const CostumeConfig& part, std::size_t k) const {
    const auto slots = bodyPathRefTranf.find(part.joints);
    if (slots == bodyPathRefTranf.end()) {
        engine::Debug::LogError("Missing BodyPath [" + part.joints + "]");
        return nullptr;
    }
    return k < slots->second.size() ? slots->second[k].get() : nullptr;
}

// An empty or unknown id does nothing. What is worn before is not removed here, so ChangeCostume
// calls Undress first.
void CostumeManage::DressUp(const std::string& id) {
    if (id.empty()) return;
    const std::vector<CostumeConfig> parts = GetCostumeConfig(id);
    if (parts.empty()) return;
    activeCostume.try_emplace(parts.front().joints);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const CostumeConfig& part = parts[k];
        engine::Transform* target = Target(part, k);
        if (!target) continue;
        switch (part.type) {
        case CustomType::Material:
            if (auto* mesh = target->GetComponent<engine::SkinnedMeshRenderer>()) {
                auto materials = mesh->sharedMaterials();
                // Grown when too short: a mesh with one material gets a second place, so index 1
                // can be written.
                if (materials.size() <= kCostumeMaterialSlot) materials.resize(kCostumeMaterialSlot + 1);
                materials[kCostumeMaterialSlot] = CostumeMaterials::Find(part.path);
                // The list edited above is a local copy, so it has to be handed back to the mesh.
                mesh->sharedMaterials(materials);
                engine::Debug::Log("[DressUp] material on " + mesh->gameObject()->name());
            }
            break;
        case CustomType::Organ:
            target->gameObject()->SetActive(true);
            // An organ adds no object, so a null entry stands for it; Undress skips nulls when
            // destroying.
            activeCostume[part.joints].emplace_back();
            break;
        case CustomType::Object: {
            const engine::ObjectTemplate made = engine::ObjectTemplate::Find(part.path);
            if (!made) {
                engine::Debug::LogError("[DressUp] no costume template " + part.path);
                // Only this part is left out; the loop goes on with the costume's other parts.
                break;
            }
            engine::GameObject* object = engine::Object::Instantiate(made, target);
            // Placement is set after parenting and in local terms, so the config's numbers are
            // relative to the body point.
            object->transform()->localPosition(Converters::ToVector3(part.position));
            object->transform()->localEulerAngles(Converters::ToVector3(part.rotation));
            object->transform()->localScale(Converters::ToVector3(part.scale));
            activeCostume[part.joints].emplace_back(object);
            break;
        }
        }
    }
}

// Walks the parts with the same k as DressUp, so it reaches the same body points. The saved outfit
// is not changed.
void CostumeManage::Undress(const std::string& id) {
    if (id.empty()) return;
    const std::vector<CostumeConfig> parts = GetCostumeConfig(id);
    if (parts.empty()) return;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const CostumeConfig& part = parts[k];
        engine::Transform* target = Target(part, k);
        if (!target) continue;
        if (part.type == CustomType::Organ) target->gameObject()->SetActive(false);
        if (part.type == CustomType::Material) {
            if (auto* mesh = target->GetComponent<engine::SkinnedMeshRenderer>()) {
                auto materials = mesh->sharedMaterials();
                // The slot is emptied and not removed, so the other materials keep their
                // positions.
                if (materials.size() > kCostumeMaterialSlot) materials[kCostumeMaterialSlot] = nullptr;
                mesh->sharedMaterials(materials);
                engine::Debug::Log("[Undress] material off " + mesh->gameObject()->name());
            }
        }
    }
    // Every object at the joint goes, whichever costume added it.
    const auto active = activeCostume.find(parts.front().joints);
    if (active == activeCostume.end()) return;
    for (const auto& object : active->second)
        if (object) engine::Object::Destroy(object.get());
    // Dropped once its objects are destroyed, so the next costume at this joint starts with an
    // empty record.
    activeCostume.erase(parts.front().joints);
}

// Takes the costumes off the model but leaves saveCostume as it was; a caller that wants another
// outfit loads it next, as the panel's reset does.
void CostumeManage::UndressAll() {
    if (!saveCostume) return;
    const Outfit worn = *saveCostume;
    for (const auto& [joint, id] : worn) Undress(id);
}

// The sport outfit goes on the model alone: saveCostume is untouched, so it is neither saved nor
// reported by IsSelected. Without a readable sport file nothing changes.
void CostumeManage::LoadCostumeSpecialSport() {
    Init();
    const auto sport = ReadJson<Outfit>(SPORT_PATH(), CONFIG_PATH());
    if (!sport) return;
    for (const auto& [joint, id] : *sport) DressUp(id);
}

std::vector<CostumeConfig> CostumeManage::GetCostumeConfig(const std::string& id) const {
    const auto found = idWitchCostumeConfigs.find(id);
    return found == idWitchCostumeConfigs.end() ? std::vector<CostumeConfig>{} : found->second;
}

// A costume is filed under the joint of its first part, even when other parts go elsewhere: one
// with parts on Shirt and then Pants counts as Shirt. An unknown id or one without parts gives an
// empty joint.
std::string CostumeManage::GetJointPositionWithCostumeId(const std::string& id) const {
    const auto parts = idWitchCostumeConfigs.find(id);
    return parts == idWitchCostumeConfigs.end() || parts->second.empty() ? std::string{} : parts->second.front().joints;
}

// Empty means nothing is worn there, whether the joint has no entry or its costume was taken off.
std::string CostumeManage::GetCostumeIDSelectedWithJoint(const std::string& joint) const {
    if (!saveCostume) return {};
    const auto worn = saveCostume->find(joint);
    return worn == saveCostume->end() ? std::string{} : worn->second;
}

} // namespace Assets::ClosetRoom
