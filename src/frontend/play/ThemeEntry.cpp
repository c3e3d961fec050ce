/*
 * Binds a card to a theme, filling in its name, picture and case-file progress, and turns pointer,
 * key and pad input into one press event. SetParts comes first, then Init, which can be followed
 * by the local-play form that makes the card display only. Listener ids double as flags: zero
 * means not attached, which keeps repeated calls from attaching twice. Cleanup unbinds the theme
 * but leaves the language listener in place until the card is destroyed.
 */
#include "frontend/play/ThemeEntry.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/play/PlayScreen.h"
#include "frontend/play/PlayServices.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/utils/UButtonSounds.h"
#include "game/utils/ULocalization.h"
#include "progression/CaseFiles.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::Play {

namespace {

constexpr const char* kPreviewVariation = "Preview";
constexpr const char* kBundleSuffix = "_frontend";
constexpr const char* kCaseFileMenu = "CaseFileMenu";
// A lasting empty string, so that ThemeId can return a reference even when no theme is bound.
const std::string kNoTheme;

// The characters are taken as unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// Only the bundle name is lowercased; the variation keeps the id's case. A theme "Manor" gives
// bundle "manor_frontend" with "Preview", while an active extra case file "ManorX" gives
// "manorx_frontend" with "Preview" and "ManorX". Null case files give the theme's own picture.
ThemeEntry::PictureRequest ThemeEntry::PreviewRequest(const std::string& themeId, const CaseFiles* caseFiles) {
  if (caseFiles)
    if (std::shared_ptr<DataStore::ExtraCaseFile> extra = caseFiles->GetActiveTimeLimitedExtraCaseFileForTheme(themeId))
      return {Lower(extra->UniqueId) + kBundleSuffix, {kPreviewVariation, extra->UniqueId}};
  return {Lower(themeId) + kBundleSuffix, {kPreviewVariation}};
}

// A copy takes over the listed part references and the sound, but not the theme, the listeners or
// the press event. It has to go through Init itself, and its zero listener ids keep it from
// removing the original's listeners.
ThemeEntry::ThemeEntry(const ThemeEntry& other)
    : Cloneable(other),
      m_Content(other.m_Content),
      m_ThemeImage(other.m_ThemeImage),
      m_ThemeLabel(other.m_ThemeLabel),
      m_HighlighFrameImage(other.m_HighlighFrameImage),
      m_CaseFileProgressionButton(other.m_CaseFileProgressionButton),
      m_CaseFileWrapper(other.m_CaseFileWrapper),
      m_LoadingWrapper(other.m_LoadingWrapper),
      m_TargetGraphics(other.m_TargetGraphics),
      m_SelectThemeSound(other.m_SelectThemeSound) {}

ThemeEntry::~ThemeEntry() {
  // Covers a card that goes away without OnDestroy; after OnDestroy the id is zero and nothing is
  // removed twice.
  if (m_LanguageListener) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageListener);
}

void ThemeEntry::SetParts(Engine::Transform* content, Engine::UI::Image* image, Engine::UI::TextLabel* label,
                          Engine::UI::Image* highlightFrame, UI::VeskoButton* caseFileButton,
                          Engine::SceneObject* caseFileWrapper, Engine::SceneObject* loadingWrapper,
                          std::vector<Engine::UI::Graphic*> targetGraphics) {
  m_Content = content;
  m_ThemeImage = image;
  m_ThemeLabel = label;
  m_HighlighFrameImage = highlightFrame;
  m_CaseFileProgressionButton = caseFileButton;
  m_CaseFileWrapper = caseFileWrapper;
  m_LoadingWrapper = loadingWrapper;
  m_TargetGraphics.assign(targetGraphics.begin(), targetGraphics.end());
  // Awake does the same, but the row adds the component first and sets its parts afterwards, so
  // Awake may have found none. This scale is what a released press returns to.
  if (Engine::Transform* c = m_Content.get()) m_DefaultContentScale = c->localScale();
  if (Engine::SceneObject* loading = m_LoadingWrapper.get()) loading->SetActive(false);
}

void ThemeEntry::Awake() {
  Selectable::Awake();
  if (Engine::Transform* c = m_Content.get()) m_DefaultContentScale = c->localScale();
  if (Engine::SceneObject* loading = m_LoadingWrapper.get()) loading->SetActive(false);
}

void ThemeEntry::OnDestroy() {
  Selectable::OnDestroy();
  if (m_LanguageListener) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageListener);
  m_LanguageListener = 0;
}

const std::string& ThemeEntry::ThemeId() const { return m_Theme ? m_Theme->UniqueId : kNoTheme; }

// Called from both Init and the local-play form; the id check keeps it to a single listener.
void ThemeEntry::_FollowLanguage() {
  if (m_LanguageListener) return;
  m_LanguageListener = Engine::Localization::Localizer::LanguageChanged().Add(this, [this] { UpdateThemeLocalization(); });
}

void ThemeEntry::Init(std::shared_ptr<const DataStore::Theme> theme, bool plainInit) {
  // The theme is stored first because the label, the picture and the progress text are all read
  // from it.
  m_Theme = std::move(theme);
  UpdateThemeLocalization();
  _FollowLanguage();
  if (m_ThemeImage.get()) _LoadPicture();
  if (UI::VeskoButton* button = m_CaseFileProgressionButton.get(); button && !m_CaseFileListener)
    m_CaseFileListener = button->onClick().Add(this, [this] { _OnCaseFileProgressionButtonPressed(); });
  SetSelected(false);
  _RefreshEntry(plainInit);
}

