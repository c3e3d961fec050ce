/*
 * Builds a tile from two overlaid containers, a task side and a viri side, and switches between
 * them by the state that CaseFiles reports. The Init methods store what the content needs and pass
 * through _Init, which sets visibility, progress and texts and calls SetUncovered for an uncovered
 * task; the story page skips _Init. SetUncovered runs _Load, which picks sprites and localisation
 * keys by m_Kind. A click records the uncovering in CaseFiles but leaves the tile's own display
 * alone, so the tile shows the change when it is initialised again. Child objects are held as
 * Refs, and a null one is skipped.
 */
#include "progression/screens/CaseFileViri.h"

#include <memory>

#include "core/logging/M.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Card.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/ServiceSteps.h"
#include "game/utils/ULocalization.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileProgressBar.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/CaseFileTexts.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;
using Engine::SceneObject;
using Engine::UI::TextLabel;
using QztLogger::M;
using TaskStates = CaseFiles::TaskState;

namespace {

constexpr const char* kUncoverTerm = "GeneralFrontend/Text/CaseFiles/Uncover";
constexpr const char* kLockedTerm = "GeneralFrontend/Text/CaseFiles/CompletePrevious";
// Rows are placed 6 units apart, so each takes 102 units of the tile's height.
constexpr float kMessageHeight = 96.0f;

// Decides whether InitCaseViri may store its theme; IsCardView does the same for InitCardViri. The
// extra case file kinds belong to neither group.
bool IsCaseView(CaseFileViri::EViewKind kind) {
  using K = CaseFileViri::EViewKind;
  return kind == K::CasePhone || kind == K::CaseID || kind == K::CasePicture;
}
bool IsCardView(CaseFileViri::EViewKind kind) {
  using K = CaseFileViri::EViewKind;
  return kind == K::Room || kind == K::Weapon || kind == K::SuspectPhone || kind == K::SuspectEvidence ||
         kind == K::SuspectMotive;
}
std::string Loc(const std::string& key) { return U::GetLocalization(key); }

}  // namespace

// Creates every child that any kind may need, so the kind matters only later, in _Load. Texts and
// pictures stay unset until one of the Init methods runs.
CaseFileViri* CaseFileViri::Build(SceneObject* parent, const char* name, Engine::Vector2 position, EViewKind kind) {
  Engine::UI::RectTransform* root = Look::Box(name, parent, position, {kWidth, kHeight}, Look::kPaper);
  auto* tile = root->sceneObject()->AddComponent<CaseFileViri>();
  tile->m_Kind = kind;
  SceneObject* object = root->sceneObject();
  Look::Box("Tab", object, {-kWidth / 2.0f + 80.0f, kHeight / 2.0f - 8.0f}, {160.0f, 16.0f}, Look::kFolder);

  SceneObject* task = UI::PopupView::Stretched("TaskContainer", object)->sceneObject();
  tile->m_TaskContainer = task;
  tile->m_TaskNameLabel = Look::Text("Objective", task, {0.0f, 190.0f}, {480.0f, 100.0f}, 40.0f, Look::kInk);
  tile->m_TaskDescriptionLabel = Look::Text("Description", task, {0.0f, 40.0f}, {480.0f, 150.0f}, 30.0f, Look::kInk);
  tile->m_TaskProgress = CaseFileProgressBar::Build(task, "TaskProgress", {0.0f, -80.0f}, {400.0f, 46.0f});
  // Takes the same place as the progress bar. Once _Init has a state it shows at most one of the
  // two.
  tile->m_UncoverLabel = Look::Text("UncoverLabel", task, {0.0f, -80.0f}, {480.0f, 100.0f}, 28.0f, Look::kFolder);
  tile->m_UncoverLabel->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kLockedTerm);
  tile->m_UncoverButton = Look::Button("UncoverButton", task, kUncoverTerm, {0.0f, -200.0f}, {300.0f, 90.0f});
  tile->m_UncoverButton->SetInteractable(true);
  // The listener captures a Ref instead of the raw pointer, so a click that arrives after the tile
  // is destroyed finds null and does nothing.
  Engine::Ref<CaseFileViri> self(tile);
  tile->m_UncoverListener = tile->m_UncoverButton->onClick().Add([self] {
    if (CaseFileViri* t = self.get()) t->ClickUncover();
  });

  SceneObject* viri = UI::PopupView::Stretched("ViriContainer", object)->sceneObject();
  tile->m_ViriContainer = viri;
  // The three pictures share one area. The pair is 236 wide at -122 and 122, covering -240 to -4
  // and 4 to 240, which is the wide picture's 480 with a gap of 8.
  tile->m_PictureWide = Look::Picture("Picture", viri, {0.0f, 130.0f}, {480.0f, 270.0f});
  tile->m_PictureLeft = Look::Picture("PictureLeft", viri, {-122.0f, 130.0f}, {236.0f, 270.0f});
  tile->m_PictureRight = Look::Picture("PictureRight", viri, {122.0f, 130.0f}, {236.0f, 270.0f});
  tile->m_TitleLabel = Look::Text("Title", viri, {0.0f, -40.0f}, {500.0f, 60.0f}, 36.0f, Look::kAccent);
  TextLabel* body = Look::Text("Body", viri, {0.0f, -150.0f}, {500.0f, 160.0f}, 26.0f, Look::kInk);
  // Body lengths vary with the localised text, so the size may shrink from 26 down to 16 to fit
  // the box.
  body->SetEnableAutoSizing(true);
  body->SetFontSizeMin(16.0f);
  body->SetFontSizeMax(26.0f);
  tile->m_BodyLabel = body;
  tile->m_AuthorLabel = Look::Text("Author", viri, {100.0f, -250.0f}, {300.0f, 40.0f}, 24.0f, Look::kFolder);
  tile->m_MessageContainer = UI::PopupView::Stretched("Messages", viri, 16.0f)->sceneObject();
  // The viri side starts hidden; _Init or SetUncovered turns it on.
  viri->SetActive(false);
  return tile;
}

