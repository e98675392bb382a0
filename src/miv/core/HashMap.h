#pragma once
// Intrusive chained hash maps.
//
// A member carries its own chain link (a ChainLink field named mivChain_) and its own key, so a
// map of n members is one bucket array and nothing per member. The map holds one counted
// reference per member. A member's bucket is bitReverse(hash(key)) >> (32 - log2(buckets)),
// bucket 0 while the map has one bucket.
//
//   Miv::HashMap<Gpo, U32, Gpo> bits(4);
//   bits.newMember(new Gpo(3));
//   for (auto it = bits.iterator(); it; ++it) use(it->bitpos());
//
// Iteration order is the same in every table size: by bitReverse(hash) ascending, members of
// equal hash newest first. Each chain is kept in that order (an insertion goes before the first
// member whose reversed hash is not smaller than its own), and growth splits a chain into two
// without reordering, so a member's successors are the same before and after the table grew.
//
// Iterators hold the member they stand on, and the map knows every iterator placed on it. An
// iterator whose member is still in the map goes on with that member's successor, whatever else
// changed. A removal tells each iterator standing on the removed member (or waiting for it as its
// next member) the member that followed it at that moment; the iterator goes on there. So a pass
// meets once every member present from its start to its end, never meets a member twice, and
// meets a member added meanwhile only when it lands after the pass's place: a member added with
// the hash of the one the pass stands on, or of one just removed, lands before it. An iterator
// never follows the link of a removed member, and it comes to the end when its map goes.
//
// The list of iterators costs two pointers per iterator; a removal looks through it, and finds
// the removed member's successor only when an iterator needs it. Placing an iterator changes the
// list, so a map and its iterators, like the entities that hold them, serve one thread at a time.
#include <memory>
#include <type_traits>

#include <miv/core/Ptr.h>
#include <miv/core/String.h>

namespace Miv {

using ChainLink = Ptr<PtrInterface>;

constexpr U32 bitReverse(U32 v) noexcept {
  v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
  v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
  v = ((v >> 4) & 0x0f0f0f0fu) | ((v & 0x0f0f0f0fu) << 4);
  v = ((v >> 8) & 0x00ff00ffu) | ((v & 0x00ff00ffu) << 8);
  return (v >> 16) | (v << 16);
}

/// The untyped core: buckets, chains, counts, growth and cursors.
class HashMapGeneric {
 public:
  struct Ops {
    U32 (*hashOf)(PtrInterface const* member);
    ChainLink& (*link)(PtrInterface* member);
  };

  /// A position: the member stood on (held) and where the walk goes on. A cursor placed on a
  /// map is linked into the map's list of cursors until it is placed elsewhere or dies.
  struct Cursor {
    HashMapGeneric const* map = nullptr;
    Ptr<PtrInterface> member;
    /// True once `member` left the map under the cursor: the walk goes on at `successor`, the
    /// member that followed it then (null: nothing did).
    bool left = false;
    PtrInterface* successor = nullptr;
    U32 bucket = 0;  ///< the bucket of `member` (of `successor` once left) in the layout `log2`
    U8 log2 = 0;

    Cursor() noexcept = default;
    Cursor(Cursor const& o) noexcept;
    Cursor& operator=(Cursor const& o) noexcept;
    ~Cursor();

   private:
    friend class HashMapGeneric;
    void link(HashMapGeneric const* m) noexcept;
    void unlink() noexcept;
    Cursor* prev_ = nullptr;
    Cursor* next_ = nullptr;
  };

  HashMapGeneric(Ops const& ops, U32 initialSize) noexcept : ops_(&ops), initialSize_(initialSize) {}
  HashMapGeneric(HashMapGeneric const&) = delete;
  HashMapGeneric& operator=(HashMapGeneric const&) = delete;
  ~HashMapGeneric();

