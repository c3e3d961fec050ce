/*
 * Builds one square item button out of nested scene objects and keeps its looks in step with the
 * item it was given. Build creates the parts and stores references to them, Init binds an item and
 * the services, and RefreshLockedState then works out the lock, the progress text and whether the
 * button can be pressed. The state lives in the scene itself: the marks are objects switched on
 * and off, and the query methods read those switches back. A press travels from the button through
 * HandleClick to the listeners of OnClick, which decide what it means.
 */
#include "frontend/profile/ProfileEquippableItem.h"

#include "engine/assets/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/profile/EquippableItem.h"
#include "frontend/profile/ProfileServices.h"
#include "frontend/profile/VanityEquipabbleItem.h"
#include "game/content/VanityItem.h"
#include "game/utils/ULocalization.h"
#include "progression/CaseFiles.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/PlayerAvatar.h"

namespace Vesko::Profile {

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::UI::PopupView::Element;

const Color kSlot(0.17f, 0.20f, 0.27f, 1.0f);
const Color kSlotLit(0.26f, 0.30f, 0.40f, 1.0f);
// The frame of the button the keyboard or the gamepad is on.
const Color kSelected(0.92f, 0.90f, 0.82f, 1.0f);
// One gold serves the glow, the equipped band and the pressed slot, so a change here alters all
// three.
const Color kGlow(0.95f, 0.78f, 0.36f, 1.0f);
const Color kLockShade(0.04f, 0.05f, 0.08f, 0.55f);
const Color kChip(0.30f, 0.22f, 0.12f, 0.95f);
const Color kBadge(0.80f, 0.16f, 0.14f, 1.0f);
const Color kText(0.96f, 0.93f, 0.86f, 1.0f);
constexpr float kGlowWidth = 8.0f;

// The page icons' words, in EPageIcon order, and the full case file's.
constexpr const char* kPageTerms[] = {"GeneralFrontend/Text/Case", "GeneralFrontend/Text/Weapons",
                                      "GeneralFrontend/Text/Rooms", nullptr, nullptr};
// The event pages are named by their case file.
constexpr const char* kEventPageTabs[] = {"/Text/TabName/PreEvent", "/Text/TabName/PostEvent"};
constexpr const char* kCompleteTerm = "GeneralFrontend/Text/CaseFile";
constexpr const char* kLearnMoreTerm = "GeneralFrontend/Text/LearnMore";

// The anchors span the whole parent, so grow is added to the parent's size instead of being a size
// of its own. With a parent 200 wide, a grow of 16 gives 216, or 8 past each edge, and -16 gives
// 184, or 8 inside each edge.
RectTransform* Stretched(const char* name, SceneObject* parent, Vector2 grow = {0.0f, 0.0f}) {
  RectTransform* rect = Element(name, parent, {0.0f, 0.0f}, grow);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  return rect;
}

// Raycasts are off by default so that the decorations do not catch the pointer in place of the
// slot beneath them.
Image* Fill(SceneObject* object, const Color& colour, bool raycast = false) {
  auto* image = object->AddComponent<Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(raycast);
  return image;
}

// Without a term the label gets no Localize component and keeps whatever SetText gives it later.
// The event page chips and the progress label depend on that, because their words are composed at
// run time.
TextLabel* Words(SceneObject* parent, float size, const char* term = nullptr) {
  TextLabel* label = UI::PopupView::Label(parent, "", size, kText);
  label->SetRaycastTarget(false);
  if (term) label->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
  return label;
}

// A small plate with a word: a page's icon, the full case file's.
SceneObject* Chip(SceneObject* parent, const char* name, const char* term, Vector2 position, Vector2 size) {
  SceneObject* chip = Element(name, parent, position, size)->sceneObject();
  Fill(chip, kChip);
  Words(chip, 22.0f, term);
  // A chip starts hidden, and RefreshLockedState switches on the one that fits the item.
  chip->SetActive(false);
  return chip;
}

}  // namespace

