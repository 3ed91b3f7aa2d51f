#pragma once

// The game whose jewel skills a cool-down clock ends: at the end every skill is undone, then the
// skills the balance can buy are offered again.
class SkillCoolDownHost {
public:
    virtual ~SkillCoolDownHost() = default;
    virtual void ResetAllSkills() = 0;
    virtual void CheckCanBuySkills() = 0;
};
