#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Gulpa {

/// An effect that fades or grows in, stays for a while, goes the same way and destroys itself.
class AutoDestroyGameObject : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float startDuration = 0, autoDestroyDuration = 0, endDuration = 0;
    bool changeScale_Start = false, changeScale_End = false;
    bool changeColor_Start = false, changeColor_End = false;

    static void Describe(engine::Schema<AutoDestroyGameObject>& schema);

    void Init(float stay) { autoDestroyDuration = stay; }
    /// For a disabled one, on particles that something carries: they stay behind, thin out and go.
    void LetGo();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Effect()); }

private:
    engine::Routine Effect();
};

}  // namespace Gulpa
