/*
 * Turns one number into the badge's state: below 1 only the object's active flag changes and the
 * label keeps its old text, and an unset label is skipped.
 */
#include "ui/widgets/NotificationIcon.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::UI {

void NotificationIcon::SetCountLabel(Engine::UI::TextLabel* label) { m_CountLabel = label; }

void NotificationIcon::SetCount(int count) {
  if (count < 1) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  if (Engine::UI::TextLabel* label = m_CountLabel.get()) label->SetText(std::to_string(std::min(count, kMaxShownCount)));
}

}  // namespace Vesko::UI
