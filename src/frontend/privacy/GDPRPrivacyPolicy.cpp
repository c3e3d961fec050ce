/*
 * Builds the consent popup and keeps its confirm button in step with the ticks, the menu variant
 * and the focus. BuildView creates the controls for every variant, and ApplyVariant then shows the
 * one container that fits. Setup connects the listeners once; they reach the popup through a weak
 * pointer. Toggle events store a flag and call UpdateConfirm, the one place that decides whether
 * confirm can be pressed. Links and page buttons all end in OpenPage, while confirm reports to
 * GDPRFlow and then runs OnSuccess.
 */
#include "frontend/privacy/GDPRPrivacyPolicy.h"

#include <regex>

#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/privacy/GDPRLinkText.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/PopupView.h"
#include "ui/utils/TpxLinkPressHandler.h"
#include "ui/widgets/MenuVariant.h"
#include "ui/widgets/UISounds.h"
#include "ui/widgets/VeskoToggle.h"

namespace Vesko {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;
using EMenuType = UI::MenuSystem::MenuFactory::EMenuType;
using UI::MenuSystem::GDPRFlow;
using namespace UI::PopupView;

constexpr float kPanelWidth = 1240.0f;
constexpr float kPanelHeight = 640.0f;
constexpr float kTickSide = 64.0f;
constexpr float kRowWidth = 1060.0f;
// The privacy-policy button of the Console variant is switched on.
constexpr bool kPrivacyPolicyButtonOn = true;
const Engine::Color kBox(0.20f, 0.23f, 0.31f, 1.0f);
const Engine::Color kBoxOn(0.28f, 0.32f, 0.42f, 1.0f);

// With no current menu type the variant is Default, which shows the toggles.
EMenuType Variant() { return UI::CurrentMenuType().value_or(EMenuType::Default); }

void OpenPage(const std::string& url) { GDPRFlow::CreateTwoButtonPopupForURL(url, GDPRFlow::kContextTag); }

}  // namespace

// Gives the opening half of a link: LinkOpen("id_tos") starts with <link="id_tos">, followed by
// the colour and underline tags. ApplyTexts passes it with kLinkClose as the two parameters of the
// translated sentence, so the translation decides which words form the link.
std::string GDPRPrivacyPolicy::LinkOpen(const std::string& linkId) {
  return "<link=\"" + linkId + "\"><color=" + kLinkColour + "><u>";
}

void GDPRPrivacyPolicy::BuildView(SceneObject* root) {
  // A null root leaves the control references unfilled, which is why the other methods test each
  // one before use.
  if (!root) return;
  SceneObject* panel = BuildPanel(root, {kPanelWidth, kPanelHeight}, m_Header);

  // The three containers share the position (0, 20). That works because ApplyVariant keeps exactly
  // one of them active.
  SceneObject* toggles = Element("ToggleContainer", panel, {0.0f, 20.0f}, {kRowWidth, 240.0f})->sceneObject();
  m_ToggleContainer = toggles;
  m_TermsToggle = BuildTick("TermsToggle", toggles, 60.0f, m_TermsText);
  m_PPToggle = BuildTick("PPToggle", toggles, -60.0f, m_PPText);

  SceneObject* two = Element("TwoButtonsContainer", panel, {0.0f, 20.0f}, {kRowWidth, 120.0f})->sceneObject();
  m_TwoButtonsContainer = two;
  m_ToSButton = Button("ToSButton", two, "", {-260.0f, 0.0f}, {460.0f, kButtonHeight});
  m_PPButton = Button("PPButton", two, "", {260.0f, 0.0f}, {460.0f, kButtonHeight});
  SceneObject* one = Element("OneButtonContainer", panel, {0.0f, 20.0f}, {kRowWidth, 120.0f})->sceneObject();
  m_OneButtonContainer = one;
  m_ToSButtonOneButtonContainer = Button("ToSButton", one, "", {0.0f, 0.0f}, {460.0f, kButtonHeight});

  m_ConfirmButton = Button("ConfirmButton", panel, "", {0.0f, -210.0f}, {360.0f, kButtonHeight});
  // The buttons and tick labels were created with empty text, so this has to follow their
  // creation.
  ApplyTexts();
  ApplyVariant();
}

