#pragma once
// A table from 64-bit ids to counted pointers, open-addressed: the slots lie in one array and a
// lookup probes them in a row from the id's home slot, so that it touches one cache line or
// two, where a node-based map follows a bucket, the node before and the node itself. The ids
// are any 64-bit numbers (a peer chooses them); the table is never more than half full, and a
// removal moves the later slots of the probe sequence back rather than leaving a mark.
#include <cstddef>
#include <memory>
#include <utility>

#include <miv/core/Ptr.h>
#include <miv/core/Types.h>

namespace Miv {

template <class T>
class IdTable {
 public:
  std::size_t size() const noexcept { return size_; }

  /// What is stored under `id`, or null.
  T* find(U64 id) const noexcept {
    if (size_ == 0) return nullptr;
    for (std::size_t i = home(id);; i = (i + 1) & mask_) {
      Slot const& s = slots_[i];
      if (!s.value) return nullptr;
      if (s.id == id) return s.value.ptr();
    }
  }

  /// Stores `value` under `id`, in place of what was there; a null value removes the id.
  void set(U64 id, Ptr<T> value) {
    if (!value) {
      take(id);
      return;
    }
    if (size_ + 1 > (mask_ + 1) / 2) grow();
    std::size_t i = home(id);
    for (; slots_[i].value; i = (i + 1) & mask_) {
      if (slots_[i].id == id) {
        slots_[i].value = std::move(value);
        return;
      }
    }
    slots_[i].id = id;
    slots_[i].value = std::move(value);
    ++size_;
  }

  /// Takes out what is stored under `id`; null when nothing is.
  Ptr<T> take(U64 id) noexcept {
    if (size_ == 0) return nullptr;
    std::size_t i = home(id);
    for (; slots_[i].id != id || !slots_[i].value; i = (i + 1) & mask_)
      if (!slots_[i].value) return nullptr;
    Ptr<T> taken = std::move(slots_[i].value);
    --size_;
    // The slots after the freed one, up to the next free slot, move back into it unless their
    // home lies after it (cyclically) and up to where they stand.
    for (std::size_t j = (i + 1) & mask_; slots_[j].value; j = (j + 1) & mask_) {
      std::size_t const k = home(slots_[j].id);
      bool const stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (stays) continue;
      slots_[i].id = slots_[j].id;
      slots_[i].value = std::move(slots_[j].value);
      i = j;
    }
    return taken;
  }

  /// Hands each value to `f(T&)`, in no particular order; `f` leaves the table as it is.
  template <class F>
  void each(F const& f) const {
    std::size_t const capacity = mask_ == 0 ? 0 : mask_ + 1;
    for (std::size_t i = 0; i < capacity; ++i)
      if (slots_[i].value) f(*slots_[i].value);
  }

  /// Empties the table, then hands each value it held to `f(Ptr<T>&)`, in no particular order;
  /// `f` may change the table meanwhile. Nothing is allocated.
  template <class F>
  void takeAll(F const& f) {
    std::unique_ptr<Slot[]> const old = std::exchange(slots_, nullptr);
    std::size_t const capacity = mask_ == 0 ? 0 : mask_ + 1;
    mask_ = 0;
    shift_ = 64;
    size_ = 0;
    for (std::size_t i = 0; i < capacity; ++i)
      if (old[i].value) f(old[i].value);
  }

 private:
  struct Slot {
    U64 id = 0;
    Ptr<T> value;
  };

  std::size_t home(U64 id) const noexcept {
    // Fibonacci hashing: the top bits of the product spread ids that differ in any bits.
    return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  void grow() {
    std::size_t const capacity = mask_ == 0 ? 16 : (mask_ + 1) * 2;
    auto old = std::exchange(slots_, std::make_unique<Slot[]>(capacity));
    std::size_t const oldCapacity = mask_ == 0 ? 0 : mask_ + 1;
    mask_ = capacity - 1;
    shift_ = 64;
    for (std::size_t c = capacity; c > 1; c /= 2) --shift_;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
      if (!old[i].value) continue;
      std::size_t j = home(old[i].id);
      while (slots_[j].value) j = (j + 1) & mask_;
      slots_[j].id = old[i].id;
      slots_[j].value = std::move(old[i].value);
    }
  }

  std::unique_ptr<Slot[]> slots_;
  std::size_t mask_ = 0;
  unsigned shift_ = 64;
  std::size_t size_ = 0;
};

}  // namespace Miv
