// A peer's case-file progress text (room property, Base64 of gzip of JSON):
// any text decodes without a fault to case-file entries only, and those
// entries encode and decode to themselves.

#include <cstdint>
#include <cstring>
#include <string>

#include "core/storage/SaveData.h"
#include "game/utils/UStoredData.h"
#include "support/FuzzSupport.h"

namespace {

bool OnlyCaseFiles(const Qzt::Storage::SaveData& data) {
  auto marked = [](const auto& entries) {
    for (const auto& [key, value] : entries)
      if (key.find(Vesko::U::kCaseFileKeyMarker) == std::string::npos) return false;
    return true;
  };
  return marked(data.Ints) && marked(data.Floats) && marked(data.Strings);
}

bool Same(const Qzt::Storage::SaveData& a, const Qzt::Storage::SaveData& b) {
  if (a.Ints != b.Ints || a.Strings != b.Strings || a.Floats.size() != b.Floats.size()) return false;
  // Bit for bit: a NaN read from a peer is still the same NaN.
  for (auto i = a.Floats.begin(), j = b.Floats.begin(); i != a.Floats.end(); ++i, ++j)
    if (i->first != j->first || std::memcmp(&i->second, &j->second, sizeof(float)) != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  const Qzt::Storage::SaveData decoded = Vesko::U::GetCaseFileProgressFromBase64(std::string(Fuzz::Text(data, size)));
  if (!OnlyCaseFiles(decoded)) Fuzz::Fail("a decoded progress text holds an entry that is not a case file");
  const std::string again = Vesko::U::GetCaseFileProgressAsBase64(decoded);
  if (!Same(Vesko::U::GetCaseFileProgressFromBase64(again), decoded))
    Fuzz::Fail("case-file entries do not decode to themselves");
  return 0;
}
