/*
 * Fills the sheet's corner header from the owner's player record and forwards hand size and card
 * back to the hand indicator. Init goes from owner id to player to suspect: a missing player ends
 * it, while a missing suspect only skips the colour and portrait. Each authored part is optional
 * and is passed over when its reference is empty.
 */
#include "views/virisheet/ViriSheetOwnerView.h"

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace Vesko::View {

void ViriSheetOwnerView::Init(Logic::GameContext& gameContext, const std::string& ownerId) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto owner = gameData ? gameData->GetPlayerById(ownerId) : nullptr;
  // Returns before anything is touched, so the header keeps what it showed before.
  if (!owner) {
    QztLogger::M::LogError(kLogChannel, "No player '" + ownerId + "' to head the viri sheet");
    return;
  }
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  // The suspect id is optional and is tested before it is dereferenced; without one the indicator
  // below is still set up.
  const auto suspect =
      dataStore && owner->SuspectId() ? dataStore->GetSuspectById(*owner->SuspectId()) : nullptr;
  if (suspect) {
    if (Engine::UI::Image* line = m_OwnerColorLine.get()) line->SetColor(suspect->Colour);
    if (Engine::UI::Image* portrait = m_OwnerMiniaturePortrait.get())
      portrait->SetSprite(ResourceManager::LoadGameAssetResource<Engine::Sprite>(*suspect, "", "ingame",
                                                                                  {"Avatar", "Small"}));
  }
  if (ViriSheetOwnerHandIndicator* indicator = m_ViriSheetOwnerHandIndicator.get())
    indicator->Init(owner->CardHand().GetNumCards());
}

ViriSheetOwnerHandIndicator* ViriSheetOwnerView::GetViriSheetOwnerHandIndicator() const {
  return m_ViriSheetOwnerHandIndicator.get();
}

void ViriSheetOwnerView::Layout(float rowHeaderWidth) {
  auto* rect = GetComponent<Engine::UI::RectTransform>();
  if (!rect) return;
  const float width = rect->sizeDelta().x;
  // Keeps the division below away from zero and the scale from turning negative.
  if (width <= 0.0f) return;
  // A header 200 wide over a column of 100 gets scale 0.5. The width comes from sizeDelta, which
  // this method leaves alone, so repeated calls don't compound the scale.
  const float s = rowHeaderWidth / width;
  rect->SetLocalScale(Engine::Vector3(s, s, s));
}

void ViriSheetOwnerView::SetCardBackStyle(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackId) {
  if (ViriSheetOwnerHandIndicator* indicator = m_ViriSheetOwnerHandIndicator.get())
    indicator->SetCardBackStyle(dataStore, cardBackId);
}

void ViriSheetOwnerView::Cleanup() {
  if (ViriSheetOwnerHandIndicator* indicator = m_ViriSheetOwnerHandIndicator.get()) indicator->Cleanup();
  // Drops the portrait's sprite; the colour line keeps its last colour.
  if (Engine::UI::Image* portrait = m_OwnerMiniaturePortrait.get()) portrait->SetSprite(nullptr);
}

}  // namespace Vesko::View
