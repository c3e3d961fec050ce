#pragma once
// The viri-card widget as the set-up views and steps see it: a card view of
// the Viri Cards mode that shows one viri card's front or its back. The
// widget's own view implements it; views hold it through a weak handle
// (Engine::Ref<IViriCardView>), so the implementer is a scene component.
// Widgets are made by an IViriCardViewMaker (the widget's template owner),
// which the presenter gives the views that create them.

#include <memory>
#include <string>

namespace Engine {
class Transform;
}
namespace Vesko::DataStore {
class ViriCard;
class VeskoDataStore;
}  // namespace Vesko::DataStore
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class BaseView;

class IViriCardView {
public:
  virtual ~IViriCardView() = default;

  // The widget's in-game view (visibility, transform, disposal).
  virtual BaseView* AsView() = 0;
  // Shows the card with the vanity item's back; showBack turns the back up.
  virtual void Setup(const DataStore::VeskoDataStore& dataStore, const std::shared_ptr<DataStore::ViriCard>& card,
                     const std::string& cardBackVanityItemId, bool showBack) = 0;
};

class IViriCardViewMaker {
public:
  virtual ~IViriCardViewMaker() = default;
  // A new, initialised widget under the parent; null when none can be made.
  virtual IViriCardView* CreateViriCardView(Logic::GameContext& gameContext, Engine::Transform* parent) = 0;
};

}  // namespace Vesko::View
