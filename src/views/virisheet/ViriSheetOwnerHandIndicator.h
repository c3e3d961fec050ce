#pragma once
// The viri sheet's hand icon: a clickable fan of small card backs, one
// arrangement per hand size from 3 to 6, drawn with the owner's equipped
// card back. Its transform is the point the cards of the local player's
// hand fly out of and back into, and its object is switched off while the
// hand is open; the hand view finds it among the loaded scenes' objects. A
// click runs the callback the sheet sets (the sheet decides what opens).

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::View {

class ViriSheetOwnerHandIndicator : public Engine::Cloneable<ViriSheetOwnerHandIndicator, Engine::Component>,
                                    public Engine::UI::IPointerClickHandler {
public:
  static constexpr const char* kLogChannel = "ViriSheetOwnerHandIndicator";
  static constexpr const char* kCardBackVariation = "CardBackSmall";

  // Shows the arrangement for that many cards with the card back on its
  // first image; another count logs and shows none. The indicator itself
  // is switched on either way.
  void Init(int numberOfCardsInHand);
  // The card back of that cosmetic (the default one when it has no record
  // or no small sprite) on every image of every arrangement.
  void SetCardBackStyle(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackId);
  void Cleanup();
  void SetClickCallback(std::function<void()> callback) { m_Callback = std::move(callback); }
  bool HasClickCallback() const { return static_cast<bool>(m_Callback); }

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void Click();

  Engine::UI::Image* CardLayoutImage() const;

  // Authored on the sheet's template.
  Engine::Ref<Engine::SceneObject> m_ThreeCardsLayout;
  Engine::Ref<Engine::SceneObject> m_FourCardsLayout;
  Engine::Ref<Engine::SceneObject> m_FiveCardsLayout;
  Engine::Ref<Engine::SceneObject> m_SixCardsLayout;
  std::shared_ptr<Engine::Sprite> m_CardBack;

private:
  Engine::Ref<Engine::UI::Image> m_CardLayoutImage;
  std::function<void()> m_Callback;
};

}  // namespace Vesko::View
