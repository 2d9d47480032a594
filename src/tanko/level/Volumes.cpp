/*
 * Passes the two volumes between the stored settings, the audio sources and the sliders. Restore
 * loads them and hooks the sliders up, and the Store functions take a slider's value while it is
 * dragged. Those only hold the value in the settings, so the release hook from Restore is what
 * flushes it.
 */
#include "tanko/level/Volumes.h"

#include "data/tanko/GameManager.h"
#include "engine/ui/Widgets.h"
#include "platform/Settings.h"

namespace Tanko::Volumes {
namespace {

/// One of the two stored volumes.
class Setting {
public:
    explicit Setting(const char* key) : key_(key) {}

    void Load(engine::AudioSource& source, Ref<engine::Slider> slider) const {
        // A volume that was never stored counts as 1. The source takes it even when there is no
        // slider to show it.
        source.volume = platform::Settings::GetFloat(key_, 1);
        if (!slider) return;
        slider->SetValue(source.volume);
        slider->onReleased.Add(&platform::Settings::Flush);
    }

    /// A drag changes it at every step, and the file once the drag is over.
    void Store(engine::AudioSource& source, const engine::Slider& slider) const {
        source.volume = slider.value();
        platform::Settings::HoldFloat(key_, source.volume);
    }

private:
    const char* key_;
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
