#pragma once
// The small held-by-player badge of a card option: a background tinted with
// the holder's colour.

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/Image.h"
#include "views/base/BaseView.h"

namespace Vesko::View {

class IconPlayerAvatarView : public Engine::Cloneable<IconPlayerAvatarView, BaseView> {
public:
  IconPlayerAvatarView() = default;
  IconPlayerAvatarView(const IconPlayerAvatarView& other) : Cloneable(other), m_Background(other.m_Background) {}

  void SetBackground(Engine::UI::Image* background) { m_Background = background; }
  Engine::UI::Image* Background() const { return m_Background.get(); }
  // Tints the background when there is one.
  void SetPlayerColor(const Engine::Color& color) {
    if (auto* background = m_Background.get()) background->SetColor(color);
  }

private:
  Engine::Ref<Engine::UI::Image> m_Background;
};

}  // namespace Vesko::View
