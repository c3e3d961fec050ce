/*
 * Implements all the local-play set-up screens as one class whose kind selects the widgets, the
 * visibility rule and the texts. Build creates the hidden widgets, and Bind attaches a match and
 * adds the choice buttons that need its content. From then on Update compares the visibility rule
 * with what is on screen each frame and refreshes the texts from the match state. Button presses
 * change nothing here directly: they go out through the match's event dispatcher, and their effect
 * comes back as changed match state.
 */
#include "frontend/localplay/LocalPlayStepScreen.h"

#include <functional>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/EPlayerNetworkType.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "ui/popups/PopupView.h"

namespace Vesko::LocalPlay {

namespace {

using Data::EGameSetupStep;
using QztLogger::M;
namespace View = UI::PopupView;

// Steps are combined as bits, and 15 sets the lowest four of them.
constexpr int kAllSteps = 15;
constexpr int kThemeAndMode = static_cast<int>(EGameSetupStep::CrimeSceneSelection) |
                              static_cast<int>(EGameSetupStep::GameModeSelection);
const Engine::Color kMarker(0.78f, 0.64f, 0.33f, 1.0f);
const Engine::Color kField(0.20f, 0.23f, 0.31f, 1.0f);

// The order here is the order of the mode buttons from Bind.
constexpr Data::EGameMode kModes[] = {Data::EGameMode::Classic, Data::EGameMode::Variant, Data::EGameMode::ViriCards};

// _Refresh runs every frame while a screen is shown, so the label is touched only when its text
// differs.
void SetText(Engine::UI::TextLabel* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

// Accepts null because not every kind creates both buttons. A hidden button is also made
// non-interactable.
void Show(UI::VeskoButton* button, bool shown) {
  if (!button) return;
  if (button->sceneObject()->activeSelf() != shown) button->sceneObject()->SetActive(shown);
  button->SetInteractable(shown);
}

}  // namespace

LocalPlayStepScreen::LocalPlayStepScreen(EKind kind) : m_Kind(kind) {}

// Names the wrapper object in the scene and the screen in the prompt log, so changing a text here
// changes both.
const char* LocalPlayStepScreen::Name() const {
  switch (m_Kind) {
    case EKind::SelectUsername: return "SelectUsernameCompanionAppView";
    case EKind::ReadyForGameSetup: return "CompanionAppReadyForGameSetupView";
    case EKind::ThemeSelectionCompanionApp: return "ThemeSelectionCompanionApp";
    case EKind::GameModeSelectionCompanionApp: return "GameModeSelectionCompanionAppView";
    case EKind::LookAtScreen: return "LookAtScreenCompanionApp";
    case EKind::GatherPreLocalPlayers: return "GatherPreLocalPlayersView";
    case EKind::ThemeSelectionLocalPlay: return "ThemeSelectionLocalPlay";
    case EKind::GameModeSelectionLocalPlay: return "GameModeSelectionLocalPlayView";
  }
  return "LocalPlayStepScreen";
}

// The result is a set of step bits, not a single step: LookAtScreen covers theme and mode
// selection together.
int LocalPlayStepScreen::GetPhaseItBelongsTo() const {
  switch (m_Kind) {
    case EKind::SelectUsername: return kAllSteps;
    case EKind::ReadyForGameSetup:
    case EKind::GatherPreLocalPlayers: return static_cast<int>(EGameSetupStep::GatherPlayers);
    case EKind::ThemeSelectionCompanionApp:
    case EKind::ThemeSelectionLocalPlay: return static_cast<int>(EGameSetupStep::CrimeSceneSelection);
    case EKind::GameModeSelectionCompanionApp:
    case EKind::GameModeSelectionLocalPlay: return static_cast<int>(EGameSetupStep::GameModeSelection);
    case EKind::LookAtScreen: return kThemeAndMode;
  }
  return 0;
}

int LocalPlayStepScreen::GetFlowType() const {
  // Relies on the order of the enum: GatherPreLocalPlayers and every kind after it belong to the
  // main screen, every kind before it to the phones. A new kind has to be placed on the right
  // side.
  return m_Kind >= EKind::GatherPreLocalPlayers ? Lobby::Platform : Lobby::CompanionApp;
}

// The application decides (the match's view, when it has one, says the same).
bool LocalPlayStepScreen::_Phone() const {
  if (!m_GameContext) return false;
  return m_GameContext->Services().Shell->AppType() == Host::EAppType::CompanionApp || U::IsCompanionApp(*m_GameContext);
}

// The part of the visibility rule that all kinds share: step, flow, match type and device.
// ShouldShowNewStep adds what depends on the player's seat.
bool LocalPlayStepScreen::_StepRule(EGameSetupStep step) const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const bool localPlay = gameData && gameData->GameType() == Data::EGameType::LocalPlay;
  return Lobby::ShouldShowForStep(GetPhaseItBelongsTo(), GetFlowType(), step, localPlay, _Phone());
}

// Null until the match, its local data and a local player id all exist, so callers must allow for
// a device that has no seat yet.
const Data::PlayerData* LocalPlayStepScreen::_OwnSeat() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  if (!gameData || !local || !local->LocalPlayerId()) return nullptr;
  return gameData->GetPlayerById(*local->LocalPlayerId()).get();
}

