/*
 * Rebuilds a saved match by running its recorded actions again on a fresh game state, then hands
 * over to a normal game logic. StartLoadGame copies the save, checks it and runs a silent trial
 * that picks out the roots to refuse; only then is the context's game data replaced. Update then
 * moves through the board history, the held-back additional actions and the post-game history, one
 * entry of an action tree per step, and yields whenever something has to be presented. Positions
 * are kept as phase, root index and index in the flattened tree, and they decide where feedback
 * begins and where normal presentation resumes. A failure ends the load through _Fail, while
 * _Finish installs the next logic once the queues have run dry.
 */
#include "game/logic/LoadGameLogic.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionCheck.h"
#include "game/actions/ActionConsequenceRules.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackAction.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IFrontEnd.h"
#include "game/host/IGameView.h"
#include "game/host/MatchServices.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/logic/GamePhaseLogic.h"
#include "game/logic/LoadGameResumeSteps.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"

namespace Vesko::Logic {

using Action::BaseAction;
using Data::EPhase;
using Engine::Text::Excerpt;
using QztLogger::M;

namespace {

// [SECTION] helpers

bool RootIdsMissing(const ActionHistory& mine, const ActionHistory& theirs) {
  // Looks in one direction only: ids that just the second history has go unnoticed.
  // LoadingRequired compares the counts first, which covers that case as long as ids are not
  // repeated.
  std::unordered_set<int> ids;
  for (const auto& action : theirs.Actions())
    if (action) ids.insert(action->ActionId());
  for (const auto& action : mine.Actions())
    if (action && !ids.count(action->ActionId())) return true;
  return false;
}

template <class T>
bool IsExactly(const BaseAction& action) {
  // Compares the dynamic types, so an action of a class derived from T does not match.
  return typeid(action) == typeid(T);
}

// Sets skip mode on the replay's queues when it starts, so that the steps
// queued after it play normally.
class SkipModeFeedback : public Feedback::Feedback {
public:
  // The queues are held as plain pointers and may be null. They belong to the LoadGameLogic, and
  // the step itself waits in one of them.
  SkipModeFeedback(std::array<Vesko::Feedback::FeedbackController*, 3> queues, bool skipMode)
      : m_Queues(queues), m_SkipMode(skipMode) {}
  void OnStart() override {
    for (auto* queue : m_Queues)
      if (queue) queue->SetSkipMode(m_SkipMode);
  }
  std::string ToString() const override { return "_SkipModeFeedback"; }

private:
  std::array<Vesko::Feedback::FeedbackController*, 3> m_Queues;
  bool m_SkipMode;
};

// Index into the three replay queues. Any phase other than the lobby and the post-game analysis
// shares the board's queue.
int PhaseSlot(EPhase phase) {
  switch (phase) {
    case EPhase::Lobby: return 0;
    case EPhase::PostGameAnalysis: return 2;
    default: return 1;
  }
}

// The match a replay starts from: the saved seats, settings and lobby, the
// board and post-game histories empty.
std::shared_ptr<Data::GameData> FreshMatch(const Data::GameData& original) {
  auto fresh = std::make_shared<Data::GameData>();
  fresh->ACTION_SetCurrentPhase(EPhase::Board);
  // The seats are not copied: the fresh match shares the player objects of the original, so this
  // and all that is replayed later changes them there too. Callers must pass a copy they can give
  // up, as both StartLoadGame and _TrialReplay do.
  for (const auto& player : original.Players())
    if (player) player->ACTION_SetIdle();
  fresh->ACTION_SetPlayers(original.Players());
  fresh->ACTION_SetGameType(original.GameType());
  fresh->ACTION_SetGameMode(original.GameMode());
  fresh->ACTION_SetRoomName(original.RoomName());
  if (original.PlayOrder()) fresh->ACTION_SetPlayOrder(*original.PlayOrder());
  fresh->ACTION_SetThemeId(original.ThemeId());
  fresh->ACTION_SetBoardId(original.BoardId());
  fresh->ACTION_SetGameDifficulty(original.GameDifficulty());
  // Whether its computer seats stand in for online players (their names
  // and thinking times): a setting of the match, which no action carries.
  fresh->SetHasOnlineBots(original.HasOnlineBots());
  // The lobby is not replayed; its record, its outcome and the match id
  // stay as saved.
  fresh->ACTION_SetGameId(original.GameId());
  fresh->LobbyHistory() = original.LobbyHistory();
  fresh->ACTION_SetLobbySetupPhase(original.GameSetupStep());
  for (const auto& [playerId, slot] : original.ReservedSlots()) fresh->ACTION_ReserveSlot(playerId, slot);
  return fresh;
}

// One root of a trial replay, checked node by node as it runs.
struct TrialRoot {
  Data::GameData& game;
  const DataStore::VeskoDataStore& store;
  // Set by the first check that fails.
  std::string problem;
  // Whether anything of the tree ran before it.
  bool ranPart = false;

