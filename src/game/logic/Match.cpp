/*
 * Builds and owns the objects of one match and drives them frame by frame. The constructor fills
 * in defaults and wires everything into a GameContext, Start or StartLoad sets the game going and
 * then the local notes, and Update runs the game logic before the notes, the local-play handler
 * and the watchdogs. The context receives plain pointers to several members, so these have to live
 * as long as it is used.
 */
#include "game/logic/Match.h"

#include <stdexcept>

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/local/LocalActionInitializeLocalSystem.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/ITimeProvider.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/ScoreController.h"

namespace Vesko::Logic {

namespace {
constexpr const char* kChannel = "Match";
}

// Binds ScoreController's static Init and Cleanup to the lifetime of a match. Copying is ruled out
// because each copy would run Cleanup once more.
class Match::ScoreRegister {
public:
  ScoreRegister() { Data::ScoreController::Init(); }
  ~ScoreRegister() { Data::ScoreController::Cleanup(); }
  ScoreRegister(const ScoreRegister&) = delete;
  ScoreRegister& operator=(const ScoreRegister&) = delete;
};

Match::Parts::Parts() = default;
Match::Parts::~Parts() = default;
Match::Parts::Parts(Parts&&) noexcept = default;
Match::Parts& Match::Parts::operator=(Parts&&) noexcept = default;

Match::Match(Parts parts)
    : m_Scores(std::make_unique<ScoreRegister>()),
      m_LocalGameData(parts.Local ? std::move(parts.Local) : std::make_shared<LocalGameData>()),
      m_TimeProvider(std::move(parts.Clock)),
      m_GameLogic(parts.Logic ? std::move(parts.Logic) : std::make_unique<GameLogic>()),
      m_Registry(std::make_unique<Events::EventDispatcherRegistry>()),
      m_Notes(std::make_unique<LocalDataSystemLogic>(parts.Store, parts.NotesHearEvents ? m_Registry.get() : nullptr)),
      m_FeedbackController(parts.Presented ? std::make_unique<Feedback::FeedbackController>() : nullptr),
      m_LocalPlay(std::move(parts.LocalPlay)) {
  // The clock is the one part without a fallback that is insisted on. Missing local data, logic
  // and game data are created, while without Presented the feedback controller stays null.
  if (!m_TimeProvider) throw std::invalid_argument("a match needs a clock");
  auto gameData = parts.Data ? std::move(parts.Data) : std::make_shared<Data::GameData>();
  // The store is moved only here, after the notes have been given it; moving it earlier would hand
  // them an empty one.
  m_Context =
      std::make_unique<GameContext>(std::move(gameData), m_LocalGameData, m_GameLogic.get(), m_FeedbackController.get(),
                                    parts.GameView, m_TimeProvider.get(), parts.Multiplayer, std::move(parts.Store),
                                    m_Registry.get(), m_Notes.get(), m_LocalPlay.get());
  if (parts.Services) m_Context->SetServices(*parts.Services);
}

Match::~Match() = default;

Data::GameData& Match::Data() const { return *m_Context->GetGameData(); }

GameLogic* Match::CurrentLogic() const { return m_Context->GetGameLogic(); }

// Null if the match was built with another kind of logic, which StartLoad reports as failure.
LoadGameLogic* Match::Loader() const { return dynamic_cast<LoadGameLogic*>(m_GameLogic.get()); }

std::optional<std::string> Match::Start(Action::BaseAction::Ptr createAction) {
  // The game has to start first, since the local player's id is looked up in the running match.
  m_GameLogic->StartGame(*m_Context, std::move(createAction));
  return _InitializeLocalSystem();
}

bool Match::StartLoad(const Data::LoadGameOptions& options, std::optional<std::string>* humanPlayerId) {
  LoadGameLogic* loader = Loader();
  if (!loader) {
    QztLogger::M::LogError(kChannel, "A saved game can only be loaded by the load game logic");
    return false;
  }
  loader->StartLoadGame(*m_Context, options);
  const auto human = _InitializeLocalSystem();
  // Written only on success; when loading is refused, the caller's value stays untouched.
  if (humanPlayerId) *humanPlayerId = human;
  return true;
}

std::optional<std::string> Match::_InitializeLocalSystem() {
  GameLogic* logic = CurrentLogic();
  // An empty result means that there is no logic or no human player here, and in both cases the
  // notes get no initialising action.
  if (!logic) return std::nullopt;
  auto localPlayerId = logic->GetFirstHumanFeedbackPlayerId(*m_Context);
  if (localPlayerId)
    m_Notes->RegisterLocalAction(*m_LocalGameData, std::make_shared<LocalActionInitializeLocalSystem>(*localPlayerId),
                                 Data());
  return localPlayerId;
}

void Match::Update() {
  GameLogic* logic = CurrentLogic();
  if (!logic) return;
  logic->Update(*m_Context);
  // The logic may have handed the match over or dropped it during its update.
  if (!CurrentLogic()) return;
  m_Notes->Update(*m_LocalGameData, Data());
  if (m_LocalPlay) m_LocalPlay->OnUpdate();
  // A limit of 0 or less turns both watchdogs off. Without a feedback controller the first one is
  // given a null entry.
  if (Feedback::StepWatchdog::Limit() > 0.0) {
    const double now = m_TimeProvider->GetTime();
    m_PresentationWatchdog.Watch(m_FeedbackController ? m_FeedbackController->CurrentEntry() : nullptr, now);
    m_NotesWatchdog.Watch(m_Notes->FeedbackController().CurrentEntry(), now);
  }
}

}  // namespace Vesko::Logic
