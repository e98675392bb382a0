#pragma once
// What the peer's copies hold and name, as an output keeps it for its releases (Out::namedIs):
// the slots (a holder's attribute, and a collection member's key) that hold or name an entity,
// found by the slot, by the holder and by the target.
//
// Each slot lies once in an array of fixed-size chunks, its key inline: a number, a real's bits,
// or a shared text, whose copy takes a reference and copies nothing. A freed slot goes on a free
// list. Open-addressed tables of slot numbers find the slots: one by slot, one the first slot of
// each holder, one the first of each of a holder's attributes and one the first slot of each
// target. The slots of one holder, one attribute after the other, and those naming one target are
// chained both ways from there, so that a marker walks the slots of its attribute alone. A slot
// costs its 48 bytes and a word of the tables by slot and by target (never more than four fifths
// full), and nothing is allocated for it on its own.
#include <cstddef>
#include <memory>
#include <vector>

#include <miv/core/String.h>
#include <miv/core/Types.h>

namespace Miv::NboAttrLog {

/// A collection member's key among what the peer's copies hold: the number, the real (-0 as +0)
/// or the text that the collection's key type has; none for a single reference or child. Two
/// keys of one attribute are one slot when they are equal so.
class SlotKey {
 public:
  SlotKey() noexcept = default;
  static SlotKey number(U64 n) noexcept { return SlotKey(Kind::number, n, {}); }
  static SlotKey real(double r) noexcept;
  static SlotKey text(String8 t) noexcept { return SlotKey(Kind::text, 0, std::move(t)); }

 private:
  friend class PeerNames;
  enum class Kind : U8 { none, number, real, text };
  SlotKey(Kind kind, U64 bits, String8 text) noexcept : kind_(kind), bits_(bits), text_(std::move(text)) {}
  U64 hash() const noexcept { return kind_ == Kind::text ? text_.hash() : bits_; }
  Kind kind_ = Kind::none;
  U64 bits_ = 0;
  String8 text_;
};

class PeerNames {
 public:
  PeerNames() noexcept;
  PeerNames(PeerNames const&) = delete;
  PeerNames& operator=(PeerNames const&) = delete;
  ~PeerNames();

  /// The slots kept.
  std::size_t size() const noexcept { return size_; }
  /// Slot (`holder`, `attr`, `key`) holds or names `target` (a `swept` one: the peer's
  /// transactions on the attribute mark and sweep it); target 0 drops the slot.
  void namedIs(U64 holder, AttributeId attr, SlotKey const& key, bool swept, U64 target);
  /// A begin marker of `holder`'s attribute `attr` (0: every attribute) marks each swept slot of
  /// it; an end drops those that are marked still.
  void markerWritten(U64 holder, AttributeId attr, bool begin);
  /// Drops every slot of `holder`.
  void holderDropped(U64 holder) noexcept;
  void clear() noexcept;

  /// Whether `is(holder)` holds for the holder of a slot that names `target`.
  template <class Is>
  bool anyHolderOf(U64 target, Is const& is) const {
    for (U32 s = firstOf(byTarget_, &Slot::target, target); s != none; s = at(s).targetChain.next)
      if (is(at(s).holder)) return true;
    return false;
  }
  /// Hands `f` the holder of each slot that names `target` (a holder once per slot).
  template <class F>
  void eachHolderOf(U64 target, F const& f) const {
    for (U32 s = firstOf(byTarget_, &Slot::target, target); s != none; s = at(s).targetChain.next) f(at(s).holder);
  }
  /// Hands `f` the target of each slot of `holder`.
  template <class F>
  void eachTargetOf(U64 holder, F const& f) const {
    for (U32 s = firstOf(byHolder_, &Slot::holder, holder); s != none; s = at(s).holderChain.next) f(at(s).target);
  }

 private:
  static constexpr U32 none = ~U32(0);

  struct Link {
    U32 prev = none;
    U32 next = none;
  };
  struct Slot {
    Slot() noexcept : bits(0) {}
    Slot(Slot const&) = delete;
    Slot& operator=(Slot const&) = delete;
    ~Slot() { keyIs({}); }
    /// Takes `key` in place of the one held.
    void keyIs(SlotKey const& key) noexcept;
    bool hasKey(SlotKey const& key) const noexcept {
      if (kind != key.kind_) return false;
      return kind == SlotKey::Kind::text ? text == key.text_ : bits == key.bits_;
    }
    U64 keyHash() const noexcept { return kind == SlotKey::Kind::text ? text.hash() : bits; }

