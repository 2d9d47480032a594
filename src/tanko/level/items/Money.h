#pragma once

#include "tanko/Common.h"

namespace Tanko {

struct MoneyData;

/// A valuable that sinks until it is collected or has lain on the floor for a moment.
class Money : public Component {
public:
    MoneyType type = MoneyType::Silver;
    int money = 0;
    int money_VirtualMode = 0;  ///< Its worth in the pocket tank, in shells.
    bool isCollected = false;
    float speed = 0;                    ///< World units a second.
    bool dorbelLv1ChangeSpeed = false;  ///< Even a plain Dorbel slows it.
    bool changeSpeed = false;
    float speedChange = 0;  ///< The slowed speed.

    static void Describe(Schema<Money>& schema);

    /// Looks again for a Dorbel.
    void InitPet();
    /// Takes it out of the tank and returns its worth; -1 when it was taken already.
    int CollectMoney();
    int worth() const;
    virtual std::shared_ptr<MoneyData> GetMoneyData() const;

protected:
    void OnFirstFrame() override { InitPet(); }
    void OnFrame() override;
    void OnCollisionBegin(Collider& other) override;

    /// One frame's motion, while it is not collected.
    virtual void Move();
    virtual Routine DestroyForSecond(float time);
};

/// What an alien leaves in the pocket tank. It hovers until it is collected.
class Money_VirtualModeDropItem : public Money {
public:
    float originalY = 0;
    float offsetY = 0;
    bool swimUp = true;
    bool isStarted = false;

    void Init(float centerY, float offset, bool up);
    std::shared_ptr<MoneyData> GetMoneyData() const override;

protected:
    void OnFirstFrame() override {}
    void OnCollisionBegin(Collider&) override {}
    /// Here `speed` is a step a frame.
    void Move() override;
};

/// The food of a Glintmaw.
class Star : public Money {
public:
    bool isEaten = false;
};

/// The food of a Shellgnash. It rises out of the tank.
class Beetle : public Money {
public:
    float maxY = 0;
    bool isEaten = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnCollisionBegin(Collider&) override {}
    void Move() override;

private:
    /// A worthless beetle is feed, dropped into the pocket tank from above.
    bool Sinks() const;
};

/// Blows up the first fish that it touches, or itself on the floor.
class Bomb : public Money {
public:
    bool isExploded = false;
    Sound explodeClip;

    static void Describe(Schema<Bomb>& schema);

protected:
    void OnTriggerBegin(Collider& other) override;
    Routine DestroyForSecond(float time) override;
};

/// Turns a starving guppy into a Garvoth.
class Snot : public Money {
public:
    bool isEaten = false;

protected:
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Tanko
