/*
 * Checks that a position is kept under an id. Disabling an object writes its position to a JSON
 * file, and enabling any object with the same id moves it there. The parser of the stored text is
 * tested on its own and through a file whose entry can't be parsed.
 */
#include "backend/storage/MemorizeObject.h"
#include "tests/backend/BackendFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>

namespace {

class MemorizeObjectTest : public backend_testing::BackendFixture {
protected:
    // The object stays inactive until m_ID is set, because enabling is when the stored position is
    // looked up by that id.
    static MemorizeObject* Make(const std::string& id) {
        auto* object = engine::GameObject::Create("Item");
        object->SetActive(false);
        auto* memory = object->AddComponent<MemorizeObject>();
        memory->m_ID = id;
        object->SetActive(true);
        return memory;
    }
    // A file that isn't there reads as empty text, so a comparison fails with a readable message.
    std::string Stored() const {
        return engine::Files::ReadText(dataPath() / "Resources/Save/MemorizeObject.json").value_or("");
    }
};

TEST_F(MemorizeObjectTest, APositionIsStoredWhenDisabledAndSharedByItsIdWhenEnabled) {
    MemorizeObject* first = Make("sofa");
    first->transform()->position({1.5f, -2.0f, 0.0f});
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Stored(), R"j({"sofa":{"position":"(1.50, -2.00, 0.00)"}})j");

    MemorizeObject* second = Make("sofa");
    EXPECT_EQ(second->transform()->position(), engine::Vector3(1.5f, -2.0f, 0.0f)) << "the same id, the same place";
    MemorizeObject* other = Make("lamp");
    EXPECT_EQ(other->transform()->position(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(MemorizeObjectTest, PositionTextsNeedThreeNumbers) {
    EXPECT_EQ(MemorizeObject::ParsePosition("( 3.25 , 0, -1 )"), engine::Vector3(3.25f, 0.0f, -1.0f));
    // Too few numbers, too many, one that isn't a number, and no text at all.
    for (const char* bad : {"(1, 2)", "(1, 2, 3, 4)", "(1, x, 3)", ""})
        EXPECT_THROW(MemorizeObject::ParsePosition(bad), std::invalid_argument) << bad;
    engine::Files::CreateFolder(dataPath() / "Resources/Save");
    // The entry has two numbers, which ParsePosition rejects by throwing; enabling must survive
    // that and leave the object at the origin.
    engine::Files::WriteText(dataPath() / "Resources/Save/MemorizeObject.json", R"j({"sofa":{"position":"(1, 2)"}})j");
    EXPECT_EQ(Make("sofa")->transform()->position(), engine::Vector3(0.0f, 0.0f, 0.0f)) << "stays where it was";
}

} // namespace
