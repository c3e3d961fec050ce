/*
 * Each step hands the values it was built with to the presence facade in OnStart and keeps no
 * state of its progress. Because the facade's data is shared between the steps, their start order
 * decides what is published: a clear goes before the setters, and parameters go before the status
 * that uses them.
 */
#include "presentation/steps/platform/FeedbackRichPresenceSteps.h"

#include "app/platforms/RichPresence.h"
#include "app/platforms/RichPresenceStatus.h"
#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::Feedback {

using Qzt::Presence::RichPresence;

void FeedbackClearRichPresence::OnStart() { RichPresence::Clear(); }

FeedbackSetRichPresenceParameter::FeedbackSetRichPresenceParameter(const DataStore::VeskoDataStore& dataStore,
                                                                   DataStore::EStatusParameter parameter,
                                                                   std::string value)
    : m_StatusParameter(dataStore.GetStatusParameterByType(parameter)), m_Value(std::move(value)) {
  // Reported here, once, because the kind itself is not stored; OnStart then only skips the step.
  if (!m_StatusParameter)
    QztLogger::M::LogError("RichPresence", "No presence parameter record of kind " +
                                               std::string(Engine::Json::EnumToString(parameter)));
}

void FeedbackSetRichPresenceParameter::OnStart() {
  if (m_StatusParameter) RichPresence::SetData(m_StatusParameter->Key, m_Value);
}

// The status picks up its variables when this runs, so a parameter set afterwards is not part of
// this publication.
void FeedbackSetRichPresenceStatus::OnStart() {
  if (m_DataStore) Presence::SetRichPresenceStatus(*m_DataStore, m_Status);
}

void FeedbackSetRichPresenceGroup::OnStart() { RichPresence::SetGroup(m_Group, m_GroupSize); }

void FeedbackSetRichPresenceConnectData::OnStart() { RichPresence::SetConnectData(m_Data); }

}  // namespace Vesko::Feedback