// The theme is copied, so the tile does not depend on the caller's object living on. It is stored
// before _Init because _Init may go straight to _Load, which reads it. For a wrong kind m_Theme
// keeps its earlier value and _Init still runs.
void CaseFileViri::InitCaseViri(const DataStore::Theme& theme,
                                const std::shared_ptr<const DataStore::CaseFileTask>& task,
                                const std::string& extraData) {
  if (IsCaseView(m_Kind))
    m_Theme = std::make_shared<DataStore::Theme>(theme);
  else
    M::LogError(kLogChannel, "Trying to incorrectly init " + sceneObject()->name() + " as case viri");
  _Init(theme.UniqueId, task, extraData, nullptr);
}

// Stores the theme under the same rules as InitCaseViri. The card travels through _Init, which
// also puts its name into the objective.
void CaseFileViri::InitCardViri(const std::shared_ptr<const DataStore::Card>& card, const DataStore::Theme& theme,
                                const std::shared_ptr<const DataStore::CaseFileTask>& task,
                                const std::string& extraData) {
  if (IsCardView(m_Kind))
    m_Theme = std::make_shared<DataStore::Theme>(theme);
  else
    M::LogError(kLogChannel, "Trying to incorrectly init " + sceneObject()->name() + " as game asset viri");
  _Init(theme.UniqueId, task, extraData, card);
}

void CaseFileViri::InitViri(const std::string& caseFileId, const std::shared_ptr<const DataStore::CaseFileTask>& task,
                            const std::string& viriId) {
  // Set before _Init, since an uncovered task leads to _Load, which builds its keys from this id.
  m_ViriId = viriId;
  if (m_Kind == EViewKind::PhoneMessages) _LoadMessages();
  _Init(caseFileId, task, "", nullptr);
}

// The story has no task, so CaseFiles is not asked and the state is set directly. The id must be
// stored before SetUncovered, because _Load uses it for the keys and the picture.
void CaseFileViri::InitExtraCaseFileStoryPage(const std::string& caseFileId) {
  m_CaseFileId = caseFileId;
  m_TaskState = TaskStates::Uncovered;
  if (SceneObject* o = m_TaskContainer.get()) o->SetActive(false);
  SetUncovered();
}

