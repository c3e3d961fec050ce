/*
 * Keeps what one computer seat knows about the seats' hands and the envelope, and derives
 * deductions, card summaries and suggestion scores from it. Create sets up the hands, the card
 * list and the possible suggestions. Evaluate runs the strategy's deduction rules at once but only
 * notes that an analysis is wanted; _RunDueAnalysis does that work later. Stamps on the hands
 * combine into FactsVersion, which tells whether a deduction or analysis still matches the facts.
 * Facts should therefore be added before Evaluate, and the results read after it.
 */
#include "game/ai/AIViriSheet.h"

#include <algorithm>
#include <atomic>

#include "core/logging/M.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/AIStrategyManager.h"
#include "game/ai/ViriSheetChange.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::AI {

using Data::GameCardId;
using Data::GameCardSet;
using M = QztLogger::M;

namespace {

// A card id travels as its 64-bit value.
void ReflectCardId(Engine::Json::Archive& a, std::string_view name, GameCardId& id) {
  // Works on a copy because the archive handles plain integers; the id is rebuilt only when
  // reading, so writing leaves it untouched.
  std::int64_t value = id.Value();
  a(name, value);
  if (a.IsReading()) id = GameCardId(value);
}

// A match without a deck counts as zero cards, which gives its hands an empty analysis instead of
// a null access.
int DeckSize(const Data::GameData& game) { return game.CardDeck() ? game.CardDeck()->NumCards() : 0; }

}  // namespace

// [SECTION] HandInfo

void AIViriSheet::HandInfo::OutcomeData::Reflect(Engine::Json::Archive& a) {
  a("Probability", Probability);
  a("Utility", Utility);
}

namespace {

// The outcomes as the map they stand for: one member per outcome name.
struct OutcomesJson {
  ENGINE_JSON_VALUE_TYPE(
      "System.Collections.Generic.Dictionary`2[[Vesko.AI.AIViriSheet+HandInfo+EOutcome, Vesko],"
      "[Vesko.AI.AIViriSheet+HandInfo+OutcomeData, Vesko]], mscorlib")
  std::array<AIViriSheet::HandInfo::OutcomeData, 2>* outcomes = nullptr;
  // Position 0 is the outcome that the hand lacks the card and position 1 that it has it. Reading
  // goes through the pointer straight into the card's own array, so the pointer must be set first.
  void Reflect(Engine::Json::Archive& a) {
    a("HandLacksCard", (*outcomes)[0]);
    a("HandHasCard", (*outcomes)[1]);
  }
};

}  // namespace

// The breakdowns are left out: they point at the strategy's shared
// components, which belong to no sheet.
void AIViriSheet::HandInfo::HandCardInfo::Reflect(Engine::Json::Archive& a) {
  OutcomesJson outcomes{&Outcomes};
  a("Outcomes", outcomes);
  a("Reachability", Reachability);
}

AIViriSheet::HandInfo AIViriSheet::HandInfo::Create(const Data::GameData& game, int playerIndex,
                                                    const std::vector<int>& numCardsPerPlayer) {
  HandInfo hand = Create(game);
  if (auto player = game.GetPlayerByIndex(playerIndex)) hand.PlayerId = player->PlayerId();
  // An index outside the list leaves NumCards at its default, so a short list does no harm to the
  // later seats.
  if (playerIndex >= 0 && playerIndex < static_cast<int>(numCardsPerPlayer.size())) {
    hand.NumCards = numCardsPerPlayer[static_cast<std::size_t>(playerIndex)];
  }
  return hand;
}

AIViriSheet::HandInfo AIViriSheet::HandInfo::Create(const Data::GameData& game) {
  HandInfo hand;
  // One analysis entry per card of the deck, in card index order.
  hand.m_Analysis.resize(static_cast<std::size_t>(DeckSize(game)));
  return hand;
}