void ThemeEntry::_LoadPicture() {
  Engine::UI::Image* image = m_ThemeImage.get();
  if (!image || !m_Theme) return;
  PlayServices& services = PlayServices::Current();
  std::shared_ptr<CaseFiles> caseFiles = services.caseFiles ? services.caseFiles() : nullptr;
  const PictureRequest request = PreviewRequest(m_Theme->UniqueId, caseFiles.get());
  // A picture that does not load leaves the image empty (the loader logs it).
  image->SetSprite(ResourceManager::LoadGameAssetResource<Engine::Sprite>(*m_Theme, request.bundle,
                                                                          PlayScreen::kContextTag, request.variations));
}

// Makes the card pressable, hides the loading object and rereads the progress text, which is left
// empty without case files. A non-plain init also gives the target graphics the normal colour.
void ThemeEntry::_RefreshEntry(bool plainInit) {
  SetInteractable(true);
  if (Engine::SceneObject* loading = m_LoadingWrapper.get()) loading->SetActive(false);
  if (UI::VeskoButton* button = m_CaseFileProgressionButton.get()) {
    PlayServices& services = PlayServices::Current();
    std::shared_ptr<CaseFiles> caseFiles = services.caseFiles ? services.caseFiles() : nullptr;
    button->SetText(caseFiles ? caseFiles->GetProgressStringForCaseFile(ThemeId()) : std::string());
  }
  if (!plainInit)
    for (const Engine::Ref<Engine::UI::Graphic>& graphic : m_TargetGraphics)
      if (Engine::UI::Graphic* g = graphic.get()) g->SetColor(colors().normalColor);
}

// Must follow Init, whose refresh makes the card interactable again.
void ThemeEntry::InitForLocalPlayPlatform() {
  SetInteractable(false);
  // Drawn in its selected tint rather than greyed.
  Engine::UI::ColorBlock block = colors();
  block.disabledColor = block.selectedColor;
  SetColors(block);
  _FollowLanguage();
}

void ThemeEntry::SetCaseFileState(bool shown) {
  if (Engine::SceneObject* wrapper = m_CaseFileWrapper.get()) wrapper->SetActive(shown);
}

void ThemeEntry::UpdateThemeLocalization() {
  // The language listener outlives Cleanup, so a language change can arrive when no theme is
  // bound.
  if (!m_Theme) return;
  if (Engine::UI::TextLabel* label = m_ThemeLabel.get()) label->SetText(U::GetLocalization(m_Theme->GetLocalisationKey()));
}

void ThemeEntry::SetSelected(bool selected) {
  if (Engine::UI::Image* frame = m_HighlighFrameImage.get()) frame->sceneObject()->SetActive(selected);
}

bool ThemeEntry::HighlightShown() const {
  const Engine::UI::Image* frame = m_HighlighFrameImage.get();
  // Reads the frame's own active flag, so a marked card still counts as marked while the row
  // around it is hidden.
  return frame && frame->sceneObject()->activeSelf();
}

// Releases the picture and the theme and detaches the progress button, after which ThemeId returns
// the empty id. Init can bind the card again.
void ThemeEntry::Cleanup() {
  if (Engine::UI::Image* image = m_ThemeImage.get()) image->SetSprite(nullptr);
  if (UI::VeskoButton* button = m_CaseFileProgressionButton.get(); button && m_CaseFileListener)
    button->onClick().Remove(m_CaseFileListener);
  m_CaseFileListener = 0;
  m_Theme.reset();
}

void ThemeEntry::_PlaySelectSound() {
  if (m_SelectThemeSound == EButtonSound::None) return;
  if (auto& play = PlayServices::Current().playSound) play(U::GetCorrespondingSound(m_SelectThemeSound));
}

void ThemeEntry::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  // Scaled from the stored default and not from the current scale, so repeated presses don't add
  // up: a default of 0.8 becomes 0.76 every time.
  if (Engine::Transform* content = m_Content.get()) content->SetLocalScale(m_DefaultContentScale * SCALE_FACTOR);
  _PlaySelectSound();
}

void ThemeEntry::OnPointerUp(Engine::UI::PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  if (!IsInteractable()) return;
  if (Engine::Transform* content = m_Content.get()) content->SetLocalScale(m_DefaultContentScale);
}

void ThemeEntry::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { _EntryPressed(); }

void ThemeEntry::OnSubmit(Engine::UI::BaseEventData& /*eventData*/) {
  _PlaySelectSound();
  _EntryPressed();
}

void ThemeEntry::OnSelect(Engine::UI::BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  // The rim appears only on a card that can be pressed. OnDeselect hides it without that check, so
  // it also goes away if the card was disabled while focused.
  if (Engine::SceneObject* rim = m_FocusRim.get(); rim && IsInteractable()) rim->SetActive(true);
}

void ThemeEntry::OnDeselect(Engine::UI::BaseEventData& eventData) {
  Selectable::OnDeselect(eventData);
  if (Engine::SceneObject* rim = m_FocusRim.get()) rim->SetActive(false);
}

// Clicks and submits both end here, so this one check keeps a display-only card from reporting a
// press. Listeners receive the card itself and can read its theme id.
void ThemeEntry::_EntryPressed() {
  if (!IsInteractable()) return;
  m_OnEntryPressed.Invoke(*this);
}

void ThemeEntry::_OnCaseFileProgressionButtonPressed() {
  // Until the case-file screen exists its name is missing: logged, nothing opens.
  PlayScreen::Show(PlayScreen::Create(kCaseFileMenu, "ThemeEntry"));
}

}  // namespace Vesko::Play
