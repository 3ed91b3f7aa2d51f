#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::MakeObject;

constexpr const char* kTag = "Target";

// What the walk of the loaded objects meets with the tag, in its order: the
// answer the tag lookups must give.
std::vector<GameObject*> Walked(std::string_view tag) {
    std::vector<GameObject*> out;
    GameObject::VisitLoadedObjects(false, [&](GameObject* go) {
        if (go->CompareTag(tag)) out.push_back(go);
        return false;
    });
    return out;
}

// The names the tag lookups give, after checking both against the walk.
std::vector<std::string> Found(std::string_view tag = kTag) {
    const std::vector<GameObject*> walked = Walked(tag);
    const std::vector<GameObject*> all = GameObject::FindGameObjectsWithTag(tag);
    EXPECT_EQ(all, walked) << tag;
    EXPECT_EQ(GameObject::FindWithTag(tag), walked.empty() ? nullptr : walked.front()) << tag;
    std::vector<std::string> names;
    for (GameObject* go : all) names.push_back(go->name());
    return names;
}

GameObject* Tagged(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = MakeObject(name, parent);
    go->tag(kTag);
    return go;
}

// Looks the tag up from inside its own hooks, where a subtree's flags or a
// scene's state are half way through a change.
class Probe : public MonoBehaviour {
public:
    static inline std::vector<std::vector<std::string>> seen;

protected:
    void OnEnable() override { seen.push_back(Found()); }
    void OnDisable() override { seen.push_back(Found()); }
};

class TagLookupTest : public testing_support::EngineFixture {
protected:
    TagLookupTest() { Probe::seen.clear(); }
};

// Filed in another order than the scene's: the persistent object first, a
// root moved in front, a child tagged after its parent, a root re-parented.
TEST_F(TagLookupTest, SeveralObjectsOfATagComeInTheWalksOrder) {
    GameObject* kept = Tagged("Kept");
    Object::DontDestroyOnLoad(kept);
    GameObject* c = Tagged("C");
    GameObject* a = MakeObject("A");
    GameObject* a1 = MakeObject("A1", a->transform());
    a1->tag(kTag);
    a->tag(kTag);
    Tagged("B")->transform()->SetAsFirstSibling();
    EXPECT_THAT(Found(), ElementsAre("B", "C", "A", "A1", "Kept"));
    a1->transform()->SetParent(nullptr);
    c->transform()->SetParent(a->transform());
    EXPECT_THAT(Found(), ElementsAre("B", "A", "C", "A1", "Kept"));
    EXPECT_EQ(Found("Untagged"), std::vector<std::string>{});
    MakeObject("Plain", a->transform());
    EXPECT_THAT(Found("Untagged"), ElementsAre("Plain"));
    EXPECT_THAT(Found("Missing"), IsEmpty());
}

TEST_F(TagLookupTest, InactiveDestroyedAndRetaggedObjectsLeaveAndComeBackInPlace) {
    GameObject* a = Tagged("A");
    GameObject* a1 = Tagged("A1", a->transform());
    GameObject* b = Tagged("B");
    GameObject* c = Tagged("C");
    a->SetActive(false);
    EXPECT_THAT(Found(), ElementsAre("B", "C")) << "an inactive object and its child";
    a1->SetActive(false);
    a->SetActive(true);
    EXPECT_THAT(Found(), ElementsAre("A", "B", "C"));
    a1->SetActive(true);
    b->tag("Other");
    EXPECT_THAT(Found(), ElementsAre("A", "A1", "C"));
    EXPECT_THAT(Found("Other"), ElementsAre("B"));
    b->tag(kTag);
    EXPECT_THAT(Found(), ElementsAre("A", "A1", "B", "C")) << "back in its place, not at the end";
    EXPECT_THAT(Found("Other"), IsEmpty());
    Object::Destroy(c);
    EXPECT_THAT(Found(), ElementsAre("A", "A1", "B")) << "destroyed: absent at once";
    Object::DestroyImmediate(a1);
    EXPECT_THAT(Found(), ElementsAre("A", "B"));
    Step();
    GameObject* late = MakeObject("Late", nullptr, false);
    late->tag(kTag);
    EXPECT_THAT(Found(), ElementsAre("A", "B")) << "tagged while inactive";
    late->SetActive(true);
    EXPECT_THAT(Found(), ElementsAre("A", "B", "Late"));
}

// The hooks of a parent run before its children's flags follow: the walk
// stops at the parent, and so do the lookups.
TEST_F(TagLookupTest, HooksRunningWhileASubtreeChangesSeeWhatTheWalkSees) {
    GameObject* parent = Tagged("P");
    Tagged("P1", parent->transform());
    Tagged("Q");
    parent->AddComponent<Probe>();
    Probe::seen.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Probe::seen, ElementsAre(ElementsAre("Q"), ElementsAre("P", "Q")));
    Probe::seen.clear();
    Object::Destroy(parent);
    Step();
    EXPECT_THAT(Probe::seen, ElementsAre(ElementsAre("Q")));
}

// Loaded scenes in load order, then the persistent one; a scene being built
// or unloaded is not looked in.
TEST_F(TagLookupTest, OnlyLoadedScenesAndThePersistentOneAreLookedIn) {
    std::vector<std::string> duringBuild;
    SceneManager::RegisterScene("First", [](Scene) { Tagged("F"); });
    SceneManager::RegisterScene("Extra", [&duringBuild](Scene) {
        Tagged("E")->AddComponent<Probe>();
        duringBuild = Found();
    });
    SceneManager::RegisterScene("Second", [](Scene) { Tagged("S"); });
    Object::DontDestroyOnLoad(Tagged("Kept"));
    SceneManager::LoadScene("First");
    Step();
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Step();
    EXPECT_THAT(duringBuild, ElementsAre("F", "Kept"));
    EXPECT_THAT(Found(), ElementsAre("F", "E", "Kept"));
    Probe::seen.clear();
    SceneManager::UnloadSceneAsync("Extra");
    Step();
    EXPECT_THAT(Probe::seen, ElementsAre(ElementsAre("F", "Kept"))) << "E's own scene is leaving";
    EXPECT_THAT(Found(), ElementsAre("F", "Kept"));
    SceneManager::LoadScene("Second");
    Step();
    EXPECT_THAT(Found(), ElementsAre("S", "Kept"));
}

} // namespace
} // namespace engine
