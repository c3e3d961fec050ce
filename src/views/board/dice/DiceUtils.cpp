/*
 * Turns a pointer gesture into the force and torque of one die, and holds the random state behind
 * the dice. Two function-local statics are shared by all callers: the seed source and the optional
 * match generator. SetMatchSeed sets both, GetThrowParametersForDie takes its seed from the
 * source, and Range draws from the match generator when there is one, so call order decides what a
 * seeded match rolls. The remaining functions convert recordings and look up dice content.
 */
#include "views/board/dice/DiceUtils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/runtime/Time.h"
#include "game/actions/RollRecordsLayout.h"
#include "game/content/DieFace.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::View {

namespace {

constexpr const char* kLogChannel = "DiceUtils";

DiceUtils::SeedSource& Source() {
  static DiceUtils::SeedSource source;
  return source;
}

std::optional<Utils::SeededRandom>& MatchRandom() {
  static std::optional<Utils::SeededRandom> random;
  return random;
}

float Length(const Engine::Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A component between -1 and 0.99.
float SignedDraw(Utils::SeededRandom& random) {
  return static_cast<float>(random.Next(0, 200) - 100) / 100.0f;
}

}  // namespace

std::uint32_t DiceUtils::TimeSeed() {
  float time = static_cast<float>(Engine::Time::realtimeSinceStartup());
  // NaN has many bit patterns; one is picked so that they all share a seed. An ordinary reading of
  // 1.0 gives 0x3F800000.
  if (std::isnan(time)) time = std::numeric_limits<float>::quiet_NaN();
  if (time == 0.0f) time = 0.0f;  // -0 hashes as 0
  return std::bit_cast<std::uint32_t>(time);
}

void DiceUtils::SetSeedSource(SeedSource source) { Source() = std::move(source); }

void DiceUtils::SetMatchSeed(std::optional<std::uint32_t> seed) {
  if (!seed) {
    MatchRandom().reset();
    Source() = {};
    return;
  }
  // Seeds of 2^31 and above wrap to negative: 0xFFFFFFFF starts the generator with -1.
  MatchRandom().emplace(static_cast<std::int32_t>(*seed));
  Source() = [] { return static_cast<std::uint32_t>(MatchRandom() ? MatchRandom()->Next() : 0); };
}

int DiceUtils::Range(int minInclusive, int maxExclusive) {
  // An empty range uses up no draw, so the match sequence does not shift.
  if (maxExclusive <= minInclusive) return minInclusive;
  if (MatchRandom()) return MatchRandom()->Next(minInclusive, maxExclusive);
  return Engine::Random::Range(minInclusive, maxExclusive);
}

float DiceUtils::Range(float min, float max) {
  if (MatchRandom()) return min + (max - min) * static_cast<float>(MatchRandom()->NextDouble());
  return Engine::Random::Range(min, max);
}

SThrowParameters DiceUtils::GetThrowParametersForDie(const Engine::Camera& diceCamera, int dieIndex,
                                                     const Engine::Vector2& pointerPos,
                                                     const Engine::Vector2& normalizedPointerDelta,
                                                     float throwForceMultiplier, float torqueForceMultiplier,
                                                     bool useAcceleration, const Engine::Vector2& pointerAcceleration) {
  // Each die has its own generator: a source that returns 100 both times gives dice 0 and 1 the
  // seeds 100 and 101. In a seeded match this line uses up one draw of the match generator per
  // die.
  const std::uint32_t base = Source() ? Source()() : TimeSeed();
  Utils::SeededRandom random(static_cast<std::int32_t>(base + static_cast<std::uint32_t>(dieIndex)));

  Engine::Vector2 d = normalizedPointerDelta;
  if (useAcceleration) {
    Engine::Vector2 a(std::max(0.0f, pointerAcceleration.x), std::max(0.0f, pointerAcceleration.y));
    const float length = Length(a);
    // The vector becomes unit length or zero, so an acceleration above the cut-off doubles the
    // delta whatever its size: (3, 4) becomes (0.6, 0.8) with length 1. Negative components count
    // as zero.
    a = length > 1e-5f ? a / length : Engine::Vector2(0.0f);
    d = d + d * Length(a);
  }
  const float m = Length(d);
  Engine::Vector3 along(0.0f);
  if (m > 0.0f) {
    const Engine::Vector3 direction =
        diceCamera.ScreenPointToRay(Engine::Vector3(pointerPos.x, pointerPos.y, 0.0f)).direction;
    if (std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z)) {
      along = direction * m;
    } else {
      QztLogger::M::LogError(kLogChannel, "The dice camera gives no ray through the pointer; the throw keeps the drag only");
    }
  }
  SThrowParameters throwParameters;
  // A delta of (0.3, 0.4) has length 0.5; with a ray of (0, 0, 1) and a multiplier of 2 the force
  // is (0.6, 0.8, 1.0).
  throwParameters.ThrowVector = (Engine::Vector3(d.x, d.y, 0.0f) + along) * throwForceMultiplier;
  const Engine::Vector3& force = throwParameters.ThrowVector;
  // Compares the squared length, so the fallback applies below a force of 1e-5. It takes the
  // generator's first three draws and leaves the next three for the torque; otherwise the torque
  // gets the first three.
  if (force.x * force.x + force.y * force.y + force.z * force.z < 1e-10f) {
    // A release without a drag still throws.
    const float x = SignedDraw(random);
    const float y = static_cast<float>(random.Next(0, 100)) / 100.0f;
    const float z = static_cast<float>(random.Next(0, 100)) / 100.0f;
    throwParameters.ThrowVector = Engine::Vector3(x, y, z) * throwForceMultiplier;
  }
  // Separate statements fix the order of the draws; C++ leaves the evaluation order of constructor
  // arguments in parentheses open, which could swap the axes.
  const float tx = SignedDraw(random);
  const float ty = SignedDraw(random);
  const float tz = SignedDraw(random);
  throwParameters.TorqueVector = Engine::Vector3(tx, ty, tz) * torqueForceMultiplier;
  return throwParameters;
}