// Takes the first seat in index order that is marked primary; null when none is.
const Data::PlayerData* LocalPlayStepScreen::_PrimarySeat() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData) return nullptr;
  for (int i = 0; i < gameData->GetNumPlayers(true); ++i)
    if (auto seat = gameData->GetPlayerByIndex(i); seat && seat->LocalPlayPrimaryPlayer()) return seat.get();
  return nullptr;
}

// On a phone the seat separates the screens: without a confirmed name only SelectUsername can
// show, and with one it cannot. Among named phones, the primary one gets the theme and mode
// choices while the others get LookAtScreen. A phone without a seat counts as unnamed and not
// primary.
bool LocalPlayStepScreen::ShouldShowNewStep(EGameSetupStep newStep) const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData) return false;
  const Data::PlayerData* own = _OwnSeat();
  const bool named = own && own->LocalPlayUsernameConfirmed();
  const bool primary = own && own->LocalPlayPrimaryPlayer();
  switch (m_Kind) {
    case EKind::SelectUsername:
      return _StepRule(newStep) && !named;
    case EKind::ReadyForGameSetup:
      return _StepRule(newStep) && named;
    case EKind::ThemeSelectionCompanionApp:
      // The match's changing flag replaces the step rule, so the primary phone can choose a theme
      // again while the match is at another step. The mode screen does the same with its own flag.
      return (_StepRule(newStep) || gameData->LocalPlayChangingTheme()) && primary && named;
    case EKind::GameModeSelectionCompanionApp:
      return (_StepRule(newStep) || gameData->LocalPlayChangingGameMode()) && primary && named;
    case EKind::LookAtScreen:
      return _StepRule(newStep) && !primary && named;
    default:
      return _StepRule(newStep);
  }
}

bool LocalPlayStepScreen::CanGoToPreviousStep() const {
  return m_Kind == EKind::ReadyForGameSetup || m_Kind == EKind::GameModeSelectionCompanionApp;
}

// The result has kSeatMarkers entries whatever the count: with 2 seats taken the first two are 1
// and the rest kOpenSeatAlpha, and a count above kSeatMarkers simply makes all of them 1.
std::vector<float> LocalPlayStepScreen::SeatMarkerAlphas(int takenSeats) {
  std::vector<float> alphas;
  for (int i = 0; i < kSeatMarkers; ++i) alphas.push_back(i < takenSeats ? 1.0f : kOpenSeatAlpha);
  return alphas;
}

std::string LocalPlayStepScreen::ReadyInstruction(bool primary, const std::string& primaryName) {
  if (primary) return U::GetLocalization("CompanionApp/Connected/ConnectedProceed2");
  // Without a confirmed primary player there is no name to put into the sentence, so the line
  // stays empty.
  if (primaryName.empty()) return {};
  return U::GetLocalizationWithParams("CompanionApp/Connected/ConnectedProceed3", {primaryName});
}

// Reads the name the main screen's network player carries as a custom property. No network, no
// such player, no property or a value that is not text all give an empty string, which callers
// treat as not known yet.
std::string LocalPlayStepScreen::_HostName() const {
  Host::IMatchNetwork* network = m_GameContext ? m_GameContext->GetMultiplayer() : nullptr;
  if (!network) return {};
  const auto main = U::GetLocalPlaySpectatorNetworkPlayer(network->Controller());
  if (!main) return {};
  const auto found = main->CustomProperties.find(Data::kSpectatorNameProperty);
  if (found == main->CustomProperties.end()) return {};
  const auto* name = std::get_if<std::string>(&found->second);
  return name ? *name : std::string();
}

