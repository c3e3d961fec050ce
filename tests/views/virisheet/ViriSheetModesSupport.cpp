/*
 * Builds a running match with its notes system and, if asked, a sheet view on top, for tests of
 * the sheet's modes. SetUp installs the recording sounds and a served style, StartMatch wires the
 * dispatchers and starts the notes, and StartedSheet adds the view and lets it settle. Note
 * actions come in on the notes system's own dispatchers, and the relay answers them with feedback
 * that dispatches new-note events on the match's registry. Settle advances frames and notes
 * together, and Clear empties the recordings.
 */
#include "tests/views/virisheet/ViriSheetModesSupport.h"

#include <algorithm>

#include "core/resources/ResourceSystem.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/actions/ActionStartTurn.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/local/LocalActionEraseNotesInViriSheet.h"
#include "game/local/LocalActionInitializeLocalSystem.h"
#include "game/local/LocalActionTakeNoteInViriSheet.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/ViriSheetNotesManager.h"
#include "views/virisheet/ViriSheetStyle.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"

namespace ViriSheetTesting {

using Engine::SceneObject;
using Vesko::View::ViriSheetView;

int CountSounds(const Testing::RecordingSounds& sounds, const std::string& id) {
  return static_cast<int>(std::count(sounds.sounds.begin(), sounds.sounds.end(), id));
}

namespace {

// Turns the changes made on one card into a sequence with one new-note event per change, in their
// order. Without a registry the sequence is empty rather than null. The automatic flag goes into
// every note: false for notes taken, true for notes erased.
Vesko::Feedback::FeedbackPtr Relay(Vesko::Events::EventDispatcherRegistry* registry,
                                   const Vesko::Data::ViriSheetNotesManager::NoteChangeAction& changes, bool automatic) {
  auto steps = std::make_shared<Vesko::Feedback::SequentialFeedback>();
  if (!registry) return steps;
  for (const auto& change : changes.ChangesMade) {
    Vesko::View::NewViriSheetNote note{change.TargetPlayer, changes.CardIndex, change.Note, change.Added, automatic};
    steps->Add(Vesko::Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetNewNoteDispatcher,
                                                          std::move(note)));
  }
  return steps;
}

}  // namespace

// A null action gives null feedback here, while OnErase gives an empty sequence.
Vesko::Feedback::FeedbackPtr NoteRelay::OnTake(Vesko::LocalActionTakeNoteInViriSheet* action) {
  return action ? Relay(registry, action->ChangesDone(), false) : nullptr;
}

// An erase can cover several cards, so each card's sequence becomes one step of an outer sequence.
Vesko::Feedback::FeedbackPtr NoteRelay::OnErase(Vesko::LocalActionEraseNotesInViriSheet* action) {
  auto steps = std::make_shared<Vesko::Feedback::SequentialFeedback>();
  if (action)
    for (const auto& changes : action->ChangesDone()) steps->Add(Relay(registry, changes, true));
  return steps;
}

void ModesFixture::SetUp() {
  Engine::FrameLoop::ResetForTests();
  Engine::Screen::SetHeadlessSize(1920, 1080);
  Vesko::Feedback::IPresentationServices::Install(sounds);
  // rfind from position 0 can only match at the start, so this is a prefix test: the folder's name
  // further inside a path does not count.
  handler->servesSingle = [](const std::string& path) { return path.rfind("UI/ViriSheetStyle/", 0) == 0; };
  handler->single = ServedAssets::BuilderTemplate("ModesTestStyle", [] {
    SceneObject* root = SceneObject::Create("Style");
    // The root is inactive while the component is added and its rectangle assigned, and is
    // switched on only once m_Rect is set.
    root->SetActive(false);
    auto* style = root->AddComponent<Vesko::View::ViriSheetStyle>();
    style->m_Rect = root->AddComponent<Engine::UI::RectTransform>();
    root->SetActive(true);
    return root;
  });
}

// Clears the process-wide state, so that the next test does not inherit this one's sounds, served
// assets, running tweens, screen size or frames.
void ModesFixture::TearDown() {
  Vesko::Feedback::IPresentationServices::Install(nullptr);
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Engine::Tween::Glidex::ResetForTests();
  Engine::Screen::ResetForTests();
  Engine::FrameLoop::ResetForTests();
}

