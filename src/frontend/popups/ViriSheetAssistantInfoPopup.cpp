/*
 * Builds a panel with one text row per assist mode and fits the rows' icons in just before the
 * popup shows. BuildView keeps a Ref to each label, and OnPreShow uses those Refs to hand over the
 * icon asset. The close button is wired from load to unload, and focus only switches whether it
 * can be pressed.
 */
#include "frontend/popups/ViriSheetAssistantInfoPopup.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::PopupView;
using namespace UI::MenuSystem;

namespace {
constexpr const char* kCloseTerm = "Buttons/Button/Close";
// Serves as both the height of a label and the step between labels, so rows touch without
// overlapping.
constexpr float kRowHeight = 150.0f;
}  // namespace

std::shared_ptr<ViriSheetAssistantInfoPopup> ViriSheetAssistantInfoPopup::Create(const std::string& contextTag) {
  return MenuFactory::TryCreateInstance<ViriSheetAssistantInfoPopup>(contextTag);
}

void ViriSheetAssistantInfoPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  const float rows = static_cast<float>(std::size(kModeTerms));
  // The panel grows with the number of terms: two rows give 320 + 2 * 150 = 620, so top is 310.
  // The title then sits at 230, the rows at 75 and -75, and the close button at -220.
  Engine::SceneObject* panel = Panel(root, {1300.0f, 320.0f + rows * kRowHeight});
  const float top = 0.5f * (320.0f + rows * kRowHeight);
  Label(Element("Title", panel, {0.0f, top - 80.0f}, {1200.0f, 90.0f})->sceneObject(), U::GetLocalization(kTitleTerm),
        kTitleSize, kTitle);
  float y = top - 160.0f - 0.5f * kRowHeight;
  for (const char* term : kModeTerms) {
    Engine::UI::TextLabel* label =
        Label(Element("ModeText", panel, {0.0f, y}, {1180.0f, kRowHeight})->sceneObject(), U::GetLocalization(term),
              kTextSize, kText);
    // Rich text has to be on for markup inside the translated text to be read as markup.
    label->SetRichText(true);
    m_Labels.emplace_back(label);
    y -= kRowHeight;
  }
  m_CloseButton = Button("CloseButton", panel, U::GetLocalization(kCloseTerm), {0.0f, -top + 90.0f});
}

void ViriSheetAssistantInfoPopup::OnLoad() {
  Menu::OnLoad();
  m_CloseListener = WireButton(m_CloseButton, *this, [](Menu& self) { self.OnBackPressed(); });
}

void ViriSheetAssistantInfoPopup::OnUnload() {
  Menu::OnUnload();
  UnwireButton(m_CloseButton, m_CloseListener);
}

void ViriSheetAssistantInfoPopup::OnPreShow() {
  using Qzt::ResourceSystem::ResourceSystem;
  // A resource system that is not initialised gives the same null as a sheet that cannot be
  // loaded, so both take the path without icons.
  std::shared_ptr<Engine::SpriteSheet> sheet =
      ResourceSystem::IsInitialized()
          ? ResourceSystem::Load<Engine::SpriteSheet>(kSpriteSheetPath, kSpriteSheetCollection, kSpriteSheetContextTag)
          : nullptr;
  m_Spritesheet = sheet ? Engine::UI::TextSpriteAsset::FromSpriteSheet(*sheet) : nullptr;
  if (!m_Spritesheet)
    QztLogger::M::LogWarning(kPopupChannel, std::string("No icon sheet ") + kSpriteSheetPath +
                                                ": the assist modes' texts show without their marks");
  // The labels get the asset even when it is null, so icons from an earlier showing do not stay on
  // them.
  for (const Engine::Ref<Engine::UI::TextLabel>& label : m_Labels)
    if (Engine::UI::TextLabel* l = label.get()) l->SetSpriteAsset(m_Spritesheet);
}

void ViriSheetAssistantInfoPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  SetButtonsInteractable({&m_CloseButton}, true);
}

void ViriSheetAssistantInfoPopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_CloseButton}, false);
}

void ViriSheetAssistantInfoPopup::OnBackPressed() {
  Menu::OnBackPressed();
  CloseSelf(*this);
}

}  // namespace Vesko
