/*
 * Builds and fills the overlays for an idle player. BuildView creates the labels empty, and OnLoad
 * writes the localised text, so the wording follows the variant current at load. The warning
 * overlay extends both steps and calls the base first, because its countdown hangs on the panel
 * the base creates.
 */
#include "ui/menus/InactivityOverlays.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/utils/ULocalization.h"
#include "ui/input/IDeviceRumbler.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/MenuVariant.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;

const char* KeepPlayingTerm(MenuFactory::EMenuType menuType) {
  switch (menuType) {
    case MenuFactory::EMenuType::Steam:
      return "Buttons/ClickKeepPlaying";
    case MenuFactory::EMenuType::Console:
    case MenuFactory::EMenuType::Switch:
      return "Buttons/PressKeepPlaying";
    default:
      return "Buttons/KeepPlaying";
  }
}

void InactivityOverlay::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  // A band across the lower screen, so the board stays visible above it.
  Engine::SceneObject* panel = Element("Panel", root, {0.0f, -300.0f}, {1200.0f, 300.0f})->sceneObject();
  panel->AddComponent<Engine::UI::Image>()->SetColor(kPanel);
  m_Panel = panel;
  m_Text = Label(Element("Text", panel, {0.0f, -80.0f}, {1100.0f, 100.0f})->sceneObject(), "", kTextSize, kText);
}

Engine::SceneObject* InactivityOverlay::Panel() const { return m_Panel.get(); }

void InactivityOverlay::OnLoad() {
  Menu::OnLoad();
  // Without a current variant Mobile is assumed, which reaches the default case of KeepPlayingTerm
  // and gives "Buttons/KeepPlaying".
  const MenuFactory::EMenuType variant = CurrentMenuType().value_or(MenuFactory::EMenuType::Mobile);
  if (Engine::UI::TextLabel* label = m_Text.get()) label->SetText(U::GetLocalization(KeepPlayingTerm(variant)));
}

std::string InactivityOverlay::TextShown() const {
  const Engine::UI::TextLabel* label = m_Text.get();
  return label ? label->text() : std::string();
}

void InactivityWarningOverlay::BuildView(Engine::SceneObject* root) {
  InactivityOverlay::BuildView(root);
  // The panel is null when the base got no root; the countdown label is then never made,
  // SetCountdownValue does nothing and CountdownShown returns an empty string.
  if (Engine::SceneObject* panel = Panel())
    m_CountdownLabel =
        Label(Element("Countdown", panel, {0.0f, 50.0f}, {400.0f, 140.0f})->sceneObject(), "", 120.0f, kTitle);
}

void InactivityWarningOverlay::OnLoad() {
  InactivityOverlay::OnLoad();
  if (Input::IDeviceRumbler* rumbler = Input::IDeviceRumbler::Instance())
    rumbler->RumbleGamepad(Input::IDeviceRumbler::ERumbleMode::Soft);
}

void InactivityWarningOverlay::SetCountdownValue(int seconds) {
  // Plain digits without padding or a minutes part: 90 shows as "90".
  if (Engine::UI::TextLabel* label = m_CountdownLabel.get()) label->SetText(std::to_string(seconds));
}

std::string InactivityWarningOverlay::CountdownShown() const {
  const Engine::UI::TextLabel* label = m_CountdownLabel.get();
  return label ? label->text() : std::string();
}

}  // namespace Vesko::UI::MenuSystem
