#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <string>
#include <vector>

namespace physics2d_tests {

// Writes every 2D physics message its object receives as "<object>.<Message>(<other>)",
// and keeps the first contact normal and the relative velocity of the latest collision enter.
class ContactLog : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    std::vector<std::string> entries;
    engine::Vector2 enterNormal;
    engine::Vector2 enterRelativeVelocity;

    // Entries of one message ("OnTriggerEnter2D") or of all.
    std::vector<std::string> Of(const std::string& message) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.find("." + message + "(") != std::string::npos) out.push_back(e);
        return out;
    }

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("OnTriggerEnter2D", other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Note("OnTriggerStay2D", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("OnTriggerExit2D", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Note("OnCollisionEnter2D", c.collider());
        enterRelativeVelocity = c.relativeVelocity();
        if (c.contactCount() > 0) enterNormal = c.GetContact(0).normal;
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Note("OnCollisionStay2D", c.collider()); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("OnCollisionExit2D", c.collider()); }

private:
    void Note(const std::string& message, engine::Collider2D* other) {
        entries.push_back(name() + "." + message + "(" + other->name() + ")");
    }
};

// An engine stepped at the default fixed step, with builders for the usual pieces.
class Physics2DFixture : public testing_support::EngineFixture {
protected:
    // A box collider at a position, with no body: a static collider.
    static engine::GameObject* MakeBox(const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size = engine::Vector2::one(), bool trigger = false) {
        engine::GameObject* go = testing_support::MakeObject(name);
        go->transform()->position(position);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size(size);
        box->isTrigger(trigger);
        return go;
    }
    // A box with a Rigidbody2D of the given type.
    static engine::Rigidbody2D* MakeBody(const std::string& name, engine::Vector2 position,
                                         engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic,
                                         engine::Vector2 size = engine::Vector2::one(), bool trigger = false) {
        engine::GameObject* go = MakeBox(name, position, size, trigger);
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->bodyType(type);
        return body;
    }
    static ContactLog* Log(engine::GameObject* go) { return go->AddComponent<ContactLog>(); }
    static ContactLog* Log(engine::Component* c) { return Log(c->gameObject()); }
};

} // namespace physics2d_tests
