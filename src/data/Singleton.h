#pragma once

#include "engine/scene/Component.h"

/// Makes the component the one that lives for the rest of the run. A second one removes its object and gets false.
template <class T>
bool BecomeInstance(engine::Ref<T>& instance, T& candidate) {
    if (instance) {
        candidate.object().Destroy();
        return false;
    }
    instance = candidate;
    candidate.object().KeepAcrossScenes();
    return true;
}
