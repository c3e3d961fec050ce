#pragma once
// The rule that measures one case-file task: shown a finished match, it says
// how far the match advanced the task. Evaluators only read the match (the
// one exception keeps the cards it has already counted on the device).

#include <string>
#include <utility>

#include "game/content/ECardCategory.h"
#include "game/state/GameCardSet.h"

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class CaseFileTask;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko {

class CaseFileTaskEvaluator {
public:
  virtual ~CaseFileTaskEvaluator() = default;
  // extraData: the page's (the suspect's id on a suspect's page, else empty).
  virtual int EvaluateProgress(const DataStore::VeskoDataStore& dataStore, const Data::GameData& gameData,
                               const LocalGameData& localGameData, const DataStore::CaseFileTask& caseFileTaskData,
                               const std::string& extraData) const = 0;

protected:
  // The cards of cardSet that are of that category in the match's deck.
  static Data::GameCardSet _GetCardForCategory(Data::GameCardSet cardSet, const Data::GameData& gameData,
                                               DataStore::ECardCategory category);
};

template <class... T>
class CaseFileTaskEvaluatorOf;

template <class T1>
class CaseFileTaskEvaluatorOf<T1> : public CaseFileTaskEvaluator {
public:
  explicit CaseFileTaskEvaluatorOf(T1 value) : m_Value(std::move(value)) {}

protected:
  T1 m_Value;
};

template <class T1, class T2>
class CaseFileTaskEvaluatorOf<T1, T2> : public CaseFileTaskEvaluatorOf<T1> {
public:
  CaseFileTaskEvaluatorOf(T1 value, T2 value2) : CaseFileTaskEvaluatorOf<T1>(std::move(value)), m_Value2(std::move(value2)) {}

protected:
  T2 m_Value2;
};

template <class T1, class T2, class T3>
class CaseFileTaskEvaluatorOf<T1, T2, T3> : public CaseFileTaskEvaluatorOf<T1, T2> {
public:
  CaseFileTaskEvaluatorOf(T1 value, T2 value2, T3 value3)
      : CaseFileTaskEvaluatorOf<T1, T2>(std::move(value), std::move(value2)), m_Value3(std::move(value3)) {}

protected:
  T3 m_Value3;
};

}  // namespace Vesko
