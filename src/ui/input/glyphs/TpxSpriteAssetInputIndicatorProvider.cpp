/*
 * Holds the sprite asset of the current layout and answers glyph lookups from it. An action
 * becomes control names, these become sprite names with the asset's name in front, and the first
 * that yields a sprite wins. Both public load calls end in _LoadIndicatorAssetForLayout, which
 * swaps the asset and empties the sprite cache with it. While no asset is loaded, lookups give
 * null, nullopt or false.
 */
#include "ui/input/glyphs/TpxSpriteAssetInputIndicatorProvider.h"

#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "ui/input/glyphs/InputIndicatorUtils.h"
#include "ui/input/glyphs/TextSpriteAssetLoader.h"

namespace Vesko::UI::Input {

std::shared_ptr<Engine::UI::TextSpriteAsset> TpxSpriteAssetInputIndicatorProvider::GetCurrentAsset() const {
  return m_IndicatorSpriteAsset;
}

void TpxSpriteAssetInputIndicatorProvider::LoadDefaultIndicatorAssetCurrentPlatform() {
  _LoadIndicatorAssetForLayout(InputIndicatorUtils::GetDefaultLayoutNameForCurrentPlatform());
}

void TpxSpriteAssetInputIndicatorProvider::UpdateIndicatorAssetForGamepad(const Engine::Gamepad* gamepad) {
  // Without a gamepad the current asset stays; there is no return to the default layout.
  if (gamepad == nullptr) return;
  _LoadIndicatorAssetForLayout(InputIndicatorUtils::GetLayoutNameForGamepad(*gamepad));
}

void TpxSpriteAssetInputIndicatorProvider::_LoadIndicatorAssetForLayout(const std::string& layoutName) {
  // This works because the loader names an asset after its layout. Without the early return, each
  // repeated request would destroy and reload the asset in use.
  if (m_IndicatorSpriteAsset && m_IndicatorSpriteAsset->name() == layoutName) return;
  if (m_IndicatorSpriteAsset) {
    std::shared_ptr<Engine::UI::TextSpriteAsset> old = std::move(m_IndicatorSpriteAsset);
    m_IndicatorSpriteAsset.reset();
    // The keys are character indexes of the old asset and could mean other glyphs in the next one,
    // so the cache must go with its asset.
    m_SpritesByCharacter.clear();
    old->Destroy();
  }
  // The old asset is already gone here. If the load fails, the member stays null, no event is
  // raised, and the next request tries again.
  m_IndicatorSpriteAsset = TextSpriteAssetLoader::Load(
      std::string(InputIndicatorUtils::INDICATORS_ASSET_LOAD_DIR) + "/" + layoutName,
      InputIndicatorUtils::INDICATORS_ASSET_COLLECTION, kContextTag);
  if (m_IndicatorSpriteAsset) InputIndicatorAssetLoadedEvent.Invoke(m_IndicatorSpriteAsset);
}

std::optional<std::vector<std::string>> TpxSpriteAssetInputIndicatorProvider::GetSpriteNamesForInputAction(
    const Engine::InputAction* action, const Engine::Gamepad* gamepad) const {
  if (action == nullptr || gamepad == nullptr || !m_IndicatorSpriteAsset) return std::nullopt;
  const std::optional<std::vector<std::string>> controls =
      InputIndicatorUtils::GetControlNamesForInputActionOnGamepad(action, gamepad);
  if (!controls) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& control : *controls) {
    // A blank name would give a bare "XBoxOne_". When every candidate is blank the result is an
    // empty list, not nullopt.
    if (control.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    names.push_back(m_IndicatorSpriteAsset->name() + "_" + control);
  }
  return names;
}

std::shared_ptr<Engine::Sprite> TpxSpriteAssetInputIndicatorProvider::GetSpriteForInputAction(
    const Engine::InputAction* action, const Engine::Gamepad* gamepad) const {
  const std::optional<std::vector<std::string>> names = GetSpriteNamesForInputAction(action, gamepad);
  if (!names) return nullptr;
  // For "up" under "dpad", "XBoxOne_up" is tried before "XBoxOne_dpad", so the parent's glyph
  // serves when the direction has no sprite of its own.
  for (const std::string& name : *names) {
    QztLogger::M::Log(kLookupLogChannel, "Trying to get sprite " + name + " for action " + action->name());
    if (std::shared_ptr<Engine::Sprite> sprite = GetSpriteByName(name)) return sprite;
  }
  return nullptr;
}

std::shared_ptr<Engine::Sprite> TpxSpriteAssetInputIndicatorProvider::GetSpriteByName(const std::string& name) const {
  if (!m_IndicatorSpriteAsset) return nullptr;
  const int character = m_IndicatorSpriteAsset->FindCharacterIndexByName(name);
  const Engine::UI::TextSpriteGlyph* glyph = m_IndicatorSpriteAsset->GetGlyphOfCharacter(character);
  if (glyph == nullptr) return nullptr;
  auto cached = m_SpritesByCharacter.find(character);
  if (cached != m_SpritesByCharacter.end()) return cached->second;
  std::shared_ptr<Engine::Sprite> sprite =
      Engine::Sprite::Create(m_IndicatorSpriteAsset->GetTextureOfCharacter(character), glyph->rect);
  if (sprite) sprite->SetName(name);
  // A null sprite is stored too, so a failed creation is not repeated for this character until the
  // asset changes.
  m_SpritesByCharacter.emplace(character, sprite);
  return sprite;
}

bool TpxSpriteAssetInputIndicatorProvider::HasSprite(const std::string& name) const {
  return m_IndicatorSpriteAsset && m_IndicatorSpriteAsset->FindCharacterIndexByName(name) >= 0;
}

}  // namespace Vesko::UI::Input
