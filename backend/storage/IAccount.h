#pragma once

// A service bound to the signed-in account; sign-out calls ForceDestroy on every one.
class IAccount {
public:
    virtual ~IAccount() = default;
    virtual void ForceDestroy() = 0;
};
