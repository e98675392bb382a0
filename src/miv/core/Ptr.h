#pragma once
// Intrusive reference counting.
//
//   class Board : public Miv::PtrInterface { ... };
//   Miv::Ptr<Board> b = new Board;      // count 1
//   Miv::Ptr<Board const> c = b;        // count 2, read-only view
//   b = nullptr;                        // count 1
//   c = nullptr;                        // count 0: the board is deleted
//
// The count lives in the object, so a Ptr is one pointer wide and a raw pointer can be
// turned back into a counted one at any time. The object is freed when its count word masked
// with countMask (0x5fffffff) reaches zero. The word also carries four flags:
//
//   bit 31  marked for deletion: a collection's transaction marks its entries and sweeps
//           those still marked
//   bit 30  leaked (referencesLeak): inside the mask, so the object is never freed
//   bit 29  notification active: set on every reactor when it is made
//   bit 28  dying: the count reached zero and the teardown runs; inside the mask
//
//   Miv::Ptr<Board> d = new Board;      // word 0x00000001
//   d->mivMarkedForDeletionIs(true);    // word 0x80000001; references() is still 1
//   d = nullptr;                        // word 0x80000000: masked, zero; freed as any other
//
// Bits 31 and 29 lie outside the mask: they never keep an object alive nor change
// references(). Bits 30 and 28 lie inside it: once the dying bit is set, references taken and
// dropped by code that runs during the teardown (a reactor that makes a Ptr to its dying
// notifier) leave the masked word above zero and never free the object a second time.
#include <atomic>
#include <utility>

#include <miv/core/Types.h>

namespace Miv {

class MivType;

/// The process-wide switch for atomic reference counts; off by default.
struct VFPtrInterface {
  static inline bool enableThreadSafePointers = false;
};

class PtrInterface {
 public:
  class NotifieeConst;
  class Notifiee;

  /// The type object of every counted object.
  static MivType* _fwkType();

  /// Bits of the count word.
  struct RefBit {
    static constexpr U32 countMask = 0x5fffffffu;           ///< freed when the word masked with this is zero
    static constexpr U32 count = 0x0fffffffu;               ///< the count proper
    static constexpr U32 dying = 0x10000000u;               ///< count reached zero; teardown running
    static constexpr U32 notificationActive = 0x20000000u;  ///< set on every reactor when it is made
    static constexpr U32 leaked = 0x40000000u;              ///< never freed (referencesLeak)
    static constexpr U32 markedForDeletion = 0x80000000u;   ///< swept by a collection's transaction
  };

