#pragma once
// The tutorial steps: the table of what each step shows, where and how,
// and the hint messages on screen (one per step). Confirmation messages
// are not kept here: the menu manager holds them until they are confirmed.

#include <map>
#include <memory>
#include <string>

#include "game/events/payloads/EFTUEStep.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::Feedback {
class IFeedback;
class ParallelFeedback;
}  // namespace Vesko::Feedback
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class FTUEMsgInGame;

class FTUESteps {
public:
  using EFTUESTEP = EFTUEStep;
  static constexpr int kStepCount = 27;
  static constexpr const char* kLogChannel = "FTUE";

  enum class EKind { Popup, Confirm, Hint };
  // Where a message goes: over the menus (front-end popups), under the
  // menu factory (confirmations), the in-game layout's left container, or a
  // named view of the match's interface.
  enum class EParent { Overlay, None, Left, View };

  struct Entry {
    EFTUEStep step;
    EKind kind;
    const char* messageClass;
    const char* headerKey;  // empty: no header
    const char* bodyKey;
    EParent parent;
    const char* viewName;  // for EParent::View
    int layer;
  };

  // The step's row; null for a value outside the table.
  static const Entry* Find(EFTUEStep step);
  // The step's enumeration name ("STORYLINE"); empty outside the table.
  static std::string Name(EFTUEStep step);
  // The step of that name; false for a name that is none.
  static bool FromName(const std::string& name, EFTUEStep& step);

  // The translation of "FTUE/" + the key's suffix; the suffix itself when
  // the translation is missing.
  static std::string GetFTUEI2l(const std::string& textId);

  void Setup(Logic::GameContext& gameContext);
  void Clear(Logic::GameContext& gameContext);

  // The presentation step of an in-game step for the match, with the
  // default parent of hints; null for the front-end steps, values outside
  // the table, and the confirmations of online, friends and local-play
  // matches.
  std::shared_ptr<Feedback::IFeedback> GetInGameFTUEStepFeedback(EFTUEStep step, Logic::GameContext& gameContext,
                                                                 Engine::SceneObject* leftParent);

  bool IsStepActive(EFTUEStep step) const { return m_ActiveFTUEPopups.count(step) != 0; }
  void AddActivePopup(EFTUEStep step, std::shared_ptr<FTUEMsgInGame> message);
  void HideActivePopup(EFTUEStep step);
  std::shared_ptr<Feedback::IFeedback> OnFTUEHide(EFTUEStep step);
  std::shared_ptr<Feedback::ParallelFeedback> HideAllFTUE();
  const std::map<EFTUEStep, std::shared_ptr<FTUEMsgInGame>>& ActivePopups() const { return m_ActiveFTUEPopups; }

private:
  // Closes a message with a confirm callback, destroys any other.
  static void _Dismiss(const std::shared_ptr<FTUEMsgInGame>& message);

  std::map<EFTUEStep, std::shared_ptr<FTUEMsgInGame>> m_ActiveFTUEPopups;
};

}  // namespace Vesko
