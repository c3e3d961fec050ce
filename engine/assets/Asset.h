#pragma once
// Asset: something loaded from content (a texture, a sound, a data record,
// a template...). Assets are shared: everyone who loads the same asset from
// the same bundle gets the same object, held by std::shared_ptr. Typed
// lookups are dynamic_casts on this base.
//
// Destroy releases what the asset holds (pixels, samples, a registered
// template) while the object itself stays valid for whoever still holds it;
// bundles destroy the assets they loaded when unloaded with
// unloadAllLoadedObjects.

#include <string>

namespace Engine {

class Asset {
public:
  virtual ~Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;

  // The file name without its extension, as the content names it.
  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  // Releases the payload once; later calls do nothing.
  void Destroy();
  bool IsDestroyed() const { return m_Destroyed; }

  // The bare class name ("Texture2D"), for logs.
  virtual const char* kindName() const { return "Asset"; }

protected:
  Asset() = default;
  explicit Asset(std::string name) : m_Name(std::move(name)) {}

  // Frees what the asset holds; called once by Destroy.
  virtual void OnDestroy() {}

private:
  std::string m_Name;
  bool m_Destroyed = false;
};

}  // namespace Engine
