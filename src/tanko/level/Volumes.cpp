#include "tanko/level/Volumes.h"

#include "data/tanko/GameManager.h"
#include "engine/ui/Widgets.h"
#include "platform/Settings.h"

namespace Tanko::Volumes {
namespace {

void Load(engine::AudioSource& source, const char* key, Ref<engine::Slider> slider) {
    source.volume = platform::Settings::GetFloat(key, 1);
    if (slider) slider->SetValue(source.volume);
}

void Store(engine::AudioSource& source, const char* key, const engine::Slider& slider) {
    source.volume = slider.value();
    platform::Settings::SetFloat(key, source.volume);
}

}  // namespace

void Restore(Ref<engine::Slider> musicSlider, Ref<engine::Slider> soundSlider) {
    Load(*GameManager::MusicAudio, GameManager::musicVolumeKey, musicSlider);
    Load(*GameManager::SoundAudio, GameManager::soundVolumeKey, soundSlider);
}

void StoreMusic(const engine::Slider& slider) { Store(*GameManager::MusicAudio, GameManager::musicVolumeKey, slider); }

void StoreSound(const engine::Slider& slider, Sound sample) {
    Store(*GameManager::SoundAudio, GameManager::soundVolumeKey, slider);
    GameManager::SoundAudio->PlayOneShot(sample);
}

}  // namespace Tanko::Volumes
