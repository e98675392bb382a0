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
// Iterators hold the member they stand on. When the map changes under an iterator it finds its
// place again from that member's bucket: at the member's successor when the member is still
// there, at the member that took its place when it was removed. It never follows the link of a
// removed member, so removing the current member and then advancing visits every other member.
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

  /// A position: the member stood on (held), its bucket and its place in the chain.
  struct Cursor {
    HashMapGeneric const* map = nullptr;
    Ptr<PtrInterface> member;
    U32 bucket = 0;
    U32 index = 0;
    U32 modifications = 0;
    U8 log2 = 0;  ///< the bucket layout the index refers to
  };

  HashMapGeneric(Ops const& ops, U32 initialSize) noexcept : ops_(&ops), initialSize_(initialSize) {}
  HashMapGeneric(HashMapGeneric const&) = delete;
  HashMapGeneric& operator=(HashMapGeneric const&) = delete;
  ~HashMapGeneric() { deleteAll(); }

  U32 members() const noexcept { return members_; }
  U32 modifications() const noexcept { return modifications_; }
  U32 buckets() const noexcept { return buckets_ ? U32(1) << log2_ : 0; }

  /// The first member of the chain that `hash` falls in.
  PtrInterface* chainHead(U32 hash) const noexcept { return buckets_ ? buckets_[bucketOf(hash)].ptr() : nullptr; }
  PtrInterface* chainNext(PtrInterface const* member) const noexcept {
    return ops_->link(const_cast<PtrInterface*>(member)).ptr();
  }

  /// Inserts `member` (whose key is not present) and takes a reference to it.
  void newMemberG(PtrInterface* member);
  /// Takes `member` out of the map, clears its link and hands over the map's reference;
  /// null when it is not a member.
  Ptr<PtrInterface> deleteMember(PtrInterface* member) noexcept;
  /// True when `member` is in this map.
  bool isMember(PtrInterface const* member) const noexcept;
  /// Drops every member, chain by chain, without recursion.
  void deleteAll() noexcept;

  void first(Cursor& c) const noexcept;
  void next(Cursor& c) const noexcept;
  /// Places the cursor on `member`, which must be in the map.
  void at(Cursor& c, PtrInterface* member) const noexcept;

 private:
  U32 bucketOf(U32 hash) const noexcept { return log2_ == 0 ? 0 : bitReverse(hash) >> (32 - log2_); }
  void grow();
  void firstFrom(Cursor& c, U32 bucket) const noexcept;

  Ops const* ops_;
  std::unique_ptr<ChainLink[]> buckets_;
  U32 initialSize_;
  U32 members_ = 0;
  U32 modifications_ = 0;
  U8 log2_ = 0;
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
