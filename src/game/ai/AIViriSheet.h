#pragma once
// One seat's knowledge of where the cards are: per hand (every seat and the
// envelope) the cards it is known to hold and to lack and the suggestions it
// answered unseen, the cards the owner showed to whom, and the last analysis.
//
// Every seat of a match has one on every device, human or computer, so a
// seat the computer takes over already knows everything. Sheets are never
// saved or sent: each device rebuilds them by running the same actions, so
// everything here must follow from those actions alone (no clocks, no
// unseeded draws).
//
// Hand index i < n is seat i in seat order (not play order); index n is the
// envelope. Card index i is deck card i (bit 1 << i).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/datastore/OrderedMap.h"
#include "engine/json/JsonType.h"
#include "game/content/AIEnums.h"
#include "game/state/GameCardId.h"
#include "game/state/EGameMode.h"
#include "game/state/GameCardSet.h"
#include "game/utils/BitSet32.h"

namespace Vesko::Data {
class GameData;
class GameCardDeck;
}  // namespace Vesko::Data
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Utils {
class SeededRandom;
}

namespace Vesko::AI {

class AIStrategy;
class IOutcomeEstimator;
class IReachabilityEstimator;
class IUtilityEvaluator;

class AIViriSheet {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.AI.AIViriSheet, Vesko")

  static constexpr const char* kLogChannel = "AIViriSheet";
  // The envelope's column id in notes made from a sheet.
  static constexpr const char* kEnvelopeId = "Envelope";
  // The only guard against rules that keep reporting changes.
  static constexpr int kMaxEvaluatePasses = 100;

  // Which component contributed which factor: explains a number, feeds no
  // decision. Recorded only on a sheet asked to (SetBreakdownsRecorded).
  struct OutcomeEstimationData {
    const IOutcomeEstimator* Estimator = nullptr;
    float Value = 1.0f;
  };
  struct UtilityEvaluationData {
    const IUtilityEvaluator* Evaluator = nullptr;
    float Value = 1.0f;
  };
  struct ReachabilityEstimationData {
    const IReachabilityEstimator* Estimator = nullptr;
    float Value = 1.0f;
  };

  class HandInfo {
  public:
    ENGINE_JSON_VALUE_TYPE("Vesko.AI.AIViriSheet+HandInfo, Vesko")
    enum class EOutcome { HandLacksCard = 0, HandHasCard = 1, Count = 2 };

    struct OutcomeData {
    ENGINE_JSON_VALUE_TYPE("Vesko.AI.AIViriSheet+HandInfo+OutcomeData, Vesko")
      float Probability = 1.0f;
      float Utility = 1.0f;
      std::vector<OutcomeEstimationData> ProbabilityBreakdown;
      std::vector<UtilityEvaluationData> UtilityBreakdown;
      void Reflect(Engine::Json::Archive& a);
    };

    struct HandCardInfo {
    ENGINE_JSON_VALUE_TYPE("Vesko.AI.AIViriSheet+HandInfo+HandCardInfo, Vesko")
      // Indexed by EOutcome.
      std::array<OutcomeData, 2> Outcomes;
      float Reachability = 1.0f;
      std::vector<ReachabilityEstimationData> ReachabilityBreakdown;
      void Clear() {
        for (OutcomeData& outcome : Outcomes) {
          outcome.Probability = 1.0f;
          outcome.Utility = 1.0f;
          outcome.ProbabilityBreakdown.clear();
          outcome.UtilityBreakdown.clear();
        }
        Reachability = 1.0f;
        ReachabilityBreakdown.clear();
      }
      void Reflect(Engine::Json::Archive& a);
    };

    // A seat's hand: its id and dealt count, analysis entries for every card.
    static HandInfo Create(const Data::GameData& game, int playerIndex, const std::vector<int>& numCardsPerPlayer);
    // The envelope's hand: analysis entries only.
    static HandInfo Create(const Data::GameData& game);

    std::string PlayerId;
    Data::GameCardSet m_Lacks;
    Data::GameCardSet m_Has;
    // Suggestions answered with a card the owner did not see, each once,
    // at the position of its latest answer.
    std::vector<Data::GameCardSet> Responses;
    // The dealt count for seats, 0 for the envelope.
    int NumCards = 0;
    std::vector<HandCardInfo> m_Analysis;

