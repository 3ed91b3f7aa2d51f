#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The progress of a word set: a filled image moving one word at a time.
class DictProgressBar : public engine::MonoBehaviour {
public:
    static constexpr float kStepSeconds = 0.3f;

    engine::Ref<engine::Image> fillImage; // set in the template

    // Back to 0 of wordCount words.
    void InitBar(int wordCount);
    // One word further, never beyond the count.
    void UpdateBar();

    int Count() const { return count_; }
    int Done() const { return done_; }

private:
    int count_ = 0;
    int done_ = 0;
};