// Keeps each suggestion once, with the latest at the end. With A, B, C stored, adding A gives B,
// C, A and a new stamp. Adding C changes nothing and returns before the stamp, so no needless
// deduction follows.
void AIViriSheet::HandInfo::AddResponse(GameCardSet suggestion) {
  if (!Responses.empty() && Responses.back() == suggestion) return;
  Responses.erase(std::remove(Responses.begin(), Responses.end(), suggestion), Responses.end());
  Responses.push_back(suggestion);
  _Restamp();
}

void AIViriSheet::HandInfo::_Restamp() {
  // Process-wide, so that a stamp never names two different sets of facts,
  // whatever hands are copied where.
  static std::atomic<std::uint64_t> s_LastStamp{0};
  // fetch_add returns the old value, so the first stamp is 1 and 0 is never given out. Relaxed
  // order is enough because only the uniqueness of the number counts, not its timing against other
  // memory.
  m_FactsStamp = s_LastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}

const AIViriSheet::HandInfo::HandCardInfo& AIViriSheet::HandInfo::_Cleared() {
  static const HandCardInfo cleared;
  return cleared;
}

void AIViriSheet::HandInfo::_ClearAnalysis() {
  // Empties the entries but keeps their number, so card indices stay valid for the next analysis.
  for (HandCardInfo& entry : m_Analysis) entry.Clear();
}

void AIViriSheet::HandInfo::Reflect(Engine::Json::Archive& a) {
  a("PlayerId", PlayerId);
  a("m_Lacks", m_Lacks);
  a("m_Has", m_Has);
  a("Responses", Responses);
  a("NumCards", NumCards);
  a("m_Analysis", m_Analysis);
  // The stamp is not archived. Facts that were just read need a new one, or a version taken before
  // the read would still seem to match.
  if (a.IsReading()) _Restamp();
}

// [SECTION] CardInfo, SuggestionInfo, ResponseInfo

Utils::BitSet32 AIViriSheet::CardInfo::GetUnknownHands(const AIViriSheet& viriSheet) const {
  // With four hands and hands 0 and 2 known, 1111 minus 0101 leaves 1010: hands 1 and 3 are open.
  // The envelope counts as a hand here, so callers interested in seats must take it out.
  return Utils::BitSet32::CreateFullSet(viriSheet.HandCount()).Subtract(GetKnownHands());
}

void AIViriSheet::CardInfo::Reflect(Engine::Json::Archive& a) {
  ReflectCardId(a, "CardId", CardId);
  a("ContainingHands", ContainingHands);
  a("LackingHands", LackingHands);
}

// Puts the higher score first: 0.9 against 0.2 gives -1. Equal scores give 0.
int AIViriSheet::SuggestionInfo::Compare(const SuggestionInfo& a, const SuggestionInfo& b) {
  if (a.Score < b.Score) return 1;
  if (a.Score > b.Score) return -1;
  return 0;
}

void AIViriSheet::SuggestionInfo::Reflect(Engine::Json::Archive& a) {
  a("Suggestion", Suggestion);
  a("Score", Score);
}

void AIViriSheet::ResponseInfo::AddResponse(const std::string& playerId, GameCardId cardId) {
  // The index operator makes an empty set for a player's first entry. As the cards form a set,
  // showing the same card twice changes nothing.
  GameCardSet& given = m_GivenResponses[playerId];
  given = given.Add(cardId);
}

bool AIViriSheet::ResponseInfo::HasPreviouslyRespondedWithCard(const std::string& playerId, GameCardId cardId) const {
  // Uses find because the index operator would add an entry, which a const query cannot do.
  auto it = m_GivenResponses.find(playerId);
  return it != m_GivenResponses.end() && it->second.Contains(cardId);
}

GameCardSet AIViriSheet::ResponseInfo::GetGivenResponses(const std::string& playerId) const {
  auto it = m_GivenResponses.find(playerId);
  return it == m_GivenResponses.end() ? GameCardSet() : it->second;
}