    // The facts change only through these (and reading JSON), so that the
    // stamp names what the hand knows.
    void AddHas(Data::GameCardSet cards) { _SetFacts(m_Has, m_Has.Union(cards)); }
    void AddHas(Data::GameCardId card) { _SetFacts(m_Has, m_Has.Add(card)); }
    void AddLack(Data::GameCardSet cards) { _SetFacts(m_Lacks, m_Lacks.Union(cards)); }
    void AddLack(Data::GameCardId card) { _SetFacts(m_Lacks, m_Lacks.Add(card)); }
    // Nothing in a match calls these: knowledge only grows.
    void RemoveHas(Data::GameCardSet cards) { _SetFacts(m_Has, m_Has.Subtract(cards)); }
    void RemoveLack(Data::GameCardSet cards) { _SetFacts(m_Lacks, m_Lacks.Subtract(cards)); }
    void AddResponse(Data::GameCardSet suggestion);
    // Unique in the process to what the hand knows: a new stamp on every
    // change of the facts, the same stamp on a copy.
    std::uint64_t FactsStamp() const { return m_FactsStamp; }

    bool Has(Data::GameCardId card) const { return m_Has.Contains(card); }
    bool Lacks(Data::GameCardId card) const { return m_Lacks.Contains(card); }
    Data::GameCardSet GetHas() const { return m_Has; }
    Data::GameCardSet GetLacks() const { return m_Lacks; }
    int GetNumCardsHas() const { return m_Has.GetNumCards(); }
    int GetNumCardsLacks() const { return m_Lacks.GetNumCards(); }

    // Card indices outside the deck are a caller error; they read as a
    // cleared entry and writes to them are dropped.
    const HandCardInfo& GetCardInfo(int cardIndex) const {
      return cardIndex >= 0 && cardIndex < static_cast<int>(m_Analysis.size())
                 ? m_Analysis[static_cast<std::size_t>(cardIndex)]
                 : _Cleared();
    }
    float GetReachability(int cardIndex) const { return GetCardInfo(cardIndex).Reachability; }
    // 0 for a value outside the outcomes.
    float GetOutcomeProbability(int cardIndex, EOutcome outcome) const {
      return _IsOutcome(outcome) ? GetCardInfo(cardIndex).Outcomes[static_cast<std::size_t>(outcome)].Probability : 0.0f;
    }
    float GetOutcomeUtility(int cardIndex, EOutcome outcome) const {
      return _IsOutcome(outcome) ? GetCardInfo(cardIndex).Outcomes[static_cast<std::size_t>(outcome)].Utility : 0.0f;
    }
    float GetOutcomeExpectedUtility(int cardIndex, EOutcome outcome) const {
      return GetOutcomeUtility(cardIndex, outcome) * GetOutcomeProbability(cardIndex, outcome);
    }
    // Lacks then has, each utility x probability.
    float GetExpectedUtility(int cardIndex) const {
      return GetOutcomeExpectedUtility(cardIndex, EOutcome::HandLacksCard) +
             GetOutcomeExpectedUtility(cardIndex, EOutcome::HandHasCard);
    }
    float GetExpectedUtilityWithReachability(int cardIndex) const {
      return GetExpectedUtility(cardIndex) * GetReachability(cardIndex);
    }

    // Each factor is multiplied in, and listed in the entry's breakdown
    // when the hand records breakdowns.
    void AddReachability(int cardIndex, const IReachabilityEstimator* estimator, float r) {
      HandCardInfo* entry = _Entry(cardIndex);
      if (!entry) return;
      entry->Reachability *= r;
      if (m_RecordBreakdowns) entry->ReachabilityBreakdown.push_back({estimator, r});
    }
    // With addInverseOutcome the other outcome receives 1 - p the same way.
    void AddOutcomeProbability(int cardIndex, EOutcome outcome, const IOutcomeEstimator* estimator, float p,
                               bool addInverseOutcome) {
      HandCardInfo* entry = _Entry(cardIndex);
      OutcomeData* data = _Outcome(entry, outcome);
      if (!data) return;
      data->Probability *= p;
      if (m_RecordBreakdowns) data->ProbabilityBreakdown.push_back({estimator, p});
      if (!addInverseOutcome) return;
      OutcomeData* other =
          _Outcome(entry, outcome == EOutcome::HandHasCard ? EOutcome::HandLacksCard : EOutcome::HandHasCard);
      other->Probability *= 1.0f - p;
      if (m_RecordBreakdowns) other->ProbabilityBreakdown.push_back({estimator, 1.0f - p});
    }
    void AddOutcomeUtility(int cardIndex, EOutcome outcome, const IUtilityEvaluator* evaluator, float u) {
      OutcomeData* data = _Outcome(_Entry(cardIndex), outcome);
      if (!data) return;
      data->Utility *= u;
      if (m_RecordBreakdowns) data->UtilityBreakdown.push_back({evaluator, u});
    }

