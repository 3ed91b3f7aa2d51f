#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"


// The modal waiting overlay shown while a request or a scoring runs. Its
// children are one object per mode, in mode order.
class LoadingPanel : public engine::MonoBehaviour {
public:
    // The value is the index of the child that is shown.
    enum class Mode { Normal = 0, Progess = 1, Stt = 2 };

    static LoadingPanel* Instance() { return instance.get(); }

    // Refused with a warning while the scene switch is loading, unless asked
    // to ignore the loading screen. A mode beyond the last child shows the
    // child shown last again.
    void Show(bool iqnoreLoadingScreen, Mode mode);
    void Hide();
    // The percentage text of the progress mode, as a whole percentage.
    void Progress(float value);

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Text> progressText;  // set on the template when it has a progress mode

protected:
    void Awake() override;

private:
    static inline engine::Ref<LoadingPanel> instance;
};