  void newRef() const noexcept {
    if (VFPtrInterface::enableThreadSafePointers) {
      word_.fetch_add(1, std::memory_order_relaxed);
    } else {
      word_.store(word_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
  }

  void deleteRef() const noexcept {
    U32 after;
    if (VFPtrInterface::enableThreadSafePointers) {
      after = word_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    } else {
      after = word_.load(std::memory_order_relaxed) - 1;
      word_.store(after, std::memory_order_relaxed);
    }
    if ((after & RefBit::countMask) == 0) mivLastReferenceGone();
  }

  /// newRef and deleteRef for a loop that reads the switch for atomic counts itself, once for
  /// each pair made on one thread; the plain counts, the default, are laid out first.
  void mivNewRef(bool atomic) const noexcept {
    if (atomic) [[unlikely]] {
      word_.fetch_add(1, std::memory_order_relaxed);
    } else {
      word_.store(word_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
  }
  void mivDeleteRef(bool atomic) const noexcept {
    U32 after;
    if (atomic) [[unlikely]] {
      after = word_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    } else {
      after = word_.load(std::memory_order_relaxed) - 1;
      word_.store(after, std::memory_order_relaxed);
    }
    if ((after & RefBit::countMask) == 0) mivLastReferenceGone();
  }

  /// Drops a reference that newRef took, but never frees: for an object under construction,
  /// which code run by its constructor may hold and let go before its creator holds it.
  void mivDeleteRefKeep() const noexcept {
    if (VFPtrInterface::enableThreadSafePointers) [[unlikely]] {
      word_.fetch_sub(1, std::memory_order_acq_rel);
    } else {
      word_.store(word_.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
    }
  }

  /// The number of counted references, without the flags.
  U32 references() const noexcept { return word_.load(std::memory_order_relaxed) & RefBit::count; }

  /// Keeps the object alive for the rest of the process.
  void referencesLeak() noexcept { mivRefBitsSet(RefBit::leaked); }
  bool isLeaked() const noexcept { return mivRefBit(RefBit::leaked); }

  /// True from the moment the count reached zero until the object is gone.
  bool isDying() const noexcept { return mivRefBit(RefBit::dying); }

  /// The mark of an entry that a collection's transaction is to sweep. The object is freed as
  /// usual when its last reference goes, marked or not.
  void mivMarkedForDeletionIs(bool marked) noexcept { mivRefBitIs(RefBit::markedForDeletion, marked); }
  bool mivMarkedForDeletion() const noexcept { return mivRefBit(RefBit::markedForDeletion); }

  /// Whether this object takes notifications; every reactor starts with it set.
  bool mivNotificationActive() const noexcept { return mivRefBit(RefBit::notificationActive); }
  void mivNotificationActiveIs(bool active) noexcept { mivRefBitIs(RefBit::notificationActive, active); }

  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;

  /// Told by the runtime when the last reference is gone, before the object is freed.
  /// A receiver that takes a new reference and keeps it keeps the object alive.
  virtual void zeroReferencesIs(bool) {}

 protected:
  PtrInterface() noexcept = default;
  PtrInterface(PtrInterface const&) noexcept : word_(0) {}
  PtrInterface& operator=(PtrInterface const&) noexcept { return *this; }
  virtual ~PtrInterface() = default;

  void mivRefBitsSet(U32 bits) noexcept { word_.fetch_or(bits, std::memory_order_relaxed); }
  void mivRefBitsClear(U32 bits) noexcept { word_.fetch_and(~bits, std::memory_order_relaxed); }
  void mivRefBitIs(U32 bit, bool on) noexcept { on ? mivRefBitsSet(bit) : mivRefBitsClear(bit); }
  bool mivRefBit(U32 bit) const noexcept { return (word_.load(std::memory_order_relaxed) & bit) != 0; }

 private:
  void mivLastReferenceGone() const noexcept;
  mutable std::atomic<U32> word_{0};
};

/// A counted pointer to T (T derives from PtrInterface; T may be const).
template <class T>
class Ptr {
 public:
  using element_type = T;

  Ptr() noexcept = default;
  Ptr(std::nullptr_t) noexcept {}
  Ptr(T* p) noexcept : p_(p) {
    if (p_) p_->newRef();
  }
  Ptr(Ptr const& o) noexcept : Ptr(o.p_) {}
  Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ptr(Ptr<U> const& o) noexcept : Ptr(o.ptr()) {}
  template <class U>
  Ptr(Ptr<U>&& o) noexcept : p_(o.release()) {}
  ~Ptr() {
    if (p_) p_->deleteRef();
  }

  Ptr& operator=(Ptr const& o) noexcept {
    Ptr(o).swap(*this);
    return *this;
  }
  Ptr& operator=(Ptr&& o) noexcept {
    Ptr(std::move(o)).swap(*this);
    return *this;
  }
  Ptr& operator=(std::nullptr_t) noexcept {
    Ptr().swap(*this);
    return *this;
  }

  T* ptr() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  /// Takes over a reference that `p` already counts.
  static Ptr adopt(T* p) noexcept {
    Ptr r;
    r.p_ = p;
    return r;
  }

  /// Gives up the reference without dropping it.
  T* release() noexcept { return std::exchange(p_, nullptr); }
  void swap(Ptr& o) noexcept { std::swap(p_, o.p_); }

  template <class U>
  bool operator==(Ptr<U> const& o) const noexcept {
    return p_ == o.ptr();
  }
  bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }

 private:
  T* p_ = nullptr;
};

template <class T, class U>
Ptr<T> ptr_cast(Ptr<U> const& p) noexcept {
  return Ptr<T>(dynamic_cast<T*>(p.ptr()));
}

[[noreturn]] void throwNullValidPtr();

/// A Ptr that is never null: making one from null raises RangeException "null ValidPtr".
template <class T>
class ValidPtr : public Ptr<T> {
 public:
  ValidPtr(T* p) : Ptr<T>(p) { check(); }
  ValidPtr(Ptr<T> const& p) : Ptr<T>(p) { check(); }
  ValidPtr(Ptr<T>&& p) : Ptr<T>(std::move(p)) { check(); }
  template <class U>
  ValidPtr(Ptr<U> const& p) : Ptr<T>(p) {
    check();
  }

 private:
  void check() const {
    if (!this->ptr()) throwNullValidPtr();
  }
};

}  // namespace Miv