// Creates the button without an item, so Init has to follow before it shows anything of use.
// Siblings are drawn in the order they are created, which makes the sequence of the blocks below
// part of the look: moving the glow after the slot, for example, would paint over it.
ProfileEquippableItem* ProfileEquippableItem::Build(SceneObject* parent, const char* name, float side) {
  SceneObject* root = Element(name, parent, {0.0f, 0.0f}, {side, side})->sceneObject();
  auto* view = root->AddComponent<ProfileEquippableItem>();

  // Drawn in this order: the glow, the slot, the picture, the marks.
  SceneObject* glow = Stretched("SelectedGlow", root, {2.0f * kGlowWidth, 2.0f * kGlowWidth})->sceneObject();
  Fill(glow, kGlow);
  view->m_SelectedGlow = glow;
  // The slot is the one image here that takes raycasts, and it is also the button's target
  // graphic, so it both receives the pointer and shows the state colours.
  Image* slot = Fill(Stretched("Slot", root)->sceneObject(), kSlot, true);

  // The inset of 8 on each side leaves a rim of the slot visible around the picture, and the state
  // colours show there.
  SceneObject* picture = Stretched("Picture", root, {-16.0f, -16.0f})->sceneObject();
  Image* image = Fill(picture, ProfileEquippableItem::COLOR_DEFAULT);
  image->SetPreserveAspect(true);
  view->m_Picture = image;
  auto* avatar = root->AddComponent<UI::PlayerAvatar>();
  avatar->SetAvatarImage(image);
  view->m_PlayerAvatar = avatar;

  // The equipped mark: a gold band along the bottom edge.
  RectTransform* band = Element("SelectedState", root, {0.0f, -side / 2.0f + 6.0f}, {side, 12.0f});
  Fill(band->sceneObject(), kGlow);
  view->m_SelectedState = band->sceneObject();

  // The learn-more banner and the case-file block are children of this object, so switching it off
  // hides them without touching their own flags.
  SceneObject* locked = Stretched("LockedState", root)->sceneObject();
  Fill(locked, kLockShade);
  view->m_LockedState = locked;
  SceneObject* learnMore = Element("LearnMoreBanner", locked, {0.0f, side / 2.0f - 18.0f}, {side, 32.0f})->sceneObject();
  Fill(learnMore, kChip);
  Words(learnMore, 22.0f, kLearnMoreTerm);
  view->m_LearnMoreBanner = learnMore;

  SceneObject* wrapper = Element("CaseFile", locked, {0.0f, -side / 2.0f + 30.0f}, {side, 56.0f})->sceneObject();
  view->m_CaseFileWrapperGO = wrapper;
  // The page chips and the full-case-file chip all take the same place in the upper half of the
  // wrapper, so no more than one of them may be active at a time. The progress label fills the
  // lower half.
  const Vector2 chipSize{side - 12.0f, 26.0f};
  for (int i = 0; i < kPageIconCount; ++i)
    view->m_PageIcons[static_cast<std::size_t>(i)] = Chip(wrapper, "PageIcon", kPageTerms[i], {0.0f, 14.0f}, chipSize);
  view->m_CompleteCaseFile = Chip(wrapper, "CompleteCaseFile", kCompleteTerm, {0.0f, 14.0f}, chipSize);
  RectTransform* labelRect = Element("CaseFileLabel", wrapper, {0.0f, -14.0f}, {side - 8.0f, 30.0f});
  view->m_CaseFileLabel = Words(labelRect->sceneObject(), 26.0f);

  // The badge's centre lies 8 inside the corner and its half size is 15, so it sticks out 7 beyond
  // the slot on both edges. Being a child of the root, it does not depend on the locked state.
  SceneObject* badge = Element("NotificationIcon", root, {side / 2.0f - 8.0f, side / 2.0f - 8.0f}, {30.0f, 30.0f})
                           ->sceneObject();
  Fill(badge, kBadge);
  UI::PopupView::Label(badge, "!", 24.0f, kText)->SetRaycastTarget(false);
  view->m_NotificationIcon = badge;

  // The state tints the slot alone; the group keeps the words' colours (a
  // button with a group fades the group instead of its label).
  auto* group = root->AddComponent<Engine::UI::CanvasGroup>();
  auto* button = root->AddComponent<UI::VeskoButton>();
  button->SetCanvasGroup(group);
  button->SetTargetGraphic(slot);
  auto colours = button->colors();
  colours.normalColor = kSlot;
  colours.highlightedColor = kSlotLit;
  colours.selectedColor = kSelected;
  colours.pressedColor = kGlow;
  button->SetColors(colours);
  view->m_Button = button;
  // The handler holds a bare pointer to this component, which is why its id is kept and OnDestroy
  // takes it off the button again.
  view->m_ClickListener = button->onClick().Add([view] { view->HandleClick(); });

  // When created: no badge, nothing marked, nothing locked.
  badge->SetActive(false);
  glow->SetActive(false);
  band->sceneObject()->SetActive(false);
  locked->SetActive(false);
  return view;
}

