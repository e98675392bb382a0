// Every allocation of the process passes here, for AllocationCount.
#include "Allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace InvRyxBench {

// The totals are static, so they outlive the object until the next one zeroes them; counting
// starts only once they are cleared.
AllocationCount::AllocationCount() noexcept {
  calls_ = bytes_ = 0;
  live_ = blocks_ = 0;
  active_ = true;
}

AllocationCount::~AllocationCount() { active_ = false; }

void AllocationCount::allocated(void* p, std::size_t size) noexcept {
  if (!active_) return;
  ++calls_;
  bytes_ += size;
  // Uses the allocator's own size, as freed() does, so a block made and released during one count
  // adds up to zero.
  live_ += static_cast<long long>(malloc_usable_size(p));
  ++blocks_;
}

// A block made before the count began is subtracted too, which can take the totals below zero.
void AllocationCount::freed(void* p) noexcept {
  if (!active_ || !p) return;
  live_ -= static_cast<long long>(malloc_usable_size(p));
  --blocks_;
}

}  // namespace InvRyxBench

namespace {

void* allocate(std::size_t size) {
  // malloc(0) may return null, which would look like exhaustion here, so an empty request takes
  // one byte but is recorded as 0.
  if (void* p = std::malloc(size ? size : 1)) {
    InvRyxBench::AllocationCount::allocated(p, size);
    return p;
  }
  throw std::bad_alloc();
}

void release(void* p) noexcept {
  // Must precede the free: the size is read from the block while it is still allocated.
  InvRyxBench::AllocationCount::freed(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
