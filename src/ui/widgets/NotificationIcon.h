#pragma once
// A count badge: hidden below 1, else the count shown (99 at most).

#include "engine/scene/Ref.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::UI {

class NotificationIcon : public Engine::Cloneable<NotificationIcon> {
public:
  static constexpr int kMaxShownCount = 99;

  void SetCountLabel(Engine::UI::TextLabel* label);
  // Below 1 the badge's object is hidden; otherwise shown with the count
  // capped at 99 ("99" for any larger count).
  void SetCount(int count);

private:
  Engine::Ref<Engine::UI::TextLabel> m_CountLabel;
};

}  // namespace Vesko::UI
