#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// The base of Gulpa's screens: shows and hides panels. An empty reference is ignored.
class UIController : public engine::Component {
public:
    static void Describe(engine::Schema<UIController>& schema);

    virtual void ShowPanel(engine::Ref<engine::Object> panel);
    virtual void HidePanel(engine::Ref<engine::Object> panel);
};

}  // namespace Gulpa