UI::VeskoToggle* GDPRPrivacyPolicy::BuildTick(const char* name, SceneObject* parent, float y,
                                              Engine::Ref<TextLabel>& text) {
  // With positions taken as centres, -530 + 32 = -498 sets the box flush with the row's left edge.
  const float boxX = -kRowWidth / 2.0f + kTickSide / 2.0f;
  RectTransform* box = Element(name, parent, {boxX, y}, {kTickSide, kTickSide});
  Image* off = box->sceneObject()->AddComponent<Image>();
  off->SetColor(kBox);
  Image* on = Element("On", box->sceneObject(), {0.0f, 0.0f}, {kTickSide, kTickSide})->sceneObject()->AddComponent<Image>();
  on->SetColor(kBoxOn);
  // Of the three images only the box itself stays a pointer target; the two lying on top of it are
  // taken out.
  on->SetRaycastTarget(false);
  // The tick: the ornament's gold square inside the box.
  Image* tick = Element("Tick", box->sceneObject(), {0.0f, 0.0f}, {kTickSide - 24.0f, kTickSide - 24.0f})
                    ->sceneObject()
                    ->AddComponent<Image>();
  tick->SetColor(kOrnament);
  tick->SetRaycastTarget(false);
  auto* toggle = box->sceneObject()->AddComponent<UI::VeskoToggle>();
  toggle->SetTargetGraphic(off);
  toggle->SetOnGraphic(on);
  toggle->SetOffGraphic(off);
  toggle->SetGraphic(tick);
  toggle->SetToggleTransition(UI::VeskoToggle::ToggleTransition::Fade);
  toggle->SetIsOnWithoutNotify(false);
  // The tick stays locked until OnFocusGained releases it.
  toggle->SetInteractable(false);

  // 1060 - 64 - 30 = 966 wide. The centre is then -498 + 32 + 30 + 483 = 47, so the label runs
  // from -436 to 530, the row's right edge.
  const float labelWidth = kRowWidth - kTickSide - 30.0f;
  RectTransform* labelRect =
      Element("Text", parent, {boxX + kTickSide / 2.0f + 30.0f + labelWidth / 2.0f, y}, {labelWidth, 100.0f});
  TextLabel* label = Label(labelRect->sceneObject(), "", kTextSize, kText);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  // The link, colour and underline tags in the sentence need rich text to be parsed.
  label->SetRichText(true);
  label->sceneObject()->AddComponent<GDPRLinkText>();
  // GDPRLinkText must already be on the object here, as the handler receives it through
  // GetComponent.
  label->sceneObject()->AddComponent<TpxLinkPressHandler>()->SetLabel(label->sceneObject()->GetComponent<GDPRLinkText>());
  text = label;
  return toggle;
}

// Looks the handler up through the label on each call, so no second reference has to be kept in
// step; null when there is no label.
TpxLinkPressHandler* GDPRPrivacyPolicy::TermsLinks() const {
  TextLabel* label = m_TermsText.get();
  return label ? label->sceneObject()->GetComponent<TpxLinkPressHandler>() : nullptr;
}

TpxLinkPressHandler* GDPRPrivacyPolicy::PrivacyLinks() const {
  TextLabel* label = m_PPText.get();
  return label ? label->sceneObject()->GetComponent<TpxLinkPressHandler>() : nullptr;
}

// Rewrites every text from its term, so it can run repeatedly: after building, in Setup and on
// each language change.
void GDPRPrivacyPolicy::ApplyTexts() {
  if (TextLabel* header = m_Header.get()) header->SetText(U::GetLocalization(kHeaderTerm));
  if (TextLabel* terms = m_TermsText.get())
    terms->SetText(U::GetLocalizationWithParams(kTermsTerm, {LinkOpen("id_tos"), kLinkClose}));
  if (TextLabel* privacy = m_PPText.get())
    privacy->SetText(U::GetLocalizationWithParams(kPrivacyTerm, {LinkOpen("id_pp"), kLinkClose}));
  const std::string terms = U::GetLocalization(kTermsButtonTerm);
  if (UI::VeskoButton* button = m_ToSButton.get()) button->SetText(terms);
  if (UI::VeskoButton* button = m_ToSButtonOneButtonContainer.get()) button->SetText(terms);
  if (UI::VeskoButton* button = m_PPButton.get()) button->SetText(U::GetLocalization(kPrivacyButtonTerm));
  if (UI::VeskoButton* button = m_ConfirmButton.get()) button->SetText(U::GetLocalization(kConfirmTerm));
}