  // Visits a parent before its consequences, in the same order as FlattenAction, so each check
  // sees the state the presented replay will have at that entry. After the first problem the
  // remaining nodes return at once.
  void Node(const BaseAction::Ptr& action, const BaseAction* parent) {
    if (!action || !problem.empty()) return;
    const Action::CheckScope scope{game, store, parent, Action::EActionRun::Replayed, std::nullopt};
    if (std::string why = action->CheckSelf(scope); !why.empty()) {
      problem = action->ToString() + " (" + action->JsonTypeName() + "): " + why;
      return;
    }
    // Set before the action runs, because an action that throws may already have changed part of
    // the state.
    ranPart = true;
    // A failing entry is left out by the presented replay too, which goes on.
    try {
      action->Do(game, store, false);
    } catch (const std::exception&) {
    }
    for (const auto& consequence : action->Consequences()) Node(consequence, action.get());
  }
};

}  // namespace

// [SECTION] set-up

LoadGameLogic::LoadGameLogic(int seatCount) : GameLogic(seatCount) {}

// A replay dropped half-way must not leave the hints off for good.
LoadGameLogic::~LoadGameLogic() { _SwitchHintsBackOn(); }

void LoadGameLogic::_SwitchHintsBackOn() {
  // The pointer doubles as the flag that hints are off. That makes repeated calls harmless: _Fail,
  // _Finish and the destructor can each call this, and only the first call after switching off has
  // an effect.
  if (!m_HintsSwitchedOff) return;
  m_HintsSwitchedOff->SetTutorialHintsEnabled(true);
  m_HintsSwitchedOff = nullptr;
}

// Null until StartLoadGame has passed its checks and created the queues. _Queue dereferences the
// same pointer, so it may be used only after that; Update ensures it by returning while m_Started
// is unset.
Feedback::FeedbackController* LoadGameLogic::ReplayQueue(EPhase phase) const {
  return m_FeedbackControllers[PhaseSlot(phase)].get();
}

Feedback::FeedbackController& LoadGameLogic::_Queue(EPhase phase) const { return *m_FeedbackControllers[PhaseSlot(phase)]; }

void LoadGameLogic::StartLoadGame(GameContext& context, const Data::LoadGameOptions& loadGameOptions) {
  const Data::GameData* given = context.GetGameData();
  if (!given) {
    _Fail("the context holds no game data to replay");
    return;
  }
  StartLoadGame(context, *given, loadGameOptions);
}

void LoadGameLogic::StartLoadGame(GameContext& context, const Data::GameData& saved,
                                  const Data::LoadGameOptions& loadGameOptions) {
  // Replaying runs the saved actions again; a copy keeps the caller's game
  // data and its action objects as they are.
  auto original = std::make_shared<Data::GameData>();
  // Written out and read back, so that no object is shared with the caller. The caller's data is
  // not read again after this, which matters because it may be the very game data the context
  // gives up below.
  if (!Data::TryReadState(Data::WriteState(saved), *original, nullptr, kLogChannel)) {
    _Fail("the game data could not be copied");
    return;
  }
  // Kept before the checks, since _Fail needs its game type to name the save that is to be kept.
  m_OriginalGameData = original;
  if (const std::string problem = _StartProblem(context, *original); !problem.empty()) {
    _Fail(problem);
    return;
  }
  // _StartProblem has to pass first: it is what establishes that the data store dereferenced here
  // exists.
  if (const std::string problem = _TrialReplay(*context.GetDataStore(), *original); !problem.empty()) {
    _Fail(problem);
    return;
  }
  m_HintsSwitchedOff = context.Services().FrontEnd;
  m_HintsSwitchedOff->SetTutorialHintsEnabled(false);

  for (auto& queue : m_FeedbackControllers) {
    queue = std::make_unique<Feedback::FeedbackController>();
    queue->SetSkipMode(true);
  }
  // These lists share their action objects with the copy. _TrialReplay notes refused roots by the
  // addresses of the same objects, so copying the actions here would make _RootAccepted miss every
  // refusal.
  m_BoardActionHistory = original->GameHistory().Actions();
  m_PostGameActionHistory = original->PostGameHistory().Actions();
  _ApplySimulateIncomingActions(loadGameOptions.SimulateIncomingActionsCount);

  auto fresh = FreshMatch(*original);
  context.SetGameData(fresh);
  m_ActiveFeedbackPhase = EPhase::Board;

  m_State = EState::LoadBoardPhase;
  m_CurrentBoardAction = {EPhase::Board, 0, 0};
  m_ResumeFeedback = false;
  if (auto* feedback = context.GetFeedbackController()) feedback->SetSkipMode(true);

  for (int i = 0; i < static_cast<int>(fresh->Players().size()); ++i) {
    const auto& player = fresh->Players()[i];
    if (!player) continue;
    EPlayerLogicType logicType = EPlayerLogicType::None;
    EPlayerLogicType feedbackType = EPlayerLogicType::None;
    DeducePlayerLogicTypeForPlayer(context, *player, logicType, feedbackType);
    // The deduced logic type is dropped in favour of Load while the match is rebuilt; only the
    // deduced feedback type is used.
    SetPlayerLogic(context, i, player->PlayerId(), EPlayerLogicType::Load, feedbackType);
  }

  // A save made at the match's very start (the generator's opening moment)
  // resumes there: the board's scenes are loaded and shown at once, then
  // the opening is presented whole, the shuffle and the deal included, as
  // when the match starts from the lobby.
  const ActionSpecifier matchStart{EPhase::Board, 0, 0};
  // The resume position then equals the first position of the replay, so the first board step
  // queues the resume steps before any action has run, and the whole opening is replayed after
  // them.
  const bool fromTheStart = loadGameOptions.FeedbackResumeActionSpecifier == matchStart;
  if (fromTheStart) m_ResumeFeedbackAsOfAction = matchStart;

  m_QuickLoading = loadGameOptions.QuickLoad;
  if (fromTheStart) {
    m_CreateFeedbackAsOfAction = ActionSpecifier::Uninitialised();
    m_CreateFeedback = false;
  } else if (m_QuickLoading) {
    // Quick loading runs the older actions without feedback and begins to create it at the last
    // start of a turn before the resume position.
    m_CreateFeedbackAsOfAction = FindStartTurnAction(m_BoardActionHistory, m_ResumeFeedbackAsOfAction);
    // With no start of a turn to be found, feedback is created from the first action, as in a full
    // load.
    m_CreateFeedback = m_CreateFeedbackAsOfAction.IsUninitialised();
  } else {
    m_CreateFeedback = true;
  }
  m_Started = true;
  m_Result = EResult::Replaying;
}

void LoadGameLogic::_ApplySimulateIncomingActions(int count) {
  m_AdditionalActions.clear();
  if (m_OriginalGameData->CurrentPhase() == EPhase::Board) {
    // Takes roots from the end but leaves at least one, so the start of the match is never held
    // back. With 5 roots and a count of 2, roots 4 and 3 are taken and 0 to 2 stay; a count of 10
    // takes four.
    for (int i = 0; i < count && m_BoardActionHistory.size() >= 2; ++i) {
      m_AdditionalActions.push_back(m_BoardActionHistory.back());
      m_BoardActionHistory.pop_back();
    }
  }
  // They were collected last first; this restores the order in which they were played, so 4, 3
  // becomes 3, 4.
  std::reverse(m_AdditionalActions.begin(), m_AdditionalActions.end());
}

void LoadGameLogic::RegisterAction(GameContext& /*context*/, BaseAction::Ptr action, bool /*replicate*/) {
  // Actions registered while the match is being rebuilt are logged and go no further: the state
  // may change only through the saved ones.
  M::LogF(kLogChannel, "RegisterAction: {0}", Excerpt(action ? action->ToString() : std::string("null")));
}

// [SECTION] positions

void LoadGameLogic::FlattenAction(const BaseAction::Ptr& action, std::vector<BaseAction::Ptr>& list) {
  // Null actions take no place in the list, so its entries can be dereferenced unchecked. A root A
  // with the consequences B, which has a consequence C of its own, and D gives A, B, C, D; a
  // specifier's Consequence is the index in this list, with 0 for the root itself.
  if (!action) return;
  list.push_back(action);
  for (const auto& consequence : action->Consequences()) FlattenAction(consequence, list);
}

ActionSpecifier LoadGameLogic::FindStartTurnAction(const std::vector<BaseAction::Ptr>& roots,
                                                   const ActionSpecifier& resumeGiven) {
  // A position outside the board phase means nothing in this list, so the search then starts from
  // the last root.
  const ActionSpecifier resume = resumeGiven.Phase == EPhase::Board ? resumeGiven : ActionSpecifier::Uninitialised();
  int root = static_cast<int>(roots.size()) - 1;
  if (!resume.IsUninitialised() && resume.Action >= 0 && resume.Action < root) root = resume.Action;
  std::vector<BaseAction::Ptr> flattened;
  for (; root >= 0; --root) {
    flattened.clear();
    FlattenAction(roots[root], flattened);
    int entry = static_cast<int>(flattened.size()) - 1;
    // Only the root of the resume position is cut short. With the position at root 3, entry 2, the
    // search covers entries 2 to 0 of root 3, then all entries of roots 2, 1 and 0, each from its
    // end.
    if (root == resume.Action && resume.Consequence >= 0 && resume.Consequence < entry) entry = resume.Consequence;
    for (; entry >= 0; --entry)
      if (flattened[entry] && IsExactly<Action::ActionStartTurn>(*flattened[entry])) return {EPhase::Board, root, entry};
  }
  return ActionSpecifier::Uninitialised();
}

// The cache is keyed by the root's address. That works because the action lists keep their roots
// alive during the replay, so no other action can turn up at the same address.
void LoadGameLogic::_FlattenOnce(const BaseAction::Ptr& root) {
  // A root's entries are replayed one at a time, often one a frame: the tree
  // is walked when its root comes up, not again for each of its entries.
  if (root.get() == m_FlattenedRoot && !m_FlattenedCache.empty()) return;
  m_FlattenedCache.clear();
  FlattenAction(root, m_FlattenedCache);
  m_FlattenedRoot = root.get();
}

void LoadGameLogic::_IncrementSpecifier(const std::vector<BaseAction::Ptr>& flattened,
                                        ActionSpecifier& specifier) const {
  // Moves to the next entry, or to the first entry of the next root. With three entries in the
  // tree, root 2 entry 1 becomes root 2 entry 2, and that becomes root 3 entry 0.
  ++specifier.Consequence;
  if (specifier.Consequence >= static_cast<int>(flattened.size())) {
    ++specifier.Action;
    specifier.Consequence = 0;
  }
}

// [SECTION] replay

std::string LoadGameLogic::_StartProblem(GameContext& context, const Data::GameData& saved) {
  // Returns the first obstacle as text for _Fail, or an empty string when the replay may begin.
  // Nothing is changed here, so a refused save leaves the context as it was.
  const DataStore::VeskoDataStore* store = context.GetDataStore();
  if (!store) return "the context has no content to replay the match with";
  if (saved.CurrentPhase() != EPhase::Board && saved.CurrentPhase() != EPhase::PostGameAnalysis)
    return "the saved match has not started (it is in the " + Engine::Json::EnumToString(saved.CurrentPhase()) +
           " phase)";
  const auto& roots = saved.GameHistory().Actions();
  // The replay starts from a match without a deal, and its first root has to supply it. An empty
  // entry in first place is refused as well.
  if (roots.empty() || !roots.front() || !IsExactly<Action::ActionStartGame>(*roots.front()))
    return "its board history does not begin with the start of the match";
  const std::string theme = saved.ThemeId().value_or(std::string());
  if (!store->GetThemeById(theme)) return "its theme '" + theme + "' is not in the content";
  const std::string board = saved.BoardId().value_or(std::string());
  if (!store->GetGameBoardById(board)) return "its board '" + board + "' is not in the content";
  for (const auto& seat : saved.Players()) {
    if (!seat) continue;
    const std::string suspect = seat->SuspectId().value_or(std::string());
    if (!store->GetSuspectById(suspect))
      return "the suspect '" + suspect + "' of " + seat->PlayerId() + " is not in the content";
  }
  return {};
}

std::string LoadGameLogic::_TrialReplay(const DataStore::VeskoDataStore& store, const Data::GameData& saved) {
  m_RefusedRoots.clear();
  // The trial runs the saved actions on copies of their own; the score
  // register is the match's and is put back.
  const Data::ScoreControllerInstance scoresBefore = Data::ScoreController::Current();
  struct Refused {
    bool postGame;
    std::size_t index;
  };
  // Refusals are noted by index because each pass works on a new copy whose action objects have
  // other addresses.
  std::vector<Refused> refused;
  auto isRefused = [&](bool postGame, std::size_t index) {
    return std::any_of(refused.begin(), refused.end(),
                       [&](const Refused& r) { return r.postGame == postGame && r.index == index; });
  };
  std::string failure;
  // Repeats until a pass gets through without a root failing half-way. If root 3 of 5 fails after
  // its first node ran, the next pass starts anew and runs roots 0, 1, 2 and 4. Each repeat has
  // one more refused root than the last, so the loop ends.
  for (bool again = true; again && failure.empty();) {
    again = false;
    // A new copy for each pass: FreshMatch shares the seats and running the actions may change
    // them, so a used copy would carry the failed root's effects along.
    Data::GameData copy;
    if (!Data::TryReadState(Data::WriteState(saved), copy, nullptr, kLogChannel)) {
      failure = "the game data could not be copied for its trial replay";
      break;
    }
    const auto game = FreshMatch(copy);
    for (const bool postGame : {false, true}) {
      const auto& roots = postGame ? copy.PostGameHistory().Actions() : copy.GameHistory().Actions();
      ActionHistory& history = postGame ? game->PostGameHistory() : game->GameHistory();
      for (std::size_t i = 0; i < roots.size() && !again && failure.empty(); ++i) {
        if (isRefused(postGame, i)) continue;
        // Empty roots are not noted as refused; _RootAccepted rejects them on its own.
        if (!roots[i]) continue;
        TrialRoot root{*game, store, {}, false};
        // The shape of the tree is checked before anything is registered or run, so a failure here
        // costs no new pass.
        root.problem = Action::CheckConsequenceTree(*roots[i]);
        if (root.problem.empty()) {
          // Registered before it runs, as in the presented replay, so that the actions find the
          // history in the same state both times.
          history.RegisterAction(roots[i]);
          root.Node(roots[i], nullptr);
        }
        // Clears the change mark after each root, so that it does not carry over into the next
        // one.
        game->CheckAndClearPhaseChanged();
        if (root.problem.empty()) continue;
        M::LogErrorF(kLogChannel, "Refused saved root action #{0} ({1}): {2}", roots[i]->ActionId(),
                     Excerpt(roots[i]->ToString()), Excerpt(root.problem));
        // Every later action builds on the deal, so a refused start ends the load instead of being
        // skipped.
        if (!postGame && i == 0) {
          failure = "the start of the match was refused: " + root.problem;
          break;
        }
        // If nothing of the tree ran, the state is still good: the root is taken off the history
        // again, provided it got there, and the same pass goes on.
        refused.push_back({postGame, i});
        // Part of the tree ran on the trial's state: it is run again
        // without that root, from the beginning.
        if (root.ranPart) again = true;
        else if (!history.Empty() && history.Actions().back() == roots[i]) history.GetActions().pop_back();
      }
      if (again || !failure.empty()) break;
    }
  }
  // The failing cases inside the loop use break rather than return so that they too come past here
  // and the match's scores are restored.
  Data::ScoreController::Current() = scoresBefore;
  if (!failure.empty()) return failure;
  // Translates the indices into addresses within the save that was passed in, which are those the
  // presented replay meets.
  for (const Refused& r : refused) {
    const auto& roots = r.postGame ? saved.PostGameHistory().Actions() : saved.GameHistory().Actions();
    if (r.index < roots.size()) m_RefusedRoots.insert(roots[r.index].get());
  }
  return {};
}

std::string LoadGameLogic::_DealProblem(const Data::GameData& gameData) {
  const auto& deck = gameData.CardDeck();
  if (!deck) return "the start of the match dealt no cards";
  // The solution must hold one card for each category of the deck: with three categories, two
  // cards are as much a problem as four.
  if (gameData.Solution().GetNumCards() != static_cast<int>(deck->Categories().size()))
    return "the start of the match drew no whole solution";
  return {};
}

// Ends the load for good, because Update does nothing once m_Done is set. It may be called before
// the replay has started or in the middle of a step; callers return straight afterwards.
void LoadGameLogic::_Fail(const std::string& reason) {
  M::LogErrorF(kLogChannel, "Loading failed: {0}. The saved match cannot be restored and is dropped", Excerpt(reason));
  m_Result = EResult::Failed;
  m_FailureReason = reason;
  m_Done = true;
  _KeepTheSave();
  _SwitchHintsBackOn();
}

// True means that the load has failed and the caller must stop. Only the first board root is that
// important; anything else is counted and the replay goes on. A refused root counts once however
// large its tree is, whereas failed entries count one by one.
bool LoadGameLogic::_LeftOut(const ActionSpecifier& board, const std::string& what) {
  if (m_State == EState::LoadBoardPhase && board.Action == 0) {
    _Fail("the start of the match " + what);
    return true;
  }
  ++m_LeftOutCount;
  return false;
}

void LoadGameLogic::_KeepTheSave() const {
  // Without a copy of the save there is no game type to derive the name from, and a simulation's
  // save is not kept.
  if (!m_OriginalGameData || m_OriginalGameData->IsSimulation()) return;
  Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>::KeepBeforeWritingOver(
      GamePhaseLogic::AutoSaveName(m_OriginalGameData->GameType()));
}

bool LoadGameLogic::_RootAccepted(GameContext& context, const BaseAction::Ptr& root) {
  const Data::GameData* gameData = context.GetGameData();
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  // An empty root has to be stopped here. Its flattened list would be empty, and the callers read
  // that list's first entry straight after this check.
  if (!root || !gameData || !dataStore) {
    M::LogError(kLogChannel, "Replay: an empty root action or a context without content is left out");
    return false;
  }
  if (!m_RefusedRoots.count(root.get())) return true;
  M::LogErrorF(kLogChannel, "Replay: refused root action #{0} ({1}) is left out", root->ActionId(),
               Excerpt(root->ToString()));
  return false;
}

bool LoadGameLogic::_ReplayAction(GameContext& context, const BaseAction::Ptr& action) {
  Data::GameData& gameData = *context.GetGameData();
  try {
    // Runs this one entry. Its consequences are entries of their own in the flattened list and
    // still get their turn when this one fails.
    action->Do(gameData, *context.GetDataStore(), false);
    // Marks the action as executed in case running it did not.
    if (!action->Executed()) action->SetExecuted(true);
  } catch (const std::exception& e) {
    // A save whose rules no longer hold on this state: the rest still loads.
    M::LogErrorF(kLogChannel, "Replay: action #{0} ({1}) failed: {2}", action->ActionId(),
                 Excerpt(action->ToString()), Excerpt(e.what()));
    return false;
  }
  if (m_CreateFeedback) {
    // The phase is read after the action ran, so an action that changes the phase is queued with
    // the new phase. The last argument is true for entries before the resume position and false
    // from there on.
    _Queue(gameData.CurrentPhase())
        .Add(std::make_shared<Feedback::FeedbackAction>(context, action, !m_ResumeFeedback));
  }
  return true;
}

ActionSpecifier LoadGameLogic::_RegisterAction(GameContext& context, const BaseAction::Ptr& action,
                                               const ActionSpecifier& specifier, ActionHistory& history) {
  // Called for each entry, but only the first adds the root, so a tree appears once in the
  // history.
  if (specifier.Consequence == 0) history.GetActions().push_back(action);
  // The position in the rebuilt history, which can differ from the one in the list being read.
  // After three board roots, the first additional action is root 0 of its own list but root 3
  // here.
  return {context.GetGameData()->CurrentPhase(), history.Count() - 1, specifier.Consequence};
}

bool LoadGameLogic::_LoadBoardPhaseUpdate(GameContext& context) {
  // Each call handles at most one entry. Returning true ends this frame's steps so that feedback
  // can play; false lets the next step follow at once.
  if (m_CurrentBoardAction.Action >= static_cast<int>(m_BoardActionHistory.size())) {
    m_State = EState::LoadAdditionalActions;
    m_CreateFeedback = true;
    m_CurrentAdditionalAction = {m_LoadingGamePhase, 0, 0};
    m_CreateFeedbackAsOfAction = m_ResumeFeedbackAsOfAction;
    return true;
  }
  m_LoadingGamePhase = EPhase::Board;
  const BaseAction::Ptr& root = m_BoardActionHistory[m_CurrentBoardAction.Action];
  if (m_CurrentBoardAction.Consequence == 0 && !_RootAccepted(context, root)) {
    if (_LeftOut(m_CurrentBoardAction, "was refused")) return true;
    m_CurrentBoardAction = {EPhase::Board, m_CurrentBoardAction.Action + 1, 0};
    return false;
  }
  _FlattenOnce(root);
  const BaseAction::Ptr entry = m_FlattenedCache[m_CurrentBoardAction.Consequence];

  // The point where quick loading begins to create feedback. The entry is not replayed yet: the
  // position stays, and the next call passes this test because the flag is now set.
  if (m_CurrentBoardAction == m_CreateFeedbackAsOfAction && !m_CreateFeedback) {
    m_CreateFeedback = true;
    _DoBoardPhaseQuickLoadFeedback(context, _Queue(EPhase::Board));
    return true;
  }
  // An accusation that ended the match becomes the resume position itself, so the end is presented
  // normally instead of being skipped. This has to come before the comparison below, which then
  // matches in the same call.
  if (IsExactly<Action::ActionAccuse>(*entry) && static_cast<const Action::ActionAccuse&>(*entry).GameEnded())
    m_ResumeFeedbackAsOfAction = m_CurrentBoardAction;

  // Replays everything but the resume entry, and that one too once the resume steps have been
  // queued.
  if (m_ResumeFeedback || !(m_CurrentBoardAction == m_ResumeFeedbackAsOfAction)) {
    _RegisterAction(context, root, m_CurrentBoardAction, context.GetGameData()->GameHistory());
    if (!_ReplayAction(context, entry) && _LeftOut(m_CurrentBoardAction, "failed")) return true;
    // Noted before the position advances. When the last entry of root 0 is done the position
    // becomes root 1 entry 0, and only then is the deal complete enough to be checked, which
    // happens once.
    const bool inStart = m_CurrentBoardAction.Action == 0;
    _IncrementSpecifier(m_FlattenedCache, m_CurrentBoardAction);
    if (inStart && m_CurrentBoardAction.Action == 1) {
      if (const std::string problem = _DealProblem(*context.GetGameData()); !problem.empty()) {
        _Fail(problem);
        return true;
      }
    }
    // While feedback is created, each entry waits for its own presentation; without feedback the
    // entries follow one another in the same frame.
    return m_CreateFeedback;
  }
  // When the resume position comes before any feedback was created, the board still has to be set
  // up, and that must be queued ahead of the resume steps. The entry itself is replayed by the
  // next call.
  if (!m_CreateFeedback) {
    m_CreateFeedback = true;
    _DoBoardPhaseQuickLoadFeedback(context, _Queue(EPhase::Board));
  }
  _DoResumeFeedback(context, _Queue(EPhase::Board));
  m_ResumeFeedback = true;
  return true;
}

bool LoadGameLogic::_LoadAdditionalActions(GameContext& context) {
  if (m_CurrentAdditionalAction.Action < static_cast<int>(m_AdditionalActions.size())) {
    const BaseAction::Ptr& root = m_AdditionalActions[m_CurrentAdditionalAction.Action];
    if (m_CurrentAdditionalAction.Consequence == 0 && !_RootAccepted(context, root)) {
      // Counted directly rather than through _LeftOut, since the start of the match is never among
      // these actions.
      ++m_LeftOutCount;
      m_CurrentAdditionalAction = {m_CurrentAdditionalAction.Phase, m_CurrentAdditionalAction.Action + 1, 0};
      return false;
    }
    _FlattenOnce(root);
    const BaseAction::Ptr entry = m_FlattenedCache[m_CurrentAdditionalAction.Consequence];
    // Taken before the entry runs, while the root just added is the last in the history.
    ActionSpecifier noted =
        _RegisterAction(context, root, m_CurrentAdditionalAction, context.GetGameData()->GameHistory());
    if (!_ReplayAction(context, entry)) ++m_LeftOutCount;
    _IncrementSpecifier(m_FlattenedCache, m_CurrentAdditionalAction);
    // Moves on to the position of the entry that comes next, since that is the one to compare with
    // the resume position. With a single-entry tree at root 3, the comparison is made for root 4
    // entry 0.
    _IncrementSpecifier(m_FlattenedCache, noted);
    // No wait between these actions, even with feedback on: they pile up in the queues as if they
    // had arrived together.
    if (m_ResumeFeedback || !(noted == m_ResumeFeedbackAsOfAction)) return false;
    if (!m_CreateFeedback)
      M::LogError(kLogChannel, "Reached additional action without creating feedback, that is an issue");
    _DoResumeFeedback(context, _Queue(m_ActiveFeedbackPhase));
    m_CreateFeedback = true;
    m_ResumeFeedback = true;
    return true;
  }
  // The usual place to resume: everything of the board phase has been replayed and no earlier
  // position asked for it. The flag keeps the resume steps from being queued twice.
  if (!m_ResumeFeedback) _DoResumeFeedback(context, _Queue(m_ActiveFeedbackPhase));
  m_CreateFeedback = true;
  m_ResumeFeedback = true;
  m_State = EState::LoadPostGamePhase;
  m_CurrentPostGameAction = {EPhase::PostGameAnalysis, 0, 0};
  return true;
}

bool LoadGameLogic::_LoadPostGamePhaseUpdate(GameContext& context) {
  if (m_CurrentPostGameAction.Action >= static_cast<int>(m_PostGameActionHistory.size())) {
    m_State = EState::Finished;
    if (!m_ResumeFeedback) {
      m_ResumeFeedback = true;
      _DoResumeFeedback(context, _Queue(m_ActiveFeedbackPhase));
    }
    return true;
  }
  m_LoadingGamePhase = EPhase::PostGameAnalysis;
  if (m_CurrentPostGameAction == m_CreateFeedbackAsOfAction && !m_CreateFeedback) {
    m_CreateFeedback = true;
    _DoBoardPhaseQuickLoadFeedback(context, _Queue(EPhase::Board));
    return true;
  }
  const BaseAction::Ptr& root = m_PostGameActionHistory[m_CurrentPostGameAction.Action];
  if (m_CurrentPostGameAction.Consequence == 0 && !_RootAccepted(context, root)) {
    ++m_LeftOutCount;
    m_CurrentPostGameAction = {EPhase::PostGameAnalysis, m_CurrentPostGameAction.Action + 1, 0};
    return false;
  }
  _FlattenOnce(root);
  const BaseAction::Ptr entry = m_FlattenedCache[m_CurrentPostGameAction.Consequence];
  // These roots go into the post-game history. The resume steps have been queued by now, so their
  // feedback is created for normal presentation.
  _RegisterAction(context, root, m_CurrentPostGameAction, context.GetGameData()->PostGameHistory());
  if (!_ReplayAction(context, entry)) ++m_LeftOutCount;
  _IncrementSpecifier(m_FlattenedCache, m_CurrentPostGameAction);
  return m_CreateFeedback;
}

// [SECTION] frame

bool LoadGameLogic::_UpdateFeedback(GameContext& context) {
  // True means that the presentation is still busy and the replay must wait for it.
  if (!context.GetFeedbackController()) return false;
  Feedback::FeedbackController* active = &_Queue(m_ActiveFeedbackPhase);
  const EPhase current = context.GetGameData()->CurrentPhase();
  // A queue is played out before the next phase's queue takes over, even if the replayed state has
  // already changed phase. The new queue gets its first update in a later frame.
  if (active->IsFinished() && current != m_ActiveFeedbackPhase) {
    m_ActiveFeedbackPhase = current;
    return !_Queue(current).IsFinished();
  }
  active->OnUpdate();
  return !active->IsFinished();
}

void LoadGameLogic::Update(GameContext& context) {
  if (!m_Started || m_Done) return;
  // A frame that only continues the steps the last one had no time for
  // leaves the presentation as it was, so the replay runs as if in one go.
  const bool continuing = m_ContinueNextFrame;
  m_ContinueNextFrame = false;
  if (!continuing && _UpdateFeedback(context)) return;
  bool yield = false;
  int steps = 0;
  while (!yield && m_State != EState::Finished && !m_Done) {
    // With a limit of 3, three steps run and the fourth round stops here. The mark set below lets
    // the next frame go on without updating the presentation in between.
    if (steps++ == kMaxStepsPerFrame) {
      m_ContinueNextFrame = true;
      return;
    }
    switch (m_State) {
      case EState::LoadBoardPhase: yield = _LoadBoardPhaseUpdate(context); break;
      case EState::LoadAdditionalActions: yield = _LoadAdditionalActions(context); break;
      case EState::LoadPostGamePhase: yield = _LoadPostGamePhaseUpdate(context); break;
      case EState::Finished: break;
    }
  }
  // A step may have ended the load through _Fail, in which case no next logic may be installed.
  if (m_Done || m_State != EState::Finished) return;
  if (auto* feedback = context.GetFeedbackController()) feedback->SetSkipMode(!m_ResumeFeedback);
  // The step that reaches the finished state also yields. The following frames then wait in
  // _UpdateFeedback, and _Finish runs only when the presentation has nothing left to play.
  if (yield) return;
  _Finish(context);
}

void LoadGameLogic::_Finish(GameContext& context) {
  M::Log(kLogChannel, "Loading Done");
  if (m_LeftOutCount > 0) {
    M::LogWarningF(kLogChannel, "The saved match did not load whole: {0} of its actions were left out",
                   m_LeftOutCount);
    _KeepTheSave();
  }
  m_Result = m_LeftOutCount > 0 ? EResult::LoadedPartly : EResult::LoadedWhole;
  Data::GameData& gameData = *context.GetGameData();
  const int seats = static_cast<int>(gameData.Players().size());
  // This object keeps ownership of the next logic; the context receives a plain pointer, so the
  // logic has to stay alive for as long as the context uses it.
  m_NextGameLogic = m_GameLogicFactory ? m_GameLogicFactory(seats) : std::make_unique<GameLogic>(seats);
  GameLogic* next = m_NextGameLogic.get();
  context.SetGameLogic(next);
  // The replay's own phase changes may have left the mark set. It is cleared before the next logic
  // is entered, so that they are not taken for a new change.
  gameData.CheckAndClearPhaseChanged();
  next->Enter(context);
  next->ReaffirmAllPlayerLogicTypes(context);
  m_Done = true;
  _SwitchHintsBackOn();
}

// [SECTION] presentation

void LoadGameLogic::_DoBoardPhaseQuickLoadFeedback(GameContext& context, Feedback::FeedbackController& queue) {
  // The board set-up may be queued once per load. Both the quick-load start and the resume
  // position can ask for it, and m_CreateFeedback normally lets only one of them through.
  if (m_BoardPhaseQuickLoadGuard) {
    M::LogError(kLogChannel, "BoardPhase QuickLoad was already done");
    return;
  }
  m_BoardPhaseQuickLoadGuard = true;
  if (View::IGameView* view = context.GetGameView()) view->AddBoardPhaseQuickLoadFeedback(context, queue);
}

void LoadGameLogic::_DoResumeFeedback(GameContext& context, Feedback::FeedbackController& queue) {
  // Queued first, as a step rather than a direct call: the feedback already waiting in this queue
  // is still skipped, and only what comes after this step plays at normal speed.
  queue.Add(std::make_shared<SkipModeFeedback>(
      std::array<Feedback::FeedbackController*, 3>{ReplayQueue(EPhase::Lobby), ReplayQueue(EPhase::Board),
                                                   ReplayQueue(EPhase::PostGameAnalysis)},
      false));
  LoadGameResumeSteps* steps = LoadGameResumeSteps::Instance();
  if (!steps) return;
  // The step makers may return null for something there is nothing to do for; such steps are left
  // out of the queue.
  auto add = [&queue](LoadGameResumeSteps::FeedbackPtr step) {
    if (step) queue.Add(std::move(step));
  };
  add(steps->ToggleLoadingScreenFeedback(context, false));
  if (steps->IsMainScreen()) {
    const Data::GameData* gameData = context.GetGameData();
    // Built from the theme id: a theme called Manor gives Music_Manor_Intro.
    const std::string intro = "Music_" + gameData->ThemeId().value_or(std::string()) + "_Intro";
    if (!steps->HasAudio(intro)) {
      M::LogWarning(kLogChannel, intro + " not found");
      return;
    }
    const std::optional<std::string> followUp = steps->FollowUpAudio(intro);
    // The intro leads on to its follow-up, so it is started only when neither of the two is
    // playing; otherwise the music would begin again over itself.
    if (!steps->IsAudioPlaying(intro) && (!followUp || !steps->IsAudioPlaying(*followUp)))
      add(steps->AudioWithFollowUpFeedback(intro));
  }
  add(steps->SetAmbientLevelFeedback(1.0f));
  add(steps->FadeInSfxFeedback(1.0f, steps->SfxSetting()));
}

// [SECTION] reload test

bool LoadGameLogic::LoadingRequired(const Data::GameData& a, const Data::GameData& b) {
  // Cheap comparisons come first and the id sets last. A first match that is still in the lobby
  // calls for loading whatever the other one holds.
  if (a.CurrentPhase() == EPhase::Lobby) return true;
  if (a.CurrentPhase() != b.CurrentPhase()) return true;
  if (a.GameHistory().Count() != b.GameHistory().Count()) return true;
  if (a.PostGameHistory().Count() != b.PostGameHistory().Count()) return true;
  // Only the ids of the roots are compared, not their order or consequences. Ids 1, 2, 3 against
  // 1, 2, 4 require loading because 3 is missing, while 3, 2, 1 would count as the same match.
  return RootIdsMissing(a.GameHistory(), b.GameHistory()) || RootIdsMissing(a.PostGameHistory(), b.PostGameHistory());
}

}  // namespace Vesko::Logic