  U32 members() const noexcept { return members_; }
  U32 modifications() const noexcept { return modifications_; }
  U32 buckets() const noexcept { return buckets_ ? U32(1) << log2_ : 0; }

  /// The first member of the chain that `hash` falls in.
  PtrInterface* chainHead(U32 hash) const noexcept { return buckets_ ? buckets_[bucketOf(hash)].ptr() : nullptr; }
  PtrInterface* chainNext(PtrInterface const* member) const noexcept {
    return ops_->link(const_cast<PtrInterface*>(member)).ptr();
  }

  /// Inserts `member` (whose key is not present) at its place in iteration order and takes a
  /// reference to it. Nothing changes when it throws (the bucket array could not be had).
  void newMemberG(PtrInterface* member);
  /// Takes `member` out of the map, clears its link and hands over the map's reference;
  /// null when it is not a member.
  Ptr<PtrInterface> deleteMember(PtrInterface* member) noexcept;
  /// True when `member` is in this map.
  bool isMember(PtrInterface const* member) const noexcept;
  /// Drops every member, chain by chain, without recursion; every iterator on it comes to the end.
  void deleteAll() noexcept;

  // Positions for the generic interface's iterations, which hold their member and remember
  // the modification counter instead of a cursor.

  /// The member after `after` in iteration order, the first for null; null when none follows.
  /// A member that has left the map is placed again by its key's hash: the walk goes on with
  /// the first member after the place it had. `bucket`, if given, receives the bucket of the
  /// member returned.
  PtrInterface* findNextG(PtrInterface const* after, int* bucket) const noexcept;
  /// The first member of the first non-empty bucket after `*bucket`, which moves there; null
  /// (and `*bucket` past the last bucket) when none is left.
  PtrInterface* findNextBucket(int* bucket) const noexcept;
  /// Where a walk for the key of bit-reversed hash `reversedHash` starts: the first member of its
  /// chain whose reversed hash is not smaller (the member of the key when the map holds it), or
  /// null; `*bucket` receives the chain's bucket, -1 for a map without buckets. The key itself is
  /// the caller's to compare.
  PtrInterface* startAtHash(void const* key, U32 reversedHash, int* bucket) const noexcept;
  /// The bit-reversed hash by which `member` is placed.
  U32 reversedHashOfMember(PtrInterface const* member) const { return reversedHashOf(member); }
  /// The bucket of a member of bit-reversed hash `reversedHash`.
  U32 bucketOfReversed(U32 reversedHash) const noexcept { return log2_ == 0 ? 0 : reversedHash >> (32 - log2_); }

  void first(Cursor& c) const noexcept;
  void next(Cursor& c) const noexcept;
  /// Places the cursor on `member`, which must be in the map.
  void at(Cursor& c, PtrInterface* member) const noexcept;
  /// The same for a member whose bucket the caller knows.
  void at(Cursor& c, PtrInterface* member, U32 bucket) const noexcept { place(c, member, bucket, log2_); }
  /// The bucket of the member `c` stands on, in the map's layout now.
  U32 bucketOf(Cursor const& c) const { return c.log2 == log2_ ? c.bucket : bucketOf(ops_->hashOf(c.member.ptr())); }

 private:
  U32 bucketOf(U32 hash) const noexcept { return log2_ == 0 ? 0 : bitReverse(hash) >> (32 - log2_); }
  U32 reversedHashOf(PtrInterface const* member) const { return bitReverse(ops_->hashOf(member)); }
  void grow();
  /// The first member in bucket `bucket` or after it, and its bucket; null at the end.
  PtrInterface* firstFrom(U32& bucket) const noexcept;
  /// Stands `c` on `member` (null: the end), whose bucket is `bucket` in the layout `log2`.
  void place(Cursor& c, PtrInterface* member, U32 bucket, U8 log2) const noexcept;
  /// Tells the cursors that stand on or wait for `gone` to go on at `successor`.
  void redirect(PtrInterface const* gone, PtrInterface* successor, U32 bucket) const noexcept;