// Stores all inputs first, because SetUncovered further down reads the case file id, the task and
// the card through _Load.
void CaseFileViri::_Init(const std::string& caseFileId, const std::shared_ptr<const DataStore::CaseFileTask>& task,
                         const std::string& extraData, const std::shared_ptr<const DataStore::Card>& card) {
  m_CaseFileId = caseFileId;
  m_Task = task;
  m_ExtraData = extraData;
  m_Card = card;
  const CaseFileServices services = CaseFileServices::Current();
  // Without a task or case files the inputs stay stored, but the state, visibility and texts keep
  // their earlier values.
  if (!task || !services.caseFiles) return;
  const TaskStates state = services.caseFiles->GetStateOfTask(*task, caseFileId, extraData);
  m_TaskState = state;
  // Each child is switched by the one state. For ReadyToUncover the task side is on with the
  // objective and the button, while the locked label, description and bar are off.
  if (TextLabel* label = m_UncoverLabel.get()) label->sceneObject()->SetActive(state == TaskStates::MustCompletePreviousTask);
  if (SceneObject* o = m_TaskContainer.get()) o->SetActive(state != TaskStates::Uncovered);
  if (SceneObject* o = m_ViriContainer.get()) o->SetActive(state == TaskStates::Uncovered);
  if (UI::VeskoButton* b = m_UncoverButton.get()) b->sceneObject()->SetActive(state == TaskStates::ReadyToUncover);
  const bool inProgress = state == TaskStates::InProgress;
  if (TextLabel* label = m_TaskDescriptionLabel.get()) label->sceneObject()->SetActive(inProgress);
  if (CaseFileProgressBar* bar = m_TaskProgress.get()) {
    bar->sceneObject()->SetActive(inProgress);
    // Progress is asked for only while the bar is visible.
    if (inProgress) bar->SetProgress(task->Target, CaseFiles::GetTaskProgress(*task, caseFileId, extraData));
  }
  if (state == TaskStates::Uncovered) SetUncovered();

  // Stays empty without a card, which leaves any "{0}" in the objective as it is.
  std::optional<std::string> cardName;
  if (card) cardName = Loc(card->LocKey);
  if (TextLabel* label = m_TaskNameLabel.get()) label->SetText(ObjectiveText(Loc(task->LocKeyObjective), cardName));

  std::string description;
  const DataStore::VeskoDataStore& store = *services.dataStore;
  if (task->Page == ECaseFilePage::Suspects) {
    // On the suspects page extraData is the suspect's id; an id the store does not know leaves the
    // description empty.
    if (auto suspect = store.GetSuspectById(extraData)) description = task->LocalizeTaskDescription(*suspect);
  } else if (task->Page == ECaseFilePage::PreEvent || task->Page == ECaseFilePage::PostEvent) {
    if (auto extra = services.caseFiles->GetExtraCaseFile(caseFileId)) description = task->LocalizeTaskDescription(*extra);
  } else {
    auto theme = store.GetThemeById(caseFileId);
    // The id may name an extra case file instead of a theme; the theme is then reached through
    // that file. If neither is found, the description is localised without a theme.
    if (!theme)
      if (auto extra = services.caseFiles->GetExtraCaseFile(caseFileId)) theme = store.GetThemeById(extra->Theme);
    description = theme ? task->LocalizeTaskDescription(*theme) : task->LocalizeTaskDescription();
  }
  // The text is set even while the label is hidden, so Description() also answers for a locked or
  // uncovered task.
  if (TextLabel* label = m_TaskDescriptionLabel.get()) label->SetText(description);
}

// Fills the viri side before showing it. Neither m_TaskState nor the record in CaseFiles changes
// here, so calling it alone only alters the display.
void CaseFileViri::SetUncovered() {
  _Load();
  if (SceneObject* o = m_TaskContainer.get()) o->SetActive(false);
  if (SceneObject* o = m_ViriContainer.get()) o->SetActive(true);
}

// The right sprite chooses the layout. One sprite on the left uses the wide picture, while a right
// sprite uses the pair, even if the left is null. With two nulls all three are hidden. Unused
// images get a null sprite, so they do not hold on to the previous one.
void CaseFileViri::_SetPictures(std::shared_ptr<Engine::Sprite> left, std::shared_ptr<Engine::Sprite> right) {
  const bool pair = static_cast<bool>(right);
  if (Engine::UI::Image* wide = m_PictureWide.get()) {
    wide->sceneObject()->SetActive(!pair && left);
    wide->SetSprite(pair ? nullptr : left);
  }
  if (Engine::UI::Image* image = m_PictureLeft.get()) {
    image->sceneObject()->SetActive(pair);
    image->SetSprite(pair ? left : nullptr);
  }
  if (Engine::UI::Image* image = m_PictureRight.get()) {
    image->sceneObject()->SetActive(pair);
    image->SetSprite(right);
  }
}