    void Reflect(Engine::Json::Archive& a);

  private:
    void _ClearAnalysis();
    HandCardInfo* _Entry(int cardIndex) {
      return cardIndex >= 0 && cardIndex < static_cast<int>(m_Analysis.size())
                 ? &m_Analysis[static_cast<std::size_t>(cardIndex)]
                 : nullptr;
    }
    static OutcomeData* _Outcome(HandCardInfo* entry, EOutcome outcome) {
      return entry && _IsOutcome(outcome) ? &entry->Outcomes[static_cast<std::size_t>(outcome)] : nullptr;
    }
    friend class AIViriSheet;
    static constexpr bool _IsOutcome(EOutcome outcome) {
      return outcome == EOutcome::HandLacksCard || outcome == EOutcome::HandHasCard;
    }
    static const HandCardInfo& _Cleared();
    void _SetFacts(Data::GameCardSet& field, Data::GameCardSet value) {
      if (field == value) return;
      field = value;
      _Restamp();
    }
    void _Restamp();

    std::uint64_t m_FactsStamp = 0;
    bool m_RecordBreakdowns = false;
  };

  struct CardInfo {
    ENGINE_JSON_VALUE_TYPE("Vesko.AI.AIViriSheet+CardInfo, Vesko")
    Data::GameCardId CardId;
    Utils::BitSet32 ContainingHands;
    Utils::BitSet32 LackingHands;

    Utils::BitSet32 GetKnownHands() const { return ContainingHands.Union(LackingHands); }
    Utils::BitSet32 GetUnknownHands(const AIViriSheet& viriSheet) const;
    void Reflect(Engine::Json::Archive& a);
  };

  struct SuggestionInfo {
    ENGINE_JSON_VALUE_TYPE("Vesko.AI.AIViriSheet+SuggestionInfo, Vesko")
    // One card of each category.
    Data::GameCardSet Suggestion;
    float Score = 0.0f;

    // 1 when a scores lower than b, -1 when higher: sorting puts the best first.
    static int Compare(const SuggestionInfo& a, const SuggestionInfo& b);
    void Reflect(Engine::Json::Archive& a);
  };

  class ResponseInfo {
  public:
    ENGINE_JSON_VALUE_TYPE("Vesko.AI.AIViriSheet+ResponseInfo, Vesko")
    // The cards the owner has shown, per player id.
    std::map<std::string, Data::GameCardSet> m_GivenResponses;

    void AddResponse(const std::string& playerId, Data::GameCardId cardId);
    bool HasPreviouslyRespondedWithCard(const std::string& playerId, Data::GameCardId cardId) const;
    Data::GameCardSet GetGivenResponses(const std::string& playerId) const;
    // A card already shown to anyone (gives nothing new away), else one of
    // the owner's own hand; none when both are empty.
    Data::GameCardId GetPonderedRandomCardToReveal(Utils::SeededRandom& rng, const AIViriSheet& viriSheet) const;
    void Reflect(Engine::Json::Archive& a);
  };

  // [SECTION] Creation
  // The owner's hand holds playerCardHand; every hand lacks the cards dealt
  // to no one. The rest is left to the first Evaluate. A game without a deck
  // is logged and gives a sheet that knows no cards.
  static std::shared_ptr<AIViriSheet> Create(const Data::GameData& game, const std::string& ownerPlayerId,
                                             Data::GameCardSet playerCardHand,
                                             const std::vector<int>& numCardsPerPlayer);
  // One entry per combination of one card per category, suspects fastest.
  static void RebuildSuggestionsList(AIViriSheet& viriSheet);
  // The built-in list of every rule in enum order.
  static const std::vector<DataStore::EAIDeductionStrategy>& ReferenceDeductionStrategies();

  // [SECTION] Fields (public so the failure dump's JSON holds them)
  std::string m_PlayerId;
  int m_PlayerIndex = -1;
  int m_PlayerOrderIndex = -1;
  std::vector<HandInfo> m_Players;
  HandInfo m_Envelope;
  ResponseInfo m_ResponseInfo;
  // Shared with the game data; never written to JSON.
  std::shared_ptr<const Data::GameCardDeck> m_CardDeck;
  Data::GameCardSet m_NonDistributedCards;
  std::vector<SuggestionInfo> m_SuggestionInfo;
  std::vector<CardInfo> m_Cards;
  Data::GameCardSet m_AccusationHypothesis;
  Data::GameCardSet m_ViriCardsRevealsSet;