// Prefers cards this seat has already shown to someone, pooled over the players, since showing one
// of those again gives away less. Only if nothing has been shown does it choose from the seat's
// whole hand, and then only if the sheet belongs to a seat.
GameCardId AIViriSheet::ResponseInfo::GetPonderedRandomCardToReveal(Utils::SeededRandom& rng,
                                                                    const AIViriSheet& viriSheet) const {
  GameCardSet candidates;
  for (const auto& [player, cards] : m_GivenResponses) candidates = candidates.Union(cards);
  if (candidates.Empty() && viriSheet.m_PlayerIndex >= 0) candidates = viriSheet.GetHand(viriSheet.m_PlayerIndex).m_Has;
  return GameCardId(candidates.PickRandom(rng).Value());
}

void AIViriSheet::ResponseInfo::Reflect(Engine::Json::Archive& a) { a("m_GivenResponses", m_GivenResponses); }

// [SECTION] Creation

std::shared_ptr<AIViriSheet> AIViriSheet::Create(const Data::GameData& game, const std::string& ownerPlayerId,
                                                 GameCardSet playerCardHand,
                                                 const std::vector<int>& numCardsPerPlayer) {
  auto sheet = std::make_shared<AIViriSheet>();
  sheet->m_PlayerId = ownerPlayerId;
  sheet->m_PlayerIndex = game.GetPlayerIndexForId(ownerPlayerId);
  sheet->m_PlayerOrderIndex = game.GetPlayerOrderIndex(ownerPlayerId);
  sheet->m_CardDeck = game.CardDeck();
  sheet->m_NonDistributedCards = game.NonDistributedCards();
  if (!sheet->m_CardDeck) {
    M::LogError(kLogChannel, "The sheet of " + ownerPlayerId + " is made without a card deck: it knows no cards");
  }

  const int seats = static_cast<int>(game.Players().size());
  for (int seat = 0; seat < seats; ++seat) {
    HandInfo hand = HandInfo::Create(game, seat, numCardsPerPlayer);
    // Only the owner's hand starts with known cards. The other seats get an id and a card count,
    // and their contents are left to deduction.
    if (seat == sheet->m_PlayerIndex) hand.AddHas(playerCardHand);
    sheet->m_Players.push_back(std::move(hand));
  }
  const int numCards = sheet->NumCards();
  sheet->m_Cards.resize(static_cast<std::size_t>(numCards));
  // Card i has the id with bit i set, so card 5 is 32. The shift is done in 64 bits because a deck
  // may have more cards than an int has bits.
  for (int i = 0; i < numCards; ++i) sheet->m_Cards[static_cast<std::size_t>(i)].CardId = GameCardId(std::int64_t{1} << i);
  sheet->m_Envelope = HandInfo::Create(game);
  sheet->m_Envelope.PlayerId = kEnvelopeId;
  // No hand can hold a card that was left undealt. The hands have to be in place before this loop,
  // since assigning a hand afterwards would drop its lacks.
  for (int hand = 0; hand < sheet->HandCount(); ++hand) sheet->GetHand(hand).AddLack(sheet->m_NonDistributedCards);
  // Needs the deck stored above; without one the list stays empty.
  RebuildSuggestionsList(*sheet);
  return sheet;
}

void AIViriSheet::RebuildSuggestionsList(AIViriSheet& viriSheet) {
  viriSheet.m_SuggestionInfo.clear();
  if (!viriSheet.m_CardDeck) return;
  const auto& categories = viriSheet.m_CardDeck->Categories();
  // A suggestion takes one card from each of exactly three categories, so a deck of another shape
  // gets none.
  if (categories.size() != 3) return;
  const auto& suspects = categories[0];
  const auto& weapons = categories[1];
  const auto& rooms = categories[2];
  viriSheet.m_SuggestionInfo.reserve(static_cast<std::size_t>(suspects.Count * weapons.Count * rooms.Count));
  auto card = [](const Data::GameCardDeck::Category& category, int k) {
    // A category covers a run of neighbouring bits: with an offset of 6, its card k = 2 is bit 8,
    // value 256.
    return GameCardId(std::int64_t{1} << (category.Offset + k));
  };
  // The suspect changes fastest and the room slowest. With 6 suspects and 6 weapons, the indices
  // 1, 2, 3 land at 1 + 6 * (2 + 6 * 3) = 121. GetCategorySortedBySuggestionDesire breaks ties by
  // first appearance, so this order also decides between equally scored cards.
  for (int k3 = 0; k3 < rooms.Count; ++k3) {
    for (int k2 = 0; k2 < weapons.Count; ++k2) {
      for (int k1 = 0; k1 < suspects.Count; ++k1) {
        SuggestionInfo info;
        info.Suggestion = GameCardSet().Add(card(suspects, k1)).Add(card(weapons, k2)).Add(card(rooms, k3));
        viriSheet.m_SuggestionInfo.push_back(info);
      }
    }
  }
}

