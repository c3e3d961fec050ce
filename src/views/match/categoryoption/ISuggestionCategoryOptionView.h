#pragma once
// One option of the category picker (suspect, weapon, room): the widget the
// key-question view lists its categories with. The picker reaches the widget
// only through this interface, and makes new ones through the creator the
// widget's module installs (a view made from the in-game view templates, so
// it is initialised with the match's context and disposed of through the
// view factory).

#include <functional>
#include <memory>

#include "engine/runtime/Event.h"
#include "game/content/ECardCategory.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class BaseView;

class ISuggestionCategoryOptionView {
public:
  using Creator = std::function<ISuggestionCategoryOptionView*(Logic::GameContext&, Engine::Transform*)>;

  ISuggestionCategoryOptionView() = default;
  // A copy (a widget made from a template) starts without listeners.
  ISuggestionCategoryOptionView(const ISuggestionCategoryOptionView& /*other*/) {}
  ISuggestionCategoryOptionView& operator=(const ISuggestionCategoryOptionView& /*other*/) { return *this; }
  virtual ~ISuggestionCategoryOptionView() = default;

  // Shows the category with its icon (null: none).
  virtual void Setup(DataStore::ECardCategory category, std::shared_ptr<Engine::Sprite> sprite) = 0;
  virtual void SetSelected(bool selected) = 0;
  // The option's highlight; connected, the turn-order strip's matching
  // highlight follows it.
  virtual void SetHighlightState(bool state, bool connectWithPlayerOrderView) = 0;
  virtual DataStore::ECardCategory Category() const = 0;
  // The widget as a view: visibility, interactability and disposal.
  virtual BaseView* AsView() = 0;

  // Raised with the option when it is pressed while interactable.
  Engine::Event<ISuggestionCategoryOptionView*> SuggestionCategoryOptionPressedEvent;

  // The widget's module installs how options are made (empty: none).
  static void InstallCreator(Creator creator);
  // A new, initialised option under the parent; null (logged) without a
  // creator or when the creator makes none.
  static ISuggestionCategoryOptionView* Create(Logic::GameContext& gameContext, Engine::Transform* parent);
};

}  // namespace Vesko::View