  // [SECTION] Properties
  const std::string& PlayerId() const { return m_PlayerId; }
  int PlayerIndex() const { return m_PlayerIndex; }
  int PlayerOrderIndex() const { return m_PlayerOrderIndex; }
  const std::vector<HandInfo>& Players() const { return m_Players; }
  const HandInfo& Envelope() const { return m_Envelope; }
  const std::shared_ptr<const Data::GameCardDeck>& CardDeck() const { return m_CardDeck; }
  // The scores of the last Evaluate's analysis (run now if due).
  const std::vector<SuggestionInfo>& Suggestions() const { return Analysed().m_SuggestionInfo; }
  std::vector<SuggestionInfo>& Suggestions() {
    Analysed();
    return m_SuggestionInfo;
  }
  const ResponseInfo& ResponsesInfo() const { return m_ResponseInfo; }
  Data::GameCardSet AccusationHypothesis() const { return m_AccusationHypothesis; }
  Data::GameCardSet ViriCardRevealsSet() const { return m_ViriCardsRevealsSet; }
  int HandCount() const { return static_cast<int>(m_Players.size()) + 1; }
  int EnvelopeHandIndex() const { return static_cast<int>(m_Players.size()); }
  // 0 and the empty set without a deck.
  int NumCards() const;
  Data::GameCardSet AllCards() const;

  // [SECTION] Updates (each only adds; none evaluates)
  // Records the lowest card of the set as shown to playerId; empty records nothing.
  void GiveResponse(const std::string& playerId, Data::GameCardSet showingCard);
  void AddResponse(const std::string& playerId, Data::GameCardId cardId) { m_ResponseInfo.AddResponse(playerId, cardId); }
  void SetAccusationHypothesis(Data::GameCardSet cards) { m_AccusationHypothesis = cards; }
  void AddCardToReveals(Data::GameCardId card) { m_ViriCardsRevealsSet = m_ViriCardsRevealsSet.Add(card); }

  // [SECTION] Evaluation
  // With the strategy the content gave aiStrategy: deduction to a fixed
  // point now (every device needs the facts at once), the analysis when
  // something first reads it (see Analysed), once per change of the facts,
  // the strategy or the game mode. A strategy no content record defined is
  // logged and the sheet is left as it is.
  static void Evaluate(const Data::GameData& gameData, AIViriSheet& viriSheet, DataStore::EAIStrategy aiStrategy);
  static void UpdateCardInfo(AIViriSheet& viriSheet);

  // The sheet with the analysis of its last Evaluate: run now if it is due.
  // The analysis members (the suggestion scores, m_Cards, each hand's
  // analysis entries) are read through this, or through the queries below,
  // which call it.
  const AIViriSheet& Analysed() const {
    // The analysis is a function of the facts, the strategy and the mode: a
    // cache of them, so a const reader may fill it. Sheets are made by
    // Create or copied into non-const objects.
    if (m_AnalysisAsked.Strategy && !(m_AnalysisAsked == m_AnalysisHeld))
      const_cast<AIViriSheet*>(this)->_RunDueAnalysis();
    return *this;
  }
  // The analysis views list every factor of every entry; decisions need
  // only the products. Changing it makes the next read analyse again.
  void SetBreakdownsRecorded(bool recorded);
  bool BreakdownsRecorded() const { return m_Envelope.m_RecordBreakdowns; }
  // What every hand knows, as one number that changes with any fact.
  std::uint64_t FactsVersion() const;
  // Analyses that found the facts changed since the Evaluate that asked for
  // them: the sheet was changed and read without an Evaluate between, so the
  // analysis is not the one an eager Evaluate would have made. Logged; none
  // happen in a match.
  static std::uint64_t LateAnalyses();

  // [SECTION] Queries
  // Seats below the seat count; every index from the seat count up is the
  // envelope. A negative index (a caller error) is logged and gives a
  // throwaway empty hand, so a bad id never writes into a real hand.
  HandInfo& GetHand(int handIndex) { return const_cast<HandInfo&>(std::as_const(*this).GetHand(handIndex)); }
  const HandInfo& GetHand(int handIndex) const {
    if (handIndex >= 0 && handIndex < static_cast<int>(m_Players.size())) {
      return m_Players[static_cast<std::size_t>(handIndex)];
    }
    return handIndex >= 0 ? m_Envelope : _OutOfRangeHand(handIndex);
  }
  // Null outside the deck. As of the last Evaluate's analysis.
  const CardInfo* GetCard(int cardIndex) const {
    const auto& cards = Analysed().m_Cards;
    return cardIndex >= 0 && cardIndex < static_cast<int>(cards.size()) ? &cards[static_cast<std::size_t>(cardIndex)]
                                                                         : nullptr;
  }
  // A seat's hand by player id, or the envelope by kEnvelopeId; null otherwise.
  HandInfo* GetHandInfo(const std::string& playerId);
  const HandInfo* GetHandInfo(const std::string& playerId) const;

