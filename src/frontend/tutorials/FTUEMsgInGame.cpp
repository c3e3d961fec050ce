/*
 * Builds and drives one tutorial message in either of two layouts chosen by m_Confirms: a shaded
 * panel with header, body and button, or a strip with a body only. BuildView creates the labels
 * empty and Setup fills them, so the view has to exist before Setup for the texts to land. The
 * widget references are the shared state: a hint leaves the header and the button null, and the
 * null checks let both layouts run through the same methods.
 */
#include "frontend/tutorials/FTUEMsgInGame.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/utils/ULocalization.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::PopupView;

void FTUEMsgInGame::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  if (m_Confirms) {
    // Over the whole board: the match waits for the button.
    Shade(root);
    Engine::SceneObject* panel = Panel(root, {1200.0f, 560.0f});
    // The 276 is half the panel's 560 less half the bar's 8, so with offsets from the centre the
    // bar ends flush with the panel's top edge.
    Engine::SceneObject* edge = Element("Edge", panel, {0.0f, 276.0f}, {1200.0f, 8.0f})->sceneObject();
    edge->AddComponent<Engine::UI::Image>()->SetColor(kOrnament);
    m_Header = Label(Element("Header", panel, {0.0f, 190.0f}, {1100.0f, 90.0f})->sceneObject(), "", kTitleSize, kTitle);
    m_Body = Label(Element("Body", panel, {0.0f, 20.0f}, {1080.0f, 240.0f})->sceneObject(), "", kTextSize, kText);
    m_ConfirmButton = Button("ConfirmButton", panel, U::GetLocalization(kConfirmTerm), {0.0f, -190.0f});
    return;
  }
  // A strip at the top of its parent, leaving the rest of the view to the
  // player.
  Engine::SceneObject* panel = Element("Panel", root, {0.0f, 0.0f}, {kHintWidth, kHintHeight})->sceneObject();
  auto* rect = panel->GetComponent<Engine::UI::RectTransform>();
  // Anchors and pivot share the parent's top centre, so the offset of -24 keeps the same gap below
  // the top edge whatever the parent's height.
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0.0f, -24.0f});
  panel->AddComponent<Engine::UI::Image>()->SetColor(kPanel);
  Engine::SceneObject* edge = Element("Edge", panel, {0.0f, 0.0f}, {kHintWidth, 6.0f})->sceneObject();
  auto* edgeRect = edge->GetComponent<Engine::UI::RectTransform>();
  edgeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  // The anchors already span the panel's width, so a width delta of 0 means full width; the height
  // anchors coincide, so 6 is the real height.
  edgeRect->SetSizeDelta({0.0f, 6.0f});
  edge->AddComponent<Engine::UI::Image>()->SetColor(kOrnament);
  m_Body = Label(Stretched("Body", panel, 24.0f)->sceneObject(), "", kTextSize * 0.85f, kText);
}

void FTUEMsgInGame::OnFocusGained() {
  Menu::OnFocusGained();
  UI::VeskoButton* button = m_ConfirmButton.get();
  // Hints have no button and stop here, so they log no prompt.
  if (!button) return;
  button->SetInteractable(true);
  QztLogger::M::Log("VQA", "[VQA: PROMPT " + MenuTypeName(this) + "] " + HeaderText() + " | " + button->GetText());
}

void FTUEMsgInGame::OnFocusLost() {
  Menu::OnFocusLost();
  if (UI::VeskoButton* button = m_ConfirmButton.get()) button->SetInteractable(false);
}

void FTUEMsgInGame::Setup(Logic::GameContext& gameContext, const std::string& title, const std::string& body,
                          int layer) {
  // The context is stored before SetupEventBinding runs, because an override that binds handlers
  // may read m_GameContext. The overload without a context binds nothing.
  m_GameContext = &gameContext;
  Setup(title, body, layer);
  SetupEventBinding(true);
}

void FTUEMsgInGame::Setup(const std::string& title, const std::string& body, int layer) {
  if (auto* header = m_Header.get()) header->SetText(title);
  if (auto* text = m_Body.get()) text->SetText(body);
  // A listener id of 0 means not wired yet; the check keeps a repeated Setup from adding a second
  // listener, which would run the confirmation twice per press.
  if (m_ConfirmButton.get() && !m_ConfirmListener)
    m_ConfirmListener = UI::MenuSystem::WireButton(
        m_ConfirmButton, *this, [](Menu& self) { static_cast<FTUEMsgInGame&>(self).OnConfirmCallback(); });
  Engine::SceneObject* root = sceneObject();
  // Layer 0 leaves the canvases with the sorting they already have.
  if (root && layer != 0) {
    for (Engine::UI::Canvas* canvas : root->GetComponentsInChildren<Engine::UI::Canvas>(true)) {
      canvas->SetSortingOrder(layer);
      canvas->SetOverrideSorting(false);
    }
  }
}

void FTUEMsgInGame::ClearCallbacks() {
  // From here HasConfirmStep() is false, so FTUESteps::_Dismiss would destroy this message's
  // object instead of closing it through the menu manager.
  m_Callback = nullptr;
  UI::MenuSystem::UnwireButton(m_ConfirmButton, m_ConfirmListener);
}

void FTUEMsgInGame::OnConfirmCallback() {
  if (m_Callback) m_Callback();
  // The object is looked up after the callback has run, and it is only deactivated, not destroyed.
  if (Engine::SceneObject* root = sceneObject()) root->SetActive(false);
}

std::string FTUEMsgInGame::HeaderText() const {
  const auto* header = m_Header.get();
  return header ? header->text() : std::string();
}

std::string FTUEMsgInGame::BodyText() const {
  const auto* body = m_Body.get();
  return body ? body->text() : std::string();
}

}  // namespace Vesko
