#include <miv/core/HashMap.h>

#include <utility>

namespace Miv {

void HashMapGeneric::newMemberG(PtrInterface* member) {
  if (!buckets_) {
    U32 size = 1;
    log2_ = 0;
    while (size < initialSize_ && log2_ < 31) {
      size <<= 1;
      ++log2_;
    }
    buckets_ = std::make_unique<ChainLink[]>(size);
  } else if (members_ >= buckets() && log2_ < 30) {
    grow();
  }
  ChainLink& head = buckets_[bucketOf(ops_->hashOf(member))];
  ChainLink& link = ops_->link(member);
  link = std::move(head);
  head = member;
  ++members_;
  ++modifications_;
}

void HashMapGeneric::grow() {
  U8 const newLog2 = static_cast<U8>(log2_ + 1);
  auto fresh = std::make_unique<ChainLink[]>(std::size_t(1) << newLog2);
  U32 const old = buckets();
  log2_ = newLog2;
  for (U32 b = 0; b < old; ++b) {
    ChainLink p = std::move(buckets_[b]);
    while (p) {
      ChainLink next = std::move(ops_->link(p.ptr()));
      ChainLink& head = fresh[bucketOf(ops_->hashOf(p.ptr()))];
      ops_->link(p.ptr()) = std::move(head);
      head = std::move(p);
      p = std::move(next);
    }
  }
  buckets_ = std::move(fresh);
}

Ptr<PtrInterface> HashMapGeneric::deleteMember(PtrInterface* member) noexcept {
  if (!buckets_ || !member) return nullptr;
  ChainLink* slot = &buckets_[bucketOf(ops_->hashOf(member))];
  while (*slot && slot->ptr() != member) slot = &ops_->link(slot->ptr());
  if (!*slot) return nullptr;
  ChainLink removed = std::move(*slot);
  *slot = std::move(ops_->link(member));
  ops_->link(member) = nullptr;
  --members_;
  ++modifications_;
  return removed;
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

void HashMapGeneric::firstFrom(Cursor& c, U32 bucket) const noexcept {
  c.map = this;
  c.modifications = modifications_;
  c.log2 = log2_;
  c.index = 0;
  U32 const count = buckets();
  for (c.bucket = bucket; c.bucket < count; ++c.bucket) {
    if (buckets_[c.bucket]) {
      c.member = buckets_[c.bucket];
      return;
    }
  }
  c.member = nullptr;
}

void HashMapGeneric::first(Cursor& c) const noexcept { firstFrom(c, 0); }

void HashMapGeneric::at(Cursor& c, PtrInterface* member) const noexcept {
  c.map = this;
  c.modifications = modifications_;
  c.log2 = log2_;
  c.bucket = bucketOf(ops_->hashOf(member));
  c.index = 0;
  for (PtrInterface* p = buckets_[c.bucket].ptr(); p && p != member; p = chainNext(p)) ++c.index;
  c.member = member;
}

void HashMapGeneric::next(Cursor& c) const noexcept {
  if (!c.member) return;
  if (c.modifications == modifications_) {
    if (PtrInterface* n = chainNext(c.member.ptr())) {
      c.member = n;
      ++c.index;
      return;
    }
    firstFrom(c, c.bucket + 1);
    return;
  }
  // The map changed: find the place again from the member's bucket, never through the link of
  // a member that is no longer in the map.
  U32 const bucket = bucketOf(ops_->hashOf(c.member.ptr()));
  if (c.log2 != log2_) {
    // The map grew: the old place means nothing; go on from the start of the member's bucket.
    c.index = 0;
    c.log2 = log2_;
  }
  U32 index = 0;
  PtrInterface* p = buckets_ ? buckets_[bucket].ptr() : nullptr;
  PtrInterface* atOldIndex = nullptr;
  U32 atOldIndexPos = 0;
  for (; p; p = chainNext(p), ++index) {
    if (p == c.member.ptr()) break;
    if (index == c.index) {
      atOldIndex = p;
      atOldIndexPos = index;
    }
  }
  c.modifications = modifications_;
  c.bucket = bucket;
  if (p) {
    // Still a member: go on with its successor.
    if (PtrInterface* n = chainNext(p)) {
      c.member = n;
      c.index = index + 1;
      return;
    }
  } else if (atOldIndex) {
    // Removed: the member now at its old place follows it.
    c.member = atOldIndex;
    c.index = atOldIndexPos;
    return;
  }
  firstFrom(c, bucket + 1);
}

}  // namespace Miv
