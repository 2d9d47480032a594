#pragma once

#include <vector>

#include "data/GameConfig.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

/// The dialog that shows a notice, with a link behind its Yes button.
class NoticePanel : public engine::Component {
public:
    static constexpr int typeThatStaysOpen = 2;

    int type = 0;
    std::string url;
    engine::Ref<engine::Text> contentText;

    static void Describe(engine::Schema<NoticePanel>& schema);

    /// Shows the notices that are still due under `parent`, the first on top, each in the template for its type.
    static void ShowAll(const std::vector<Notification>& notices, const std::vector<engine::Template>& templates,
                        engine::Ref<engine::Object> parent);
    /// Shows one notice under `parent` in `panel`; false, with a warning, when its type has no panel.
    static bool Show(const Notification& notice, const engine::Template& panel, engine::Ref<engine::Object> parent);

    void _Init(const std::string& content, const std::string& link);
    void _YesButton_Click();
    void _NoButton_Click() { object().Destroy(); }
};

namespace Tanko {
/// The notice dialog under the name that Tanko's scenes give it.
class NotificationPanel : public NoticePanel {};
}  // namespace Tanko

namespace Gulpa {
/// The notice dialog under the name that Gulpa's scenes give it.
class NotificationPanel : public NoticePanel {};
}  // namespace Gulpa
