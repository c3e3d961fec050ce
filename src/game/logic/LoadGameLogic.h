#pragma once
// The game logic of a saved-game replay: restores a match by re-running its
// histories on a fresh game data with the same seats, never by loading the
// state directly. Entries before the quick-load point are fast-forwarded
// without presentation; from there presentation steps are built in skip
// mode, and normal presentation resumes at the resume point (the end, or a
// game-ending accusation). When done it installs a plain GameLogic. The
// first-time-user hints are off from the start of the replay until it hands
// over or is dropped.
//
// The replay reads a JSON copy of the game data it is given, so the live
// object (and its action objects) is never touched; the new game data takes
// the copy's seat records. The whole save is first replayed once, headless,
// on copies, with every action's own check and the consequence table, as a
// received tree meets them; a refused or failing root is logged and left
// out. Such a match did not load whole: its autosave is kept beside
// itself before the match first writes over it.
//
// A save whose start cannot be replayed (still in the lobby, no start of the
// match first in its board history, a theme, board or suspect the content
// does not have, a start that deals nothing) cannot become a playable match:
// the load fails, logged, with Result() Failed and no successor installed.
// The caller then drops the match; this logic does nothing more.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/actions/BaseAction.h"

namespace Vesko::Host {
class IFrontEnd;
}
#include "game/logic/ActionSpecifier.h"
#include "game/logic/GameLogic.h"
#include "game/state/EPhase.h"

namespace Vesko::Data {
class GameData;
class LoadGameOptions;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Feedback {
class FeedbackController;
}

namespace Vesko {
class ActionHistory;
}

namespace Vesko::Logic {

class LoadGameLogic : public GameLogic {
public:
  static constexpr const char* kLogChannel = "LoadGameLogic";
  // Entries replayed without presentation in one frame at most; the rest
  // continue in the next frame, so a huge save keeps the window responsive.
  static constexpr int kMaxStepsPerFrame = 1000;

  enum class EState { LoadBoardPhase = 0, LoadAdditionalActions = 1, LoadPostGamePhase = 2, Finished = 3 };
  // How the load went: what the caller acts on.
  enum class EResult { NotStarted, Replaying, LoadedWhole, LoadedPartly, Failed };

  // Makes the game logic that takes over when the replay is done.
  using GameLogicFactory = std::function<std::unique_ptr<GameLogic>(int seatCount)>;

  explicit LoadGameLogic(int seatCount = kDefaultSeatCount);
  ~LoadGameLogic() override;

  std::string GetTypeName() const override { return "Vesko.LoadGameLogic"; }

  // Reads only the options' QuickLoad and SimulateIncomingActionsCount.
  void StartLoadGame(GameContext& context, const Data::LoadGameOptions& loadGameOptions);
  // The same for a match held elsewhere than in the context; the context's
  // game data is replaced by the restored one.
  void StartLoadGame(GameContext& context, const Data::GameData& saved, const Data::LoadGameOptions& loadGameOptions);
  void Update(GameContext& context) override;
  // Nothing registers actions during a replay: logged and ignored.
  void RegisterAction(GameContext& context, Action::BaseAction::Ptr action, bool replicate) override;

  // Null: a plain GameLogic.
  void SetGameLogicFactory(GameLogicFactory factory) { m_GameLogicFactory = std::move(factory); }
  // The game logic installed in the context once the replay is done (null
  // before); this object owns it until the match's creator takes it.
  GameLogic* NextGameLogic() const { return m_NextGameLogic.get(); }
  std::unique_ptr<GameLogic> TakeNextGameLogic() { return std::move(m_NextGameLogic); }

  bool ResumeFeedback() const { return m_ResumeFeedback; }
  EState State() const { return m_State; }
  EResult Result() const { return m_Result; }
  // Whether the load is over, either way: loaded (a successor installed) or failed.
  bool IsOver() const { return m_Result != EResult::NotStarted && m_Result != EResult::Replaying; }
  // Why the load failed; empty unless Result() is Failed.
  const std::string& FailureReason() const { return m_FailureReason; }
  // Roots refused and entries whose rules failed, each left out.
  int LeftOutCount() const { return m_LeftOutCount; }
  const ActionSpecifier& CreateFeedbackAsOfAction() const { return m_CreateFeedbackAsOfAction; }
  const ActionSpecifier& ResumeFeedbackAsOfAction() const { return m_ResumeFeedbackAsOfAction; }
  // The replay's own queue of a phase (lobby, board, post-game); null before the start.
  Feedback::FeedbackController* ReplayQueue(Data::EPhase phase) const;

