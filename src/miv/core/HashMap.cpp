#include <miv/core/HashMap.h>

#include <utility>

namespace Miv {

// Cursors.

HashMapGeneric::Cursor::Cursor(Cursor const& o) noexcept
    : member(o.member), left(o.left), successor(o.successor), bucket(o.bucket), log2(o.log2) {
  link(o.map);
}

HashMapGeneric::Cursor& HashMapGeneric::Cursor::operator=(Cursor const& o) noexcept {
  if (this == &o) return *this;
  // The member given up is dropped last, once this cursor is whole again: its release may run
  // code that changes the map and its cursors.
  Ptr<PtrInterface> old = std::move(member);
  unlink();
  member = o.member;
  left = o.left;
  successor = o.successor;
  bucket = o.bucket;
  log2 = o.log2;
  link(o.map);
  return *this;
}

HashMapGeneric::Cursor::~Cursor() { unlink(); }

void HashMapGeneric::Cursor::link(HashMapGeneric const* m) noexcept {
  map = m;
  if (!m) return;
  prev_ = nullptr;
  next_ = m->cursors_;
  if (next_) next_->prev_ = this;
  m->cursors_ = this;
}

void HashMapGeneric::Cursor::unlink() noexcept {
  if (!map) return;
  (prev_ ? prev_->next_ : map->cursors_) = next_;
  if (next_) next_->prev_ = prev_;
  prev_ = next_ = nullptr;
  map = nullptr;
}

// The map.

HashMapGeneric::~HashMapGeneric() {
  deleteAll();
  // The cursors still on the map come to the end. Each leaves the list before it lets its member
  // go, since that release may place other cursors here; those are ended in turn.
  while (Cursor* c = cursors_) {
    Ptr<PtrInterface> held = std::move(c->member);
    c->left = false;
    c->successor = nullptr;
    c->unlink();
  }
}

void HashMapGeneric::newMemberG(PtrInterface* member) {
  if (!buckets_) {
    U32 size = 1;
    U8 log2 = 0;
    while (size < initialSize_ && log2 < 31) {
      size <<= 1;
      ++log2;
    }
    buckets_ = std::make_unique<ChainLink[]>(size);
    log2_ = log2;
  } else if (members_ >= buckets() && log2_ < 30) {
    grow();
  }
  U32 const hash = ops_->hashOf(member);
  U32 const reversed = bitReverse(hash);
  ChainLink* slot = &buckets_[bucketOf(hash)];
  while (*slot && reversedHashOf(slot->ptr()) < reversed) slot = &ops_->link(slot->ptr());
  ChainLink& link = ops_->link(member);
  link = std::move(*slot);
  *slot = member;
  ++members_;
  ++modifications_;
}

void HashMapGeneric::grow() {
  U8 const newLog2 = static_cast<U8>(log2_ + 1);
  auto fresh = std::make_unique<ChainLink[]>(std::size_t(1) << newLog2);
  U32 const old = buckets();
  log2_ = newLog2;
  // Bucket b splits into 2b and 2b + 1; each member is appended to its new chain in the order of
  // the old one, so iteration order stays as it was.
  for (U32 b = 0; b < old; ++b) {
    ChainLink* tails[2] = {&fresh[2 * b], &fresh[2 * b + 1]};
    ChainLink p = std::move(buckets_[b]);
    while (p) {
      ChainLink next = std::move(ops_->link(p.ptr()));
      ChainLink*& tail = tails[bucketOf(ops_->hashOf(p.ptr())) & 1];
      PtrInterface* const moved = p.ptr();
      *tail = std::move(p);
      tail = &ops_->link(moved);
      p = std::move(next);
    }
  }
  buckets_ = std::move(fresh);
}

Ptr<PtrInterface> HashMapGeneric::deleteMember(PtrInterface* member) noexcept {
  if (!buckets_ || !member) return nullptr;
  U32 const bucket = bucketOf(ops_->hashOf(member));
  ChainLink* slot = &buckets_[bucket];
  while (*slot && slot->ptr() != member) slot = &ops_->link(slot->ptr());
  if (!*slot) return nullptr;
  ChainLink removed = std::move(*slot);
  *slot = std::move(ops_->link(member));
  ops_->link(member) = nullptr;
  --members_;
  ++modifications_;
  if (cursors_) redirect(member, slot->ptr(), bucket);
  return removed;
}

void HashMapGeneric::redirect(PtrInterface const* gone, PtrInterface* successor, U32 bucket) const noexcept {
  bool found = successor != nullptr;
  for (Cursor* c = cursors_; c; c = c->next_) {
    if (c->left ? c->successor != gone : c->member.ptr() != gone) continue;
    if (!found) {
      // The member was the last of its chain: its successor leads a later chain.
      ++bucket;
      successor = firstFrom(bucket);
      found = true;
    }
    c->left = true;
    c->successor = successor;
    c->bucket = bucket;
    c->log2 = log2_;
  }
}

bool HashMapGeneric::isMember(PtrInterface const* member) const noexcept {
  if (!member) return false;
  for (PtrInterface* p = chainHead(ops_->hashOf(member)); p; p = chainNext(p)) {
    if (p == member) return true;
  }
  return false;
}

void HashMapGeneric::deleteAll() noexcept {
  if (!buckets_) return;
  for (Cursor* c = cursors_; c; c = c->next_) {
    if (!c->member) continue;
    c->left = true;
    c->successor = nullptr;
  }
  U32 const count = buckets();
  for (U32 b = 0; b < count; ++b) {
    ChainLink p = std::move(buckets_[b]);
    while (p) {
      ChainLink next = std::move(ops_->link(p.ptr()));
      --members_;
      ++modifications_;
      p = std::move(next);
    }
  }
}

PtrInterface* HashMapGeneric::firstFrom(U32& bucket) const noexcept {
  for (U32 const count = buckets(); bucket < count; ++bucket) {
    if (PtrInterface* p = buckets_[bucket].ptr()) return p;
  }
  return nullptr;
}

void HashMapGeneric::place(Cursor& c, PtrInterface* member, U32 bucket, U8 log2) const noexcept {
  if (c.map != this) {
    c.unlink();
    c.link(this);
  }
  // As in assignment: the member given up goes last.
  Ptr<PtrInterface> old = std::move(c.member);
  c.member = member;
  c.left = false;
  c.successor = nullptr;
  c.bucket = bucket;
  c.log2 = log2;
}

PtrInterface* HashMapGeneric::findNextG(PtrInterface const* after, int* bucket) const noexcept {
  U32 b = 0;
  PtrInterface* next = nullptr;
  if (!buckets_) {
    b = 0;
  } else if (!after) {
    next = firstFrom(b);
  } else if (isMember(after)) {
    b = bucketOf(ops_->hashOf(after));
    next = chainNext(after);
    if (!next) {
      ++b;
      next = firstFrom(b);
    }
  } else {
    // Gone: the first member placed after the place its key had.
    U32 const reversed = reversedHashOf(after);
    b = bucketOfReversed(reversed);
    next = buckets_[b].ptr();
    while (next && reversedHashOf(next) <= reversed) next = chainNext(next);
    if (!next) {
      ++b;
      next = firstFrom(b);
    }
  }
  if (bucket) *bucket = static_cast<int>(b);
  return next;
}

PtrInterface* HashMapGeneric::findNextBucket(int* bucket) const noexcept {
  U32 b = *bucket < 0 ? 0 : static_cast<U32>(*bucket) + 1;
  PtrInterface* next = buckets_ ? firstFrom(b) : nullptr;
  *bucket = static_cast<int>(b);
  return next;
}

PtrInterface* HashMapGeneric::startAtHash(void const*, U32 reversedHash, int* bucket) const noexcept {
  if (!buckets_) {
    *bucket = -1;
    return nullptr;
  }
  U32 const b = bucketOfReversed(reversedHash);
  *bucket = static_cast<int>(b);
  PtrInterface* p = buckets_[b].ptr();
  while (p && reversedHashOf(p) < reversedHash) p = chainNext(p);
  return p;
}

void HashMapGeneric::first(Cursor& c) const noexcept {
  U32 bucket = 0;
  PtrInterface* p = firstFrom(bucket);
  place(c, p, bucket, log2_);
}

void HashMapGeneric::at(Cursor& c, PtrInterface* member) const noexcept {
  place(c, member, bucketOf(ops_->hashOf(member)), log2_);
}

void HashMapGeneric::next(Cursor& c) const noexcept {
  if (!c.member) return;
  if (c.left) {
    place(c, c.successor, c.bucket, c.log2);
    return;
  }
  if (PtrInterface* n = chainNext(c.member.ptr())) {
    // The same chain: the same bucket, in whatever layout the cursor's bucket refers to.
    place(c, n, c.bucket, c.log2);
    return;
  }
  U32 bucket = c.log2 == log2_ ? c.bucket : bucketOf(ops_->hashOf(c.member.ptr()));
  ++bucket;
  PtrInterface* p = firstFrom(bucket);
  place(c, p, bucket, log2_);
}

}  // namespace Miv