// All three labels are written each time. The author defaults to empty, so a kind without one
// clears what was there before.
void CaseFileViri::_SetTexts(const std::string& title, const std::string& body, const std::string& author) {
  if (TextLabel* label = m_TitleLabel.get()) label->SetText(title);
  if (TextLabel* label = m_BodyLabel.get()) label->SetText(body);
  if (TextLabel* label = m_AuthorLabel.get()) label->SetText(author);
}

// A missing theme or card gives empty ids and null sprites instead of a null access. With a theme
// id "T1" and a card named "Hall", a room reads "T1/CaseFile/Hall1" for the title,
// "T1/CaseFile/Hall2" for the body and "T1/CaseFile/Hall3" for the author.
void CaseFileViri::_Load() {
  const std::string themeId = m_Theme ? m_Theme->UniqueId : std::string();
  const std::string bundle = Look::Lower(themeId) + "_ui";
  const std::string asset = m_Card ? m_Card->Name : std::string();
  const std::string prefix = themeId + "/CaseFile/";
  if (SceneObject* o = m_MessageContainer.get()) o->SetActive(m_Kind == EViewKind::PhoneMessages);
  switch (m_Kind) {
    case EViewKind::CasePicture:
      _SetPictures(m_Theme ? Look::AssetSprite(*m_Theme, bundle, {"CaseFile", "ViriPicture", "Picture1"}) : nullptr,
                   m_Theme ? Look::AssetSprite(*m_Theme, bundle, {"CaseFile", "ViriPicture", "Picture2"}) : nullptr);
      _SetTexts(m_Theme ? Loc(m_Theme->GetLocalisationKey()) : "", Loc(prefix + "CrimeScene"));
      break;
    case EViewKind::CaseID:
      _SetPictures(m_Theme ? Look::AssetSprite(*m_Theme, bundle, {"CaseFile", "ViriID"}) : nullptr, nullptr);
      _SetTexts(Loc(prefix + "VictimName"), Loc(prefix + "VictimDescription"));
      break;
    case EViewKind::CasePhone:
      _SetPictures(nullptr, nullptr);
      _SetTexts("", Loc(prefix + "PoliceReport"));
      break;
    case EViewKind::Room:
      _SetPictures(m_Card ? Look::AssetSprite(*m_Card, "", {"CaseFile", "Picture1"}) : nullptr,
                   m_Card ? Look::AssetSprite(*m_Card, "", {"CaseFile", "Picture2"}) : nullptr);
      _SetTexts(Loc(prefix + asset + "1"), Loc(prefix + asset + "2"), Loc(prefix + asset + "3"));
      break;
    case EViewKind::Weapon:
      _SetPictures(m_Card ? Look::AssetSprite(*m_Card, "", {"Card"}) : nullptr, nullptr);
      _SetTexts(Loc(prefix + asset + "1"), Loc(prefix + asset + "2"));
      break;
    case EViewKind::SuspectMotive:
      _SetPictures(m_Card ? Look::AssetSprite(*m_Card, "", {"CaseFile", "Viri2"}) : nullptr, nullptr);
      _SetTexts(Loc("GeneralFrontend/Text/PossibleMotive"), Loc(prefix + asset + "/Motive"));
      break;
    case EViewKind::SuspectEvidence:
      _SetPictures(m_Card ? Look::AssetSprite(*m_Card, "", {"CaseFile", "Viri1"}) : nullptr, nullptr);
      _SetTexts(Loc("GeneralFrontend/Text/Evidence"), Loc(prefix + asset + "/Evidence"));
      break;
    case EViewKind::SuspectPhone:
      _SetPictures(nullptr, nullptr);
      _SetTexts("", Loc(prefix + asset + "/Interview"));
      break;
    case EViewKind::SimpleImage: {
      _SetPictures(_EventPicture(m_ViriId), nullptr);
      std::string title;
      // The title is optional: when its key is absent the string is cleared, so nothing the lookup
      // may have left in it is shown.
      if (!U::TryGetLocalization(m_CaseFileId + "/CaseFile/" + m_ViriId + "Title", title)) title.clear();
      _SetTexts(title, Loc(m_CaseFileId + "/CaseFile/" + m_ViriId));
      break;
    }
    // Blanks the shared pictures and texts, because a conversation is shown in the rows under
    // m_MessageContainer.
    case EViewKind::PhoneMessages:
      _SetPictures(nullptr, nullptr);
      _SetTexts("", "");
      break;
    case EViewKind::ExtraCaseFileStory:
      _SetPictures(_EventPicture("InitialViri"), nullptr);
      _SetTexts(Loc(m_CaseFileId + "/CaseFile/StoryTitle"), Loc(m_CaseFileId + "/CaseFile/InitialViri"));
      break;
  }
}

