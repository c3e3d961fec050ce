/*
 * Shows and hides a hover cursor and runs its shrinking tween. The class keeps no state: the
 * caller owns the tween id and passes it back on each call, so that the previous tween can be
 * cancelled before another starts on the same rectangle.
 */
#include "ui/widgets/HoverUtils.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/UButtonSounds.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/widgets/MenuVariant.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::UI {

bool HoverUtils::IsCursorAvailableForCurrentPlatform() {
  // An empty optional is unequal to any value, so having no factory gives false.
  return CurrentMenuType() == MenuSystem::MenuFactory::EMenuType::Steam;
}

void HoverUtils::ToggleHoverCursor(Engine::UI::Image* cursor, const UIControlSettings* settings, bool state,
                                   const std::string& hoverAudioName, int& tweenId) {
  if (cursor == nullptr) return;
  if (!state) {
    StopHoverTween(tweenId);
    tweenId = 0;
    cursor->sceneObject()->SetActive(false);
    return;
  }
  cursor->sceneObject()->SetActive(true);
  tweenId = StartHoverTween(cursor, settings, tweenId);
  // The sound plays on each call with state on, even if the cursor was already shown.
  if (!hoverAudioName.empty() && U::IsHoverSoundActive()) PlayUISound(hoverAudioName);
}

int HoverUtils::StartHoverTween(Engine::UI::Image* cursor, const UIControlSettings* settings, int prevTweenId) {
  // This comes before the checks, so an old tween ends even when no new one can start.
  StopHoverTween(prevTweenId);
  Engine::UI::RectTransform* rect = cursor != nullptr ? cursor->rectTransform() : nullptr;
  if (rect == nullptr) return prevTweenId;
  if (settings == nullptr || !settings->EnableHoverCursorTween) {
    // A size delta of zero is also the tween's end value, so both paths finish at the same size.
    rect->SetSizeDelta(Engine::Vector2(0.0f));
    return prevTweenId;
  }
  rect->SetSizeDelta(settings->HoverCursorStartSizeDelta);
  return settings->CreateHoverTween(rect, Engine::Vector2(0.0f));
}

void HoverUtils::StopHoverTween(int hoverTweenId) {
  // Ids of tweens that never ran (0, the initial value) name none.
  if (hoverTweenId == 0 || hoverTweenId == kNoTween) return;
  Engine::Tween::Glidex::Cancel(hoverTweenId);
}

}  // namespace Vesko::UI
