/*
 * Picks one of four card fans by hand size and draws the same card back on all of them. Init
 * chooses the fan, while SetCardBackStyle resolves the sprite, repaints every fan and keeps the
 * sprite in m_CardBack for later Init calls. The two can run in either order, since each applies
 * the stored or new sprite itself. Clicks go straight to the callback.
 */
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::View {

namespace {

std::shared_ptr<Engine::Sprite> SmallCardBack(const Data::VanityItem& item) {
  return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
      item, "", "ingame", {ViriSheetOwnerHandIndicator::kCardBackVariation});
}

}  // namespace

void ViriSheetOwnerHandIndicator::Init(int numberOfCardsInHand) {
  Engine::SceneObject* layouts[] = {m_ThreeCardsLayout.get(), m_FourCardsLayout.get(), m_FiveCardsLayout.get(),
                                    m_SixCardsLayout.get()};
  // All fans go off first, so a second Init with another hand size can't leave two showing.
  for (Engine::SceneObject* layout : layouts)
    if (layout) layout->SetActive(false);
  if (numberOfCardsInHand >= 3 && numberOfCardsInHand <= 6) {
    // Index 0 is the three-card fan, so 5 cards pick layouts[2]; the range check above keeps the
    // index within 0 to 3.
    if (Engine::SceneObject* layout = layouts[numberOfCardsInHand - 3]) {
      layout->SetActive(true);
      m_CardLayoutImage = layout->GetComponentInChildren<Engine::UI::Image>(false);
      if (Engine::UI::Image* image = m_CardLayoutImage.get()) image->SetSprite(m_CardBack);
    }
  } else {
    QztLogger::M::LogErrorF(kLogChannel, "Unexpected number of cards: {0}", numberOfCardsInHand);
  }
  sceneObject()->SetActive(true);
}

void ViriSheetOwnerHandIndicator::SetCardBackStyle(const DataStore::VeskoDataStore& dataStore,
                                                   const std::string& cardBackId) {
  // A copy, because the fallback replaces it and the later log must name the id really tried.
  std::string id = cardBackId;
  std::shared_ptr<Data::VanityItem> item = dataStore.GetVanityItem(id);
  if (!item) {
    QztLogger::M::Log(kLogChannel, "unable to find CardBack '" + id + "', falling back to default CardBack");
    id = dataStore.DefaultCardBackVanityItemId();
    item = dataStore.GetVanityItem(id);
  }
  std::shared_ptr<Engine::Sprite> sprite = item ? SmallCardBack(*item) : nullptr;
  // Also reached when the record exists but its small sprite doesn't load, a case the lookup
  // fallback above can't catch.
  if (!sprite) {
    QztLogger::M::Log(kLogChannel, "unable to load sprite CardBackSmall for CardBack '" + id +
                                       "', falling back to default CardBack");
    if (auto fallback = dataStore.GetVanityItem(dataStore.DefaultCardBackVanityItemId())) sprite = SmallCardBack(*fallback);
  }
  if (!sprite) return;  // no card back at all: the arrangements keep theirs
  m_CardBack = sprite;
  for (Engine::SceneObject* layout :
       {m_ThreeCardsLayout.get(), m_FourCardsLayout.get(), m_FiveCardsLayout.get(), m_SixCardsLayout.get()}) {
    if (!layout) continue;
    for (Engine::UI::Image* image : layout->GetComponentsInChildren<Engine::UI::Image>(true)) image->SetSprite(sprite);
  }
}

Engine::UI::Image* ViriSheetOwnerHandIndicator::CardLayoutImage() const { return m_CardLayoutImage.get(); }

void ViriSheetOwnerHandIndicator::Cleanup() { m_CardLayoutImage = nullptr; }

void ViriSheetOwnerHandIndicator::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Click(); }

void ViriSheetOwnerHandIndicator::Click() {
  // Without a callback a click does nothing; calling an empty std::function would throw.
  if (m_Callback) m_Callback();
}

}  // namespace Vesko::View