std::shared_ptr<Engine::Sprite> CaseFileViri::_EventPicture(const std::string& viriId) const {
  // The events have no pictures of their own yet: their theme's crime-scene
  // photographs stand in, one for the story and the pre-event page, the other
  // for the post-event page.
  const CaseFileServices services = CaseFileServices::Current();
  const auto extra = services.caseFiles ? services.caseFiles->GetExtraCaseFile(m_CaseFileId) : nullptr;
  const auto theme = extra && services.dataStore ? services.dataStore->GetThemeById(extra->Theme) : nullptr;
  // Null makes _SetPictures hide the wide picture, so the viri appears with its text alone.
  if (!theme) return nullptr;
  // The "InitialViri" test keeps the story on Picture1 even if m_Task still holds a post-event
  // task from an earlier use of the tile.
  const bool post = m_Task && m_Task->Page == ECaseFilePage::PostEvent && viriId != "InitialViri";
  return Look::AssetSprite(*theme, Look::Lower(theme->UniqueId) + "_ui",
                           {"CaseFile", "ViriPicture", post ? "Picture2" : "Picture1"});
}

// Rows and texts are dropped together, so Messages() does not list messages whose rows are gone.
void CaseFileViri::_ClearMessages() {
  for (auto& message : m_Messages)
    if (SceneObject* o = message.get()) Engine::Object::DestroyImmediate(o);
  m_Messages.clear();
  m_MessageTexts.clear();
}

void CaseFileViri::_LoadMessages() {
  // Existing rows are kept, so repeated calls do not duplicate them. A tile meant for another
  // conversation needs Cleanup first.
  if (!m_Messages.empty()) return;
  _ClearMessages();
  SceneObject* container = m_MessageContainer.get();
  if (!container) return;
  // Messages are numbered from 1 without gaps. The first missing key ends the list, so if 3 is
  // absent, 4 is never read.
  for (int n = 1;; ++n) {
    std::string text;
    if (!U::TryGetLocalization(m_CaseFileId + "/CaseFile/" + m_ViriId + std::to_string(n), text)) break;
    m_MessageTexts.push_back(text);
  }
  const float width = kWidth - 32.0f;
  // The first row is centred at 264 - 48 = 216 and the next ones at 114, 12, -90 and -192, so five
  // rows fit the height of 528.
  float y = (kHeight - 32.0f) / 2.0f - kMessageHeight / 2.0f;
  for (const std::string& text : m_MessageTexts) {
    const PhoneMessage message = PhoneMessage::Parse(text);
    const bool receiver = message.Align == PhoneMessage::EMessageAlign::ReceiverSide;
    // Of the 508 width, 70 is kept for the badge on the speaker's side and 50 stays free on the
    // other, leaving a box of 388. Its centre is then -10 for the receiver and 10 for the sender.
    const float boxWidth = width - 50.0f - 70.0f;
    const float x = receiver ? (width / 2.0f - boxWidth / 2.0f - 70.0f) : (-width / 2.0f + 70.0f + boxWidth / 2.0f);
    SceneObject* row = UI::PopupView::Element("Message", container, {0.0f, y}, {width, kMessageHeight})->sceneObject();
    Look::Box("MessageBox", row, {x, 0.0f}, {boxWidth, kMessageHeight - 10.0f}, message.MessageColour);
    TextLabel* label = Look::Text("MessageText", row, {x, 0.0f}, {boxWidth - 20.0f, kMessageHeight - 16.0f}, 24.0f,
                                  Look::kInk, !receiver);
    label->SetEnableAutoSizing(true);
    label->SetFontSizeMin(14.0f);
    label->SetFontSizeMax(24.0f);
    label->SetText(message.Text);
    if (!message.Initials.empty()) {
      // Puts the badge's centre at 222 or -222, within the 70 units left beside the box.
      const float badgeX = receiver ? width / 2.0f - 32.0f : -width / 2.0f + 32.0f;
      SceneObject* badge = Look::Box("SenderImage", row, {badgeX, 0.0f}, {60.0f, 60.0f}, message.SenderColour)->sceneObject();
      Look::Text("Sender", badge, {0.0f, 0.0f}, {60.0f, 60.0f}, 26.0f, Look::kText)->SetText(message.Initials);
    }
    m_Messages.emplace_back(row);
    y -= kMessageHeight + 6.0f;
  }
}

