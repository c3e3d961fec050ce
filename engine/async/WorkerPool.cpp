/*
 * Runs queued jobs on a few threads that share one deque under one mutex. Enqueue adds at the back
 * and wakes a thread; Run takes from the front and calls the job with the mutex released, so a
 * slow job does not block the queue. The pool is a function-local static, built by the first call
 * that needs it, ThreadCount included.
 */
#include "engine/async/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

thread_local bool t_IsWorker = false;

class Pool {
public:
  Pool() {
    // Jobs post to the main-thread queue; it must outlive this pool, so it is
    // created first (and destroyed after).
    MainThread::PendingCount();
    unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, which becomes 2 here; 16
    // becomes 4.
    n = std::clamp(n, 2u, 4u);
    for (unsigned i = 0; i < n; ++i) m_Threads.emplace_back([this] { Run(); });
  }
  ~Pool() {
    // Declared outside the lock so that the dropped jobs, and whatever they captured, are
    // destroyed after the mutex is released and the threads are joined.
    std::deque<std::function<void()>> dropped;
    {
      std::lock_guard lock(m_Mutex);
      m_Stopping = true;
      dropped.swap(m_Jobs);
    }
    m_Wake.notify_all();
    for (std::thread& t : m_Threads) t.join();
  }

  void Enqueue(std::function<void()> job) {
    {
      std::lock_guard lock(m_Mutex);
      if (m_Stopping) return;
      m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
  }

  std::size_t Size() const { return m_Threads.size(); }

private:
  void Run() {
    t_IsWorker = true;
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(m_Mutex);
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
        if (m_Stopping) return;
        job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
      }
      // An exception leaving a thread's function would end the program, so it is logged and the
      // thread goes on.
      try {
        job();
      } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a worker job: ") + e.what());
      } catch (...) {
        Log::Error("Exception in a worker job: unknown exception");
      }
    }
  }

  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<std::function<void()>> m_Jobs;
  std::vector<std::thread> m_Threads;
  bool m_Stopping = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void WorkerPool::Enqueue(std::function<void()> job) {
  if (job) ThePool().Enqueue(std::move(job));
}

std::size_t WorkerPool::ThreadCount() { return ThePool().Size(); }

bool WorkerPool::IsWorkerThread() { return t_IsWorker; }

}  // namespace Engine
