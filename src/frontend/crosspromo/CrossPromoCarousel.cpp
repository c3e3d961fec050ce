/*
 * Shows one promotion entry at a time and slides to the next at a fixed interval, with a row of
 * crumbs marking the current one. Init builds an entry and a crumb for each usable record and ends
 * in Reset; from then on Update drives the slides with the frame's time. It counts up to
 * m_SwitchDelay, starts a slide and steps it on the following frames. The slide holds bare
 * pointers to the entries, so it has to be dropped before they are. A press on an entry is logged
 * and opens a popup over the current menu.
 */
#include "frontend/crosspromo/CrossPromoCarousel.h"

#include <algorithm>

#include "app/VeskoAnalytics.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/crosspromo/CrossPromoPopup.h"
#include "game/content/AnalyticsNames.h"
#include "game/content/CrossPromo.h"
#include "game/feedback/FeedbackUtils.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

namespace {
const Engine::Color kCrumbActive(0.93f, 0.86f, 0.64f, 1.0f);
const Engine::Color kCrumbInactive(0.93f, 0.86f, 0.64f, 0.35f);
constexpr float kCrumbSize = 14.0f;
constexpr float kCrumbGap = 12.0f;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// State of one running slide; m_Slide is null while the entries are at rest. The entry pointers
// are borrowed from m_CrossPromoEntries, which owns them.
struct CrossPromoCarousel::Slide {
  CrossPromoEntry* outgoing = nullptr;
  CrossPromoEntry* incoming = nullptr;
  int next = 0;
  float distance = 0.0f;
  float time = 0.0f;
  float progress = 0.0f;
  Feedback::FeedbackUtils::EasingFunction curve = nullptr;
};

CrossPromoCarousel::CrossPromoCarousel(Engine::SceneObject* slot) {
  if (!slot) return;
  Engine::SceneObject* container = Engine::SceneObject::Create("EntryContainer", slot);
  auto* rect = container->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  container->AddComponent<Engine::UI::RectMask2D>();
  m_EntryContainer = rect;
  // The crumbs' row below the entries; the template crumb stays hidden.
  Engine::SceneObject* crumbs = Engine::SceneObject::Create("Crumbs", slot);
  auto* row = crumbs->AddComponent<Engine::UI::RectTransform>();
  row->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  row->SetSizeDelta({400.0f, kCrumbSize});
  row->SetAnchoredPosition({0.0f, -kCrumbSize * 1.5f});
  Engine::SceneObject* crumb = Engine::SceneObject::Create("Crumb", crumbs);
  auto* crumbRect = crumb->AddComponent<Engine::UI::RectTransform>();
  crumbRect->SetSizeDelta({kCrumbSize, kCrumbSize});
  m_CrumbPrefab = crumb->AddComponent<Engine::UI::Image>();
  m_CrumbPrefab->SetColor(kCrumbInactive);
  crumb->SetActive(false);
}

CrossPromoCarousel::~CrossPromoCarousel() = default;

Engine::UI::RectTransform* CrossPromoCarousel::EntryContainer() const { return m_EntryContainer.get(); }

void CrossPromoCarousel::Init(const std::vector<std::shared_ptr<DataStore::CrossPromo>>& crossPromoEntries) {
  Cleanup();
  Engine::UI::RectTransform* container = m_EntryContainer.get();
  Engine::UI::Image* prefab = m_CrumbPrefab.get();
  if (!container || !prefab) return;
  const int count = static_cast<int>(crossPromoEntries.size());
  for (int i = 0; i < count; ++i) {
    auto entry = std::make_unique<CrossPromoEntry>();
    entry->Init(container->sceneObject(), crossPromoEntries[i],
                [this](const DataStore::CrossPromo& record) { _OnCrossPromoEntryPressed(record); });
    // A record that yields no object gets neither an entry nor a crumb, which keeps both lists in
    // step by index.
    if (!entry->sceneObject()) continue;
    entry->sceneObject()->SetActive(false);
    m_CrossPromoEntries.push_back(std::move(entry));
    Engine::SceneObject* crumb = Engine::SceneObject::Create("Crumb" + std::to_string(i), prefab->sceneObject()->parent());
    auto* rect = crumb->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({kCrumbSize, kCrumbSize});
    // Centres the row on 0 with a pitch of 14 + 12 = 26: three records give x = -26, 0 and 26, two
    // give -13 and 13.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * (kCrumbSize + kCrumbGap);
    rect->SetAnchoredPosition({x, 0.0f});
    auto* image = crumb->AddComponent<Engine::UI::Image>();
    image->SetColor(kCrumbInactive);
    m_CrumbImages.emplace_back(image);
  }
  Reset();
}

void CrossPromoCarousel::Reset() {
  _StopSlide();
  m_Timer = 0.0f;
  // Without an entry there is nothing to show or slide to.
  m_CurrentIndex = m_CrossPromoEntries.empty() ? -1 : 0;
  for (std::size_t i = 0; i < m_CrossPromoEntries.size(); ++i) {
    if (Engine::UI::RectTransform* rect = m_CrossPromoEntries[i]->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    m_CrossPromoEntries[i]->sceneObject()->SetActive(i == 0);
  }
  // Index -1 matches no crumb, so all of them go inactive.
  _SelectIndexCrumb(m_CurrentIndex < 0 ? -1 : 0);
}

void CrossPromoCarousel::Cleanup() {
  _StopSlide();
  m_CurrentIndex = -1;
  for (auto& entry : m_CrossPromoEntries) entry->Cleanup();
  m_CrossPromoEntries.clear();
  for (auto& crumb : m_CrumbImages)
    if (Engine::UI::Image* image = crumb.get()) Engine::Object::Destroy(image->sceneObject());
  m_CrumbImages.clear();
}

// The timer keeps running during a slide, so m_SwitchDelay is the time from one slide's start to
// the next, not the rest between them.
void CrossPromoCarousel::Update(float deltaTime) {
  if (m_CurrentIndex < 0) return;
  m_Timer += deltaTime;
  if (m_Timer >= m_SwitchDelay) {
    _StopSlide();
    m_Timer = 0.0f;
    _StartSlide(deltaTime);
    return;
  }
  if (m_Slide) _StepSlide(deltaTime);
}

void CrossPromoCarousel::_StartSlide(float deltaTime) {
  if (m_CrossPromoEntries.empty() || m_CurrentIndex < 0) return;
  auto slide = std::make_unique<Slide>();
  const int count = static_cast<int>(m_CrossPromoEntries.size());
  slide->outgoing = m_CrossPromoEntries[static_cast<std::size_t>(m_CurrentIndex % count)].get();
  const Engine::UI::RectTransform* container = m_EntryContainer.get();
  // Both entries travel this far, so the gap between them stays m_Spacing: at a width of 800 and a
  // spacing of 20 the incoming one starts at 820, and halfway they stand at -410 and 410.
  slide->distance = (container ? container->rect().width : 0.0f) + m_Spacing;
  slide->next = (m_CurrentIndex + 1) % count;
  slide->incoming = m_CrossPromoEntries[static_cast<std::size_t>(slide->next)].get();
  if (Engine::UI::RectTransform* rect = slide->incoming->rectTransform())
    rect->SetAnchoredPosition({slide->distance, 0.0f});
  slide->incoming->sceneObject()->SetActive(true);
  // The index moves at the start of the slide, the crumb only at its end.
  m_CurrentIndex = slide->next;
  slide->curve = Feedback::FeedbackUtils::GetEasingFunction(Feedback::EEasing::EaseOut);
  m_Slide = std::move(slide);
  // The slide's first frame is the one that starts it.
  _StepSlide(deltaTime);
}

// Places the entries by the time reached before this frame is added, so the first step draws
// progress 0. With a duration of 0.5 s and frames of 0.25 s the calls see 0, 0.5 and 1, and a
// fourth call ends the slide. A duration of 0 or less jumps to 1 at once.
void CrossPromoCarousel::_StepSlide(float deltaTime) {
  Slide& s = *m_Slide;
  if (s.progress < 1.0f) {
    s.progress = m_SwitchDuration > 0.0f ? Clamp01(s.time / m_SwitchDuration) : 1.0f;
    const float e = Clamp01(s.curve ? s.curve(s.progress) : s.progress);
    // A single entry is both outgoing and incoming; it then only slides in.
    if (s.outgoing != s.incoming)
      if (Engine::UI::RectTransform* rect = s.outgoing->rectTransform()) rect->SetAnchoredPosition({-s.distance * e, 0.0f});
    if (Engine::UI::RectTransform* rect = s.incoming->rectTransform())
      rect->SetAnchoredPosition({s.distance - s.distance * e, 0.0f});
    s.time += deltaTime;
    return;
  }
  if (Engine::UI::RectTransform* rect = s.incoming->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
  // With a single entry this would hide the one just shown.
  if (s.outgoing != s.incoming) s.outgoing->sceneObject()->SetActive(false);
  // Copied out because s refers into the slide that is about to be freed.
  const int next = s.next;
  m_Slide.reset();
  _SelectIndexCrumb(next);
}

void CrossPromoCarousel::_StopSlide() { m_Slide.reset(); }

void CrossPromoCarousel::_SelectIndexCrumb(int index) {
  for (std::size_t i = 0; i < m_CrumbImages.size(); ++i)
    if (Engine::UI::Image* image = m_CrumbImages[i].get())
      image->SetColor(static_cast<int>(i) == index ? kCrumbActive : kCrumbInactive);
}

// Reads the index back from the colours, so during a slide it still gives the outgoing entry; -1
// when no crumb is lit.
int CrossPromoCarousel::ActiveCrumb() const {
  for (std::size_t i = 0; i < m_CrumbImages.size(); ++i)
    if (const Engine::UI::Image* image = m_CrumbImages[i].get(); image && image->color() == kCrumbActive)
      return static_cast<int>(i);
  return -1;
}

void CrossPromoCarousel::_OnCrossPromoEntryPressed(const DataStore::CrossPromo& crossPromo) {
  QztLogger::M::Log(kChannel, "Pressed CrossPromo asset " + crossPromo.AssetName);
  // Counted before the popup is tried, so a press is recorded even if nothing can be shown.
  VeskoAnalytics::LogEvent(Analytics::AnalyticsEvent(DataStore::AnalyticsEventNames::CROSS_PROMO_SELECTED));
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  auto popup = UI::MenuSystem::MenuFactory::TryCreateInstance<CrossPromoPopup>(CrossPromoEntry::kContextTag);
  if (!popup || !manager) {
    QztLogger::M::LogError(kChannel, "the cross-promotion popup cannot be shown");
    return;
  }
  // The popup gets its own copy, so it doesn't depend on the record passed in by reference.
  popup->Init(std::make_shared<DataStore::CrossPromo>(crossPromo));
  manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay(manager->GetCurrentMenu()));
}

}  // namespace Vesko
