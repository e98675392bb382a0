#include <miv/core/Ptr.h>

#include <new>

namespace Miv {

void* PtrInterface::operator new(std::size_t size) { return ::operator new(size); }
void PtrInterface::operator delete(void* p) noexcept { ::operator delete(p); }

void PtrInterface::mivLastReferenceGone() const noexcept {
  auto* self = const_cast<PtrInterface*>(this);
  self->mivRefBitsSet(RefBit::dying);
  try {
    self->zeroReferencesIs(true);
  } catch (...) {
    // Nothing may leave a release: the object goes all the same.
  }
  if (references() != 0) {
    // Kept alive by whoever was told: the object lives on.
    self->mivRefBitsClear(RefBit::dying);
    return;
  }
  delete self;
}

}  // namespace Miv
