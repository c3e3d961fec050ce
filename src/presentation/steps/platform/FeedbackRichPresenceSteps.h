#pragma once
// Instant steps that publish the player's rich presence through the
// platform's presence facade when they start: clear it, set one of its
// parameters, publish a status, a group (a friends' room and its size) or
// the data a friend needs to join.

#include <memory>
#include <string>

#include "game/content/Status.h"
#include "game/content/StatusParameter.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Feedback {

// The shared shape: finished at once, nothing on update or end.
class FeedbackInstantPresenceStep : public IFeedback {
public:
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }
};

class FeedbackClearRichPresence : public FeedbackInstantPresenceStep {
public:
  void OnStart() override;
};

// The parameter's record is looked up at construction; a kind the content
// has no record of is logged then and the step sets nothing.
class FeedbackSetRichPresenceParameter : public FeedbackInstantPresenceStep {
public:
  FeedbackSetRichPresenceParameter(const DataStore::VeskoDataStore& dataStore, DataStore::EStatusParameter parameter,
                                   std::string value = {});
  void OnStart() override;

  const std::shared_ptr<DataStore::StatusParameter>& Parameter() const { return m_StatusParameter; }
  const std::string& Value() const { return m_Value; }

private:
  std::shared_ptr<DataStore::StatusParameter> m_StatusParameter;
  std::string m_Value;
};

// Publishes the status record of that kind with its variables filled from
// the presence data of that moment.
class FeedbackSetRichPresenceStatus : public FeedbackInstantPresenceStep {
public:
  FeedbackSetRichPresenceStatus(std::shared_ptr<const DataStore::VeskoDataStore> dataStore, DataStore::EStatus status)
      : m_Status(status), m_DataStore(std::move(dataStore)) {}
  void OnStart() override;

private:
  DataStore::EStatus m_Status;
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
};

class FeedbackSetRichPresenceGroup : public FeedbackInstantPresenceStep {
public:
  FeedbackSetRichPresenceGroup(std::string group, int groupSize) : m_Group(std::move(group)), m_GroupSize(groupSize) {}
  void OnStart() override;

private:
  std::string m_Group;
  int m_GroupSize;
};

class FeedbackSetRichPresenceConnectData : public FeedbackInstantPresenceStep {
public:
  explicit FeedbackSetRichPresenceConnectData(std::string data = {}) : m_Data(std::move(data)) {}
  void OnStart() override;

private:
  std::string m_Data;
};

}  // namespace Vesko::Feedback