// The button may already be gone at this point, so it is looked up through its reference first. An
// id of 0 means that no listener is registered, and resetting it makes a second call harmless.
void ProfileEquippableItem::OnDestroy() {
  if (UI::VeskoButton* button = m_Button.get(); button && m_ClickListener) button->onClick().Remove(m_ClickListener);
  m_ClickListener = 0;
}

// Binds an item, or none when the pointer is null. The services are kept by address and not
// copied, so they must outlive this button. They are stored before RefreshLockedState runs because
// it reads the case files and the companion flag from them. The new-item badge and the equipped
// marks are left as they are.
void ProfileEquippableItem::Init(std::shared_ptr<EquippableItem> item, const ProfileServices& services) {
  m_EquippableItem = std::move(item);
  m_Services = &services;
  // Named after its item, for whoever drives the screen from outside.
  const auto* vanityItem = dynamic_cast<const VanityEquipabbleItem*>(m_EquippableItem.get());
  sceneObject()->SetName(vanityItem ? "Item_" + vanityItem->VanityItem()->UniqueId
                                    : std::string(m_EquippableItem ? "Item_PlatformAvatar" : "Item"));
  RefreshLockedState();
  if (UI::PlayerAvatar* avatar = m_PlayerAvatar.get())
    avatar->SetAvatarSprite(m_EquippableItem ? m_EquippableItem->GetSprite("frontend") : nullptr);
}

// Derives everything from the item's present lock, so it can be called again whenever progress may
// have changed. An item that is not a VanityEquipabbleItem, or no item at all, counts as unlocked.
// For a locked item it picks the label and the chip first, then sets the tint and the locked
// layer.
void ProfileEquippableItem::RefreshLockedState() {
  Color colour = COLOR_DEFAULT;
  bool locked = false;
  auto* vanityItem = dynamic_cast<VanityEquipabbleItem*>(m_EquippableItem.get());
  if (vanityItem && vanityItem->IsLockedByCaseFile()) {
    colour = COLOR_LOCKED;
    locked = true;
    // The question marks stay when the item is tied to neither a full case file nor a readable
    // page, and also when there is no case-file service to ask for progress.
    std::string label = kLockedLabel;
    const Data::VanityItem& item = *vanityItem->VanityItem();
    const std::string caseFileId = item.GetCaseFileId();
    const CaseFiles* caseFiles = m_Services ? m_Services->caseFiles.get() : nullptr;
    DataStore::ECaseFilePage page{};
    // Stays empty when no page chip applies, and comparing an empty optional with a page icon
    // gives false, so the checks further down need no separate test.
    std::optional<EPageIcon> icon;
    bool complete = false, pageRead = false;
    // The full case file is tested first, so an item flagged for both shows the whole file's
    // progress and not a page's.
    if (item.IsRewardForCompletingFullCaseFile()) {
      complete = true;
      if (caseFiles) label = caseFiles->GetProgressStringForCaseFile(caseFileId);
    } else if (item.IsRewardForCompletingCaseFilePage() && item.TryGetCaseFilePage(page)) {
      pageRead = true;
      switch (page) {
        case DataStore::ECaseFilePage::Case: icon = EPageIcon::Case; break;
        case DataStore::ECaseFilePage::Weapons: icon = EPageIcon::Weapons; break;
        case DataStore::ECaseFilePage::Rooms: icon = EPageIcon::Rooms; break;
        case DataStore::ECaseFilePage::PreEvent: icon = EPageIcon::PreEvent; break;
        case DataStore::ECaseFilePage::PostEvent: icon = EPageIcon::PostEvent; break;
        // The suspects page has no icon. The icon stays empty and all page chips are hidden, but
        // the label still shows that page's progress.
        case DataStore::ECaseFilePage::Suspects: break;
      }
      if (caseFiles) label = caseFiles->GetPageProgressStringForCaseFile(caseFileId, page);
    }
    // The words of an event page depend on the case file, so they are looked up here on each
    // refresh. A case file id of "Example" on the PreEvent page gives the term
    // "Example/Text/TabName/PreEvent".
    if (icon == EPageIcon::PreEvent || icon == EPageIcon::PostEvent) {
      const int tab = icon == EPageIcon::PreEvent ? 0 : 1;
      // The chip can still be inactive here, since it is switched on only further down, so the
      // search for its label passes true.
      if (SceneObject* chip = m_PageIcons[static_cast<std::size_t>(*icon)].get())
        if (auto* word = chip->GetComponentInChildren<TextLabel>(true))
          word->SetText(U::GetLocalization(caseFileId + kEventPageTabs[tab]));
    }
    if (complete || pageRead) {
      // Each chip is set on or off, which also clears one left over from an earlier refresh. With
      // the Rooms page, icon 2 goes on and 0, 1, 3 and 4 go off.
      for (int i = 0; i < kPageIconCount; ++i)
        if (SceneObject* object = m_PageIcons[static_cast<std::size_t>(i)].get())
          object->SetActive(icon && static_cast<int>(*icon) == i);
      if (SceneObject* object = m_CompleteCaseFile.get()) object->SetActive(complete);
    }
    if (TextLabel* text = m_CaseFileLabel.get()) text->SetText(label);
  }
  if (Image* picture = m_Picture.get()) picture->SetColor(colour);
  if (SceneObject* object = m_LockedState.get()) object->SetActive(locked);

  // Only a locked vanity item in the companion app disables the button. Elsewhere a locked item
  // stays pressable because its press leads to the case file, and the learn-more banner follows
  // the same flag to announce that.
  const bool interactable = !m_Services || !m_Services->companionApp || !vanityItem || !vanityItem->IsLockedByCaseFile();
  if (UI::VeskoButton* button = m_Button.get()) button->SetInteractable(interactable);
  if (SceneObject* object = m_LearnMoreBanner.get()) object->SetActive(interactable);
}

