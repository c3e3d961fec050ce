#pragma once
// The main menu's carousel of the maker's other apps: one entry per record,
// in record order, one shown at a time. Every m_SwitchDelay seconds (from
// the start of the last slide) the next entry slides in from the right over
// m_SwitchDuration seconds while the shown one leaves to the left, each by
// the container's width plus m_Spacing; a row of crumbs marks the one
// shown. A press opens the app's detail popup over the current menu.
//
// Idle (index -1) until Init, and again after Cleanup or while it has no
// entry. The owner advances it every frame with the frame's time.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/crosspromo/CrossPromoEntry.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko {

class CrossPromoCarousel {
public:
  static constexpr const char* kChannel = "CrossPromoCarousel";

  float m_SwitchDuration = 1.0f;
  float m_SwitchDelay = 2.0f;
  float m_Spacing = 50.0f;

  // Builds its container (clipped to slot) and the template crumb under slot.
  explicit CrossPromoCarousel(Engine::SceneObject* slot);
  ~CrossPromoCarousel();
  CrossPromoCarousel(const CrossPromoCarousel&) = delete;
  CrossPromoCarousel& operator=(const CrossPromoCarousel&) = delete;

  void Init(const std::vector<std::shared_ptr<DataStore::CrossPromo>>& crossPromoEntries);
  void Reset();
  void Cleanup();
  void Update(float deltaTime);

  int CurrentIndex() const { return m_CurrentIndex; }
  float Timer() const { return m_Timer; }
  bool Sliding() const { return m_Slide != nullptr; }
  const std::vector<std::unique_ptr<CrossPromoEntry>>& Entries() const { return m_CrossPromoEntries; }
  // The crumb shown active (-1 when none).
  int ActiveCrumb() const;
  Engine::UI::RectTransform* EntryContainer() const;

  void _OnCrossPromoEntryPressed(const DataStore::CrossPromo& crossPromo);
  void _SelectIndexCrumb(int index);

private:
  struct Slide;
  void _StartSlide(float deltaTime);
  void _StepSlide(float deltaTime);
  void _StopSlide();

  Engine::Ref<Engine::UI::RectTransform> m_EntryContainer;
  Engine::Ref<Engine::UI::Image> m_CrumbPrefab;
  std::vector<std::unique_ptr<CrossPromoEntry>> m_CrossPromoEntries;
  std::vector<Engine::Ref<Engine::UI::Image>> m_CrumbImages;
  int m_CurrentIndex = -1;
  float m_Timer = 0.0f;
  std::unique_ptr<Slide> m_Slide;
};

}  // namespace Vesko
