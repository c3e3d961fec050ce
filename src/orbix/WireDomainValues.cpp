/*
 * Defines the one constructor that needs a random id, which keeps the Guid header out of the
 * header that many wire types share.
 */
#include "orbix/WireDomainValues.h"

#include "engine/codec/Guid.h"

namespace Orbix::Cloud::Shared::Domain::Values {

UserReport::UserReport(std::string reporter, std::string offender, std::vector<ReportReasons> reasons)
    : ReporterTolleranId(std::move(reporter)), OffenderTolleranId(std::move(offender)),
      ReportedReasons(std::move(reasons)), ReportedAtTimestamp(Engine::DateTime::UtcNow()),
      DocumentId(Engine::Guid::NewGuid().ToString()) {}

}  // namespace Orbix::Cloud::Shared::Domain::Values
