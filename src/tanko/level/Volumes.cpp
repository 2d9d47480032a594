#include "tanko/level/Volumes.h"

#include "data/tanko/GameManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "platform/Settings.h"

namespace Tanko::Volumes {
namespace {

/// One of the two stored volumes.
class Setting {
public:
    explicit Setting(const char* key) : key_(key) {}

    void Load(engine::AudioSource& source, Ref<engine::Slider> slider) const {
        if (!storing_.running()) source.volume = platform::Settings::GetFloat(key_, 1);
        if (slider) slider->SetValue(source.volume);
    }

    void Store(engine::AudioSource& source, const engine::Slider& slider) {
        source.volume = slider.value();
        storing_.Stop();
        storing_ = GameManager::instance->Start(StoreWhenLetGo(source.volume));
    }

private:
    /// Storing waits for the disk, which is too slow for every frame of a drag.
    engine::Routine StoreWhenLetGo(float volume) const {
        while (engine::Input::fingerCount() > 0) co_await engine::NextFrame();
        platform::Settings::SetFloat(key_, volume);
    }

    const char* key_;
    engine::RoutineHandle storing_;
};

Setting music(GameManager::musicVolumeKey);
Setting sound(GameManager::soundVolumeKey);

}  // namespace

void Restore(Ref<engine::Slider> musicSlider, Ref<engine::Slider> soundSlider) {
    music.Load(*GameManager::MusicAudio, musicSlider);
    sound.Load(*GameManager::SoundAudio, soundSlider);
}

void StoreMusic(const engine::Slider& slider) { music.Store(*GameManager::MusicAudio, slider); }

void StoreSound(const engine::Slider& slider, Sound sample) {
    sound.Store(*GameManager::SoundAudio, slider);
    GameManager::SoundAudio->PlayOneShot(sample);
}

}  // namespace Tanko::Volumes
