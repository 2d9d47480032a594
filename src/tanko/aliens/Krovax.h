#pragma once

#include <array>
#include "tanko/aliens/Enemies.h"

namespace Tanko {

struct KrovaxData;

/// The common fish eater. Its upgraded form divides when it is killed, and it dares not hunt beside a Thurnok.
class Krovax : public Enemies {
public:
    static constexpr int topLevel = 3;
    /// The two halves of the first Krovax, then the halves of each of those.
    using Family = std::shared_ptr<std::array<Ref<Krovax>, 6>>;

    int level = topLevel;
    Template krovaxPrefab;  ///< The next lower level.
    Template smokePrefab;
    Sound cloneClip;
    bool haveThurnok = true;  ///< True at first, so that the first check looks.
    Ref<Object> thurnok;
    float healthBarScaleChange = 1;
    bool cloneIndex = false;  ///< The first of its pair, which dives.
    Family cloneList;
    int minLevel = topLevel;  ///< It divides only above this level.

    static void Describe(Schema<Krovax>& schema);

    void SetClone(Family table, bool isFirst);
    const Family& GetClone() const { return cloneList; }
    void CheckAlien();
    void CheckAlien(Ref<Object> arrivedThurnok);

    void DiedDropItem() override;
    std::shared_ptr<AlienData> GetAlienData() const override;
    std::shared_ptr<KrovaxData> GetAlienData_ChildData() const;

protected:
    Tunables tunables() override;
    void ChangeParameter() override;
    void OnFirstFrame() override;
    void Movement() override;
    void FindTarget_Fish() override;
    void FindTarget_Money() override;
    void Teleport() override;

private:
    Routine LeaveParent();
    Routine DivideSelf();
    void ChaseAnyOf(const Object& container);
    bool IsLastOfFamily() const;
};

/// The larva that a Haldrex breeds. Outside the pocket tank its health counts shots.
class MiniKrovax : public Enemies {
public:
    float healthBarScaleChange = 1;
    int maxHP_virtualMode = 0;

    static void Describe(Schema<MiniKrovax>& schema);

    bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) override;

protected:
    Tunables tunables() override;
    void OnFirstFrame() override;
};

}  // namespace Tanko