DiceUtils::Records DiceUtils::ToRecordsArray(const std::vector<std::vector<SDieParameters>>& lists) {
  return Records(lists.begin(), lists.end());
}

Engine::Bytes DiceUtils::SerializeRoll(const Records& roll) { return RollRecordsLayout::Write(roll); }

std::optional<DiceUtils::Records> DiceUtils::DeserializeRoll(Engine::ByteView data) {
  std::string why;
  auto records = RollRecordsLayout::Read(data, why);
  if (!records) QztLogger::M::LogError(kLogChannel, "Unreadable roll records: " + why);
  return records;
}

std::vector<std::shared_ptr<DataStore::DieFace>> DiceUtils::GetDieFacesForDieName(
    const DataStore::VeskoDataStore& dataStore, const std::string& dieName) {
  std::vector<std::shared_ptr<DataStore::DieFace>> faces;
  for (const auto& face :
       dataStore.GetMetadataCollectionArray<DataStore::DieFace>(DataStore::EVeskoDataType::DieFace)) {
    // Skips null entries and matches the name exactly. Die takes a position in such a list as its
    // face index, so the order matters.
    if (face && face->DieName == dieName) faces.push_back(face);
  }
  return faces;
}

std::shared_ptr<DataStore::DiceConfig> DiceUtils::GetDiceConfigForType(const DataStore::VeskoDataStore& dataStore,
                                                                     DataStore::EDiceConfig type) {
  for (const auto& config :
       dataStore.GetMetadataCollectionArray<DataStore::DiceConfig>(DataStore::EVeskoDataType::DiceConfig)) {
    if (config && config->ConfigType() == type) return config;
  }
  return nullptr;
}

}  // namespace Vesko::View
