/*
 * Swaps one picture between two sprites held from SetParts on, and shows or hides the scene object
 * it sits on.
 */
#include "views/match/avatar/ReplyIndicator.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"

namespace Vesko::View {

void ReplyIndicator::SetParts(Engine::UI::Image* replyImage, std::shared_ptr<Engine::Sprite> positiveReplySprite,
                              std::shared_ptr<Engine::Sprite> negativeReplySprite) {
  m_ReplyImage = replyImage;
  m_PositiveReplySprite = std::move(positiveReplySprite);
  m_NegativeReplySprite = std::move(negativeReplySprite);
}

void ReplyIndicator::ShowReply(bool positiveReply) {
  // The sprite is set before activation, so the previous reply's mark is not shown first. Without
  // a picture the object is still activated.
  if (Engine::UI::Image* image = m_ReplyImage.get())
    image->SetSprite(positiveReply ? m_PositiveReplySprite : m_NegativeReplySprite);
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(true);
}

void ReplyIndicator::Hide() {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(false);
}

}  // namespace Vesko::View
