#pragma once
// The mark beside a player's avatar frame that says whether the player's
// reply to the current suggestion showed a card (positive) or not. Driven
// only by the frame's presentation operations; holds no game state.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace Vesko::View {

class ReplyIndicator : public Engine::Cloneable<ReplyIndicator, Engine::Component> {
public:
  ReplyIndicator() = default;
  ReplyIndicator(const ReplyIndicator& other) = default;

  void SetParts(Engine::UI::Image* replyImage, std::shared_ptr<Engine::Sprite> positiveReplySprite,
                std::shared_ptr<Engine::Sprite> negativeReplySprite);

  // The picture takes the positive or the negative sprite, then the
  // indicator's scene object is activated (a second reply swaps the sprite
  // without hiding in between).
  void ShowReply(bool positiveReply);
  void Hide();

  Engine::UI::Image* ReplyImage() const { return m_ReplyImage.get(); }

private:
  Engine::Ref<Engine::UI::Image> m_ReplyImage;
  std::shared_ptr<Engine::Sprite> m_PositiveReplySprite;
  std::shared_ptr<Engine::Sprite> m_NegativeReplySprite;
};

}  // namespace Vesko::View