// The order is part of the result's cost: _Deduce goes back to the first rule after each change,
// so the early rules run most often.
const std::vector<DataStore::EAIDeductionStrategy>& AIViriSheet::ReferenceDeductionStrategies() {
  using R = DataStore::EAIDeductionStrategy;
  static const std::vector<R> rules = {R::CardInOneHandIsNotInAnotherHand,
                                       R::CardInLastPossibleHand,
                                       R::PlayerHasCardsHeDoesNotLack,
                                       R::PlayerLacksCardsNotInKnownHand,
                                       R::CardInEnvelopeMustBeOnlyOneInCategory,
                                       R::EnvelopeMustHaveOneCardInCategory,
                                       R::PlayerHasOnlyCardNotLackingFromResponse,
                                       R::PlayerLacksNotRespondedToCards,
                                       R::PlayerOverlappingResponsesWithOtherPlayers};
  return rules;
}

int AIViriSheet::NumCards() const { return m_CardDeck ? m_CardDeck->NumCards() : 0; }

GameCardSet AIViriSheet::AllCards() const { return m_CardDeck ? m_CardDeck->CardSet() : GameCardSet(); }

// [SECTION] Updates

void AIViriSheet::GiveResponse(const std::string& playerId, GameCardSet showingCard) {
  // An empty set means no card was shown, and nothing is recorded. From a larger set only the
  // lowest card is kept.
  if (showingCard.Empty()) return;
  m_ResponseInfo.AddResponse(playerId, showingCard.Lowest());
}

// [SECTION] Evaluation

namespace {
// Counts, over the sheets of the whole process, the analyses that ran on facts changed since the
// last Evaluate.
std::atomic<std::uint64_t> s_LateAnalyses{0};
}  // namespace

// Brings the deductions up to date now and leaves the costlier scoring until it is needed. Without
// a loaded strategy the sheet keeps its former state, including any analysis asked for earlier.
void AIViriSheet::Evaluate(const Data::GameData& gameData, AIViriSheet& viriSheet, DataStore::EAIStrategy aiStrategy) {
  std::shared_ptr<const AIStrategy> strategy = AIStrategyManager::GetAIStrategy(aiStrategy);
  if (!strategy) {
    M::LogError(kLogChannel, "No strategy " + Engine::Json::EnumToString(aiStrategy) + " is loaded: the sheet of " +
                                 viriSheet.m_PlayerId + " is not evaluated");
    return;
  }
  // Deduction is skipped when the same strategy has already reached a fixed point on exactly these
  // facts.
  if (viriSheet.m_DeducedStrategy != strategy || viriSheet.m_DeducedFacts != viriSheet.FactsVersion()) {
    const bool fixedPoint = _Deduce(viriSheet, *strategy);
    // A run cut off by the pass limit is not remembered as finished: the null makes the next
    // Evaluate continue deducing even if no new fact has arrived.
    viriSheet.m_DeducedStrategy = fixedPoint ? strategy : nullptr;
    // Taken after the run, because the rules add facts and so change the stamps. A version from
    // before it would never match the sheet it produced.
    viriSheet.m_DeducedFacts = viriSheet.FactsVersion();
  }
  // Set even when deduction was skipped, since the game mode may differ from last time. The
  // version lets _RunDueAnalysis notice facts that were added later.
  viriSheet.m_AnalysisAsked = {std::move(strategy), gameData.GameMode(), viriSheet.FactsVersion()};
}

