#pragma once
// Allocation failures on demand. The test binary's operator new hands every request to the
// operator new it replaces (the sanitizer's, or the standard library's), so the pairing of
// allocation and release stays theirs; when armed it throws std::bad_alloc once, at a chosen
// allocation of the arming thread.

namespace TestAlloc {

/// The `n`-th allocation from now on this thread (1: the next) throws std::bad_alloc; 0 disarms.
void failAt(unsigned long n) noexcept;
/// True when the armed failure happened since the last failAt; the seam is disarmed then.
bool failed() noexcept;

}  // namespace TestAlloc
