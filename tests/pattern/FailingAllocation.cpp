/*
 * Counts down each thread's allocations in operator new, which throws when the count set by failAt
 * runs out.
 */
#include "FailingAllocation.h"

#include <dlfcn.h>

#include <cstdlib>
#include <new>

namespace {

thread_local unsigned long countdown = 0;
thread_local bool hit = false;

using NewFn = void* (*)(std::size_t);

NewFn replaced() noexcept {
  static NewFn const fn = [] {
    // RTLD_NEXT skips the definition below, which would otherwise call itself without end.
    auto f = reinterpret_cast<NewFn>(dlsym(RTLD_NEXT, "_Znwm"));
    if (!f) std::abort();
    return f;
  }();
  return fn;
}

}  // namespace

namespace TestAlloc {

void failAt(unsigned long n) noexcept {
  countdown = n;
  hit = false;
}

bool failed() noexcept { return hit; }

}  // namespace TestAlloc

void* operator new(std::size_t size) {
  // After failAt(2) the first call leaves 1 and allocates; the second reaches 0, which throws and
  // also disarms.
  if (countdown != 0 && --countdown == 0) {
    hit = true;
    throw std::bad_alloc();
  }
  return replaced()(size);
}
