#pragma once
// A small match for the hand view's tests: two seats (ada, presented here
// as a human and this device's player, holding four cards of the built
// content; bo, a remote seat holding two; each playing a suspect of the
// content, which gives the seat its colour), the match's dispatchers, the
// notes system, the card widget's template, the viri sheet's hand icon
// (at local (-600, -300) of the parent) and a hand view built from its
// template under the parent, initialised. Sounds asked for are recorded.
// Destroying it cleans the view up and takes the objects down.

#include <memory>
#include <string>
#include <vector>

#include "game/events/EventDispatcherRegistry.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameCardId.h"
#include "game/utils/UPlayersTestSupport.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::View {
class PlayerHandView;
class ViriSheetOwnerHandIndicator;
}  // namespace Vesko::View

namespace HandTesting {

class HandMatch {
public:
  explicit HandMatch(Engine::SceneObject* parent);
  ~HandMatch();
  HandMatch(const HandMatch&) = delete;
  HandMatch& operator=(const HandMatch&) = delete;

  // One update of the notes system.
  void UpdateNotes();

  std::shared_ptr<Testing::RecordingSounds> services = std::make_shared<Testing::RecordingSounds>();
  Testing::ViewTemplates templates;
  UPlayersTesting::Match match;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::LocalDataSystemLogic notes{nullptr, &registry};
  // ada's cards, in ascending order.
  std::vector<Vesko::Data::GameCardId> hand;
  Engine::SceneObject* root = nullptr;
  Vesko::View::ViriSheetOwnerHandIndicator* indicator = nullptr;
  Vesko::View::PlayerHandView* view = nullptr;
};

}  // namespace HandTesting
