/*
 * Builds the text of task errors; an aggregate composes its message once, at construction, from
 * the descriptions of its inner exceptions.
 */
#include "engine/async/TaskExceptions.h"

namespace Engine {

namespace {

std::string AggregateMessage(const std::vector<std::exception_ptr>& inner) {
  std::string text = "One or more errors occurred.";
  for (const auto& e : inner) text += " (" + DescribeException(e) + ")";
  return text;
}

}  // namespace

// The base is initialized before m_Inner, so the message is built while inner still holds its
// elements.
AggregateException::AggregateException(std::vector<std::exception_ptr> inner)
    : std::runtime_error(AggregateMessage(inner)), m_Inner(std::move(inner)) {}

std::string DescribeException(const std::exception_ptr& e) {
  if (!e) return "no exception";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace Engine
