#pragma once
// The object tree of the personal score sheet, built in code and registered
// under kTemplateName, so that the in-game scene instantiates it by name:
//
//   PlayerScoreView              the view and its own canvas; fills its parent
//     Content                    the sheet's elements (PlayerScoreContentView)
//       Rotation                 the rotation wrapper, tilted as the sheet lands
//         EnvelopeCards          three cards fanned out of the envelope
//         Background             the paper of the case report
//           Title, Rule          the report's heading and the line under it
//           MurderCard x 3       the solution's cards, each with Tick / Cross
//           MurderCardsLabel     how many of them the player had right
//           Stamp/StampText      the rubber stamp of the accusation's outcome
//           Scores               marker dot, the three numbers, the sum's rule
//       ScalePoint               the pivot the fly-in scales around
//       Polaroid                 the photograph's frame, its Photo and Caption
//     Shadow                     the dark overlay under the game score
//     ExitButton, ContinueButton at the sheet's foot, one shown at a time
//     BackButton                 back from the comparison on a phone
//
// The layout is drawn for a 1920 x 1080 screen; the tick, cross, stamp and
// polaroid pictures are drawn here too (one shared sprite each).

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class PlayerScoreView;

class PlayerScoreViewTemplate {
public:
  static constexpr const char* kTemplateName = "PlayerScoreView";
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  // Where the photograph's frame lands, left of the paper.
  static constexpr float kPolaroidX = -560.0f;
  static constexpr float kPolaroidY = 40.0f;
  // The fly-in's pivot, (3.5 x landing - start) / 2.5 for the shipped
  // start (-691, -241) and begin scale 3.5.
  static constexpr float kScalePointX = -507.6f;
  static constexpr float kScalePointY = 152.4f;

  // A new tree under parent (none: outside any scene); the caller owns it.
  static PlayerScoreView* BuildInto(Engine::SceneObject* parent);
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();

  // Pieces shared with the other end-of-match trees: a rectangle of the
  // size at the position; a centred label of rich text that takes no
  // pointer; a labelled plate button, inactive, whose label translates the
  // term (the view may change it).
  static Engine::UI::RectTransform* AddBox(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 size,
                                           Engine::Vector2 position = {0.0f, 0.0f});
  static Engine::UI::TextLabel* AddText(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 size,
                                        Engine::Vector2 position, float fontSize, const Engine::Color& colour);
  // The captions of the three numbers.
  static constexpr const char* kCardsScoreTerm = "GeneralInGame/Text/ScoreCardsCaption";
  static constexpr const char* kAccusationScoreTerm = "GeneralInGame/Text/ScoreAccusationCaption";
  static constexpr const char* kFinalScoreTerm = "GeneralInGame/Text/ScoreFinalCaption";
  static constexpr float kScoreCaptionWidth = 230.0f;
  static UI::VeskoButton* AddButton(Engine::SceneObject* parent, const std::string& name, const char* term,
                                    Engine::Vector2 position);

  // White on clear, so that the images tint them.
  static std::shared_ptr<Engine::Sprite> TickSprite();
  static std::shared_ptr<Engine::Sprite> CrossSprite();
  // A rounded frame with a worn inner edge: the stamp's ink.
  static std::shared_ptr<Engine::Sprite> StampSprite();
  // A filled disc.
  static std::shared_ptr<Engine::Sprite> DotSprite();
  // A five-pointed star: the winner's badge on the end-of-match screens.
  static std::shared_ptr<Engine::Sprite> StarSprite();
};

}  // namespace Vesko::View
