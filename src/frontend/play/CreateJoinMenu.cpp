/*
 * Builds and runs the menu where a player either starts a private game or types a room code to
 * join one. BuildView creates the controls, OnLoad attaches their handlers and OnUnload takes them
 * off again, while the focus methods switch the controls on and off. Both presses ask the connect
 * service for a connection first and go on in its callback, which holds the menu weakly so that an
 * answer arriving after the menu is gone does nothing.
 */
#include "frontend/play/CreateJoinMenu.h"

#include <utility>

#include "core/logging/M.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/ThemeSelectionView.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/play/PlayServices.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/VeskoInputField.h"

namespace Vesko::Play {

namespace {

using QztLogger::M;

constexpr const char* kHeadingTerm = "Buttons/Button/OnlineWithFriends";
constexpr const char* kCodeTerm = "GeneralFrontend/Text/EnterRoomCode";

}  // namespace

CreateJoinMenu::CreateJoinMenu() : m_Screen(*this, "CreateOrJoinGameMenu") {}

void CreateJoinMenu::BuildView(Engine::SceneObject* root) {
  using namespace UI::PopupView;
  PlayScreen::Heading(root, kHeadingTerm);
  m_CreateButton =
      MainMenuLayout::Button(root, kCreateButtonName, {{-380.0f, 0.0f}, {560.0f, 170.0f}}, "Buttons/Button/CreateGame", 56.0f);

  UI::VeskoInputField* field =
      PlayScreen::CodeField(root, "CodeInputField", {380.0f, 70.0f}, {420.0f, 110.0f}, 60.0f, 40.0f, kCodeTerm, kCodeLength);
  // The field stays locked until OnFocusGained opens it, so no code can be typed before the menu
  // has focus.
  field->SetInteractable(false);
  m_CodeInputField = field;

  m_JoinButton = MainMenuLayout::Button(root, "JoinGameButton", {{380.0f, -100.0f}, {420.0f, 130.0f}}, "Buttons/Button/Join", 52.0f);
  m_BackButton = PlayScreen::BackButton(root);
  for (UI::VeskoButton* b : {m_CreateButton.get(), m_JoinButton.get(), m_BackButton.get()}) m_Screen.AddNavigable(b);
  m_Screen.SetDefault(m_CreateButton.get());
}

void CreateJoinMenu::OnLoad() {
  CreateOrJoinGameMenu::OnLoad();
  m_Screen.Wire(m_CreateButton.get(), [this] { _OnCreatePressed(); });
  m_Screen.Wire(m_JoinButton.get(), [this] { _OnJoinPressed(); });
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
  if (UI::VeskoInputField* field = m_CodeInputField.get()) {
    std::weak_ptr<Menu> weak = weak_from_this();
    // The listener holds the menu weakly, so the field's event does not keep the menu alive. The
    // cast is needed because weak_from_this yields the Menu base.
    m_CodeListener = field->onValueChanged().Add([weak](const std::string& text) {
      if (auto self = std::dynamic_pointer_cast<CreateJoinMenu>(weak.lock())) self->_OnCodeValueChanged(text);
    });
  }
}

void CreateJoinMenu::OnUnload() {
  CreateOrJoinGameMenu::OnUnload();
  m_Screen.Unwire();
  // A listener id of 0 means nothing is registered, so Remove runs only for a subscription made in
  // OnLoad.
  if (UI::VeskoInputField* field = m_CodeInputField.get(); field && m_CodeListener)
    field->onValueChanged().Remove(m_CodeListener);
  m_CodeListener = 0;
}

void CreateJoinMenu::OnFocusGained() {
  CreateOrJoinGameMenu::OnFocusGained();
  M::Log("VQA", kMarker);
  // Join is left out of this loop because its state depends on the text: a full code still in the
  // field must enable it, and a shorter one must keep it disabled.
  for (UI::VeskoButton* b : {m_CreateButton.get(), m_BackButton.get()})
    if (b) b->SetInteractable(true);
  if (UI::VeskoInputField* field = m_CodeInputField.get()) {
    field->SetInteractable(true);
    if (UI::VeskoButton* join = m_JoinButton.get())
      join->SetInteractable(static_cast<int>(field->text().size()) == kCodeLength);
  }
  m_Screen.FocusGained();
}

void CreateJoinMenu::OnFocusLost() {
  CreateOrJoinGameMenu::OnFocusLost();
  m_Screen.SetInteractable(false);
  if (UI::VeskoInputField* field = m_CodeInputField.get()) field->SetInteractable(false);
  m_Screen.FocusLost();
}

void CreateJoinMenu::OnBackPressed() { PlayScreen::Close(*this); }

void CreateJoinMenu::Update() {
  CreateOrJoinGameMenu::Update();
  m_Screen.Update();
}

void CreateJoinMenu::_OnCodeValueChanged(const std::string& text) {
  // size() counts bytes: AB12 gives 4 and enables Join, AB1 gives 3 and disables it.
  if (UI::VeskoButton* join = m_JoinButton.get()) join->SetInteractable(static_cast<int>(text.size()) == kCodeLength);
}

void CreateJoinMenu::_OnCreatePressed() {
  PlayServices& services = PlayServices::Current();
  if (!services.connect) return;
  std::weak_ptr<Menu> weak = weak_from_this();
  services.connect(weak.lock(),
                   [weak](bool connected) {
                     // The game type is written only after a successful answer, and before the
                     // theme screen is created, since GameModesMenu later branches on it.
                     if (!connected || !weak.lock()) return;
                     FrontendController::GameSettings().GameType = Data::EGameType::PlayWithFriends;
                     PlayScreen::Show(PlayScreen::Create(ThemeSelectionView::kMenuName, kChannel));
                   },
                   false, "");
}

void CreateJoinMenu::_OnJoinPressed() {
  PlayServices& services = PlayServices::Current();
  if (!services.connect) return;
  std::weak_ptr<Menu> weak = weak_from_this();
  services.connect(weak.lock(),
                   [weak](bool connected) {
                     auto self = std::dynamic_pointer_cast<CreateJoinMenu>(weak.lock());
                     if (!self) return;
                     std::string code;
                     if (UI::VeskoInputField* field = self->m_CodeInputField.get()) {
                       // The code is read when the answer arrives, not at the press, and is copied
                       // before the clearing would lose it.
                       code = field->text();
                       field->SetText("");
                     }
                     if (!connected) return;
                     // The services are fetched again at answer time; with no joinGame set, the
                     // code is dropped and the menu stays as it is.
                     if (auto& join = PlayServices::Current().joinGame) join(code);
                   },
                   false, "");
}

}  // namespace Vesko::Play
