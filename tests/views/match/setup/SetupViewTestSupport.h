#pragma once
// A four-seat Classic match for the set-up views' tests: ada (this device,
// presented as a human), bo, cy and di (remote); a deck of up to 6 suspects,
// 6 weapons and 9 rooms of the built content, the first card of each
// category in the envelope and the rest dealt round the seats, so the hands
// are unequal when the cards do not share out evenly. Each seat has an
// avatar frame with a card fan; the Classic set-up view is built in code
// with its locators, envelope, card container and hand layout, and
// initialised. Sounds asked for are recorded.

#include <memory>
#include <string>
#include <vector>

#include "game/events/EventDispatcherRegistry.h"
#include "game/state/GameCardId.h"
#include "game/utils/UPlayersTestSupport.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace InteractionTesting {
class ArcCurveLayout;
}
namespace Vesko::UI {
class VariantGameModeSetupView;
}
namespace Vesko::View {
class AvatarFrameView;
class ClassicGameModeSetupView;
class ViriSheetOwnerHandIndicator;
}  // namespace Vesko::View

namespace SetupTesting {

// A named UI point under the parent, placed at that world position.
Engine::Transform* Locator(const std::string& name, Engine::SceneObject* parent, const Engine::Vector3& at);

class SetupMatch {
public:
  static constexpr const char* kSeats[] = {"ada", "bo", "cy", "di"};

  SetupMatch();
  ~SetupMatch();
  SetupMatch(const SetupMatch&) = delete;
  SetupMatch& operator=(const SetupMatch&) = delete;

  int HandSize(const std::string& playerId) const;
  // The number of live card widgets under the view's card container.
  int LiveCards() const;

  std::shared_ptr<Testing::RecordingSounds> services = std::make_shared<Testing::RecordingSounds>();
  Testing::ViewTemplates templates;
  UPlayersTesting::Match match;
  Vesko::Events::EventDispatcherRegistry registry;
  int deckSize = 0;
  Engine::SceneObject* root = nullptr;
  Engine::SceneObject* cardContainer = nullptr;
  Vesko::View::ViriSheetOwnerHandIndicator* indicator = nullptr;
  std::vector<Vesko::View::AvatarFrameView*> frames;
  Vesko::View::ClassicGameModeSetupView* view = nullptr;
};

// The Variant set-up view under the match's root, initialised: a key-token
// template (a 60 x 60 gold square, off), the token container, the show
// locator at the centre and the hide locator 900 below, its curve layout
// and the match's frames.
struct VariantTree {
  Vesko::UI::VariantGameModeSetupView* view = nullptr;
  InteractionTesting::ArcCurveLayout* curve = nullptr;
};
VariantTree BuildVariantView(SetupMatch& setup);

}  // namespace SetupTesting
