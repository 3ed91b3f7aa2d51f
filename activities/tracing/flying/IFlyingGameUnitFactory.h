#pragma once

namespace FlyingGame {

// What the flying character and the flying pictures share: their preset speeds.
class IFlyingGameUnitFactory {
public:
    virtual ~IFlyingGameUnitFactory() = default;
    virtual float moveSpeed() const = 0;
    virtual float rotateSpeed() const = 0;
};

} // namespace FlyingGame