// Reads the current menu type on each call. UpdateConfirm and OnConfirmClicked rely on it to know
// whether ticks are required at all.
bool GDPRPrivacyPolicy::ShowsToggles() const {
  const EMenuType variant = Variant();
  return variant != EMenuType::Switch && variant != EMenuType::Console;
}

void GDPRPrivacyPolicy::ApplyVariant() {
  const EMenuType variant = Variant();
  const bool toggles = ShowsToggles();
  // Console falls to the two-button row while kPrivacyPolicyButtonOn is true; the one-button row
  // needs it false. Every other variant except Switch gets the toggles.
  const bool two = variant == EMenuType::Switch || (variant == EMenuType::Console && kPrivacyPolicyButtonOn);
  const bool one = variant == EMenuType::Console && !kPrivacyPolicyButtonOn;
  if (SceneObject* object = m_ToggleContainer.get()) object->SetActive(toggles);
  if (SceneObject* object = m_TwoButtonsContainer.get()) object->SetActive(two);
  if (SceneObject* object = m_OneButtonContainer.get()) object->SetActive(one);
}

void GDPRPrivacyPolicy::Setup() {
  // A second run would add every listener again, and one tick would then play its sound twice.
  if (m_SetUp) return;
  m_SetUp = true;
  // The popup's own controls and the global language event store these callbacks. A shared pointer
  // in them would keep the popup alive; with the weak one, a late event finds null and does
  // nothing.
  std::weak_ptr<Menu> weak = weak_from_this();
  auto self = [weak]() { return std::dynamic_pointer_cast<GDPRPrivacyPolicy>(weak.lock()); };
  if (UI::VeskoToggle* toggle = m_TermsToggle.get())
    toggle->onValueChanged.Add([self](bool on) {
      if (auto popup = self()) popup->OnTermsToggled(on);
    });
  if (UI::VeskoToggle* toggle = m_PPToggle.get())
    toggle->onValueChanged.Add([self](bool on) {
      if (auto popup = self()) popup->OnPrivacyToggled(on);
    });
  if (UI::VeskoButton* button = m_ConfirmButton.get())
    button->onClick().Add([self] {
      if (auto popup = self()) popup->OnConfirmClicked();
    });
  for (UI::VeskoButton* button : {m_ToSButton.get(), m_ToSButtonOneButtonContainer.get()})
    if (button) button->onClick().Add([] { OpenPage(GDPRFlow::GetToSURL()); });
  if (UI::VeskoButton* button = m_PPButton.get())
    button->onClick().Add([] { OpenPage(GDPRFlow::GetPrivacyPolicyURL()); });
  ApplyTexts();
  UpdateConfirm();

  Engine::Camera* camera = nullptr;
  // The object named UICamera has priority, and the main camera is the fallback when it or its
  // camera component is missing.
  if (SceneObject* object = SceneObject::Find("UICamera")) camera = object->GetComponent<Engine::Camera>();
  if (!camera) camera = Engine::Camera::main();
  m_UICamera = camera;
  if (TpxLinkPressHandler* links = TermsLinks()) {
    links->Init(camera);
    links->OnLinkPressed.Add([self](int index) {
      if (auto popup = self()) popup->OnTermsLinkPressed(index);
    });
  }
  if (TpxLinkPressHandler* links = PrivacyLinks()) {
    links->Init(camera);
    links->OnLinkPressed.Add([self](int index) {
      if (auto popup = self()) popup->OnPrivacyLinkPressed(index);
    });
  }
  // The language event outlives this popup, so the id is kept for OnUnload to remove the listener.
  m_LanguageListener = Engine::Localization::Localizer::LanguageChanged().Add([self] {
    if (auto popup = self()) popup->ApplyTexts();
  });
}

void GDPRPrivacyPolicy::OnPreShow() {
  GDPRPrivacyPolicyPopup::OnPreShow();
  // Repeated at each show because the menu type may have changed since BuildView.
  ApplyVariant();
  UpdateConfirm();
}