  // Whether b, received from the master, differs from the current a enough
  // to reload: a still in the lobby, other phases, other numbers of board
  // or post-game roots, or a root id of a's board or post-game history
  // missing from b's.
  static bool LoadingRequired(const Data::GameData& a, const Data::GameData& b);
  // Appends the action, then each consequence's own flattened list (pre-order).
  static void FlattenAction(const Action::BaseAction::Ptr& action, std::vector<Action::BaseAction::Ptr>& list);
  // The last ActionStartTurn at or before the resume position (a board
  // position, else the end); uninitialised when there is none.
  static ActionSpecifier FindStartTurnAction(const std::vector<Action::BaseAction::Ptr>& roots,
                                             const ActionSpecifier& resume);

private:
  // One step of the current state; true when the frame should end.
  bool _LoadBoardPhaseUpdate(GameContext& context);
  bool _LoadAdditionalActions(GameContext& context);
  bool _LoadPostGamePhaseUpdate(GameContext& context);
  void _Finish(GameContext& context);
  // Only undoes what this replay switched off.
  void _SwitchHintsBackOn();
  bool _UpdateFeedback(GameContext& context);
  // False (logged) when the root is refused or its rules fail on this state.
  bool _ReplayAction(GameContext& context, const Action::BaseAction::Ptr& action);
  // Why the saved match cannot be replayed from its start; empty when it can.
  static std::string _StartProblem(GameContext& context, const Data::GameData& saved);
  // The whole saved match replayed once, headless, on copies, every action
  // checked before it runs (its tree against the consequence table first):
  // the roots refused are noted and left out of the presented replay.
  // Empty unless the start of the match itself is refused (then why).
  std::string _TrialReplay(const DataStore::VeskoDataStore& store, const Data::GameData& saved);
  // After the start of the match: empty when it dealt the match.
  static std::string _DealProblem(const Data::GameData& gameData);
  void _Fail(const std::string& reason);
  // A board root refused or an entry failed: left out, or the load fails
  // when it is the start of the match. True when the load failed.
  bool _LeftOut(const ActionSpecifier& board, const std::string& what);
  // The restored match writes over its autosave: keep that save first.
  void _KeepTheSave() const;
  ActionSpecifier _RegisterAction(GameContext& context, const Action::BaseAction::Ptr& action,
                                  const ActionSpecifier& specifier, ActionHistory& history);
  // Fills m_FlattenedCache with root's entries unless it holds them already.
  void _FlattenOnce(const Action::BaseAction::Ptr& root);
  void _IncrementSpecifier(const std::vector<Action::BaseAction::Ptr>& flattened, ActionSpecifier& specifier) const;
  void _ApplySimulateIncomingActions(int count);
  void _DoBoardPhaseQuickLoadFeedback(GameContext& context, Feedback::FeedbackController& queue);
  void _DoResumeFeedback(GameContext& context, Feedback::FeedbackController& queue);
  Feedback::FeedbackController& _Queue(Data::EPhase phase) const;
  // The current root of a list when it passes the load checks; the whole
  // root (with its consequences) is skipped otherwise.
  bool _RootAccepted(GameContext& context, const Action::BaseAction::Ptr& root);

  std::shared_ptr<Data::GameData> m_OriginalGameData;
  ActionSpecifier m_CurrentBoardAction;
  ActionSpecifier m_CurrentAdditionalAction;
  ActionSpecifier m_CurrentPostGameAction;
  ActionSpecifier m_CreateFeedbackAsOfAction;
  ActionSpecifier m_ResumeFeedbackAsOfAction;
  bool m_QuickLoading = false;
  bool m_CreateFeedback = true;
  bool m_ResumeFeedback = true;
  EState m_State = EState::Finished;
  std::array<std::unique_ptr<Feedback::FeedbackController>, 3> m_FeedbackControllers;
  Data::EPhase m_ActiveFeedbackPhase = Data::EPhase::Board;
  std::vector<Action::BaseAction::Ptr> m_BoardActionHistory;
  std::vector<Action::BaseAction::Ptr> m_PostGameActionHistory;
  std::vector<Action::BaseAction::Ptr> m_AdditionalActions;
  Data::EPhase m_LoadingGamePhase = Data::EPhase::None;
  bool m_BoardPhaseQuickLoadGuard = false;
  std::vector<Action::BaseAction::Ptr> m_FlattenedCache;
  // The root m_FlattenedCache was made from.
  const Action::BaseAction* m_FlattenedRoot = nullptr;
  // The last frame ran out of steps: the next one goes straight on.
  bool m_ContinueNextFrame = false;
  bool m_Started = false;
  bool m_Done = false;
  // The front end whose tutorial hints this replay switched off; null while they are on.
  Host::IFrontEnd* m_HintsSwitchedOff = nullptr;
  EResult m_Result = EResult::NotStarted;
  std::string m_FailureReason;
  int m_LeftOutCount = 0;
  // The saved roots (of m_OriginalGameData) the trial replay refused.
  std::unordered_set<const Action::BaseAction*> m_RefusedRoots;
  GameLogicFactory m_GameLogicFactory;
  // The game logic that replaced this one; the context only points at it.
  std::unique_ptr<GameLogic> m_NextGameLogic;
};

}  // namespace Vesko::Logic
