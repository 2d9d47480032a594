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
    for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) {
        const std::string shownKey = "notification_" + notice->id;
        if (platform::Settings::HasKey(shownKey)) continue;
        if (notice->type < 0 || notice->type >= std::ssize(templates) || !templates[notice->type]) {
            engine::Log::Warning("The notice " + notice->id + " is of a type that has no panel");
            continue;
        }
        engine::Object& panel = engine::Instantiate(templates[notice->type], parent);
        panel.Get<NoticePanel>()->_Init(notice->content, notice->url);
        panel.SetActive(true);
        if (!notice->repeat) platform::Settings::SetInt(shownKey, 1);
    }
}

void NoticePanel::_Init(const std::string& content, const std::string& link) {
    contentText->text = content;
    url = link;
}

void NoticePanel::_YesButton_Click() {
    platform::Device::OpenUrl(url);
    if (type != typeThatStaysOpen) object().Destroy();
}
