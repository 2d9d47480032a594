/*
 * Directs a chain of parts from one root: the active head passes hits up to it, and it passes
 * freezes, stuns, targets and parameters back down. Activate chooses the leading head, and
 * LinkChain then makes the other parts follow, one behind another. Damage drives the fight: the
 * plain form loses a head for good, while the upgraded form throws its head again and again, which
 * StartUseSkill begins and ReplaceBodyPart ends at the cost of a segment. GetAlienData and Restore
 * save and rebuild this state, including a throw in progress.
 */
#include "tanko/aliens/Dravoloth.h"

#include "data/tanko/TankData.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/DravolothParts.h"
#include "tanko/aliens/DravolothSeparatedHead.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Zidel.h"

namespace Tanko {

using GamePlayHelper::PlaySound;

void Dravoloth::Describe(Schema<Dravoloth>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, head1, head2, bodyParts, changeHeadTime, HPLostLimit, HPSkillLimit, separatedHead1Prefab,
                  separatedHead2Prefab, smokePrefab);
    ENGINE_OPTIONAL(schema, segmentClip);
}

// Lists the chain from head1 to head2 and leaves out a lost head: three segments without head1
// give four parts, head2 last.
std::vector<Ref<DravolothPart>> Dravoloth::Parts() const {
    std::vector<Ref<DravolothPart>> chain(bodyParts.begin(), bodyParts.end());
    if (head1) chain.emplace(chain.begin(), head1);
    if (head2) chain.emplace_back(head2);
    return chain;
}

Ref<Object> Dravoloth::GetCurrentHead() const {
    return currentHead ? Ref<Object>(currentHead->object()) : Ref<Object>();
}

void Dravoloth::OnFirstFrame() {
    TakeForm(RollUpgrade());
    for (const auto& part : Parts()) part->TakeForm(isUpgraded);
    HP = maxHP;
    // The cast gives null when there is no saved record, and the boss then starts fresh with head2
    // leading.
    if (const auto* record = dynamic_cast<DravolothData*>(alienData.get())) {
        Restore(*record);
    } else {
        PlaySound(roarClip);
        Activate(head2);
    }
    DrawHealthBar();
    HPChanged(0);
    InitPet();
    Start(AutoChangeHead());
}

void Dravoloth::Restore(const DravolothData& record) {
    HP = record.hp;
    currentHpSkillLost = record.currentHpSkillLost;
    // Surplus segments go first, so that the index loop below stays inside the record: with eight
    // here and five saved, three are destroyed and 0 to 4 are placed.
    while (bodyParts.size() > record.bodyParts.size()) {
        bodyParts.back()->object().Destroy();
        bodyParts.pop_back();
    }
    const auto place = [](Ref<DravolothPart> part, const std::shared_ptr<AlienData>& saved) {
        if (saved) part->SetPosition(Vec2(saved->position()));
    };
    for (std::size_t i = 0; i < bodyParts.size(); ++i) place(bodyParts[i], record.bodyParts[i]);
    place(head1, record.head1);
    place(head2, record.head2);
    if (record.head1 && record.head2) {
        Activate(record.currentHead ? head1 : head2);
    } else {
        // The head missing from the record is made current just so that DestroyCurrentHead removes
        // it and activates the survivor.
        currentHead = record.head1 ? head2 : head1;
        DestroyCurrentHead(false);
    }
    // Comes last, because the throw needs the current head chosen above.
    if (record.separatedHead) StartUseSkill(record.separatedHead);
}

void Dravoloth::InitPet() {
    Enemies::InitPet();
    for (const auto& part : Parts()) part->InitPet();
}

Routine Dravoloth::AutoChangeHead() {
    for (;;) {
        co_await engine::Seconds(changeHeadTime);
        // A change that falls due during a throw is skipped, not postponed; the next chance comes
        // a full period later.
        if (canChangeHead && !IsDead) ChangeHead();
    }
}

void Dravoloth::ChangeHead() {
    const Ref<DravolothHead> other = currentHead == head1 ? head2 : head1;
    // With one head left it is activated again, which still relinks the chain.
    Activate(other ? other : currentHead);
}

void Dravoloth::Activate(Ref<DravolothHead> head) {
    currentHead = head;
    healthBar->object().parent()->SetParent(head->object(), false);
    for (const auto& each : {head1, head2}) {
        if (each) each->ChangeActiveStatus(each == head);
    }
    // Must follow ChangeActiveStatus, which clears the heads' targets.
    LinkChain();
}

// Each part follows the one before it, and the leader gets no target here. With head2 active and
// segments A and B, the order is head2, B, A, head1, so B follows head2 and head1 follows A.
void Dravoloth::LinkChain() {
    auto chain = Parts();
    if (currentHead == head2) std::ranges::reverse(chain);
    for (std::size_t i = 1; i < chain.size(); ++i) chain[i]->SetTarget(chain[i - 1]->object());
}

