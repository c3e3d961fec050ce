/*
 * Turns a folder into a bundle and loads its files on demand. List scans the disk into plain data,
 * and FromListing logs the findings and makes the bundle from them. Find maps a loosely written
 * name to an index in m_Entries, and the loaders fill that entry the first time it is needed.
 * Reading a file is separate from Finish, which builds what depends on a texture or a template, so
 * the synchronous and the worker-based path share that last step and the same entries.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

// Open counts per folder, shared by the whole process. Unloading a bundle does not lower its
// count; only ResetOpenCounts clears them.
struct OpenCounts {
  std::mutex mutex;
  std::map<std::string, int> counts;
};

// Built on first use, so it is ready even for a call made during static initialisation.
OpenCounts& Counts() {
  static OpenCounts counts;
  return counts;
}

// One key per folder however it is spelled ("a/b", "a/./b/", relative).
std::string CountKey(const std::string& path) {
  std::error_code ec;
  // Prefixes the working directory, so a relative path counts together with its absolute spelling.
  // Symbolic links are not followed and case is kept, so those spellings count separately.
  fs::path p = fs::absolute(fs::path(path), ec);
  if (ec) p = fs::path(path);
  // "a/./b/" becomes "a/b/" here, and the loop then strips the slash; the size check leaves the
  // root "/" whole.
  std::string key = p.lexically_normal().generic_string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

std::string NormaliseName(std::string_view name) {
  // Entry names are lower case with forward slashes, so a request is brought to the same form:
  // "UI\Door" becomes "ui/door".
  std::string out = ToLowerAscii(name);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string_view LastComponent(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Takes the path relative to the bundle, so a dot folder above the bundle hides nothing, while one
// inside it hides everything beneath.
bool Hidden(const fs::path& relative) {
  for (const fs::path& part : relative) {
    const std::string s = part.string();
    if (!s.empty() && s.front() == '.') return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening

AssetBundle::Listing AssetBundle::List(const std::string& path) {
  // LoadFromFileAsync runs this on a worker, so problems are gathered in the listing for
  // FromListing to log.
  Listing listing;
  listing.path = path;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (path.empty() || ec || !fs::exists(status)) {
    listing.error = "Unable to open asset bundle '" + path + "': there is no such folder";
    return listing;
  }
  if (!fs::is_directory(status)) {
    listing.error = "Unable to open asset bundle '" + path + "': it is not a bundle folder";
    return listing;
  }
  fs::path normal = fs::path(path).lexically_normal();
  // "art/ui/" has an empty file name, so its parent path "art/ui" supplies the label "ui".
  if (normal.filename().empty()) normal = normal.parent_path();
  const std::string label = "Asset bundle '" + normal.filename().string() + "'";
  std::vector<Entry> entries;
  fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    listing.error = "Unable to open asset bundle '" + path + "': " + ec.message();
    return listing;
  }
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    // Kept apart from ec, so a file that cannot be queried is skipped without ending the walk.
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const fs::path relative = it->path().lexically_relative(path);
    if (Hidden(relative)) continue;
    const std::string rel = relative.generic_string();
    Entry e;
    e.name = ToLowerAscii(rel);
    e.file = it->path().string();
    e.kind = AssetKinds::Of(rel);
    if (e.kind == AssetKind::Unknown) {
      listing.warnings.push_back(label + ": '" + rel + "' is not a kind of asset and is left out");
      continue;
    }
    entries.push_back(std::move(e));
  }
  if (ec) {
    // A walk cut short fails the whole open, rather than giving a bundle that lacks some entries.
    listing.error = "Unable to open asset bundle '" + path + "': " + ec.message();
    return listing;
  }
  // Directory order is unspecified. Sorting fixes which entry Find meets first, and the file
  // tie-break fixes which of two names differing in case is kept: "Door.png" before "door.png".
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.name != b.name ? a.name < b.name : a.file < b.file;
  });
  for (Entry& e : entries) {
    // Equal names are adjacent after the sort, so comparing with the last entry kept is enough.
    if (!listing.entries.empty() && listing.entries.back().name == e.name) {
      listing.warnings.push_back(label + ": '" + e.file + "' has the same name as '" + listing.entries.back().file +
                                 "' apart from case and is left out");
      continue;
    }
    listing.entries.push_back(std::move(e));
  }
  return listing;
}

std::shared_ptr<AssetBundle> AssetBundle::FromListing(Listing&& listing, bool count) {
  for (const std::string& w : listing.warnings) Log::Warning(w);
  if (!listing.error.empty()) {
    Log::Error(listing.error);
    return nullptr;
  }
  // Owned by a shared_ptr from the start, which shared_from_this in the async loaders requires.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(listing.path, std::move(listing.entries)));
  if (count) {
    // Failed opens have returned by now, so they are not counted.
    std::lock_guard lock(Counts().mutex);
    ++Counts().counts[CountKey(listing.path)];
  }
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path, bool count) {
  return FromListing(List(path), count);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) { return Open(path, true); }

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(const std::string& path) {
  // The path is captured by value because the caller's string may be gone when the worker runs.
  return RunOnWorker([path] { return List(path); }).Then([](const Task<Listing>& listed) {
    Listing listing = listed.TakeResult();
    return FromListing(std::move(listing), true);
  });
}

int AssetBundle::OpenCount(const std::string& path) {
  std::lock_guard lock(Counts().mutex);
  auto it = Counts().counts.find(CountKey(path));
  return it == Counts().counts.end() ? 0 : it->second;
}

void AssetBundle::ResetOpenCounts() {
  std::lock_guard lock(Counts().mutex);
  Counts().counts.clear();
}

AssetBundle::AssetBundle(std::string path, std::vector<Entry> entries)
    : m_Path(std::move(path)), m_Entries(std::move(entries)) {
  fs::path p = fs::path(m_Path).lexically_normal();
  m_Name = p.filename().string();
  if (m_Name.empty()) m_Name = p.parent_path().filename().string();
  m_Label = "Asset bundle '" + m_Name + "'";
}

AssetBundle::~AssetBundle() = default;

// ---------------------------------------------------------------------------
// Names

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (m_Unloaded) return names;
  names.reserve(m_Entries.size());
  for (const Entry& e : m_Entries) names.push_back(e.name);
  return names;
}

bool AssetBundle::Contains(std::string_view name) const { return !m_Unloaded && Find(name).has_value(); }

std::optional<std::size_t> AssetBundle::Find(std::string_view name, const AssetType* type) const {
  const std::string wanted = NormaliseName(name);
  if (wanted.empty()) return std::nullopt;
  auto fits = [&](std::size_t i) { return type == nullptr || AssetDecoder::KindCanYield(m_Entries[i].kind, *type); };
  // Full name (that file and no other), then without extension, then the
  // file name, then its stem.
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    // A full name settles the search even when the type does not fit: the answer is then nothing,
    // not a similarly named file.
    if (m_Entries[i].name == wanted) return fits(i) ? std::optional<std::size_t>(i) : std::nullopt;
  }
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    // From here on a type that does not fit only moves the search along. If an image and a sound
    // are both "ui/door" without their extensions, the type picks between them; with no type the
    // first in sorted order wins.
    if (AssetKinds::WithoutExtension(m_Entries[i].name) == wanted && fits(i)) return i;
  }
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    if (LastComponent(m_Entries[i].name) == wanted && fits(i)) return i;
  }
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    if (AssetKinds::Stem(m_Entries[i].name) == wanted && fits(i)) return i;
  }
  return std::nullopt;
}

bool AssetBundle::CheckOpen(std::string_view what) const {
  if (!m_Unloaded) return true;
  Log::Error(m_Label + " has been unloaded; '" + std::string(what) + "' cannot be loaded from it");
  return false;
}

// KindCanYield judges by the kind of file alone, so the loaded objects are tested here, and null
// is possible even after a successful load.
std::shared_ptr<Asset> AssetBundle::FirstMatch(const Entry& entry, const AssetType& type) const {
  for (const auto& object : entry.objects) {
    if (object && type.Matches(*object)) return object;
  }
  return nullptr;
}

void AssetBundle::ReportFailure(const Entry& entry, const std::string& error) const {
  Log::Error(m_Label + ": '" + entry.name + "' could not be loaded (" + AssetKinds::Name(entry.kind) + "): " + error);
}

// ---------------------------------------------------------------------------
// Loading

bool AssetBundle::Finish(std::size_t index, DecodedAsset& decoded, const std::shared_ptr<Asset>& texture) {
  // The entry is written only in the last lines, so a failure at any step leaves it unloaded and a
  // later request tries again.
  Entry& entry = m_Entries[index];
  if (!decoded.error.empty()) {
    ReportFailure(entry, decoded.error);
    return false;
  }
  const std::string stem = AssetKinds::Stem(entry.file);
  std::vector<std::shared_ptr<Asset>> objects = decoded.objects;
  try {
    if (entry.kind == AssetKind::Template) {
      std::string error;
      std::shared_ptr<TemplateAsset> made = TemplateAsset::Create(decoded.templateDescription, error);
      if (!made) {
        ReportFailure(entry, error);
        return false;
      }
      made->SetName(stem);
      objects = {made};
    } else if (entry.kind == AssetKind::Sprite || entry.kind == AssetKind::SpriteSheet) {
      // A null texture fails this cast too, so a sprite that came without one is reported here.
      auto tex = std::dynamic_pointer_cast<Texture2D>(texture);
      if (!tex) {
        ReportFailure(entry, "its texture '" + decoded.textureName + "' is not a texture of this bundle");
        return false;
      }
      std::vector<std::shared_ptr<Sprite>> sprites;
      for (const SpriteDescription& d : decoded.sprites) {
        // Without a rect the sprite covers the whole texture: a 64 by 32 image gives (0, 0, 64,
        // 32).
        const Rect rect = d.rect.value_or(Rect(0.0f, 0.0f, static_cast<float>(tex->width()),
                                               static_cast<float>(tex->height())));
        std::shared_ptr<Sprite> sprite = Sprite::Create(tex, rect, d.pivot, d.pixelsPerUnit, d.border);
        if (!sprite) {
          ReportFailure(entry, "the sprite '" + d.name + "' does not fit its texture");
          return false;
        }
        sprite->SetName(d.name);
        sprite->SetPadding(d.padding);
        sprite->SetPacked(decoded.isSheet);
        sprites.push_back(std::move(sprite));
      }
      if (decoded.isSheet) {
        // A sheet is stored as one object holding its sprites, while a lone sprite is stored
        // directly.
        objects = {std::make_shared<SpriteSheet>(stem, tex, std::move(sprites))};
      } else {
        objects = {sprites.front()};
      }
    } else if (entry.kind == AssetKind::Data) {
      for (const auto& o : objects) {
        // Runs before the entry is marked loaded, so an exception thrown here fails the load.
        if (auto* data = dynamic_cast<DataAsset*>(o.get())) data->OnAfterDeserialize();
      }
    }
  } catch (const std::exception& e) {
    ReportFailure(entry, e.what());
    return false;
  }
  entry.objects = std::move(objects);
  entry.loaded = true;
  return true;
}

bool AssetBundle::LoadEntry(std::size_t index) {
  Entry& entry = m_Entries[index];
  if (entry.loaded) return true;
  DecodedAsset decoded = AssetDecoder::Read(entry.file, entry.name, entry.kind);
  std::shared_ptr<Asset> texture;
  if (decoded.error.empty() && !decoded.textureName.empty()) {
    std::optional<std::size_t> t = FindTexture(decoded.textureName);
    if (!t) {
      ReportFailure(entry, "its texture '" + decoded.textureName + "' is not an image in the bundle");
      return false;
    }
    // Loaded through its own entry, so sprites that name the same image share one texture object.
    if (!LoadEntry(*t)) return false;
    texture = m_Entries[*t].objects.empty() ? nullptr : m_Entries[*t].objects.front();
  }
  return Finish(index, decoded, texture);
}

std::optional<std::size_t> AssetBundle::FindTexture(const std::string& name) const {
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    // Compares the full entry name with none of Find's leniency, so the decoder must supply it in
    // the lower-case form List stores.
    if (m_Entries[i].name == name && m_Entries[i].kind == AssetKind::Texture) return i;
  }
  return std::nullopt;
}

// Written with plain "x = co_await ..." statements only: the compiler
// mishandles locals of coroutines with co_await inside conditions or try
// blocks.
Task<bool> AssetBundle::LoadEntryAsync(std::size_t index) {
  // Keeps the bundle alive across each co_await, even if the caller lets go of it.
  std::shared_ptr<AssetBundle> self = shared_from_this();
  if (m_Entries[index].loaded) co_return true;
  if (m_Entries[index].loading) {
    // A copy, because the load in progress resets this field before it completes the task.
    Task<bool> running = *m_Entries[index].loading;
    co_await running;
    co_return m_Entries[index].loaded;
  }
  TaskCompletionSource<bool> done;
  // Set before the first suspension, so a second request for this entry waits for this load
  // instead of reading the file again.
  m_Entries[index].loading = done.GetTask();
  // Copies for the worker, so it reads nothing from m_Entries while the bundle may be changing.
  const std::string file = m_Entries[index].file;
  const std::string name = m_Entries[index].name;
  const AssetKind kind = m_Entries[index].kind;
  Task<DecodedAsset> reading = RunOnWorker([file, name, kind] { return AssetDecoder::Read(file, name, kind); });
  DecodedAsset decoded;
  co_await reading.Then([](const Task<DecodedAsset>&) {});  // waits without throwing
  if (reading.IsCompletedSuccessfully()) {
    decoded = reading.TakeResult();
  } else {
    // A worker's exception becomes an ordinary decode error, which Finish logs.
    decoded.error = DescribeException(reading.Exception());
  }
  std::shared_ptr<Asset> texture;
  bool ok = false;
  // Checked after the wait, since Unload or a synchronous load may have run meanwhile.
  bool ready = !m_Unloaded && !m_Entries[index].loaded;
  if (m_Unloaded) {
    Log::Error(m_Label + " was unloaded while '" + name + "' was loading");
  } else if (m_Entries[index].loaded) {
    ok = true;  // a synchronous load got there first; keep its objects
  }
  if (ready && decoded.error.empty() && !decoded.textureName.empty()) {
    std::optional<std::size_t> t = FindTexture(decoded.textureName);
    bool textureOk = false;
    if (t) {
      textureOk = co_await LoadEntryAsync(*t);
    } else {
      ReportFailure(m_Entries[index], "its texture '" + decoded.textureName + "' is not an image in the bundle");
    }
    if (textureOk && !m_Entries[*t].objects.empty()) texture = m_Entries[*t].objects.front();
    // Loading the texture suspended again, so the bundle may have been unloaded since the last
    // check.
    ready = textureOk && !m_Unloaded;
  }
  // If a synchronous load filled the entry during the texture wait, its objects stay; running
  // Finish would replace them with a second set.
  if (ready) ok = m_Entries[index].loaded || Finish(index, decoded, texture);
  // Cleared before the result is set, so a waiter that resumes after a failure can start a new
  // load instead of finding this finished one.
  m_Entries[index].loading.reset();
  done.TrySetResult(ok);
  co_return ok;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) {
  if (!CheckOpen(name)) return nullptr;
  std::optional<std::size_t> index = Find(name);
  if (!index || !LoadEntry(*index)) return nullptr;
  const Entry& entry = m_Entries[*index];
  return entry.objects.empty() ? nullptr : entry.objects.front();
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, const AssetType& type) {
  if (!CheckOpen(name)) return nullptr;
  std::optional<std::size_t> index = Find(name, &type);
  // A name with no match gives null without a log, whereas an unloaded bundle or a failed load is
  // logged.
  if (!index) return nullptr;
  if (!LoadEntry(*index)) return nullptr;
  return FirstMatch(m_Entries[*index], type);
}

// Name and type are taken by value because the coroutine can outlive the caller's arguments.
Task<std::shared_ptr<Asset>> AssetBundle::LoadAssetAsync(std::string name, AssetType type) {
  std::shared_ptr<AssetBundle> self = shared_from_this();
  if (!CheckOpen(name)) co_return nullptr;
  std::optional<std::size_t> index = Find(name, &type);
  if (!index) co_return nullptr;
  const bool ok = co_await LoadEntryAsync(*index);
  // The entry may have been emptied by Unload between the end of the load and this resumption.
  if (!ok || m_Unloaded) co_return nullptr;
  co_return FirstMatch(m_Entries[*index], type);
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(const AssetType& type) {
  std::vector<std::shared_ptr<Asset>> out;
  if (!CheckOpen("all assets")) return out;
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    // Files that cannot yield the type are never decoded, and one that fails to load does not stop
    // the rest.
    if (!AssetDecoder::KindCanYield(m_Entries[i].kind, type) || !LoadEntry(i)) continue;
    for (const auto& object : m_Entries[i].objects) {
      if (object && type.Matches(*object)) out.push_back(object);
    }
  }
  return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (m_Unloaded) return;
  // Set before any object is destroyed, so a load attempted from a destroy hook is already
  // refused.
  m_Unloaded = true;
  for (Entry& e : m_Entries) {
    if (unloadAllLoadedObjects) {
      for (const auto& object : e.objects) {
        if (object) object->Destroy();
      }
    }
    // Drops only the bundle's references; objects held elsewhere live on. The entries themselves
    // stay, so a suspended LoadEntryAsync can still use its index.
    e.objects.clear();
    e.loaded = false;
  }
}

}  // namespace Engine
