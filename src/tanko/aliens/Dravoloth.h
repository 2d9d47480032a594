#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

class DravolothBody;
class DravolothHead;
class DravolothPart;
class DravolothSeparatedHead;
struct DravolothData;

/// The centipede with a head at each end. This root never moves: it keeps the health and commands the parts under it.
class Dravoloth : public Enemies {
public:
    Ref<DravolothHead> currentHead, head1, head2;
    Ref<DravolothSeparatedHead> separatedHead;
    std::vector<Ref<DravolothBody>> bodyParts;  ///< The segments that are left, from `head1` to `head2`.
    int currentHpSkillLost = 0;
    bool canChangeHead = true;
    float changeHeadTime = 0;
    int HPLostLimit = 0;   ///< The damage that costs the plain form a head.
    int HPSkillLimit = 0;  ///< The damage between the upgraded form's throws.
    bool isUsingSkill = false;
    Template separatedHead1Prefab, separatedHead2Prefab, smokePrefab;
    Sound segmentClip;  ///< A segment bursts where the head grows back.

    static void Describe(Schema<Dravoloth>& schema);

    int partNumber() const { return static_cast<int>(bodyParts.size()); }
    /// What to aim at; empty before the first frame.
    Ref<Object> GetCurrentHead() const;
    bool Damaged(int damage);
    /// Ends a throw: the head grows back in place of a segment.
    void StopUseSkill() { Start(ReplaceBodyPart()); }

    void InitPet() override;
    void DiedDropItem() override;
    void SetZidel(Ref<Zidel> pet) override;
    void StunAlien(float duration) override;
    std::shared_ptr<AlienData> GetAlienData() const override;
    void SetParameter(const Parameters& newValue) override;

protected:
    Tunables tunables() override;
    void OnFirstFrame() override;
    void Movement() override {}
    Routine Die() override;

private:
    std::vector<Ref<DravolothPart>> Parts() const;
    void Restore(const DravolothData& record);
    Routine AutoChangeHead();
    void ChangeHead();
    void Activate(Ref<DravolothHead> head);
    void LinkChain();
    void DestroyCurrentHead(bool addSmoke);
    void StartUseSkill(const std::shared_ptr<AlienData>& savedHead = {});
    void SetThrowing(bool throwing);
    Routine ReplaceBodyPart();
};

}  // namespace Tanko