bool Dravoloth::Damaged(int damage) {
    if (IsDead) return true;
    if (isUsingSkill) return false;
    HPChanged(-damage);
    if (isUpgraded) {
        currentHpSkillLost += damage;
        // Damage beyond the limit is not carried over: with a limit of 100, two hits of 60 start a
        // throw and the count returns to 0, not 20.
        if (currentHpSkillLost >= HPSkillLimit && !IsDead) {
            currentHpSkillLost = 0;
            StartUseSkill();
        }
    } else if (canChangeHead && HP <= maxHP - HPLostLimit) {
        DestroyCurrentHead(true);
    }
    // False for the very hit that starts a throw, since SetThrowing has just cleared canDamage.
    return canDamage;
}

void Dravoloth::DestroyCurrentHead(bool addSmoke) {
    canChangeHead = false;
    Object& lost = currentHead->object();
    (currentHead == head1 ? head1 : head2) = {};
    // The reference is emptied before this, so the lost head is out of the chain, and the health
    // bar moves to the survivor before the old object is destroyed.
    Activate(head1 ? head1 : head2);
    if (addSmoke) Tank().AddSmoke(lost.position(), true);
    lost.Destroy();
}

void Dravoloth::StartUseSkill(const std::shared_ptr<AlienData>& savedHead) {
    SetThrowing(true);
    const Template& kind = currentHead == head1 ? separatedHead1Prefab : separatedHead2Prefab;
    const Vec2 start = savedHead ? Vec2(savedHead->position()) : currentHead->position();
    separatedHead = Instantiate(kind, start, Tank()._Enemies).Get<DravolothSeparatedHead>();
    separatedHead->object().SetLocalScale(currentHead->object().localScale());
    separatedHead->SetAlienData(savedHead);
    separatedHead->Init(*this);
}

void Dravoloth::SetThrowing(bool throwing) {
    isUsingSkill = throwing;
    canDamage = !throwing;
    // After a throw, changing heads is allowed again only if both heads are left.
    canChangeHead = !throwing && head1 && head2;
    currentHead->SetHidden(throwing);
    for (const auto& part : Parts()) part->UseSkill(throwing);
}

Routine Dravoloth::ReplaceBodyPart() {
    constexpr float growSeconds = 0.4F, smokeLingers = 0.3F;
    if (IsDead) co_return;
    Ref<DravolothBody> segment;
    if (!bodyParts.empty()) {
        const auto nextToHead = currentHead == head1 ? bodyParts.begin() : bodyParts.end() - 1;
        segment = *nextToHead;
        // Taken out of the list before the wait, so a record saved meanwhile no longer counts it;
        // its object stays until the head has grown.
        bodyParts.erase(nextToHead);
    }
    const Vec2 stump = segment ? segment->position() : currentHead->position();
    Tank().AddEffect(smokePrefab, stump, growSeconds + smokeLingers, segmentClip);
    co_await engine::Seconds(growSeconds);
    if (segment) segment->object().Destroy();
    currentHead->SetPosition(stump);
    // Must precede ChangeHead: it shows the current head again, and after the change that would be
    // the other one.
    SetThrowing(false);
    ChangeHead();
}

void Dravoloth::SetZidel(Ref<Zidel> pet) {
    zidel = pet;
    for (const auto& part : Parts()) part->SetZidel(pet);
}

void Dravoloth::StunAlien(float duration) {
    if (IsDead) return;
    // Calling StunAlien on a part would come straight back here and recurse without end.
    for (const auto& part : Parts()) part->StunDravolothBodyPart(duration);
}

void Dravoloth::DiedDropItem() {
    if (IsDead) return;
    LeaveTheFight();
    Tank().enemiesSpawner->AlienDie();
    PlaySound(dieClip);
    // Death may come before the first frame, when no head is current yet.
    DropReward(currentHead ? currentHead->position() : object().Child(0).position());
    Start(Die());
}

Routine Dravoloth::Die() {
    for (const auto& part : Parts()) part->DestroyBody();
    PlaySound(dieClip);
    co_await engine::Seconds(deathSeconds);
    object().Destroy();
}

std::shared_ptr<AlienData> Dravoloth::GetAlienData() const {
    // The last argument tells Restore which head led; segments are saved in chain order, so that
    // it can match them by index.
    auto record = std::make_shared<DravolothData>(position(), HP, currentHpSkillLost, head1 && currentHead == head1);
    record->head1 = RecordOf(head1);
    record->head2 = RecordOf(head2);
    record->separatedHead = RecordOf(separatedHead);
    for (const auto& segment : bodyParts) record->bodyParts.push_back(segment->GetAlienData());
    return record;
}

// The parts receive this same array and read its first three places as speed, an unused one and
// the eating delay, so those must keep their order.
Tunables Dravoloth::tunables() {
    return {speed, maxHP, delayEatingDuration, HPLostLimit, changeHeadTime, maxHP_Upgraded, HPSkillLimit};
}

void Dravoloth::SetParameter(const Parameters& newValue) {
    Enemies::SetParameter(newValue);
    for (const auto& part : Parts()) part->SetParameter(newValue);
}

}  // namespace Tanko
