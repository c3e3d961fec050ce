/*
 * Reads a content file whole and turns its bytes into a DecodedAsset according to the kind it is
 * given. Kinds that need nothing else come out as finished objects; sprites and sheets come out as
 * descriptions plus the resolved name of their texture, and templates as a description. The JSON
 * helpers report bad input by throwing through Fail, and Read catches that and stores the message
 * in error, while decoders called directly are handed error to fill. KindCanYield answers
 * beforehand, from the kind alone, whether a read could give a requested type.
 */
#include "engine/assets/AssetDecoder.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/VideoClip.h"
#include "engine/json/Archive.h"

namespace Engine {

namespace {

// Content files are read whole; anything larger is not content.
constexpr std::uintmax_t kMaxFileBytes = 1024ull * 1024u * 1024u;

// Opening at the end makes tellg give the size, so the buffer is sized once and filled by a single
// read. An empty file succeeds with an empty buffer.
bool ReadFile(const std::string& path, Bytes& out, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "the file cannot be opened";
    return false;
  }
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileBytes) {
    error = "the file is too large";
    return false;
  }
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
    error = "the file cannot be read";
    return false;
  }
  return true;
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// A missing key and an explicit null both give the fallback; a value of another type throws
// instead of being replaced.
float Number(const Json::Value& obj, const char* key, float fallback) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_number()) Fail(std::string("\"") + key + "\" must be a number");
  const float v = it->get<float>();
  if (!std::isfinite(v)) Fail(std::string("\"") + key + "\" must be finite");
  return v;
}

// Gives nothing for a missing or null key, so the caller's default stays, but throws when the
// value has a wrong length or holds a non-number: three values for a "rect" fail rather than being
// filled up.
template <int N>
std::optional<std::array<float, N>> Numbers(const Json::Value& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return std::nullopt;
  if (!it->is_array() || it->size() != N)
    Fail(std::string("\"") + key + "\" must be an array of " + std::to_string(N) + " numbers");
  std::array<float, N> v{};
  for (int i = 0; i < N; ++i) {
    const Json::Value& n = (*it)[static_cast<std::size_t>(i)];
    if (!n.is_number()) Fail(std::string("\"") + key + "\" must hold numbers");
    v[i] = n.get<float>();
    if (!std::isfinite(v[i])) Fail(std::string("\"") + key + "\" must be finite");
  }
  return v;
}

// Fields left out keep the defaults of SpriteDescription, except the name and the pixels per unit,
// which the caller supplies. A sheet with 50 pixels per unit thus gives 50 to a sprite without its
// own value, while a sprite that says 200 keeps 200.
SpriteDescription ParseSprite(const Json::Value& obj, const std::string& defaultName, float sheetPixelsPerUnit) {
  if (!obj.is_object()) Fail("a sprite must be an object");
  SpriteDescription d;
  d.name = defaultName;
  if (auto n = obj.find("name"); n != obj.end()) {
    if (!n->is_string() || n->get<std::string>().empty()) Fail("a sprite's \"name\" must be a text");
    d.name = n->get<std::string>();
  }
  if (auto r = Numbers<4>(obj, "rect")) d.rect = Rect((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
  if (auto p = Numbers<2>(obj, "pivot")) d.pivot = Vector2((*p)[0], (*p)[1]);
  if (auto b = Numbers<4>(obj, "border")) d.border = Vector4((*b)[0], (*b)[1], (*b)[2], (*b)[3]);
  if (auto p = Numbers<4>(obj, "padding")) d.padding = Vector4((*p)[0], (*p)[1], (*p)[2], (*p)[3]);
  d.pixelsPerUnit = Number(obj, "pixelsPerUnit", sheetPixelsPerUnit);
  return d;
}

std::string TextureReference(const Json::Value& obj, const std::string& entryName) {
  auto t = obj.find("texture");
  if (t == obj.end() || !t->is_string() || t->get<std::string>().empty()) Fail("\"texture\" must name the texture file");
  std::string resolved = AssetDecoder::ResolveReference(entryName, t->get<std::string>());
  if (resolved.empty()) Fail("the texture '" + t->get<std::string>() + "' lies outside the bundle");
  return resolved;
}

// One shared default-built instance per class, made on first use, for asking AssetType::isAsset
// about a class before any file is read. T needs a default constructor.
template <class T>
const T& Prototype() {
  static const T prototype;
  return prototype;
}
const Texture2D& TexturePrototype() {
  static const Texture2D prototype(0, 0);
  return prototype;
}

}  // namespace

// Works on the text alone, without touching the disk. Backslashes count as separators, and a
// reference without a leading slash starts in the entry's folder. From "a/b.sheet.json",
// "../../c.png" becomes "a/../../c.png": "a" is pushed, the first ".." pops it, the second finds
// nothing left and the result is "".
std::string AssetDecoder::ResolveReference(const std::string& entryName, const std::string& reference) {
  std::string ref = reference;
  for (char& c : ref) {
    if (c == '\\') c = '/';
  }
  std::vector<std::string> parts;
  if (!ref.empty() && ref.front() == '/') {
    ref.erase(0, 1);  // from the bundle's root
  } else {
    const std::size_t slash = entryName.find_last_of('/');
    if (slash != std::string::npos) ref = entryName.substr(0, slash + 1) + ref;
  }
  std::size_t start = 0;
  while (start <= ref.size()) {
    std::size_t end = ref.find('/', start);
    if (end == std::string::npos) end = ref.size();
    std::string part = ref.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) return {};
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out.push_back('/');
    out += p;
  }
  // Entry names are lower case, so the result must be too if it is to compare equal.
  return ToLowerAscii(out);
}

