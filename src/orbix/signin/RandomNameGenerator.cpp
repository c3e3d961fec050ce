/*
 * Builds names from word lists that the constructor registers per game. The three generating
 * methods differ in how they pick the game, and all end in GenerateName(game). Every random choice
 * goes through m_Draw, so a caller that passes its own function decides the whole result.
 */
#include "orbix/signin/RandomNameGenerator.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "orbix/HubManager.h"

namespace Qzt::Hub {

RandomNameGenerator::RandomNameGenerator(Draw draw) : m_Draw(std::move(draw)) {
  // An empty function would throw std::bad_function_call on the first draw, so the engine's range
  // takes its place.
  if (!m_Draw) m_Draw = [](std::int32_t lo, std::int32_t hi) { return Engine::Random::Range(lo, hi); };
  m_NameSources.emplace_back(TolleranHubGame::Quenby, std::make_unique<QuenbyNameGeneratorSource>());
  m_NameSources.emplace_back(TolleranHubGame::Ferrow, std::make_unique<FerrowNameGeneratorSource>());
  m_NameSources.emplace_back(TolleranHubGame::Yarlo2, std::make_unique<Yqz2NameGeneratorSource>());
  m_NameSources.emplace_back(TolleranHubGame::Pindle, std::make_unique<PindleNameGeneratorSource>());
  m_NameSources.emplace_back(TolleranHubGame::Trevane, std::make_unique<ZqvNameGeneratorSource>());
}

std::string RandomNameGenerator::GenerateName(TolleranHubGame game) {
  // Used for a game with no registered source, so source is never null.
  static const QuenbyNameGeneratorSource fallback;
  const INameGeneratorSource* source = &fallback;
  for (const auto& [registered, s] : m_NameSources)
    if (registered == game) source = s.get();
  const auto& adjectives = source->Adjectives();
  const auto& nouns = source->Nouns();
  // The upper bound is exclusive, so the list size itself is never a valid draw; at() below throws
  // if a custom Draw returns it.
  const std::int32_t adjective = m_Draw(0, static_cast<std::int32_t>(adjectives.size()));
  const std::int32_t noun = m_Draw(0, static_cast<std::int32_t>(nouns.size()));
  std::int32_t number = m_Draw(1, 1000);
  while (IsBadNumber(number)) number = m_Draw(1, 1000);
  char digits[16];
  // Pads to three digits: 7 becomes "007", and 999 is the largest number drawn.
  std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(number));
  return adjectives.at(static_cast<std::size_t>(adjective)) + nouns.at(static_cast<std::size_t>(noun)) + digits;
}

std::string RandomNameGenerator::GenerateName() {
  const std::int32_t index = m_Draw(0, static_cast<std::int32_t>(m_NameSources.size()));
  return GenerateName(m_NameSources.at(static_cast<std::size_t>(index)).first);
}

std::string RandomNameGenerator::GenerateNameForCurrentGame() { return GenerateName(HubManager::HubGame()); }

}  // namespace Qzt::Hub