// The direct path: deduces without asking whether it is needed and analyses at once, leaving
// nothing for later.
void AIViriSheet::_Evaluate(const Data::GameData& gameData, AIViriSheet& viriSheet, const AIStrategy& aiStrategy) {
  _Deduce(viriSheet, aiStrategy);
  _Analyse(gameData, viriSheet, aiStrategy);
}

// Returns true when a pass over the rules changed nothing, which is the fixed point. At the pass
// limit it returns false if that last pass still found something.
bool AIViriSheet::_Deduce(AIViriSheet& viriSheet, const AIStrategy& aiStrategy) {
  // Nothing reads the rules' change records here: they are not made.
  for (int pass = 1;; ++pass) {
    bool changed = false;
    for (const auto& rule : aiStrategy.DeductionStrategies) {
      if (rule && rule->Run(viriSheet, nullptr)) {
        changed = true;
        // One change ends the pass, and the next begins at the first rule again. If rules 1 and 2
        // find nothing and rule 3 does, rule 4 waits until rules 1 to 3 have looked at the new
        // facts.
        break;
      }
    }
    if (pass == kMaxEvaluatePasses) {
      M::LogError(kLogChannel, "Evaluate max updates reached");
      return !changed;
    }
    if (!changed) return true;
  }
}

void AIViriSheet::_Analyse(const Data::GameData& gameData, AIViriSheet& viriSheet, const AIStrategy& aiStrategy) {
  // Both records are emptied so that no analysis asked for earlier runs over the results made
  // here.
  viriSheet.m_AnalysisAsked = {};
  viriSheet.m_AnalysisHeld = {};
  viriSheet._RunAnalysis(gameData.GameMode(), aiStrategy);
}

// The stages build on each other, so their order is fixed: card summaries first, then
// reachability, outcomes and utilities, and the suggestion scores last.
void AIViriSheet::_RunAnalysis(Data::EGameMode mode, const AIStrategy& aiStrategy) {
  UpdateCardInfo(*this);
  // The stages multiply into the entries, so leftovers from an earlier run would be counted twice.
  _ClearAnalysis();
  for (const auto& estimator : aiStrategy.ReachabilityEstimators) estimator->Estimate(*this);
  for (const auto& estimator : aiStrategy.OutcomeEstimators) estimator->Estimate(*this);
  for (const auto& evaluator : aiStrategy.UtilityEvaluators) evaluator->Evaluate(*this);
  // Evaluators after the first multiply into the scores: each analysis starts them afresh.
  for (SuggestionInfo& suggestion : m_SuggestionInfo) suggestion.Score = 0.0f;
  for (const auto& evaluator : aiStrategy.SuggestionEvaluators) evaluator->Evaluate(mode, *this);
}

// Carries out the analysis that Evaluate asked for. It needs a strategy in m_AnalysisAsked, as it
// follows that pointer without a test.
void AIViriSheet::_RunDueAnalysis() {
  const std::uint64_t facts = FactsVersion();
  // Facts added since Evaluate have not been through the rules. The analysis still runs on them,
  // but it is counted and logged because its scores rest on unfinished deductions.
  if (facts != m_AnalysisAsked.Facts) {
    s_LateAnalyses.fetch_add(1, std::memory_order_relaxed);
    M::LogError(kLogChannel, "The sheet of " + m_PlayerId +
                                 " changed after its last evaluation and is read before the next one: analysed as it is");
    // Takes over the present version, so the same change is not reported again at the next read.
    m_AnalysisAsked.Facts = facts;
  }
  // Held first: the components read the sheet through the queries that ask for it.
  m_AnalysisHeld = m_AnalysisAsked;
  _RunAnalysis(m_AnalysisAsked.Mode, *m_AnalysisAsked.Strategy);
}

