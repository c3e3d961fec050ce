/*
 * Puts the picture mapped to the chosen language on the materials of the object's mesh renderer.
 * Enabling subscribes to language changes and runs Apply, and each change runs it again until
 * disabling unsubscribes. Apply saves the built picture before the first swap, picks a code,
 * resolves its picture and records the code shown, so a repeated call with an unchanged code does
 * nothing.
 */
#include "views/board/scene/LocalizedMainTexture.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/logging/M.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/localization/Localizer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Vesko::View {

using Engine::Localization::Localizer;

LocalizedMainTexture::~LocalizedMainTexture() {
  // The listener captures this, so it must be removed before the object goes; an id of 0 means
  // none is registered.
  if (m_LanguageListener != 0) Localizer::LanguageChanged().Remove(m_LanguageListener);
}

// While the component is inactive the map is just stored, and OnEnable applies it later.
void LocalizedMainTexture::SetTextures(std::map<std::string, std::string> byCode) {
  m_Textures = std::move(byCode);
  if (isActiveAndEnabled()) Apply();
}

void LocalizedMainTexture::OnEnable() {
  // The id check keeps a second enable from adding a second listener.
  if (m_LanguageListener == 0) m_LanguageListener = Localizer::LanguageChanged().Add([this] { Apply(); });
  Apply();
}

void LocalizedMainTexture::OnDisable() {
  if (m_LanguageListener != 0) Localizer::LanguageChanged().Remove(m_LanguageListener);
  m_LanguageListener = 0;
}

std::string LocalizedMainTexture::_CodeForCurrentLanguage() const {
  // The code as chosen ("fr-CA"), the language's listed code ("fr"), then
  // the chosen code's language part.
  const std::string chosen = Localizer::CurrentLanguageCode();
  const std::string listed = Localizer::GetLanguageCode(Localizer::CurrentLanguage());
  // Without a hyphen, find gives npos and substr keeps the whole code, so "de" stays "de".
  const std::string part = chosen.substr(0, chosen.find('-'));
  // The most specific code wins: with "fr" and "fr-CA" both mapped, a chosen "fr-CA" takes its own
  // picture; with "fr" alone, "fr-CA" misses and "fr" matches.
  for (const std::string& code : {chosen, listed, part})
    if (!code.empty() && m_Textures.count(code)) return code;
  return {};
}

void LocalizedMainTexture::_Show(Engine::MeshRenderer& renderer, const std::shared_ptr<Engine::Texture2D>& texture) {
  for (const auto& material : renderer.sharedMaterials())
    if (material) material->SetMainTexture(texture);
}

void LocalizedMainTexture::Apply() {
  auto* renderer = sceneObject() ? sceneObject()->GetComponent<Engine::MeshRenderer>() : nullptr;
  if (!renderer) {
    QztLogger::M::LogWarning(kLogChannel, "no mesh renderer to show a picture on");
    return;
  }
  // This must come before the first _Show, which overwrites the texture read here. The flag is
  // separate from m_Built because the built texture may itself be null.
  if (!m_HasBuilt) {
    const auto& materials = renderer->sharedMaterials();
    if (!materials.empty() && materials.front())
      m_Built = materials.front()->mainTexture().texture2D();
    m_HasBuilt = true;
  }
  const std::string code = _CodeForCurrentLanguage();
  if (code == m_Shown) return;
  if (code.empty()) {
    _Show(*renderer, m_Built);
    m_Shown.clear();
    return;
  }
  // The picture as a template's "$asset" reference names it, through the
  // program's resolver (which loads it under the match's tag).
  const std::string& reference = m_Textures.at(code);
  std::string error;
  // The cast also gives null for an asset that is not a Texture2D, in which case error may be
  // empty.
  const auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(Engine::TemplateAsset::ResolveAsset(reference, error));
  if (!texture) {
    QztLogger::M::LogError(kLogChannel, "no picture " + reference + " for the language " + code +
                                            (error.empty() ? std::string() : " (" + error + ")"));
    return;
  }
  _Show(*renderer, texture);
  // Recorded after success only, so a picture that failed to resolve is tried again at the next
  // Apply.
  m_Shown = code;
  QztLogger::M::Log(kLogChannel, sceneObject()->name() + " shows its picture for " + code);
}

void LocalizedMainTexture::Register() {
  Engine::ComponentRegistry::Register(
      "LocalizedMainTexture", [] { return std::make_unique<LocalizedMainTexture>(); },
      [](Engine::Component& c, const Engine::Json::Value& fields) {
        std::map<std::string, std::string> textures;
        for (const auto& [field, value] : fields.items()) {
          if (field != "m_Textures") throw std::runtime_error("LocalizedMainTexture has no field " + field);
          if (!value.is_object()) throw std::runtime_error("m_Textures maps language codes to pictures");
          for (const auto& [code, picture] : value.items()) {
            // An empty code is refused because _CodeForCurrentLanguage returns an empty string to
            // mean no match.
            if (!picture.is_string() || code.empty())
              throw std::runtime_error("m_Textures maps language codes to pictures (\"<bundle>/<path>.png\")");
            textures[code] = picture.get<std::string>();
          }
        }
        dynamic_cast<LocalizedMainTexture&>(c).SetTextures(std::move(textures));
      });
}

}  // namespace Vesko::View