// Runs the type's own cast test on a prototype of what the kind produces, so asking for a base
// class such as Asset matches too. True means only that reading is worthwhile; the loaded object
// still has to be tested.
bool AssetDecoder::KindCanYield(AssetKind kind, const AssetType& type) {
  if (type.IsComponentType()) return kind == AssetKind::Template;
  if (type.isAsset == nullptr) return false;
  switch (kind) {
    // An image file can give both a texture and a sprite of it, so either type fits.
    case AssetKind::Texture: return type.isAsset(TexturePrototype()) || type.isAsset(Prototype<Sprite>());
    case AssetKind::Sprite: return type.isAsset(Prototype<Sprite>());
    case AssetKind::SpriteSheet: return type.isAsset(Prototype<SpriteSheet>());
    case AssetKind::Audio: return type.isAsset(Prototype<AudioClip>());
    case AssetKind::Text: return type.isAsset(Prototype<TextAsset>());
    case AssetKind::Video: return type.isAsset(Prototype<VideoClip>());
    // The prototype is a plain DataAsset, so a cast to a class below it fails; the flag lets such
    // types through until the file has been read.
    case AssetKind::Data: return type.derivesFromDataAsset || type.isAsset(Prototype<DataAsset>());
    case AssetKind::Template: return type.isAsset(Prototype<TemplateAsset>());
    case AssetKind::BundleManifest: return type.isAsset(Prototype<AssetBundleManifest>());
    case AssetKind::Unknown: break;
  }
  return false;
}

// Parsing failures come back in error, not as exceptions, so check error before using the other
// fields: textureName and isSheet may already be set when a later step fails.
DecodedAsset AssetDecoder::Read(const std::string& file, const std::string& entryName, AssetKind kind) {
  DecodedAsset out;
  Bytes bytes;
  if (!ReadFile(file, bytes, out.error)) return out;
  const std::string stem = AssetKinds::Stem(file);
  try {
    switch (kind) {
      case AssetKind::Texture: {
        auto texture = std::make_shared<Texture2D>(0, 0);
        texture->SetName(stem);
        if (!texture->TryLoadImage(bytes, out.error)) return out;
        // Drawn, never read back: the renderer may keep the only copy.
        texture->SetPixelsLeftToRenderer(true);
        // A texture is also a sprite of its whole size, as images meant for
        // interfaces are.
        auto sprite = Sprite::Create(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                   static_cast<float>(texture->height())));
        out.objects.push_back(texture);
        if (sprite) {
          sprite->SetName(stem);
          out.objects.push_back(sprite);
        }
        break;
      }
      case AssetKind::Sprite: {
        Json::Value value = Json::Parse(ToString(bytes));
        if (!value.is_object()) Fail("expected an object");
        out.textureName = TextureReference(value, entryName);
        out.sprites.push_back(ParseSprite(value, stem, 100.0f));
        break;
      }
      case AssetKind::SpriteSheet: {
        Json::Value value = Json::Parse(ToString(bytes));
        if (!value.is_object()) Fail("expected an object");
        out.isSheet = true;
        out.textureName = TextureReference(value, entryName);
        const float ppu = Number(value, "pixelsPerUnit", 100.0f);
        auto list = value.find("sprites");
        if (list == value.end() || !list->is_array()) Fail("\"sprites\" must be an array");
        for (const Json::Value& s : *list) {
          if (!s.is_object() || !s.contains("name") || !s.contains("rect"))
            Fail("every sprite of a sheet needs a \"name\" and a \"rect\"");
          // The empty default name never survives: the check above requires a "name", and
          // ParseSprite rejects an empty one.
          SpriteDescription d = ParseSprite(s, "", ppu);
          for (const SpriteDescription& other : out.sprites) {
            if (other.name == d.name) Fail("the sprite '" + d.name + "' is listed twice");
          }
          out.sprites.push_back(std::move(d));
        }
        break;
      }
      case AssetKind::Audio: {
        // ExtensionOf keeps the file's own case, so "Hit.OGG" has to be lowered before the
        // comparison; otherwise it would go to the WAV reader.
        const std::string extension = ToLowerAscii(AssetKinds::ExtensionOf(file));
        std::shared_ptr<AudioClip> clip = extension == ".ogg" ? AudioClip::FromOgg(bytes, stem, out.error)
                                                              : AudioClip::FromWav(bytes, stem, out.error);
        if (!clip) return out;
        // Checked whole here; the samples come back from the file when it plays.
        clip->ReadAgainFrom(file);
        out.objects.push_back(clip);
        break;
      }
      case AssetKind::Text:
        out.objects.push_back(std::make_shared<TextAsset>(stem, std::move(bytes)));
        break;
      case AssetKind::Video:
        out.objects.push_back(std::make_shared<VideoClip>(stem, std::move(bytes)));
        break;
      case AssetKind::Data: {
        std::shared_ptr<DataAsset> data = DataAsset::Parse(ToString(bytes), stem, out.error);
        if (!data) return out;
        out.objects.push_back(data);
        break;
      }
      case AssetKind::Template:
        out.templateDescription = TemplateAsset::Parse(ToString(bytes), stem, out.error);
        break;
      case AssetKind::BundleManifest: {
        auto manifest = AssetBundleManifest::Parse(ToString(bytes), stem, out.error);
        if (!manifest) return out;
        out.objects.push_back(manifest);
        break;
      }
      case AssetKind::Unknown:
        out.error = "the file is not a kind of asset";
        break;
    }
  } catch (const std::exception& e) {
    // Drops what was collected before the throw, so a sheet whose third sprite is bad does not
    // hand over its first two.
    out.error = e.what();
    out.objects.clear();
    out.sprites.clear();
  }
  return out;
}

}  // namespace Engine