namespace {
// The stamps are small neighbouring numbers: each is spread over all 64
// bits before the next goes in, so that two lists of stamps give the same
// version only by a 64-bit chance.
std::uint64_t MixStamp(std::uint64_t version, std::uint64_t stamp) {
  std::uint64_t x = version ^ stamp;
  // Unsigned arithmetic wraps around by definition. Each step here can be undone (adding, an xor
  // with a shifted copy, multiplying by an odd number), so from the same version two different
  // stamps never give the same result.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

// Chains the stamps from the envelope through the seats in order, so the same stamps on other
// hands give another version. It compares stamps and not contents: equal facts under new stamps
// count as changed, which costs an extra deduction but gives no wrong answer.
std::uint64_t AIViriSheet::FactsVersion() const {
  std::uint64_t version = MixStamp(0, m_Envelope.FactsStamp());
  for (const HandInfo& hand : m_Players) version = MixStamp(version, hand.FactsStamp());
  return version;
}

void AIViriSheet::SetBreakdownsRecorded(bool recorded) {
  for (HandInfo& hand : m_Players) hand.m_RecordBreakdowns = recorded;
  m_Envelope.m_RecordBreakdowns = recorded;
  // An analysis made under the former setting no longer counts as held, while the one asked for
  // stays on record and can be run again.
  m_AnalysisHeld = {};
}

std::uint64_t AIViriSheet::LateAnalyses() { return s_LateAnalyses.load(std::memory_order_relaxed); }

void AIViriSheet::_ClearAnalysis() {
  for (HandInfo& hand : m_Players) hand._ClearAnalysis();
  m_Envelope._ClearAnalysis();
}

// Turns the hands' card sets around into one set of hands per card. A card held by hand 2 and
// lacked by hands 0, 1 and 3 gets 4 as containing and 1 + 2 + 8 = 11 as lacking. Both masks are
// built anew, so bits from an earlier state cannot remain. One bit per hand in 32 bits limits a
// sheet to 32 hands.
void AIViriSheet::UpdateCardInfo(AIViriSheet& viriSheet) {
  const int hands = viriSheet.HandCount();
  for (CardInfo& card : viriSheet.m_Cards) {
    std::uint32_t containing = 0;
    std::uint32_t lacking = 0;
    for (int hand = 0; hand < hands; ++hand) {
      const HandInfo& info = viriSheet.GetHand(hand);
      if (info.Has(card.CardId)) containing |= 1u << hand;
      if (info.Lacks(card.CardId)) lacking |= 1u << hand;
    }
    card.ContainingHands = containing;
    card.LackingHands = lacking;
  }
}

// [SECTION] Queries

const AIViriSheet::HandInfo& AIViriSheet::_OutOfRangeHand(int handIndex) const {
  M::LogError(kLogChannel, "Hand index " + std::to_string(handIndex) + " names no hand of the sheet of " + m_PlayerId);
  m_OutOfRange = HandInfo();
  return m_OutOfRange;
}

AIViriSheet::HandInfo* AIViriSheet::GetHandInfo(const std::string& playerId) {
  // Shares the search with the const version. Removing const is allowed here because this sheet
  // itself is not const.
  return const_cast<HandInfo*>(static_cast<const AIViriSheet*>(this)->GetHandInfo(playerId));
}

// The envelope is found under kEnvelopeId, not under an empty id, so ViewerLearnsCard translates
// the empty holder first. An unknown id gives null, which callers must test.
const AIViriSheet::HandInfo* AIViriSheet::GetHandInfo(const std::string& playerId) const {
  if (playerId == kEnvelopeId) return &m_Envelope;
  for (const HandInfo& hand : m_Players) {
    if (hand.PlayerId == playerId) return &hand;
  }
  return nullptr;
}

// The envelope's known cards are always included; includeSelf decides only about the owner's hand.
GameCardSet AIViriSheet::GetKnownCards(bool includeSelf) const {
  GameCardSet known = m_Envelope.m_Has;
  for (const HandInfo& hand : m_Players) {
    if (!includeSelf && hand.PlayerId == m_PlayerId) continue;
    known = known.Union(hand.m_Has);
  }
  return known;
}

// Counts the owner's hand as known, so what remains are cards that have not been placed in any
// hand.
GameCardSet AIViriSheet::GetUnknownCards() const { return AllCards().Subtract(GetKnownCards(true)); }

std::string AIViriSheet::GetPlayerWithMostUnknowns() const {
  const HandInfo* fewest = nullptr;
  for (const HandInfo& hand : m_Players) {
    // The sheet's own seat is never asked: it cannot show itself a card.
    if (hand.PlayerId == m_PlayerId) continue;
    // Ranks the others by how few of their cards are known. The strict comparison lets the earlier
    // seat win a tie: known counts of 3, 1 and 1 choose the second.
    if (!fewest || hand.GetNumCardsHas() < fewest->GetNumCardsHas()) fewest = &hand;
  }
  return fewest ? fewest->PlayerId : std::string();
}

// Gives each card of the category the best score among the suggestions containing it, highest
// first. A card with scores 0.2 and 0.7 is listed once with 0.7.
std::vector<std::pair<GameCardId, float>> AIViriSheet::GetCategorySortedBySuggestionDesire(int categoryIndex) const {
  std::vector<std::pair<GameCardId, float>> desires;
  if (!m_CardDeck || categoryIndex < 0 || categoryIndex >= static_cast<int>(m_CardDeck->Categories().size())) {
    return desires;
  }
  const GameCardSet category = m_CardDeck->Categories()[static_cast<std::size_t>(categoryIndex)].CardSet;
  // Each card's place in desires (in order of its first suggestion), by card index.
  std::array<std::int8_t, 64> place;
  // -1 marks a card not listed yet. A position always fits the small type, as there are at most 64
  // cards.
  place.fill(-1);
  for (const SuggestionInfo& suggestion : Suggestions()) {
    const GameCardSet cards = suggestion.Suggestion.Intersection(category);
    if (cards.Empty()) continue;
    const GameCardId card = cards.Lowest();
    // Once the envelope is known to have or lack the card, asking about it teaches nothing new
    // there. It counts as 0 but stays in the list, behind cards with a positive score.
    const bool settled = m_Envelope.Has(card) || m_Envelope.Lacks(card);
    const float desire = settled ? 0.0f : suggestion.Score;
    std::int8_t& at = place[static_cast<std::size_t>(card.GetCardIndex())];
    if (at < 0) {
      at = static_cast<std::int8_t>(desires.size());
      desires.emplace_back(card, desire);
    } else {
      auto& best = desires[static_cast<std::size_t>(at)].second;
      best = std::max(best, desire);
    }
  }
  // The stable sort keeps equal scores in order of first appearance, so the result is the same on
  // each run.
  std::stable_sort(desires.begin(), desires.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return desires;
}

GameCardId AIViriSheet::_RiskDeductionCard(int categoryIndex) const {
  const auto desires = GetCategorySortedBySuggestionDesire(categoryIndex);
  // The most desired card comes first; an invalid category or a sheet without suggestions gives
  // NONE.
  return desires.empty() ? GameCardId(GameCardId::NONE) : desires.front().first;
}

GameCardSet AIViriSheet::SuggestMissingAccusationCards(GameCardSet deducedSolutionCards) const {
  GameCardSet completed = deducedSolutionCards;
  if (!m_CardDeck) return completed;
  for (const auto& category : m_CardDeck->Categories()) {
    // A category that already has a deduced card is left alone. With a suspect and a room deduced,
    // only a weapon is added.
    if (!deducedSolutionCards.Intersection(category.CardSet).Empty()) continue;
    completed = completed.Add(_RiskDeductionCard(category.Index));
  }
  return completed;
}

// Lists, per player id, the cards whose holder is nearly pinned down and might be that player.
// With maxNumberUnknown at 2, a card open for seats 1 and 3 appears under both, while one open for
// three seats is left out. Players without such a card have no entry.
Qzt::DataStore::OrderedMap<std::string, std::vector<AIViriSheet::CardInfo>> AIViriSheet::GetValidInterrogationTargets(
    const Data::GameData& gameData, int maxNumberUnknown) const {
  Qzt::DataStore::OrderedMap<std::string, std::vector<CardInfo>> targets;
  Utils::BitSet32 excluded = 1u << EnvelopeHandIndex();
  // A sheet without a seat has no hand of its own to exclude, and shifting by a negative number is
  // undefined.
  if (m_PlayerIndex >= 0) excluded = excluded.Add(1u << m_PlayerIndex);
  for (const CardInfo& card : Analysed().m_Cards) {
    // The envelope and the owner cannot be questioned, so they are removed before counting and do
    // not use up the limit.
    const Utils::BitSet32 open = card.GetUnknownHands(*this).Subtract(excluded);
    if (open.Empty() || open.GetCount() > maxNumberUnknown) continue;
    std::vector<std::int32_t> seats;
    open.UnpackIndicesInto(seats);
    for (std::int32_t seat : seats) {
      auto player = gameData.GetPlayerByIndex(seat);
      if (!player) continue;
      targets[player->PlayerId()].push_back(card);
    }
  }
  return targets;
}

// Makes no choice itself and ignores the generator and the player id: it hands back the card the
// seat's suggestion picker chose last. The picker must therefore have made its choice before this
// call.
GameCardId AIViriSheet::GetInterrogateCardFromPlayer(Utils::SeededRandom& /*rng*/,
                                                     const Logic::GameContext& gameContext,
                                                     const std::string& /*playerId*/) const {
  const Data::GameData* game = gameContext.GetGameData();
  const auto strategy = game ? AIStrategyManager::GetAIStrategyOfPlayer(*game, m_PlayerId) : nullptr;
  if (!strategy || !strategy->SuggestionPicker) {
    M::LogError(kLogChannel, m_PlayerId + " has no strategy with a suggestion picker: no key-question card");
    return GameCardId(GameCardId::NONE);
  }
  return strategy->SuggestionPicker->GetInterrogationPlayerCard();
}

// For logs: hands 0 and 2 and the envelope read "p[0], p[2], envelope".
std::string AIViriSheet::FormatHandBitSet(Utils::BitSet32 hands) const {
  if (hands.Empty()) return "empty";
  std::vector<std::int32_t> indices;
  hands.UnpackIndicesInto(indices);
  std::string text;
  for (std::int32_t index : indices) {
    if (!text.empty()) text += ", ";
    text += index == EnvelopeHandIndex() ? std::string("envelope") : "p[" + std::to_string(index) + "]";
  }
  return text;
}

void AIViriSheet::Reflect(Engine::Json::Archive& a) {
  // The scores and card summaries are written too, so an analysis still waiting has to run before
  // the first field goes out.
  if (!a.IsReading()) Analysed();
  a("m_PlayerId", m_PlayerId);
  a("m_PlayerIndex", m_PlayerIndex);
  a("m_PlayerOrderIndex", m_PlayerOrderIndex);
  a("m_Players", m_Players);
  a("m_Envelope", m_Envelope);
  a("m_ResponseInfo", m_ResponseInfo);
  a("m_NonDistributedCards", m_NonDistributedCards);
  a("m_SuggestionInfo", m_SuggestionInfo);
  a("m_Cards", m_Cards);
  a("m_AccusationHypothesis", m_AccusationHypothesis);
  a("m_ViriCardsRevealsSet", m_ViriCardsRevealsSet);
  if (a.IsReading()) {
    // The analysis read is the one held; nothing is due until the next Evaluate.
    m_AnalysisAsked = {};
    m_AnalysisHeld = {};
    // Makes the next Evaluate run the rules again, since what was deduced before the read says
    // nothing about the facts just loaded.
    m_DeducedStrategy = nullptr;
  }
}

}  // namespace Vesko::AI
