/*
 * Finds assets in one folder by wrapping it in an AssetBundle that a function-local static keeps
 * between calls. Each load gets that bundle from Store, normalises the requested path and filters
 * entries by name and kind before loading them, so entries that cannot match are not loaded.
 * Refresh drops the bundle, and the next load lists the folder again.
 */
#include "engine/assets/Resources.h"

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/core/Application.h"

namespace Engine {

namespace {

struct ResourcesState {
  std::string folder;
  std::shared_ptr<AssetBundle> store;
};

ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// Lower-cases, unifies slashes and trims them at both ends: "\UI\Icons\Close/" becomes
// "ui/icons/close".
std::string Normalise(std::string_view path) {
  std::string out = ToLowerAscii(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  while (!out.empty() && out.front() == '/') out.erase(0, 1);
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace

std::string Resources::Folder() { return Application::StreamingAssetsPath() + "/Resources"; }

std::shared_ptr<AssetBundle> Resources::Store() {
  ResourcesState& s = State();
  const std::string folder = Folder();
  // The folder is computed on each call, so a changed streaming-assets path replaces the store. A
  // failed listing leaves it null, and the next call tries again.
  if (s.store && s.folder == folder) return s.store;
  s.store.reset();
  s.folder = folder;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return nullptr;
  AssetBundle::Listing listing = AssetBundle::List(folder);
  if (!listing.error.empty()) return nullptr;
  s.store = AssetBundle::FromListing(std::move(listing), false);
  if (s.store) s.store->m_Label = "Resources";
  return s.store;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, const AssetType& type) {
  std::shared_ptr<AssetBundle> store = Store();
  const std::string wanted = Normalise(path);
  if (!store || wanted.empty()) return nullptr;
  for (std::size_t i = 0; i < store->m_Entries.size(); ++i) {
    const AssetBundle::Entry& e = store->m_Entries[i];
    if (AssetKinds::WithoutExtension(e.name) != wanted || !AssetDecoder::KindCanYield(e.kind, type)) continue;
    // Several files can share a name without extension, so a failed load moves on to the next
    // candidate.
    if (!store->LoadEntry(i)) continue;
    if (auto match = store->FirstMatch(store->m_Entries[i], type)) return match;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, const AssetType& type) {
  std::vector<std::shared_ptr<Asset>> out;
  std::shared_ptr<AssetBundle> store = Store();
  if (!store) return out;
  const std::string wanted = Normalise(folder);
  // The added slash keeps siblings out: "ui" becomes "ui/", which matches "ui/close.png" but not
  // "uikit/a.png".
  const std::string prefix = wanted.empty() ? std::string() : wanted + "/";
  for (std::size_t i = 0; i < store->m_Entries.size(); ++i) {
    const AssetBundle::Entry& e = store->m_Entries[i];
    if (e.name.compare(0, prefix.size(), prefix) != 0 || !AssetDecoder::KindCanYield(e.kind, type)) continue;
    if (!store->LoadEntry(i)) continue;
    for (const auto& object : store->m_Entries[i].objects) {
      if (object && type.Matches(*object)) out.push_back(object);
    }
  }
  return out;
}

// path and type are taken by value because the coroutine can outlive the caller's arguments; the
// local store pointer keeps the bundle alive across each co_await.
Task<std::shared_ptr<Asset>> Resources::LoadAsync(std::string path, AssetType type) {
  std::shared_ptr<AssetBundle> store = Store();
  const std::string wanted = Normalise(path);
  if (!store || wanted.empty()) co_return nullptr;
  for (std::size_t i = 0; i < store->m_Entries.size(); ++i) {
    const AssetBundle::Entry& e = store->m_Entries[i];
    if (AssetKinds::WithoutExtension(e.name) != wanted || !AssetDecoder::KindCanYield(e.kind, type)) continue;
    const bool ok = co_await store->LoadEntryAsync(i);
    // Refresh can run while this waits, so the result is used only if the bundle is still loaded.
    if (!ok || store->m_Unloaded) continue;
    if (auto match = store->FirstMatch(store->m_Entries[i], type)) co_return match;
  }
  co_return nullptr;
}

void Resources::Refresh() {
  ResourcesState& s = State();
  if (s.store) s.store->Unload(false);
  s.store.reset();
  s.folder.clear();
}

}  // namespace Engine
