/*
 * Turns notices into dialogs. ShowAll skips those already marked as shown, Show creates a panel
 * and fills it before making it active, and the buttons close it. A notice that does not repeat is
 * marked in the settings as soon as its panel exists, whichever button is pressed later.
 */
#include "shell/screens/NotificationPanel.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Settings.h"

void NoticePanel::Describe(engine::Schema<NoticePanel>& schema) {
    ENGINE_FIELDS(schema, type, contentText);
    ENGINE_HANDLERS(schema, _YesButton_Click, _NoButton_Click);
}

void NoticePanel::ShowAll(const std::vector<Notification>& notices, const std::vector<engine::Template>& templates,
                          engine::Ref<engine::Object> parent) {
    // Runs backwards so that the first notice is created last and lies on top: A, B, C are created
    // as C, B, A.
    for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) {
        const std::string shownKey = "notification_" + notice->id;
        if (platform::Settings::HasKey(shownKey)) continue;
        // With three templates, types 0 to 2 have a panel. Type 3 or -1 gets an empty template,
        // which Show refuses, and the notice stays unmarked.
        const bool hasPanel = notice->type >= 0 && notice->type < std::ssize(templates);
        if (!Show(*notice, hasPanel ? templates[notice->type] : engine::Template(), parent)) continue;
        if (!notice->repeat) platform::Settings::SetInt(shownKey, 1);
    }
}

bool NoticePanel::Show(const Notification& notice, const engine::Template& panel, engine::Ref<engine::Object> parent) {
    if (!panel) {
        engine::Log::Warning("The notice " + notice.id + " is of a type that has no panel");
        return false;
    }
    engine::Object& shown = engine::Instantiate(panel, parent);
    shown.Get<NoticePanel>()->_Init(notice.content, notice.url);
    shown.SetActive(true);
    return true;
}

void NoticePanel::_Init(const std::string& content, const std::string& link) {
    contentText->text = content;
    url = link;
}

void NoticePanel::_YesButton_Click() {
    platform::Device::OpenUrl(url);
    // This is the panel's own `type`, which _Init leaves alone. A panel of type 2 stays after Yes,
    // but No still closes it.
    if (type != typeThatStaysOpen) object().Destroy();
}
