#pragma once
// Whether a seat accuses now: always once it knows the whole envelope, and,
// once it knows part of it, with a risk that grows as the candidates for the
// missing categories shrink. Easy and Medium seats wait for their third turn.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/ai/components/AIDecisionComponents.h"

namespace Vesko::AI::AccusationAnalysis {

class AccusationAnalysis : public IAccusationAnalysis {
public:
  static constexpr const char* kLogChannel = "AccusationAnalysis";
  // A seat still short of the envelope after this many turns has stopped
  // learning (in Variant a seat without coins among players who are out
  // hears no new answers): it accuses with its best guess instead of
  // playing for ever.
  static constexpr int kGuessAfterTurns = 40;
  // (candidates left for the missing categories at most, chance to risk it)
  using RiskTable = std::vector<std::pair<int, float>>;
  // Per deck category not known in the envelope, its cards still unknown.
  using Candidates = std::vector<std::pair<int, std::vector<std::int64_t>>>;

  AccusationAnalysis(int A1, int B1, int A2, int B2, int C2, float riskKnows1MissesA, float riskKnows1MissesB,
                     float riskKnows2MissesA, float riskKnows2MissesB, float riskKnows2MissesC,
                     float weightAskFollowUp);

  bool ShouldDoAccusation(Utils::SeededRandom& rng, const Data::PlayerData& player, const Data::GameData& game,
                          const Logic::GameContext& gameContext, Data::GameCardSet& deducedSolution) const override;

  // Part of the configuration; nothing reads it.
  float m_WeightAskFollowUp = 0.0f;
  // By the number of envelope cards known.
  std::map<int, RiskTable> m_RiskProbabilities;

private:
  // The known envelope cards plus one drawn candidate per open category.
  Data::GameCardSet _GenerateHypotheticalSolution(Utils::SeededRandom& rng, const AIViriSheet& sheet,
                                                  const Data::PlayerData& player,
                                                  const Logic::GameContext& gameContext,
                                                  const Candidates& candidates) const;
};

}  // namespace Vesko::AI::AccusationAnalysis
