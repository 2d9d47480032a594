#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Takes the form of any other pet. The form is a real pet, in which Kavim rides along unseen.
class Kavim : public Pet_Fish {
public:
    Ref<engine::Button> kavimButton;  ///< Opens the panel of forms.
    Ref<Object> transformedPet;
    Ref<Object> kavimBody;
    Ref<engine::Animator> kavimTextAni;  ///< The label's, which tells the form from a real pet.
    PetName currentForm = PetName::Kavim;
    float disableButtonTime = 0, disableButtonTime_Upgraded = 0;  ///< Seconds from one change to the next.
    float currentDisableButtonTime = 0;
    Sound transformClip;
    bool swimming = true;
    bool isTransforming = false;

    static void Describe(Schema<Kavim>& schema);

    void TransformPet(PetName newForm);
    /// Only an upgraded Kavim passes a pet's upgrade on to its form.
    bool IsUpgradeable(const Object& pet) const { return isUpgraded || transformedPet != &pet; }
    Ref<Object> GetTransformedPet() const { return transformedPet; }

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {speed, disableButtonTime, disableButtonTime_Upgraded}; }
    void _UpdateScale(float tempX) override;
    void Movement() override;
    bool AnswerPunch() override;

private:
    Routine KavimTransform(PetName newForm);
    Routine ForceUndoTransform();
    Routine TakeForm(PetName newForm);
    Routine Unfold();
    void BeginChange();
    void SinkToFloor(Object& pet, PetName form) const;
    void PutLabelOn(const Object& wearer) const;
    void SetButtonUsable(bool usable) const;
};

}  // namespace Tanko
