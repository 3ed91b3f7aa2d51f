#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>

// The developer scene "TestS3" of test builds: a storage link typed into its
// field shows its kind and its accelerated form below it.
class S3Test : public engine::MonoBehaviour {
public:
    static constexpr const char* kSceneName = "TestS3";

    // Set in the scene.
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Text> output;

    void Convert(const std::string& link);

    static void Build(engine::Scene scene);

protected:
    void Start() override;
};
