#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The overlay shown while a lesson video is being prepared.
class LoadingVideoPanel : public engine::MonoBehaviour {
public:
    static LoadingVideoPanel* Instance() { return instance.get(); }

    void Show();
    void Hide();

    engine::Ref<engine::GameObject> target;  // set on the template

protected:
    void Awake() override;

private:
    static inline engine::Ref<LoadingVideoPanel> instance;
};
