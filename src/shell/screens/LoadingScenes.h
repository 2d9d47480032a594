#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "shell/screens/UIController.h"

/// Loads a scene in the background, showing its progress from 0 to 1, and switches to it. `beforeSwitch` runs a frame
/// after the progress has reached 1, just before the switch.
engine::Routine LoadWithProgress(std::string scene, std::function<void(float)> showProgress,
                                 std::function<void()> beforeSwitch = {});

namespace Tanko {

/// The screen between two Tanko scenes. It loads the one that the setting "SceneLoaded" names.
class LoadingScene : public engine::Component {
public:
    engine::Sound BGMusic;
    engine::Sound BGMusic_Original;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Animator> animator;
    engine::AnimatorSet fishAni_Original;

    static void Describe(engine::Schema<LoadingScene>& schema);

    void LoadScene(const std::string& scene);

protected:
    void OnFirstFrame() override;
};

}  // namespace Tanko

namespace Gulpa {

/// The screen between two Gulpa scenes. It loads the manager's `currentScene`.
class LoadingSceneController : public UIController {
public:
    engine::Sound BGMusic;  ///< When unset, the current music plays on.
    engine::Ref<engine::Image> loadingProgressImg;

    static void Describe(engine::Schema<LoadingSceneController>& schema);

    void LoadScene(const std::string& scene);

protected:
    void OnFirstFrame() override;
};

}  // namespace Gulpa