void GDPRPrivacyPolicy::OnFocusGained() {
  GDPRPrivacyPolicyPopup::OnFocusGained();
  for (UI::VeskoToggle* toggle : {m_TermsToggle.get(), m_PPToggle.get()})
    if (toggle) toggle->SetInteractable(true);
  for (UI::VeskoButton* button : {m_ToSButton.get(), m_PPButton.get(), m_ToSButtonOneButtonContainer.get()})
    if (button) button->SetInteractable(true);
  // Confirm is left out of the loops above because focus alone is not enough for it; the ticks
  // count too.
  UpdateConfirm();
  QztLogger::M::Log("VQA", kReachedMarker);
  // The prompt's words without their rich-text tags.
  std::string words = m_Header.get() ? m_Header.get()->text() : std::string();
  // Matches one tag at a time, from "<" to the next ">": "<u>terms</u>" becomes "terms". The tick
  // sentences are added only when the toggles are shown.
  const std::regex tags("<[^>]*>");
  for (TextLabel* label : {m_TermsText.get(), m_PPText.get()})
    if (label && ShowsToggles()) words += " | " + std::regex_replace(label->text(), tags, "");
  QztLogger::M::Log("VQA", "[VQA: PROMPT PrivacyPolicy] " + words);
}

void GDPRPrivacyPolicy::OnFocusLost() {
  GDPRPrivacyPolicyPopup::OnFocusLost();
  for (UI::VeskoToggle* toggle : {m_TermsToggle.get(), m_PPToggle.get()})
    if (toggle) toggle->SetInteractable(false);
  for (UI::VeskoButton* button : {m_ToSButton.get(), m_PPButton.get(), m_ToSButtonOneButtonContainer.get()})
    if (button) button->SetInteractable(false);
  UpdateConfirm();
}

void GDPRPrivacyPolicy::OnUnload() {
  GDPRPrivacyPolicyPopup::OnUnload();
  // Zero means no listener is registered, so a repeated unload removes nothing.
  if (m_LanguageListener) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageListener);
  m_LanguageListener = 0;
}

void GDPRPrivacyPolicy::UpdateConfirm() {
  UI::VeskoButton* button = m_ConfirmButton.get();
  if (!button) return;
  // With toggles shown, terms ticked and privacy not gives false; in the Switch and Console
  // variants the flags are ignored. Focus is required in both cases.
  const bool allowed = !ShowsToggles() || (m_TermsFlag && m_PPFlag);
  button->SetInteractable(IsFocused() && allowed);
}

void GDPRPrivacyPolicy::OnTermsToggled(bool on) {
  UI::PlayUISound(kTickSound);
  // The flag must be stored before UpdateConfirm, which reads it.
  m_TermsFlag = on;
  UpdateConfirm();
}

void GDPRPrivacyPolicy::OnPrivacyToggled(bool on) {
  UI::PlayUISound(kTickSound);
  m_PPFlag = on;
  UpdateConfirm();
}

void GDPRPrivacyPolicy::OnConfirmClicked() {
  // Checks the ticks again, so a call that does not come through the button's enabled state cannot
  // report consent without both.
  if (ShowsToggles() && !(m_TermsFlag && m_PPFlag)) return;
  // The flow receives the positive answer before OnSuccess runs, so the callback can count on it
  // having been reported.
  GDPRFlow::Finish(true, SharedAs<Menu>());
  if (OnSuccess) OnSuccess();
}

void GDPRPrivacyPolicy::OnTermsLinkPressed(int linkIndex) {
  // Only a miss (negative index) is filtered out. The sentence is given a single link opening, so
  // any index from 0 up leads to the same page.
  if (linkIndex >= 0) OpenPage(GDPRFlow::GetToSURL());
}

void GDPRPrivacyPolicy::OnPrivacyLinkPressed(int linkIndex) {
  if (linkIndex >= 0) OpenPage(GDPRFlow::GetPrivacyPolicyURL());
}

// These accessors hand out non-owning pointers, null until BuildView has filled the references.
UI::VeskoToggle* GDPRPrivacyPolicy::TermsToggle() const { return m_TermsToggle.get(); }
UI::VeskoToggle* GDPRPrivacyPolicy::PrivacyToggle() const { return m_PPToggle.get(); }
UI::VeskoButton* GDPRPrivacyPolicy::ConfirmButton() const { return m_ConfirmButton.get(); }
UI::VeskoButton* GDPRPrivacyPolicy::ToSButton() const { return m_ToSButton.get(); }
UI::VeskoButton* GDPRPrivacyPolicy::PPButton() const { return m_PPButton.get(); }
Engine::UI::TextLabel* GDPRPrivacyPolicy::TermsText() const { return m_TermsText.get(); }
Engine::UI::TextLabel* GDPRPrivacyPolicy::PrivacyText() const { return m_PPText.get(); }

}  // namespace Vesko
