#pragma once
// The board scene's two cutscenes with the match's suspects in their slots.
//
// The intro's direct children "p1", "p2", ... take every seated player's
// suspect in seat order. The arrest stages the winner and the culprit in
// "Winner" and "Arrested" (or the culprit alone: in "Winner" handcuffed
// when the winner accused their own suspect, in "Arrested" when nobody
// won) and the other players in "p1", "p2", ... numbered without gaps over
// the players placed, then in the overflow slot ("ExtraWin" or
// "ExtraLoss"). The view answers the cutscene events with steps: filling
// the slots, playing a timeline with the cutscene matcap, aiming a foyer
// camera ("Foyer_" and the intro slot's name) at a player's suspect and
// deactivating a timeline.
//
// CutsceneViewLink, on the same object, is the in-game view the presenter
// finds and initialises; it hands the match on to this view.

#include <cstdint>
#include <string>
#include <vector>

#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"
#include "views/board/CutsceneView.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class SuspectView;

class BoardCutsceneView : public Engine::Cloneable<BoardCutsceneView, CutsceneView> {
public:
  static constexpr const char* kLogChannel = "CutsceneView";
  static constexpr const char* kWinnerSlot = "Winner";
  static constexpr const char* kArrestedSlot = "Arrested";
  static constexpr const char* kExtraWinSlot = "ExtraWin";
  static constexpr const char* kExtraLossSlot = "ExtraLoss";
  static constexpr const char* kFoyerCameraPrefix = "Foyer_";

  BoardCutsceneView() = default;
  // A copy has the same timelines and no match.
  BoardCutsceneView(const BoardCutsceneView& other) : Engine::Cloneable<BoardCutsceneView, CutsceneView>(other) {}

  void Init(Logic::GameContext& gameContext);
  void Cleanup();
  bool IntroCutsceneInited() const { return m_IntroCutsceneInited; }

  // [SECTION] The cutscene events
  Feedback::FeedbackPtr ConstructPlayFeedback(ECutscene toPlay);
  Feedback::FeedbackPtr ConstructSetupArrestCutsceneFeedback(const std::string& winnerId,
                                                             const std::string& arrestedSuspectId, bool won);
  Feedback::FeedbackPtr ConstructSetupIntroCutsceneFeedback();
  Feedback::FeedbackPtr ConstructSetupArrestCutsceneAnimationsFeedback(const std::string& winnerId,
                                                                       const std::string& arrestedSuspectId,
                                                                       bool won);
  Feedback::FeedbackPtr ConstructSetFoyerSuspectCameraStateFeedback(const std::string& suspectId, bool newState);
  Feedback::FeedbackPtr ConstructCleanupCutsceneFeedback(ECutscene cutscene);

  // [SECTION] Slots
  void SetupIntroCutscene() override;
  void SetupArrestCutscene(const std::string& winnerId, const std::string& arrestedSuspectId, bool win) override;
  void SetupArrestCutsceneAnimations(const std::string& winnerId, const std::string& arrestedSuspectId,
                                     bool win) override;
  // The slot whose first child is that suspect's model, or null.
  Engine::SceneObject* GetSuspectParentObjectInCutscene(const std::string& suspectId, ECutscene cutscene) const;
  // The suspect's model placed under the container (its children kept);
  // null (logged) for a suspect without a model.
  virtual SuspectView* InstantiateSuspect(const std::string& suspectId, Engine::Transform* container);

  // The timeline's object, or null.
  Engine::SceneObject* CutsceneObject(ECutscene cutscene) const;
  // Depth first beneath root (inactive objects too), root excluded.
  static Engine::SceneObject* FindSlot(Engine::SceneObject* root, const std::string& name);

protected:
  void OnDestroy() override { Cleanup(); }
  // The suspect record's Name (the models are named after it); the id
  // itself without a record.
  std::string _SuspectName(const std::string& suspectId) const;
  Logic::GameContext* _Context() const { return m_GameContext; }

private:
  struct Figure {
    std::string suspectId;
    Engine::SceneObject* slot = nullptr;
  };
  // The players other than the winner and the culprit, in seat order, each
  // with the "p" slot (or overflow slot) they stand in.
  std::vector<Figure> _OtherFigures(const std::string& winnerId, const std::string& arrestedSuspectId,
                                    const char* overflowSlot) const;
  std::string _SuspectOfPlayer(const std::string& playerId) const;
  std::vector<std::string> _SeatedSuspects() const;
  void _Empty(Engine::SceneObject* slot) const;
  void _Place(Engine::SceneObject* slot, const std::string& suspectId, bool withMatcap);
  void _PlayOn(Engine::SceneObject* slot, std::int32_t stateHash, bool everyModel) const;
  void _Subscribe(bool subscribe);

  Logic::GameContext* m_GameContext = nullptr;
  bool m_Subscribed = false;
  bool m_IntroCutsceneInited = false;
};

// The in-game view of the cutscenes' object: initialised and cleaned up
// with the presenter's views, it passes the match to the cutscene view
// beside it.
class CutsceneViewLink : public Engine::Cloneable<CutsceneViewLink, BaseView> {
public:
  void Init(Logic::GameContext& gameContext) override {
    BaseView::Init(gameContext);
    if (auto* view = GetComponent<BoardCutsceneView>()) view->Init(gameContext);
  }
  void Cleanup() override {
    if (auto* view = GetComponent<BoardCutsceneView>()) view->Cleanup();
    BaseView::Cleanup();
  }
};

}  // namespace Vesko::View
