/*
 * Builds the main menu's banner for the active extra case file and opens that file's menu on a
 * click. InstallOnMainMenu hands MainMenu two callbacks: one builds a banner under the given root,
 * remembers it and runs Init, the other passes a gain of focus to the remembered banner. Init asks
 * for the active extra case file and stores its data and id. These decide whether the banner is
 * shown, which texts it looks up and whether OpenRecordPopup goes ahead.
 */
#include "progression/screens/ExtraCaseFileBannerView.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/mainmenu/MainMenu.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "progression/CaseFiles.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/ExtraCaseFileMenu.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"

namespace Vesko::CaseFileScreens {

using Engine::SceneObject;
using QztLogger::M;

namespace {
constexpr float kWidth = 600.0f, kHeight = 200.0f;
// Which banner the main menu shows now (one main menu at a time).
Engine::Ref<ExtraCaseFileBannerView>& Current() {
  // The static is created on first use, so it does not depend on the order in which other globals
  // are set up. Building another banner overwrites it, and focus then goes to the newest one.
  static Engine::Ref<ExtraCaseFileBannerView> banner;
  return banner;
}
}  // namespace

ExtraCaseFileBannerView* ExtraCaseFileBannerView::Build(SceneObject* root) {
  // Top right, over the sky.
  SceneObject* banner = Look::Box("ExtraCaseFileBanner", root, {620.0f, 400.0f}, {kWidth, kHeight}, Look::kPanel)->sceneObject();
  auto* view = banner->AddComponent<ExtraCaseFileBannerView>();
  view->m_Banner = banner;
  UI::VeskoButton* invisible = Look::Button("BannerButton", banner, "", {0.0f, 0.0f}, {kWidth, kHeight});
  // The picture is made fully transparent and the button object stays active, so it can take
  // clicks over the whole 600 x 200 banner.
  if (auto* image = invisible->sceneObject()->GetComponent<Engine::UI::Image>()) image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  invisible->SetInteractable(true);
  view->m_InvisibleButton = invisible;
  // A strip along the bottom edge: its centre is at -200 / 2 + 4 = -96 and it is 8 high, so it
  // covers -100 to -92.
  Look::Box("Underglow", banner, {0.0f, -kHeight / 2.0f + 4.0f}, {kWidth, 8.0f}, Look::kTitle);
  view->m_Ornament = Look::Picture("Ornament", banner, {-220.0f, 10.0f}, {130.0f, 130.0f});
  view->m_Title = Look::Text("Title", banner, {70.0f, 55.0f}, {430.0f, 60.0f}, 40.0f, Look::kTitle);
  Engine::UI::TextLabel* sub = Look::Text("SubTitle", banner, {70.0f, -5.0f}, {430.0f, 70.0f}, 24.0f, Look::kText);
  // The description shrinks from size 24 down to 14 at the least to fit its 430 x 70 box.
  sub->SetEnableAutoSizing(true);
  sub->SetFontSizeMin(14.0f);
  sub->SetFontSizeMax(24.0f);
  view->m_SubTitle = sub;
  UI::VeskoButton* redirect = Look::Button("LearnMoreButton", banner, "GeneralFrontend/Text/LearnMore", {70.0f, -65.0f},
                                           {260.0f, 56.0f});
  redirect->SetInteractable(true);
  if (auto* word = redirect->Label()) word->SetFontSize(28.0f);
  view->m_RedirectButton = redirect;
  Engine::Ref<ExtraCaseFileBannerView> self(view);
  // Both buttons share one handler. It captures a Ref instead of the bare pointer, so a click does
  // nothing once the view is gone.
  for (UI::VeskoButton* button : {invisible, redirect})
    button->onClick().Add([self] {
      if (ExtraCaseFileBannerView* v = self.get()) v->OpenRecordPopup();
    });
  return view;
}

void ExtraCaseFileBannerView::InstallOnMainMenu() {
  MainMenu::SetBannerHook({[](SceneObject* root) {
                             if (!root) return;
                             ExtraCaseFileBannerView* banner = Build(root);
                             Current() = banner;
                             banner->Init();
                           },
                           [] {
                             if (ExtraCaseFileBannerView* banner = Current().get()) banner->OnFocusGained();
                           }});
}

void ExtraCaseFileBannerView::Init() {
  const CaseFileServices services = CaseFileServices::Current();
  // A missing case file service counts as no active extra case file: the id becomes empty and the
  // banner is hidden.
  m_ExtraCaseFileData = services.caseFiles ? services.caseFiles->GetCurrentActiveExtraCaseFile() : nullptr;
  m_CaseFileId = m_ExtraCaseFileData ? m_ExtraCaseFileData->CaseFileId : std::string();
  // The flag is set in both directions, so running Init again can hide a shown banner or bring a
  // hidden one back.
  if (SceneObject* banner = m_Banner.get()) banner->SetActive(m_ExtraCaseFileData != nullptr);
  if (!m_ExtraCaseFileData) return;
  if (const auto theme = services.dataStore->GetThemeById(m_ExtraCaseFileData->Theme))
    if (Engine::UI::Image* ornament = m_Ornament.get()) ornament->SetSprite(Look::AssetSprite(*theme, "menus", {"Ornament"}));
  _SetTexts();
  M::Log(kLogChannel, "The banner shows " + m_CaseFileId);
}

void ExtraCaseFileBannerView::_SetTexts() {
  // Both keys are put together from the id. For an id of "X1" the title's key is
  // "Popups/Popup/X1Header" and the description's is "X1/Text/Name/X1Description", so a new extra
  // case file needs entries under these names.
  if (Engine::UI::TextLabel* title = m_Title.get()) title->SetText(U::GetLocalization("Popups/Popup/" + m_CaseFileId + "Header"));
  if (Engine::UI::TextLabel* sub = m_SubTitle.get())
    sub->SetText(U::GetLocalization(m_CaseFileId + "/Text/Name/" + m_CaseFileId + "Description"));
}

void ExtraCaseFileBannerView::OnFocusGained() {
  // Only the texts are looked up again here; the extra case file picked by Init stays until Init
  // runs again.
  if (m_ExtraCaseFileData) _SetTexts();
}

void ExtraCaseFileBannerView::OpenRecordPopup() {
  if (m_CaseFileId.empty()) return;
  std::shared_ptr<ExtraCaseFileMenu> menu;
  // A standard exception from creating the menu is logged and leaves the pointer null, so the test
  // below ends the call and the main menu carries on.
  try {
    menu = UI::MenuSystem::MenuFactory::CreateInstance<ExtraCaseFileMenu>(Look::kContextTag);
  } catch (const std::exception& error) {
    M::LogError(kLogChannel, std::string("The extra case file cannot be opened: ") + error.what());
  }
  auto* manager = UI::MenuSystem::MenuManager::Instance();
  if (!menu || !manager) return;
  // Setup comes before Show, so the menu already knows its case file when the manager receives it.
  menu->Setup(m_CaseFileId, std::string());
  manager->Show(menu);
}

bool ExtraCaseFileBannerView::Shown() const {
  const SceneObject* banner = m_Banner.get();
  return banner && banner->activeSelf();
}

std::string ExtraCaseFileBannerView::Title() const {
  const Engine::UI::TextLabel* title = m_Title.get();
  return title ? title->text() : std::string();
}

}  // namespace Vesko::CaseFileScreens