// Without a bound match or a registry the input is dropped silently.
void LocalPlayStepScreen::_Dispatch(const std::function<void(Events::EventDispatcherRegistry&)>& raise) const {
  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    raise(*registry);
}

// Runs before any match is bound, so it may use only the kind and localised texts. The theme and
// mode buttons follow in Bind, where the data store can be reached.
void LocalPlayStepScreen::Build(Engine::SceneObject* root) {
  Engine::SceneObject* wrapper = View::Stretched(Name(), root)->sceneObject();
  m_Wrapper = wrapper;
  // The handlers keep a plain pointer to this screen, so it has to outlive the buttons' listeners.
  auto wire = [this](UI::VeskoButton* button, std::function<void()> handler) {
    if (button) button->onClick().Add([handler = std::move(handler)] { handler(); });
  };
  m_Text = View::Label(View::Element("Text", wrapper, {0.0f, 330.0f}, {1700.0f, 160.0f})->sceneObject(), "", 52.0f,
                       View::kTitle);
  switch (m_Kind) {
    case EKind::SelectUsername: {
      m_Primary = View::Button("JoinAsPlatformUserButton", wrapper, kPending, {0.0f, 150.0f}, {900.0f, 120.0f});
      Engine::UI::RectTransform* rect = View::Element("GuestUsernameInput", wrapper, {-160.0f, -60.0f}, {680.0f, 110.0f});
      Engine::UI::Image* back = rect->sceneObject()->AddComponent<Engine::UI::Image>();
      back->SetColor(kField);
      Engine::UI::TextLabel* text = View::Label(View::Stretched("Text", rect->sceneObject(), 12.0f)->sceneObject(), "",
                                                48.0f, View::kText);
      auto* field = rect->sceneObject()->AddComponent<UI::VeskoInputField>();
      field->SetTargetGraphic(back);
      field->SetTextComponent(text);
      field->SetCaretWidth(3.0f);
      field->SetCharacterLimit(20);
      m_NameField = field;
      m_Secondary = View::Button("JoinAsGuestButton", wrapper, U::GetLocalization("Buttons/Button/Join"),
                                 {380.0f, -60.0f}, {300.0f, 110.0f});
      wire(m_Primary.get(), [this] {
        // The host name is read at the press, not when the button is built, as it is known only
        // after the room is joined. The flag is true for this name and false for a typed one.
        _Dispatch([name = _HostName()](Events::EventDispatcherRegistry& r) {
          r.InputDispachers.LocalPlayUsernamePicked.Dispatch(name, true);
        });
      });
      wire(m_Secondary.get(), [this] {
        const std::string name = m_NameField ? m_NameField->text() : std::string();
        // A name of only spaces and tabs is ignored; any other is sent exactly as typed, including
        // spaces around it.
        if (name.find_first_not_of(" \t") == std::string::npos) return;
        _Dispatch([name](Events::EventDispatcherRegistry& r) { r.InputDispachers.LocalPlayUsernamePicked.Dispatch(name, false); });
      });
      break;
    }
    case EKind::ReadyForGameSetup:
      m_Code = View::Label(View::Element("CodeLabel", wrapper, {0.0f, 180.0f}, {900.0f, 120.0f})->sceneObject(), "", 64.0f,
                           View::kText);
      m_Primary = View::Button("PlayButton", wrapper, U::GetLocalization("Buttons/Button/Play"), {0.0f, 0.0f},
                               {520.0f, 140.0f});
      m_Secondary = View::Button("PreviousStepButton", wrapper, U::GetLocalization("Buttons/Button/Back"),
                                 {-700.0f, -420.0f}, {300.0f, 100.0f});
      wire(m_Primary.get(), [this] { _Dispatch([](Events::EventDispatcherRegistry& r) { r.InputDispachers.LocalPlayHostReadyPicked.Dispatch(); }); });
      wire(m_Secondary.get(), [this] { _Dispatch([](Events::EventDispatcherRegistry& r) { r.InputDispachers.LocalPlayUsernameUnpicked.Dispatch(); }); });
      break;
    case EKind::ThemeSelectionCompanionApp:
    case EKind::GameModeSelectionCompanionApp:
      // Only the mode screen gets a back button, which returns to the theme step; the theme screen
      // has no earlier step to offer.
      if (m_Kind == EKind::GameModeSelectionCompanionApp) {
        m_Secondary = View::Button("PreviousStepButton", wrapper, U::GetLocalization("Buttons/Button/Back"),
                                   {-700.0f, -420.0f}, {300.0f, 100.0f});
        wire(m_Secondary.get(), [this] {
          _Dispatch([](Events::EventDispatcherRegistry& r) {
            r.InputDispachers.GoToPreviousGameStep.Dispatch(EGameSetupStep::CrimeSceneSelection);
          });
        });
      }
      break;
    case EKind::GatherPreLocalPlayers:
      m_Code = View::Label(View::Element("CodeLabel", wrapper, {0.0f, 120.0f}, {900.0f, 200.0f})->sceneObject(), "",
                           140.0f, View::kTitle);
      for (int i = 0; i < kSeatMarkers; ++i) {
        Engine::SceneObject* marker =
            View::Element("SeatMarker", wrapper, {View::RowX(static_cast<std::size_t>(i), kSeatMarkers, 120.0f), -120.0f},
                          {100.0f, 100.0f})
                ->sceneObject();
        marker->AddComponent<Engine::UI::Image>()->SetColor(kMarker);
        m_SeatMarkers.emplace_back(marker);
      }
      break;
    default:
      break;
  }
  // Screens start hidden; FEEDBACK_UpdateElements shows them once their rule holds.
  wrapper->SetActive(false);
}