// Lets go of the sprites, message rows, task and card. The theme, the ids and m_TaskState remain,
// so State() still gives the last state, while ClickUncover does nothing because the task is gone.
void CaseFileViri::Cleanup() {
  _SetPictures(nullptr, nullptr);
  _ClearMessages();
  m_Task.reset();
  m_ExtraData.clear();
  m_Card.reset();
}

void CaseFileViri::ClickUncover() {
  const CaseFileServices services = CaseFileServices::Current();
  if (!m_Task || !services.caseFiles) return;
  // Asks again at the time of the click, since the button's visibility only reflects the state at
  // the last _Init.
  if (!CaseFiles::IsTaskComplete(*m_Task, m_CaseFileId, m_ExtraData)) return;
  CaseFiles::UncoverTaskViri(*m_Task, m_CaseFileId, m_ExtraData);
  M::Log(kLogChannel, "Uncovered " + m_Task->UniqueId + " of " + m_CaseFileId +
                          (m_ExtraData.empty() ? std::string() : " (" + m_ExtraData + ")"));
  Look::PlaySound("SFX_UncoverViri");
  // Without a menu manager the feedback is skipped, but the save and the callback still follow.
  if (auto* manager = UI::MenuSystem::MenuManager::Instance())
    manager->AppendFeedback(std::make_shared<Feedback::FeedbackGainAchievement>(DataStore::EAchievement::ACH_VIRIS_UNCOVERED));
  // Must come after UncoverTaskViri, or the save would miss the change.
  Qzt::Storage::CloudSave::CloudSaveStorage::Save();
  // Comes last, so the listener finds the task already uncovered when it refreshes its page.
  if (OnUncovered) OnUncovered();
}

// This and the next three read the text back from the labels, hidden or not, and give an empty
// string if the label is gone.
std::string CaseFileViri::Objective() const {
  const TextLabel* label = m_TaskNameLabel.get();
  return label ? label->text() : std::string();
}
std::string CaseFileViri::Description() const {
  const TextLabel* label = m_TaskDescriptionLabel.get();
  return label ? label->text() : std::string();
}
std::string CaseFileViri::ViriTitle() const {
  const TextLabel* label = m_TitleLabel.get();
  return label ? label->text() : std::string();
}
std::string CaseFileViri::ViriBody() const {
  const TextLabel* label = m_BodyLabel.get();
  return label ? label->text() : std::string();
}
// Both flags are needed, because hiding the task side leaves the button's own flag set. After
// InitExtraCaseFileStoryPage on a new tile the button is still active in itself, yet it is not
// shown. Objects above the task side are not considered.
bool CaseFileViri::UncoverShown() const {
  const UI::VeskoButton* button = m_UncoverButton.get();
  const SceneObject* task = m_TaskContainer.get();
  return button && task && task->activeSelf() && button->sceneObject()->activeSelf();
}
bool CaseFileViri::ViriShown() const {
  const SceneObject* o = m_ViriContainer.get();
  return o && o->activeSelf();
}
// Tests the container as well as the label, for the same reason as UncoverShown.
bool CaseFileViri::LockedShown() const {
  const TextLabel* label = m_UncoverLabel.get();
  const SceneObject* task = m_TaskContainer.get();
  return label && task && task->activeSelf() && label->sceneObject()->activeSelf();
}

}  // namespace Vesko::CaseFileScreens
