#pragma once
// The benchmarks' count of allocations: every operator new and delete of the process passes
// through Allocations.cpp, which tells the count while one is open.
#include <cstddef>

#include <miv/core/Types.h>

namespace InvRyxBench {

/// Counts what is allocated and freed while it lives; one at a time. The bytes are those the
/// allocator hands out (the request rounded up to its chunk size, without its header).
class AllocationCount {
 public:
  AllocationCount() noexcept;
  AllocationCount(AllocationCount const&) = delete;
  AllocationCount& operator=(AllocationCount const&) = delete;
  ~AllocationCount();

  /// Allocations made, and the bytes asked for.
  U64 calls() const noexcept { return calls_; }
  U64 bytes() const noexcept { return bytes_; }
  /// What was allocated less what was freed meanwhile (negative when more was freed): bytes
  /// and blocks.
  long long liveBytes() const noexcept { return live_; }
  long long liveBlocks() const noexcept { return blocks_; }

  static void allocated(void* p, std::size_t size) noexcept;
  static void freed(void* p) noexcept;

 private:
  static inline bool active_ = false;
  static inline U64 calls_ = 0;
  static inline U64 bytes_ = 0;
  static inline long long live_ = 0;
  static inline long long blocks_ = 0;
};

}  // namespace InvRyxBench
