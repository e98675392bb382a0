/*
 * Keeps a record of which target each slot names, with four hash tables and two linked chains that
 * must agree about it. A slot enters through namedIs alone, which makes room in the tables, takes
 * a slot and links it; it leaves through drop, called by namedIs, markerWritten and holderDropped.
 * The tables store slot numbers without hashes and recompute each hash from the slot, so a field
 * may change only while the slot is out of the tables hashed on it.
 */
#include <miv/attrlog/PeerNames.h>

#include <bit>
#include <new>
#include <utility>

namespace Miv::NboAttrLog {

namespace {

// Being odd, it maps distinct holders to distinct products modulo 2^64.
constexpr U64 spread = 0x9E3779B97F4A7C15ull;

/// The hash a holder's attribute is found by.
U64 attrHash(U64 holder, AttributeId attr) noexcept { return holder * spread + static_cast<U32>(attr); }

/// The hash a slot is found by: its holder's id, its attribute and its key's.
U64 slotHash(U64 holder, AttributeId attr, U64 keyHash) noexcept { return attrHash(holder, attr) * spread ^ keyHash; }

}  // namespace

SlotKey SlotKey::real(double r) noexcept {
  // The collection takes -0 and +0 for one key.
  return SlotKey(Kind::real, std::bit_cast<U64>(r == 0 ? 0.0 : r), {});
}

void PeerNames::Slot::keyIs(SlotKey const& key) noexcept {
  // The union does not destroy its text by itself; skipping this would leak the text's reference
  // when the key is replaced.
  if (kind == SlotKey::Kind::text) text.~String8();
  kind = key.kind_;
  if (kind == SlotKey::Kind::text) {
    new (&text) String8(key.text_);
  } else {
    bits = key.bits_;
  }
}

void PeerNames::Table::roomIs(PeerNames const& names) {
  std::size_t const capacity = entries_ ? mask_ + 1 : 0;
  // At 16 entries the twelfth still fits (60 <= 64), while the thirteenth (65 > 64) doubles the
  // table. The free entries this leaves are what end every probe.
  if ((size_ + 1) * 5 <= capacity * 4) return;
  std::size_t const bigger = capacity == 0 ? 16 : capacity * 2;
  // The new array is allocated before the exchange, so a failed allocation leaves the table as it
  // was.
  auto old = std::exchange(entries_, std::make_unique_for_overwrite<U32[]>(bigger));
  for (std::size_t i = 0; i < bigger; ++i) entries_[i] = none;
  mask_ = bigger - 1;
  // For 16 entries the shift is 60, so home keeps the top four bits and yields 0 to 15.
  shift_ = 64 - static_cast<unsigned>(std::countr_zero(bigger));
  for (std::size_t i = 0; i < capacity; ++i) {
    if (old[i] == none) continue;
    std::size_t j = home(hashOf_(names.at(old[i])));
    while (entries_[j] != none) j = (j + 1) & mask_;
    entries_[j] = old[i];
  }
}

void PeerNames::Table::erase(U32* e, PeerNames const& names) noexcept {
  std::size_t i = static_cast<std::size_t>(e - entries_.get());
  entries_[i] = none;
  --size_;
  // The entries after the freed one, up to the next free one, move back into it unless their
  // home lies after it (cyclically) and up to where they stand.
  for (std::size_t j = (i + 1) & mask_; entries_[j] != none; j = (j + 1) & mask_) {
    std::size_t const k = home(hashOf_(names.at(entries_[j])));
    // With 16 entries, i = 14 and j = 1, an entry whose home is 15 stays, as a probe from 15 never
    // crosses 14. One whose home is 14 moves, since the gap would end its probe early.
    bool const stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
    if (stays) continue;
    entries_[i] = std::exchange(entries_[j], none);
    i = j;
  }
}

void PeerNames::Table::clear() noexcept {
  entries_.reset();
  mask_ = 0;
  // Shifting a U64 by 64 is undefined, so home must not run in this state; place returns null
  // first when there are no entries.
  shift_ = 64;
  size_ = 0;
}

PeerNames::PeerNames() noexcept
    : bySlot_([](Slot const& x) noexcept { return slotHash(x.holder, x.attr, x.keyHash()); }),
      byHolder_([](Slot const& x) noexcept { return x.holder; }),
      byAttr_([](Slot const& x) noexcept { return attrHash(x.holder, x.attr); }),
      byTarget_([](Slot const& x) noexcept { return x.target; }) {}

PeerNames::~PeerNames() = default;

U32 PeerNames::firstOf(Table const& table, U64 Slot::*field, U64 id) const noexcept {
  U32 const* e = table.find(id, [&](U32 s) { return at(s).*field == id; });
  return e ? *e : none;
}

U32* PeerNames::attrPlace(U64 holder, AttributeId attr) const noexcept {
  return byAttr_.place(attrHash(holder, attr), [&](U32 o) { return at(o).holder == holder && at(o).attr == attr; });
}

U32 PeerNames::slotTaken() {
  if (free_ != none) {
    U32 const s = free_;
    free_ = std::exchange(at(s).holderChain.next, none);
    return s;
  }
  // A new chunk is due when made_ is a multiple of 256. Existing chunks never move, so references
  // to slots stay valid.
  if ((made_ & (chunkSize - 1)) == 0) chunks_.push_back(std::make_unique<Slot[]>(chunkSize));
  return made_++;
}

void PeerNames::link(U32 s, Chain chain) noexcept {
  Slot& x = at(s);
  U64 const id = x.*chain.id;
  Link& l = x.*chain.link;
  l.prev = none;
  U32* const first = chain.table.place(id, [&](U32 o) { return at(o).*chain.id == id; });
  if (*first != none) {
    l.next = *first;
    (at(*first).*chain.link).prev = s;
    *first = s;
  } else {
    l.next = none;
    chain.table.taken(first, s);
  }
}

void PeerNames::unlink(U32 s, Chain chain) noexcept {
  Slot& x = at(s);
  Link& l = x.*chain.link;
  // The neighbours are patched first, while the slot's own links and id can still be read.
  if (l.next != none) (at(l.next).*chain.link).prev = l.prev;
  if (l.prev != none) {
    (at(l.prev).*chain.link).next = l.next;
  } else {
    // The chain's first slot: its table's entry names the next one, or goes.
    U32* const first = chain.table.find(x.*chain.id, [&](U32 o) { return o == s; });
    if (l.next != none) {
      *first = l.next;
    } else {
      chain.table.erase(first, *this);
    }
  }
  l = Link{};
}

void PeerNames::holderLink(U32 s, U32* first) noexcept {
  Slot& x = at(s);
  if (*first != none) {
    // After the attribute's first slot, which stays first.
    Link& after = at(*first).holderChain;
    // Adding A2, then A3 of one attribute after A1 gives A1, A3, A2. A first slot of another
    // attribute goes to the front of the holder's chain, so no attribute's run is ever split.
    x.holderChain = {*first, after.next};
    if (after.next != none) at(after.next).holderChain.prev = s;
    after.next = s;
  } else {
    byAttr_.taken(first, s);
    link(s, holderChain());
  }
}

void PeerNames::holderUnlink(U32 s) noexcept {
  Slot& x = at(s);
  Link const& l = x.holderChain;
  // A predecessor of another attribute, or none, means that byAttr_ names this slot.
  if (l.prev == none || at(l.prev).attr != x.attr) {
    // The attribute's first slot: the next one of the attribute takes its place, if any.
    U32* const first = byAttr_.find(attrHash(x.holder, x.attr), [&](U32 o) { return o == s; });
    if (l.next != none && at(l.next).attr == x.attr) {
      *first = l.next;
    } else {
      byAttr_.erase(first, *this);
    }
  }
  unlink(s, holderChain());
}

void PeerNames::drop(U32 s) noexcept {
  Slot& x = at(s);
  // This comes before the key is cleared, because the hash is computed from the key.
  bySlot_.erase(bySlot_.find(slotHash(x.holder, x.attr, x.keyHash()), [&](U32 o) { return o == s; }), *this);
  holderUnlink(s);
  unlink(s, targetChain());
  x.keyIs({});
  // Only after unlink has reset the links can holderChain serve the free list.
  x.holderChain.next = free_;
  free_ = s;
  --size_;
}

void PeerNames::namedIs(U64 holder, AttributeId attr, SlotKey const& key, bool swept, U64 target) {
  // Room first, so that the entries found stay where they are and nothing below throws once the
  // slot is taken.
  if (target != 0)
    for (Table* t : {&bySlot_, &byHolder_, &byAttr_, &byTarget_}) t->roomIs(*this);
  // Null only if byAttr_ has no entries yet, which the room made above rules out for a nonzero
  // target.
  U32* const first = attrPlace(holder, attr);
  // An attribute without slots has none of `key`.
  bool const held = first && *first != none;
  if (!held && target == 0) return;
  U32* const e = bySlot_.place(slotHash(holder, attr, key.hash()), [&](U32 o) {
    Slot const& x = at(o);
    return held && x.holder == holder && x.attr == attr && x.hasKey(key);
  });
  if (*e != none) {
    Slot& x = at(*e);
    if (x.target == target) {
      // Writing the same target again still counts as a write, so the next end marker spares the
      // slot.
      x.marked = false;
    } else if (target == 0) {
      drop(*e);
    } else {
      // Unlinking looks the slot up under its old target, so it must precede the assignment.
      unlink(*e, targetChain());
      x.target = target;
      x.swept = swept;
      x.marked = false;
      link(*e, targetChain());
    }
    return;
  }
  if (target == 0) return;
  // May throw when a chunk is needed, but no table or chain has been changed yet.
  U32 const n = slotTaken();
  Slot& x = at(n);
  x.holder = holder;
  x.target = target;
  x.keyIs(key);
  x.attr = attr;
  x.swept = swept;
  x.marked = false;
  bySlot_.taken(e, n);
  holderLink(n, first);
  link(n, targetChain());
  ++size_;
}

void PeerNames::markerWritten(U64 holder, AttributeId attr, bool begin) {
  U32 s = none;
  if (attr == 0) {
    s = firstOf(byHolder_, &Slot::holder, holder);
  } else if (U32 const* const first = attrPlace(holder, attr)) {
    s = *first;
  }
  // The holder's slots, or those of `attr`, which stand together.
  while (s != none && (attr == 0 || at(s).attr == attr)) {
    Slot& x = at(s);
    // Read before drop, which reuses this link for the free list.
    U32 const next = x.holderChain.next;
    if (x.swept) {
      if (begin) {
        x.marked = true;
      } else if (x.marked) {
        // If a begin marks keys 1 and 2 and only key 1 is written again, the end drops key 2
        // alone.
        drop(s);
      }
    }
    s = next;
  }
}

void PeerNames::holderDropped(U64 holder) noexcept {
  for (U32 s = firstOf(byHolder_, &Slot::holder, holder); s != none;) {
    U32 const next = at(s).holderChain.next;
    drop(s);
    s = next;
  }
}

void PeerNames::clear() noexcept {
  for (Table* t : {&bySlot_, &byHolder_, &byAttr_, &byTarget_}) t->clear();
  // Destroying the slots releases the texts they hold; free_ must be reset too, as it would number
  // a slot that is gone.
  chunks_.clear();
  made_ = 0;
  free_ = none;
  size_ = 0;
}

}  // namespace Miv::NboAttrLog