  Ops const* ops_;
  std::unique_ptr<ChainLink[]> buckets_;
  U32 initialSize_;
  U32 members_ = 0;
  U32 modifications_ = 0;
  U8 log2_ = 0;
  mutable Cursor* cursors_ = nullptr;
};

/// How a map finds a member's key; a member declares `K mivKey() const`.
template <class E, class K>
struct MapKey {
  static decltype(auto) of(E const& e) { return e.mivKey(); }
};

/// Hash of a key: integers hash to themselves, strings by content; other keys give mivHash().
template <class K>
U32 hashOf(K const& key) noexcept {
  if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
    return static_cast<U32>(key);
  } else if constexpr (std::is_base_of_v<StringN, K>) {
    return key.hash();
  } else {
    return key.mivHash();
  }
}

/// A map of members E keyed by K that hands out V (E itself, or what a node holds).
template <class E, class K, class V>
class HashMap {
 public:
  explicit HashMap(U32 initialSize) noexcept : core_(ops, initialSize) {}

  U32 members() const noexcept { return core_.members(); }
  bool empty() const noexcept { return members() == 0; }
  HashMapGeneric& core() noexcept { return core_; }
  HashMapGeneric const& core() const noexcept { return core_; }

  E* find(K const& key) const {
    for (PtrInterface* p = core_.chainHead(hashOf(key)); p; p = core_.chainNext(p)) {
      E* e = static_cast<E*>(p);
      if (MapKey<E, K>::of(*e) == key) return e;
    }
    return nullptr;
  }
  void newMember(E* e) { core_.newMemberG(e); }
  Ptr<E> deleteMember(E* e) noexcept { return Ptr<E>::adopt(static_cast<E*>(core_.deleteMember(e).release())); }
  void deleteAll() noexcept { core_.deleteAll(); }

  template <class Member>
  class IteratorT {
   public:
    IteratorT() = default;
    explicit operator bool() const noexcept { return c_.member != nullptr; }
    Member* ptr() const noexcept { return static_cast<E*>(c_.member.ptr()); }
    Member* operator->() const noexcept { return ptr(); }
    Member& operator*() const noexcept { return *ptr(); }
    IteratorT& operator++() noexcept {
      if (c_.map) c_.map->next(c_);
      return *this;
    }
    HashMapGeneric::Cursor const& cursor() const noexcept { return c_; }

   private:
    friend class HashMap;
    HashMapGeneric::Cursor c_;
  };
  using Iterator = IteratorT<E>;
  using IteratorConst = IteratorT<E const>;

  /// The member `it` stands on when it is a member of this map, else null: an iterator of
  /// another map, or on a member already removed, stands on nothing here.
  template <class Member>
  E* memberAt(IteratorT<Member> const& it) const noexcept {
    E* e = const_cast<E*>(it.ptr());
    return e && it.cursor().map == &core_ && core_.isMember(e) ? e : nullptr;
  }

  Iterator iterator() const noexcept { return begin<Iterator>(); }
  IteratorConst iteratorConst() const noexcept { return begin<IteratorConst>(); }
  /// A const iterator standing on the member under `key`, or on nothing.
  IteratorConst iteratorConst(K const& key) const {
    IteratorConst it;
    if (E* e = find(key)) core_.at(it.c_, e);
    return it;
  }

 private:
  template <class It>
  It begin() const noexcept {
    It it;
    core_.first(it.c_);
    return it;
  }
  static U32 hashMember(PtrInterface const* p) { return hashOf(MapKey<E, K>::of(*static_cast<E const*>(p))); }
  static ChainLink& linkOf(PtrInterface* p) noexcept { return static_cast<E*>(p)->mivChain_; }
  static constexpr HashMapGeneric::Ops ops{&hashMember, &linkOf};

  HashMapGeneric core_;
};

}  // namespace Miv
