#pragma once
#include "playroom/room/UnpickableItem3D.h"

#include "engine/core/Coroutine.h"

#include <optional>

namespace Zerezore3V {

// A seat item that rocks only once every station is taken: till then its users wait seated;
// then every user plays "play" with "Blend" its station's index and gets a bar, and each is
// held at its station every frame. The first to leave stops the rocking and the others' bars.
class Unpickable3DSeesaw : public UnpickableItem3D {
public:
    static constexpr const char* PlayKey = "play";

    std::string Pick(CharacterBehaviour& character) override;
    engine::Vector3 Unpick(CharacterBehaviour& character) override;
    bool IsRocking() const { return positionLock_.has_value(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::IEnumerator ControlRotation();
    void StopLock();

    std::optional<engine::Coroutine> positionLock_;
};

} // namespace Zerezore3V
