/*
 * Turns a manifest's JSON text into an ordered bundle list with a name index beside it, and
 * answers look-ups from the two. Parse fills both in step, so a position stored in the index stays
 * the place of its bundle in the list. The queries by name go through Find, and a name that is not
 * listed gives an empty answer rather than an error. Parse throws internally for bad input and
 * turns the exception into a null result with its message in error.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/json/Archive.h"

namespace Engine {

// The pointer reaches into m_Bundles, so it holds only while that vector is not changed.
const AssetBundleManifest::BundleInfo* AssetBundleManifest::Find(std::string_view bundle) const {
  const auto it = m_Index.find(bundle);
  return it == m_Index.end() ? nullptr : &m_Bundles[it->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  names.reserve(m_Bundles.size());
  for (const BundleInfo& b : m_Bundles) names.push_back(b.name);
  return names;
}

bool AssetBundleManifest::Contains(std::string_view bundle) const { return Find(bundle) != nullptr; }

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
  const BundleInfo* b = Find(bundle);
  return b ? b->dependencies : std::vector<std::string>{};
}

// Walks the dependencies breadth first: with a needing b and c, and b needing d, the queue gives
// b, c, d. A dependency that the manifest does not list is still returned, but adds nothing
// further.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  std::vector<std::string> result;
  // Starting with the bundle itself as seen keeps it out of its own result when a cycle leads back
  // to it.
  std::set<std::string, std::less<>> seen{std::string(bundle)};
  std::deque<std::string> queue;
  for (const std::string& d : GetDirectDependencies(bundle)) queue.push_back(d);
  while (!queue.empty()) {
    std::string next = std::move(queue.front());
    queue.pop_front();
    // Two bundles may queue the same name; the repeat is dropped when taken out, not when put in.
    if (!seen.insert(next).second) continue;
    result.push_back(next);
    for (const std::string& d : GetDirectDependencies(next)) queue.push_back(d);
  }
  return result;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundle) const {
  const BundleInfo* b = Find(bundle);
  return b ? b->hash : std::string();
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string name,
                                                                std::string& error) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  auto manifest = std::make_shared<AssetBundleManifest>();
  manifest->SetName(std::move(name));
  try {
    Json::Value value = Json::Parse(text);
    if (!value.is_object()) throw std::runtime_error("expected an object");
    auto bundles = value.find("bundles");
    if (bundles == value.end() || !bundles->is_array()) throw std::runtime_error("\"bundles\" must be an array");
    for (const Json::Value& entry : *bundles) {
      BundleInfo info;
      // Names come from a download: a message quotes them cut short.
      const auto quoted = [&info] { return Text::Excerpt(info.name, 128); };
      if (entry.is_string()) {
        info.name = entry.get<std::string>();
      } else if (entry.is_object()) {
        auto n = entry.find("name");
        if (n == entry.end() || !n->is_string()) throw std::runtime_error("every bundle needs a \"name\"");
        info.name = n->get<std::string>();
        if (auto d = entry.find("dependencies"); d != entry.end()) {
          if (!d->is_array()) throw std::runtime_error("\"dependencies\" of " + quoted() + " must be an array");
          for (const Json::Value& dep : *d) {
            if (!dep.is_string()) throw std::runtime_error("\"dependencies\" of " + quoted() + " must be names");
            info.dependencies.push_back(dep.get<std::string>());
          }
        }
        if (auto h = entry.find("hash"); h != entry.end()) {
          if (!h->is_string()) throw std::runtime_error("\"hash\" of " + quoted() + " must be a string");
          info.hash = h->get<std::string>();
        }
      } else {
        throw std::runtime_error("a bundle must be a name or an object");
      }
      if (info.name.empty()) throw std::runtime_error("a bundle has an empty name");
      // The size before push_back is the position this bundle is about to get. The index must be
      // filled first, because the push moves info.name away.
      if (!manifest->m_Index.emplace(info.name, manifest->m_Bundles.size()).second)
        throw std::runtime_error("the bundle " + quoted() + " is listed twice");
      manifest->m_Bundles.push_back(std::move(info));
    }
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return manifest;
}

}  // namespace Engine
