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
// turned back into a counted one at any time. The count word also carries three flags:
// bit 29 marks every reactor, bit 30 (set by referencesLeak) keeps an object alive for
// ever, bit 31 marks an object whose count reached zero and that is being destroyed.
// Once bit 31 is set, references taken and dropped by code that runs during the teardown
// (a reactor that makes a Ptr to its dying notifier) never free the object a second time.
#include <atomic>
#include <utility>

#include <miv/core/Types.h>

namespace Miv {

/// The process-wide switch for atomic reference counts; off by default.
struct VFPtrInterface {
  static inline bool enableThreadSafePointers = false;
};

class PtrInterface {
 public:
  class NotifieeConst;
  class Notifiee;

  /// Bits of the count word.
  struct RefBit {
    static constexpr U32 countMask = 0x5fffffffu;  ///< the count proper (bit 30 included)
    static constexpr U32 reactor = 0x20000000u;    ///< set on every reactor
    static constexpr U32 leaked = 0x40000000u;     ///< never freed (referencesLeak)
    static constexpr U32 dying = 0x80000000u;      ///< count reached zero; teardown running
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
    if ((after & (RefBit::countMask | RefBit::dying)) == 0) mivLastReferenceGone();
  }

  /// The number of counted references.
  U32 references() const noexcept { return word_.load(std::memory_order_relaxed) & RefBit::countMask & ~RefBit::leaked; }

  /// Keeps the object alive for the rest of the process.
  void referencesLeak() noexcept { word_.fetch_or(RefBit::leaked, std::memory_order_relaxed); }
  bool isLeaked() const noexcept { return (word_.load(std::memory_order_relaxed) & RefBit::leaked) != 0; }

  /// True from the moment the count reached zero until the object is gone.
  bool isDying() const noexcept { return (word_.load(std::memory_order_relaxed) & RefBit::dying) != 0; }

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
