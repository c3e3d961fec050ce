#pragma once
// The elements of the personal score sheet: the polaroid with its caption,
// the three solution cards, the envelope cards, the stamp and the three
// numbers of the score, with the wrappers the show animation moves.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class RawImage;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View {

class MurderCardView;
class SuggestionCardView;

class PlayerScoreContentView : public Engine::Cloneable<PlayerScoreContentView, Engine::Component> {
public:
  // One per card category in deck order: suspect, weapon, room.
  std::vector<Engine::Ref<MurderCardView>> m_MurderCardViews;
  std::vector<Engine::Ref<SuggestionCardView>> m_EnvelopeCards;
  Engine::Ref<Engine::UI::Image> m_Stamp;
  Engine::Ref<Engine::UI::Image> m_ScoreMarker;
  Engine::Ref<Engine::UI::TextLabel> m_StampText;
  Engine::Ref<Engine::UI::RawImage> m_Polaroid;
  Engine::Ref<Engine::SceneObject> m_PolaroidScenode;
  Engine::Ref<Engine::UI::RectTransform> m_WrapperPolaroid;
  Engine::Ref<Engine::UI::RectTransform> m_WrapperBackground;
  Engine::Ref<Engine::UI::RectTransform> m_ScalePoint;
  Engine::Ref<Engine::UI::RectTransform> m_RotationWrapper;
  Engine::Ref<Engine::UI::TextLabel> m_PolaroidLabel;
  Engine::Ref<Engine::UI::TextLabel> m_MurderCardsLabel;
  Engine::Ref<Engine::UI::TextLabel> m_MurderCardsScore;
  Engine::Ref<Engine::UI::TextLabel> m_AccusationScore;
  Engine::Ref<Engine::UI::TextLabel> m_FinalScore;
};

}  // namespace Vesko::View