void LocalPlayStepScreen::Bind(Logic::GameContext* gameContext) {
  // Detaches from the old match while m_GameContext still points to it; once the pointer is
  // replaced the old match could not be reached. This also runs when the same match is bound
  // again, so its binding is not made twice.
  ChangeBindingState(m_GameContext, false);
  // A new match starts without names; the same one bound again keeps them.
  if (gameContext != m_GameContext) m_NameSet = m_GuestNameFilled = false;
  m_GameContext = gameContext;
  if (!m_GameContext) {
    if (Engine::SceneObject* wrapper = m_Wrapper.get()) wrapper->SetActive(false);
    return;
  }
  ChangeBindingState(m_GameContext, true);
  // The choices of the content's themes, made once.
  if (m_Kind == EKind::ThemeSelectionCompanionApp || m_Kind == EKind::GameModeSelectionCompanionApp) {
    // The buttons survive a change of match and are not made again. If the data store was absent
    // or had no themes, the list is still empty and the next Bind tries once more.
    if (m_Choices.empty() && m_Wrapper) {
      std::vector<std::pair<std::string, std::string>> entries;  // id, text
      if (m_Kind == EKind::ThemeSelectionCompanionApp) {
        if (const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore())
          for (const auto& theme : store->GetAllThemes()) {
            if (!theme) continue;
            std::string text;
            // A theme without a translation is still offered, under its DisplayName.
            if (!U::TryGetLocalization(theme->GetLocalisationKey(), text)) text = theme->DisplayName;
            entries.emplace_back(theme->UniqueId, text);
          }
      } else {
        // A mode's id is its enum number as text, which lets themes and modes share one list; the
        // click handler turns it back with stoi.
        for (Data::EGameMode mode : kModes)
          entries.emplace_back(std::to_string(static_cast<int>(mode)), U::GetLocalization(Lobby::GameModeTerm(mode)));
      }
      for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* button = View::Button("Choice", m_Wrapper.get(), entries[i].second,
                                    {View::RowX(i, entries.size(), 440.0f), 60.0f}, {420.0f, 140.0f});
        // Copied for the handler, because entries is gone by the time the button is pressed.
        const std::string id = entries[i].first;
        const bool theme = m_Kind == EKind::ThemeSelectionCompanionApp;
        button->onClick().Add([this, id, theme] {
          _Dispatch([id, theme](Events::EventDispatcherRegistry& r) {
            if (theme)
              r.InputDispachers.NewThemeSelected.Dispatch(id);
            else
              r.InputDispachers.NewGameModeSelected.Dispatch(static_cast<Data::EGameMode>(std::stoi(id)));
          });
        });
        m_Choices.emplace_back(button);
        m_ChoiceIds.push_back(id);
      }
    }
  }
  const Data::GameData* gameData = m_GameContext->GetGameData();
  // Fills in the texts for the new match first, then passes on its current step so that visibility
  // is settled without waiting for a step change.
  FEEDBACK_RefreshLobby();
  if (gameData) FEEDBACK_GameSetupStepChanged(gameData->GameSetupStep());
}