  // The envelope's known cards and every seat's; without includeSelf the
  // owner's own hand is left out.
  Data::GameCardSet GetKnownCards(bool includeSelf) const;
  Data::GameCardSet GetUnknownCards() const;
  int GetNumUnknownCards() const { return GetUnknownCards().GetNumCards(); }
  // The other seat with the fewest known cards (the first on ties); never the
  // sheet's own seat; empty without other seats.
  std::string GetPlayerWithMostUnknowns() const;

  // The cards of one category with the best score of a suggestion holding
  // them, best first; a card whose envelope verdict is known desires 0.
  std::vector<std::pair<Data::GameCardId, float>> GetCategorySortedBySuggestionDesire(int categoryIndex) const;
  // The deduced cards plus, for each category without one, its most desired card.
  Data::GameCardSet SuggestMissingAccusationCards(Data::GameCardSet deducedSolutionCards) const;
  // Per player id (first insertion first): the cards whose holder is still
  // open among at most maxNumberUnknown other seats, as of the last analysis.
  Qzt::DataStore::OrderedMap<std::string, std::vector<CardInfo>> GetValidInterrogationTargets(
      const Data::GameData& gameData, int maxNumberUnknown) const;

  // The card of the key question the owner's strategy decided on: its
  // suggestion picker remembers it from the ShouldDoFollowUpQuestion that
  // said yes. rng and playerId are not used. NONE (logged) when the owner or
  // its strategy's picker is unknown.
  Data::GameCardId GetInterrogateCardFromPlayer(Utils::SeededRandom& rng, const Logic::GameContext& gameContext,
                                                const std::string& playerId) const;

  // "empty", or "p[<i>]" per seat and "envelope", lowest first, joined by ", ".
  std::string FormatHandBitSet(Utils::BitSet32 hands) const;

  void Reflect(Engine::Json::Archive& a);

private:
  // Tests and benchmarks drive the steps of Evaluate one by one through
  // AIViriSheetTestSeam (tests/game/ai/AIViriSheetTestSeam.h).
  friend struct AIViriSheetTestSeam;

  // Deduction (at most kMaxEvaluatePasses passes) and the analysis, both now.
  static void _Evaluate(const Data::GameData& gameData, AIViriSheet& viriSheet, const AIStrategy& aiStrategy);
  // False when the pass limit stopped it short of a fixed point (logged).
  static bool _Deduce(AIViriSheet& viriSheet, const AIStrategy& aiStrategy);
  // The analysis now; an analysis asked for by Evaluate is then no longer due.
  static void _Analyse(const Data::GameData& gameData, AIViriSheet& viriSheet, const AIStrategy& aiStrategy);
  void _ClearAnalysis();
  Data::GameCardId _RiskDeductionCard(int categoryIndex) const;

  // What an analysis is of: the strategy (null: none asked for), the mode
  // and the facts.
  struct AnalysisKey {
    std::shared_ptr<const AIStrategy> Strategy;
    Data::EGameMode Mode = Data::EGameMode::None;
    std::uint64_t Facts = 0;
    bool operator==(const AnalysisKey& other) const {
      return Strategy == other.Strategy && Mode == other.Mode && Facts == other.Facts;
    }
  };
  void _RunDueAnalysis();
  const HandInfo& _OutOfRangeHand(int handIndex) const;
  void _RunAnalysis(Data::EGameMode mode, const AIStrategy& aiStrategy);

  mutable HandInfo m_OutOfRange;
  // Asked for by the last Evaluate, and what the analysis members hold.
  AnalysisKey m_AnalysisAsked;
  AnalysisKey m_AnalysisHeld;
  // The facts and strategy of the last deduction that reached a fixed point:
  // deducing again from them finds nothing.
  std::shared_ptr<const AIStrategy> m_DeducedStrategy;
  std::uint64_t m_DeducedFacts = 0;
};

}  // namespace Vesko::AI
