#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <vector>

// Puffs of smoke made at a steady pace; each shrinks and goes after its life.
class SmokeGenerator : public engine::MonoBehaviour {
public:
    static constexpr float kShrink = 0.05f;

    engine::ObjectTemplate _tempImage;
    engine::Ref<engine::Transform> _templateParent; // where a new puff is made
    float LifeTime = 1.0f;
    float Duration = 0.2f;

    void Generate(bool isStart);
    std::size_t PuffCount() const { return _puffs.size(); }

protected:
    void Update() override;

private:
    struct Puff {
        engine::Ref<engine::GameObject> object;
        float life = 0.0f;
    };
    void MakePuff();

    std::vector<Puff> _puffs;
    std::vector<engine::GameObject*> _removal;
    bool _isGenerating = false;
    float _sinceLast = 0.0f;
};