    U64 holder = 0;
    U64 target = 0;
    union {
      U64 bits;  ///< a number's, or a real's
      String8 text;
    };
    AttributeId attr = 0;
    SlotKey::Kind kind = SlotKey::Kind::none;
    bool swept = false;
    bool marked = false;  ///< a begin went since the slot was last written
    Link holderChain;     ///< the holder's slots, by attribute; the free list, for a free one
    Link targetChain;     ///< the slots that name the target
  };

  /// Slot numbers, open-addressed by a hash of the slot each names (`hashOf`): a lookup probes in
  /// a row from the hash's home, a removal moves the later entries of the row back rather than
  /// leaving a mark.
  class Table {
   public:
    using HashOf = U64 (*)(Slot const&) noexcept;
    explicit Table(HashOf hashOf) noexcept : hashOf_(hashOf) {}
    /// The entry, from `hash`'s home on, whose slot `is(slot)` takes, or else the free entry that
    /// ends the row, where such a slot goes (taken); null while the table has no room at all.
    template <class Is>
    U32* place(U64 hash, Is const& is) const noexcept {
      if (!entries_) return nullptr;
      for (std::size_t i = home(hash);; i = (i + 1) & mask_) {
        U32& e = entries_[i];
        if (e == none || is(e)) return &e;
      }
    }
    /// The entry whose slot `is(slot)` takes, or null.
    template <class Is>
    U32* find(U64 hash, Is const& is) const noexcept {
      U32* const e = size_ ? place(hash, is) : nullptr;
      return e && *e != none ? e : nullptr;
    }
    /// Makes room for one more entry: the entries that place gives stay where they are until the
    /// next one is taken.
    void roomIs(PeerNames const& names);
    /// Slot `s` takes free entry `e` (from place, in the room made before).
    void taken(U32* e, U32 s) noexcept {
      *e = s;
      ++size_;
    }
    /// Removes entry `e`.
    void erase(U32* e, PeerNames const& names) noexcept;
    void clear() noexcept;

   private:
    std::size_t home(U64 hash) const noexcept {
      // Fibonacci hashing: the top bits of the product spread hashes that differ in any bits.
      return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    HashOf hashOf_;
    std::unique_ptr<U32[]> entries_;
    std::size_t mask_ = 0;
    unsigned shift_ = 64;
    std::size_t size_ = 0;
  };

  /// A chain of slots from a table's entry: holderChain from byHolder_, targetChain from
  /// byTarget_, each under the slot's field `id`.
  struct Chain {
    Table& table;
    Link Slot::*link;
    U64 Slot::*id;
  };
  Chain holderChain() noexcept { return {byHolder_, &Slot::holderChain, &Slot::holder}; }
  Chain targetChain() noexcept { return {byTarget_, &Slot::targetChain, &Slot::target}; }

  static constexpr std::size_t chunkBits = 8;
  static constexpr std::size_t chunkSize = std::size_t(1) << chunkBits;
  Slot& at(U32 s) const noexcept { return chunks_[s >> chunkBits][s & (chunkSize - 1)]; }
  /// The first slot chained from `table` under `id` (field `field` of the slot), or none.
  U32 firstOf(Table const& table, U64 Slot::*field, U64 id) const noexcept;
  /// The entry of byAttr_ for `holder`'s attribute `attr`: its first slot, or where that goes.
  U32* attrPlace(U64 holder, AttributeId attr) const noexcept;
  /// A free slot, taken off the free list or made.
  U32 slotTaken();
  /// Puts slot `s` first in its chain (in the room made before).
  void link(U32 s, Chain chain) noexcept;
  void unlink(U32 s, Chain chain) noexcept;
  /// Puts slot `s` among its holder's slots of its attribute, whose entry in byAttr_ is `first`
  /// (in the room made before), or takes it out.
  void holderLink(U32 s, U32* first) noexcept;
  void holderUnlink(U32 s) noexcept;
  /// Takes slot `s` out of every table and chain, onto the free list.
  void drop(U32 s) noexcept;

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  U32 made_ = 0;  ///< slots in use or freed: the next new one's number
  U32 free_ = none;
  std::size_t size_ = 0;
  Table bySlot_;
  Table byHolder_;
  Table byAttr_;
  Table byTarget_;
};

}  // namespace Miv::NboAttrLog