// Selecting also drops the new-item badge, and deselecting does not bring it back.
void ProfileEquippableItem::SetSelected(bool selected) {
  if (SceneObject* object = m_SelectedState.get()) object->SetActive(selected);
  if (SceneObject* object = m_SelectedGlow.get()) object->SetActive(selected);
  if (selected)
    if (SceneObject* badge = m_NotificationIcon.get()) badge->SetActive(false);
}

void ProfileEquippableItem::SetNew() {
  if (SceneObject* badge = m_NotificationIcon.get()) badge->SetActive(true);
}

// Hides the chips and the progress label together while the shade and the learn-more banner stay.
void ProfileEquippableItem::SetCaseFileVisibility(bool visible) {
  if (SceneObject* object = m_CaseFileWrapperGO.get()) object->SetActive(visible);
}

void ProfileEquippableItem::HandleClick() { OnClick.Invoke(m_EquippableItem, this); }

UI::VeskoButton* ProfileEquippableItem::Button() const { return m_Button.get(); }

bool ProfileEquippableItem::IsSelected() const {
  const SceneObject* object = m_SelectedState.get();
  return object && object->activeSelf();
}
bool ProfileEquippableItem::IsLocked() const {
  const SceneObject* object = m_LockedState.get();
  return object && object->activeSelf();
}
bool ProfileEquippableItem::IsNew() const {
  const SceneObject* object = m_NotificationIcon.get();
  return object && object->activeSelf();
}
// The banner's own flag stays on for unlocked items too, as its parent hides it, so the lock has
// to be checked as well. The label and chip queries below do the same.
bool ProfileEquippableItem::IsLearnMoreShown() const {
  const SceneObject* object = m_LearnMoreBanner.get();
  return IsLocked() && object && object->activeSelf();
}
Color ProfileEquippableItem::PictureColor() const {
  const Image* picture = m_Picture.get();
  return picture ? picture->color() : COLOR_DEFAULT;
}
// The label keeps its last text after an unlock, so the lock decides whether that text counts.
std::string ProfileEquippableItem::CaseFileLabel() const {
  const TextLabel* text = m_CaseFileLabel.get();
  return IsLocked() && text ? text->text() : std::string();
}
bool ProfileEquippableItem::IsPageIconShown(EPageIcon icon) const {
  const SceneObject* object = m_PageIcons[static_cast<std::size_t>(icon)].get();
  return IsLocked() && object && object->activeSelf();
}
bool ProfileEquippableItem::IsCompleteCaseFileShown() const {
  const SceneObject* object = m_CompleteCaseFile.get();
  return IsLocked() && object && object->activeSelf();
}
bool ProfileEquippableItem::HasPicture() const {
  const Image* picture = m_Picture.get();
  return picture && picture->sprite() != nullptr;
}

}  // namespace Vesko::Profile
