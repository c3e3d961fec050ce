#pragma once
// What awaiting a task can throw besides the task's own error.

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// Thrown by code that gave up because its cancellation token fired. A task
// coroutine that lets it escape ends Canceled rather than Faulted.
class OperationCanceledException : public std::runtime_error {
public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
  explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

// Thrown by awaiting (or reading the result of) a canceled task.
class TaskCanceledException : public OperationCanceledException {
public:
  TaskCanceledException() : OperationCanceledException("A task was canceled.") {}
};

// Every error of a group of tasks (WhenAll).
class AggregateException : public std::runtime_error {
public:
  explicit AggregateException(std::vector<std::exception_ptr> inner);
  const std::vector<std::exception_ptr>& InnerExceptions() const { return m_Inner; }

private:
  std::vector<std::exception_ptr> m_Inner;
};

// The message of an exception, for logs.
std::string DescribeException(const std::exception_ptr& e);

}  // namespace Engine
