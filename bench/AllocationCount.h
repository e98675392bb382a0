#pragma once
// Counts the allocations of the process: the benchmarks' operator new (InvRyxBench.cpp) reports
// each one here.
#include <cstddef>

#include <miv/core/Types.h>

namespace Bench {

/// Counts the allocations made while it lives; one at a time.
class AllocationCount {
 public:
  AllocationCount() noexcept {
    calls_ = 0;
    bytes_ = 0;
    active_ = true;
  }
  AllocationCount(AllocationCount const&) = delete;
  AllocationCount& operator=(AllocationCount const&) = delete;
  ~AllocationCount() { active_ = false; }

  static void record(std::size_t size) noexcept {
    if (!active_) return;
    ++calls_;
    bytes_ += size;
  }
  U64 calls() const noexcept { return calls_; }
  U64 bytes() const noexcept { return bytes_; }

 private:
  static inline bool active_ = false;
  static inline U64 calls_ = 0;
  static inline U64 bytes_ = 0;
};

}  // namespace Bench
