/*
 * Keeps one process-wide host pointer and falls back to a static default host while it is null, so
 * callers always get a reference.
 */
#include "progression/ProgressionHost.h"

namespace Vesko {

namespace {
std::shared_ptr<IProgressionHost>& Installed() {
  static std::shared_ptr<IProgressionHost> s_Host;
  return s_Host;
}
}  // namespace

IProgressionHost& ProgressionHost() {
  static IProgressionHost s_Headless;
  return Installed() ? *Installed() : s_Headless;
}

void SetProgressionHost(std::shared_ptr<IProgressionHost> host) { Installed() = std::move(host); }

}  // namespace Vesko