void LocalPlayStepScreen::Update() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  Engine::SceneObject* wrapper = m_Wrapper.get();
  if (!gameData || !wrapper) return;
  const EGameSetupStep step = gameData->GameSetupStep();
  // Visibility can change without a new step, for example when the player's name is confirmed, so
  // the rule is checked every frame. A mismatch goes through the step-change path; a screen that
  // is rightly visible is only refreshed, and a hidden one costs nothing more.
  if (ShouldShowNewStep(step) != wrapper->activeSelf())
    FEEDBACK_GameSetupStepChanged(step);
  else if (wrapper->activeSelf())
    _Refresh();
}

void LocalPlayStepScreen::OnNetworkConnected(bool success) {
  if (!success) return;
  // Must be set before _Refresh: while it is false, _Refresh may call this method, and the two
  // would call each other without end.
  m_NameSet = true;
  if (m_Kind == EKind::SelectUsername) {
    if (UI::VeskoInputField* field = m_NameField.get()) {
      const Data::PlayerData* own = _OwnSeat();
      // Replaces the pending text. With no seat yet the field becomes empty, and _Refresh fills in
      // the name later.
      field->SetText(own ? own->PlayerName() : std::string());
    }
  }
  _Refresh();
}

void LocalPlayStepScreen::FEEDBACK_UpdateRoomCode(const std::string& newCode) {
  // The other kinds have no code label. An empty code shows the loading text until the room has a
  // name.
  if (m_Kind == EKind::GatherPreLocalPlayers || m_Kind == EKind::ReadyForGameSetup)
    SetText(m_Code.get(), newCode.empty() ? U::GetLocalization("GeneralFrontend/Text/Loading") : newCode);
}

void LocalPlayStepScreen::FEEDBACK_RefreshLobby() {
  PreGameSetupView::FEEDBACK_RefreshLobby();
  _Refresh();
}

void LocalPlayStepScreen::FEEDBACK_UpdateElements(bool shouldShowNewStep) {
  // Refreshed before the wrapper is shown, so the screen never appears with old texts and the
  // logged prompt holds the current ones.
  _Refresh();
  Engine::SceneObject* wrapper = m_Wrapper.get();
  if (wrapper && shouldShowNewStep && !wrapper->activeSelf()) {
    // Shown from now on (the wrapper follows this call).
    wrapper->SetActive(true);
    _LogPrompt();
  }
}

