#pragma once
// A character class: what it sets up when a run starts and what one volley of its attack is.

class IAttack {
public:
    virtual ~IAttack() = default;
    // Run start: the barrier the character begins with.
    virtual void Init() = 0;
    // One volley, each time the hero's attack interval has passed.
    virtual void Attack() = 0;
};
