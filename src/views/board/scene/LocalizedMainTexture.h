#pragma once
// A mesh's picture in the chosen language. The template names, by language
// code, the picture ("<bundle>/<path>.png") the object's renderer shows while
// that language is chosen; with any other language the renderer shows the
// picture it was built with. Applied when the component is enabled and each
// time the language changes; a picture its bundle lacks is logged and the
// renderer keeps the one it shows. Pictures are found as a template's
// "$asset" references are, through the program's asset resolver.
//
//   LocalizedMainTexture  m_Textures: {"de": "<bundle>/<path>.png", ...}

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
class Texture2D;
}

namespace Vesko::View {

class LocalizedMainTexture : public Engine::Cloneable<LocalizedMainTexture> {
public:
  static constexpr const char* kLogChannel = "LocalizedMainTexture";

  LocalizedMainTexture() = default;
  // Listeners stay with the original.
  LocalizedMainTexture(const LocalizedMainTexture& other)
      : Cloneable(other), m_Textures(other.m_Textures) {}
  ~LocalizedMainTexture() override;

  void SetTextures(std::map<std::string, std::string> byCode);
  const std::map<std::string, std::string>& Textures() const { return m_Textures; }
  // The code whose picture the renderer shows; empty for the built one.
  const std::string& ShownCode() const { return m_Shown; }
  // Shows the current language's picture now.
  void Apply();

  // The template reader for the fields above (throws on fields that do not fit).
  static void Register();

  std::string_view className() const override { return "LocalizedMainTexture"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  // The code of m_Textures the current language takes; empty for none.
  std::string _CodeForCurrentLanguage() const;
  void _Show(Engine::MeshRenderer& renderer, const std::shared_ptr<Engine::Texture2D>& texture);

  std::map<std::string, std::string> m_Textures;
  std::shared_ptr<Engine::Texture2D> m_Built;
  bool m_HasBuilt = false;
  std::string m_Shown;
  Engine::ListenerId m_LanguageListener = 0;
};

}  // namespace Vesko::View