// Recomputes everything shown from the match state, without relying on which event came before. It
// is called from Update, so each step must give the same result when repeated and must not undo
// what the player is typing.
void LocalPlayStepScreen::_Refresh() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData) return;
  const Data::PlayerData* own = _OwnSeat();
  const Data::PlayerData* primary = _PrimarySeat();
  // An unconfirmed name counts as none, so the other screens do not show a name the primary player
  // may still change.
  const std::string primaryName = primary && primary->LocalPlayUsernameConfirmed() ? primary->PlayerName() : "";
  const bool inRoom = m_GameContext->GetMultiplayer() && m_GameContext->GetMultiplayer()->Controller().IsInRoom();
  // Joined before this screen was bound to the match: the names are known.
  if (!m_NameSet && inRoom && m_Kind == EKind::SelectUsername && !_HostName().empty()) {
    OnNetworkConnected(true);
    // The call above has already refreshed the screen, with m_NameSet now true.
    return;
  }
  switch (m_Kind) {
    case EKind::SelectUsername: {
      const std::string host = m_NameSet ? _HostName() : std::string();
      // The main screen's name can be taken by one seat only; once any seat has it, the button is
      // disabled on every phone still choosing.
      bool platformTaken = false;
      for (int i = 0; i < gameData->GetNumPlayers(true); ++i)
        if (auto seat = gameData->GetPlayerByIndex(i); seat && seat->LocalPlayPlatformPlayer()) platformTaken = true;
      if (UI::VeskoButton* button = m_Primary.get()) {
        button->SetText(U::GetLocalizationWithParams("CompanionApp/SelectUsername/ContinueAsHost",
                                                     {host.empty() ? kPending : host}));
        // Needs the room, a known host name and a free platform seat; until then a press could
        // send an empty or already taken name.
        button->SetInteractable(inRoom && m_NameSet && !host.empty() && !platformTaken);
      }
      // Until the names are known the field is held at the pending text; comparing first avoids
      // setting it again every frame.
      if (!m_NameSet)
        if (UI::VeskoInputField* field = m_NameField.get(); field && field->text() != kPending) field->SetText(kPending);
      // The seat's generated name, once it is there.
      if (UI::VeskoInputField* field = m_NameField.get(); field && m_NameSet && !m_GuestNameFilled && own &&
                                                         !own->PlayerName().empty()) {
        field->SetText(own->PlayerName());
        // The name is filled in once per match. Without this mark the next frame would overwrite
        // whatever the player types.
        m_GuestNameFilled = true;
      }
      if (UI::VeskoInputField* field = m_NameField.get()) field->SetInteractable(inRoom && m_NameSet);
      if (UI::VeskoButton* button = m_Secondary.get()) button->SetInteractable(inRoom && m_NameSet);
      SetText(m_Text.get(), U::GetLocalization("CompanionApp/Text/ChooseName"));
      break;
    }
    case EKind::ReadyForGameSetup: {
      const bool isPrimary = own && own->LocalPlayPrimaryPlayer();
      // Only the primary phone can start; the others see the same screen without the play button
      // but can still go back.
      Show(m_Primary.get(), isPrimary);
      Show(m_Secondary.get(), true);
      // The player's own name stands on the first line and the instruction below it; without a
      // seat only the instruction is shown.
      SetText(m_Text.get(), (own ? own->PlayerName() + "\n" : std::string()) + ReadyInstruction(isPrimary, primaryName));
      FEEDBACK_UpdateRoomCode(gameData->RoomName().value_or(""));
      break;
    }
    case EKind::ThemeSelectionCompanionApp:
    case EKind::GameModeSelectionCompanionApp:
      SetText(m_Text.get(), U::GetLocalization(m_Kind == EKind::ThemeSelectionCompanionApp
                                                   ? "CompanionApp/Text/PickCrimeScene"
                                                   : "CompanionApp/Text/PickGameMode"));
      for (const auto& choice : m_Choices)
        if (UI::VeskoButton* button = choice.get()) button->SetInteractable(true);
      // The theme screen has no secondary button, and Show then does nothing.
      Show(m_Secondary.get(), m_Secondary.get() != nullptr);
      break;
    case EKind::LookAtScreen:
      SetText(m_Text.get(), U::GetLocalization("CompanionApp/Text/LookAtScreen"));
      break;
    case EKind::GatherPreLocalPlayers: {
      // Counts human seats only, so seats of other player types leave their markers faded.
      int taken = 0;
      for (int i = 0; i < gameData->GetNumPlayers(true); ++i)
        if (auto seat = gameData->GetPlayerByIndex(i); seat && seat->PlayerType() == Data::EPlayerType::Human) ++taken;
      const std::vector<float> alphas = SeatMarkerAlphas(taken);
      for (std::size_t i = 0; i < m_SeatMarkers.size(); ++i)
        if (Engine::SceneObject* marker = m_SeatMarkers[i].get())
          if (auto* image = marker->GetComponent<Engine::UI::Image>()) {
            Engine::Color colour = kMarker;
            // Indexing is in range because Build makes kSeatMarkers markers and SeatMarkerAlphas
            // returns as many values.
            colour.a = alphas[i];
            image->SetColor(colour);
          }
      SetText(m_Text.get(), U::GetLocalization("CompanionApp/Text/GatherPlayers"));
      FEEDBACK_UpdateRoomCode(gameData->RoomName().value_or(""));
      break;
    }
    case EKind::ThemeSelectionLocalPlay:
    case EKind::GameModeSelectionLocalPlay:
      // The main screen shows the pending text until the primary player has confirmed a name.
      SetText(m_Text.get(), primaryName.empty()
                                ? std::string(kPending)
                                : U::GetLocalizationWithParams("CompanionApp/Text/HostSetupsGame", {primaryName}));
      break;
  }
}

// Writes what the screen offers as one line, parts separated by " | ": the text, the visible main
// buttons, all choices and the room code. FEEDBACK_UpdateElements calls it only when a hidden
// screen becomes visible, so it is logged once per showing, not every frame.
void LocalPlayStepScreen::_LogPrompt() const {
  std::string words = m_Text ? m_Text->text() : std::string();
  for (UI::VeskoButton* button : {m_Primary.get(), m_Secondary.get()})
    if (button && button->sceneObject()->activeSelf()) words += " | " + button->GetText();
  for (const auto& choice : m_Choices)
    if (UI::VeskoButton* button = choice.get()) words += " | " + button->GetText();
  if (m_Code) words += " | " + m_Code->text();
  M::Log("VQA", std::string("[VQA: PROMPT ") + Name() + "] " + words);
}

}  // namespace Vesko::LocalPlay
