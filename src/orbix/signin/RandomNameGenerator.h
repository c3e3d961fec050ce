#pragma once
// Display names for new accounts: an adjective, a noun and a three-digit
// number (never 000, 420 or 666) run together, "AlertTycoon001", from the
// word lists of a game of the maker's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orbix/TolleranHubGame.h"
#include "orbix/signin/NameGeneratorSources.h"

namespace Qzt::Hub {

class INameGenerator {
public:
  using TolleranHubGame = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;
  virtual ~INameGenerator() = default;
  virtual std::string GenerateName() = 0;
  virtual std::string GenerateName(TolleranHubGame game) = 0;
  virtual std::string GenerateNameForCurrentGame() = 0;
};

class RandomNameGenerator : public INameGenerator {
public:
  // [minInclusive, maxExclusive): by default the engine's shared generator.
  using Draw = std::function<std::int32_t(std::int32_t minInclusive, std::int32_t maxExclusive)>;

  explicit RandomNameGenerator(Draw draw = {});

  std::string GenerateName() override;
  std::string GenerateName(TolleranHubGame game) override;
  // This game has no lists of its own: the Quenby ones.
  std::string GenerateNameForCurrentGame() override;

  static bool IsBadNumber(int number) { return number == 420 || number == 666; }

private:
  Draw m_Draw;
  std::vector<std::pair<TolleranHubGame, std::unique_ptr<INameGeneratorSource>>> m_NameSources;
};

}  // namespace Qzt::Hub
