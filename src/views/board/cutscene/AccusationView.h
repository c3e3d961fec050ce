#pragma once
// Every player's suspect standing in the foyer while an accusation is
// presented: one locator per seat (seat order) takes that seat's suspect
// when the match starts; the accusation's events show or hide them all.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::View {

class SuspectView;

class AccusationView : public Engine::Cloneable<AccusationView, BaseView> {
public:
  static constexpr const char* kLogChannel = "AccusationView";

  void SetLocators(std::vector<Engine::Transform*> locators);
  // One seat's locator (0 first); the seats before it stay as they are, or empty.
  void SetLocator(std::size_t seat, Engine::Transform* locator);
  std::size_t LocatorCount() const { return m_Locators.size(); }
  Engine::Transform* Locator(std::size_t seat) const { return seat < m_Locators.size() ? m_Locators[seat].get() : nullptr; }

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // Every suspect model's object (inactive ones too), then the view's own.
  Feedback::FeedbackPtr ConstructChangeVisibilityFeedback(bool newState);
  // The suspect's model under the container; null (logged) without one.
  virtual SuspectView* InstantiateSuspect(const std::string& suspectId, Engine::Transform* container);

private:
  std::vector<Engine::Ref<Engine::Transform>> m_Locators;
  Logic::GameContext* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
