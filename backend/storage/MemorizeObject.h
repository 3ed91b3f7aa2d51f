#pragma once
#include "foundation/ui/UniqueID.h"

#include "engine/json/JsonMapping.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>

// Remembers where its object stood: the world position is stored under the
// object's id when the component is disabled and restored when it is enabled
// again, in "Resources/Save/MemorizeObject.json" (a map from id to StampData).
// Components with the same id share one stored position.
class MemorizeObject : public UniqueID {
public:
    struct StampData {
        // "(x, y, z)" with two decimals each and a full stop as the decimal point.
        std::string position;
    };

    static constexpr const char* kFileName = "MemorizeObject";
    static constexpr const char* kFolder = "Resources/Save";

    // The stored text of a position, and the position of such a text (exactly three
    // numbers are required; std::invalid_argument otherwise).
    static std::string PositionText(const engine::Vector3& position);
    static engine::Vector3 ParsePosition(const std::string& text);

    void Save();
    void Load();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

ENGINE_JSON(MemorizeObject::StampData, position)