// The order matters: registry, phase and history go into the match first, then the notes system is
// created and listened to, and only then does its first local action run. The turn in the history
// is always that of s0, whoever the local player is.
void ModesFixture::StartMatch(int players, const std::string& localPlayer) {
  sheet = std::make_unique<SheetMatch>(players, localPlayer);
  auto& match = sheet->match;
  match.context.SetEventDispatcher(&registry);
  match.gameData->ACTION_SetCurrentPhase(Vesko::Data::EPhase::Board);
  match.gameData->GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionStartTurn>("s0"));
  // The deleter does nothing because the context keeps the store. The shared pointer only lends it
  // to the notes system, so the match has to outlive its use there.
  auto store = std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(match.context.GetDataStore(),
                                                                      [](const Vesko::DataStore::VeskoDataStore*) {});
  notes = std::make_unique<Vesko::LocalDataSystemLogic>(store, &registry);
  // The context gets a plain pointer; the fixture's notes member keeps the object alive.
  match.context.SetLocalDataSystemLogic(notes.get());
  auto& local = notes->EventDispatchersRegistry();
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Subscribe<&ModeEvents::OnLocal>(&modes);
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Subscribe<&ModeEvents::OnMatch>(&modes);
  // Set before the relay subscribes, since a relay without a registry would swallow the notes in
  // empty sequences.
  relay.registry = &registry;
  local.LocalActionFeedbackEventDispatchers.TakeNoteInViriSheetItemDispatcher.Subscribe<&NoteRelay::OnTake>(&relay);
  local.LocalActionFeedbackEventDispatchers.EraseNotesInViriSheetItemDispatcher.Subscribe<&NoteRelay::OnErase>(&relay);
  // The notes system starts as in a match: this device's record, then its
  // sheet's notes once the board phase has an action.
  Vesko::LocalGameData& record = *match.localGameData;
  notes->RegisterLocalAction(record, std::make_shared<Vesko::LocalActionInitializeLocalSystem>(localPlayer), *match.gameData);
  for (int i = 0; i < 4; ++i) notes->Update(record, *match.gameData);
}

// Gives back a sheet that is open to input, for local player s0, with the events and sounds of its
// own start already removed. A test can therefore count from zero.
ViriSheetView* ModesFixture::StartedSheet(int players) {
  StartMatch(players, "s0");
  auto& match = sheet->match;
  SheetTree tree = BuildSheet(nullptr, {1200.0f, 2000.0f});
  // Both toolbars are created and assigned to the view before the root is activated and Init runs.
  for (bool sidebar : {true, false}) {
    SceneObject* object = SceneObject::Create(sidebar ? "Sidebar" : "FloatingToolbar", tree.root);
    auto* toolbar = object->AddComponent<Vesko::View::ViriSheetToolbar>();
    (sidebar ? tree.view->m_SidebarToolbar : tree.view->m_FloatingToolbar) = toolbar;
  }
  tree.root->SetActive(true);
  tree.view->Init(match.context);
  tree.view->SetInteractable(true);
  tree.view->Setup("s0", false, true);
  Settle();
  Clear();
  return tree.view;
}

void ModesFixture::Settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    Engine::FrameLoop::Step(0.02f);
    // The notes are updated after each frame, so they see what the frame did. Before StartMatch
    // there are none, and only the frames run.
    if (notes && sheet) notes->Update(*sheet->match.localGameData, *sheet->match.gameData);
  }
}

void ModesFixture::Clear() {
  sounds->sounds.clear();
  modes.local.clear();
  modes.match.clear();
}

// Gives the open and zoom buttons an on and an off image as children of the button's object. The
// view must already have both buttons, as they are used without a check.
void ModesFixture::AddButtonIcons(ViriSheetView& view) {
  for (auto* button : {&view.m_OpenButton, &view.m_ZoomButton}) {
    SceneObject* object = button->Button()->sceneObject();
    button->m_IconOn = SceneObject::Create("On", object)->AddComponent<Engine::UI::Image>();
    button->m_IconOff = SceneObject::Create("Off", object)->AddComponent<Engine::UI::Image>();
  }
}

}  // namespace ViriSheetTesting
