#include "Engine/Time/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Engine::Scheduler {
namespace {

std::vector<std::unique_ptr<Job>> jobs;

// By index, because firing a job can add others.
template <class Predicate>
void FireWhere(Predicate predicate) {
  for (size_t i = 0, count = jobs.size(); i < count; ++i) {
    if (predicate(*jobs[i])) jobs[i]->Fire();
  }
}

}  // namespace

Job& Add(std::unique_ptr<Job> job) { return *jobs.emplace_back(std::move(job)); }

void CancelTagged(std::string_view tag) {
  for (const auto& job : jobs) {
    if (!tag.empty() && job->tag == tag) job->Cancel();
  }
}

void RunDue() {
  FireWhere([](const Job& job) { return !job.AwaitsEndOfFrame() && job.IsDue(); });
}

void RunEndOfFrame() {
  FireWhere([](const Job& job) { return job.AwaitsEndOfFrame(); });
}

void Sweep() {
  // Freeing a routine runs the destructors of its locals, so the list is put in order first.
  static std::vector<std::unique_ptr<Job>> ended;
  for (auto& job : jobs) {
    if (job->IsOver()) ended.push_back(std::move(job));
  }
  std::erase(jobs, nullptr);
  ended.clear();
}

void Clear() {
  for (const auto& job : jobs) job->Cancel();
  Sweep();
}

}  // namespace Engine::Scheduler
