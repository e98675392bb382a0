#pragma once
// The entity engine: getters, setters, notification and the collection kinds.
//
// A type's public operations are one-line calls into here. The templates are the leaves that
// know a C++ type (a field, a member class, a callback); the loops and decisions that do not
// depend on the type (delivery, map core, texts of errors) are compiled once, in the runtime.
//
//   U32 SatelliteAccess::pageReg() const { return Pattern::get(*this, pageReg_); }
//   void SatelliteAccess::pageRegIs(U32 v) {
//     Pattern::set(*this, pageReg_, v, MivAttr::pageReg, &NotifieeConst::onPageReg);
//   }
#include <utility>

#include <miv/core/HashMap.h>
#include <miv/core/Strep.h>
#include <miv/entity/Entity.h>

namespace Pattern {

// Notification.

/// Delivers `call(reactor)` to every registered reactor of `owner` that implements R.
template <class R, class F>
void notify(Miv::Entity const& owner, Miv::AttributeId id, F const& call) {
  owner.mivNotify(id, {&call, [](void const* c, Miv::Entity::NotifieeConst& n) {
                         if (R* r = n.mivAs<R>()) (*static_cast<F const*>(c))(*r);
                       }});
}

/// Delivers the callback `onX()` of R.
template <class R>
void notify(Miv::Entity const& owner, Miv::AttributeId id, void (R::*callback)()) {
  notify<R>(owner, id, [callback](R& r) { (r.*callback)(); });
}

/// Delivers the keyed callback `onX(key)` of R.
template <class R, class K, class A>
void notifyKey(Miv::Entity const& owner, Miv::AttributeId id, void (R::*callback)(K), A const& key) {
  notify<R>(owner, id, [callback, &key](R& r) { (r.*callback)(key); });
}

// Scalars and references.

/// A getter: counts the read and returns a copy.
template <class T>
T get(Miv::Entity const& owner, T const& field) {
  owner.mivRead();
  return field;
}

/// A setter: equal values change nothing; otherwise store (a reference takes the new target
/// before it drops the old), count the write and notify.
template <class R, class T, class V>
void set(Miv::Entity& owner, T& field, V const& value, Miv::AttributeId id, void (R::*callback)()) {
  if (field == value) return;
  field = value;
  owner.mivWritten();
  notify(owner, id, callback);
}

// Text of keys and parameters in error messages.

inline Miv::String8 strep(Miv::StringN const& s) { return Miv::valueToStrep(s); }
inline Miv::String8 strep(bool v) { return Miv::valueToStrep(v); }
inline Miv::String8 strep(double v) { return Miv::valueToStrep(v); }
template <class T>
  requires std::is_unsigned_v<T>
Miv::String8 strep(T v) {
  return Miv::valueToStrep(static_cast<unsigned long long>(v));
}
template <class T>
  requires requires(T const& t) { t.mivStrep(); }
Miv::String8 strep(T const& v) {
  return v.mivStrep();
}

/// One constructor parameter of an existing child, compared with the one asked for.
template <class M, class T>
struct Param {
  char const* name;
  T requested;
  T (M::*getter)() const;
};
template <class M, class T, class A>
Param<M, T> param(char const* name, A const& requested, T (M::*getter)() const) {
  return {name, T(requested), getter};
}

[[noreturn]] void throwReinstantiation(Miv::Name const& name, char const* param, Miv::String8 const& requested,
                                       Miv::String8 const& current);
[[noreturn]] void throwDuplicateKey(char const* collection, Miv::String8 const& key);
[[noreturn]] void throwDuplicateKey(Miv::AttributeId collection, Miv::String8 const& key);
[[noreturn]] void throwNullMember(Miv::AttributeId collection);
[[noreturn]] void throwNullParameter(char const* param, char const* attribute);

/// The re-instantiation check of a keyed collection: the first parameter that differs refuses
/// the request. Each parameter is read through its getter; a differing one is read again for
/// the message. Each getter may be the member's own or one of its bases'.
template <class M, class... B, class... T>
void checkReinstantiation(M const& member, Param<B, T> const&... params) {
  auto same = [&member](auto const& p) {
    if ((member.*p.getter)() == p.requested) return true;
    throwReinstantiation(member.mivName(), p.name, strep(p.requested), strep((member.*p.getter)()));
  };
  (same(params) && ...);
}

/// True when a single child's parameters all equal the ones asked for; reads every one.
template <class M, class... B, class... T>
  requires(!std::is_pointer_v<M>)
bool sameParams(M const& child, Param<B, T> const&... params) {
  return (static_cast<int>((child.*params.getter)() == params.requested) & ... & 1) != 0;
}

/// The same for a single child that may be absent: false, reading nothing, when there is none.
template <class C, class... B, class... T>
bool sameParams(C const* child, Param<B, T> const&... params) {
  return child && sameParams(*child, params...);
}

/// Holds `owner` for the length of an operation that notifies and then goes on using it, so that
/// a reactor that drops the owner's last reference meanwhile does not free it under the
/// operation; the owner goes when the hold does. An owner that no reference holds is left as it
/// is: one being made is not counted yet (a hold would free it on release), one being torn down
/// is dying already (its count frees it no more).
class OwnerHold {
 public:
  explicit OwnerHold(Miv::Entity& owner) noexcept
      : owner_(owner.references() != 0 && !owner.isDying() ? &owner : nullptr) {}

 private:
  Miv::Ptr<Miv::Entity> owner_;
};

// Owned keyed collections.

template <class M, class K>
class OwnedMap {
 public:
  using Map = Miv::HashMap<M, K, M>;
  using Iterator = typename Map::Iterator;

  explicit OwnedMap(Miv::AttributeId id, char const* name) noexcept : id_(id), name_(name) {}

  Miv::AttributeId id() const noexcept { return id_; }
  Map& map() noexcept { return map_; }
  Map const& map() const noexcept { return map_; }

  /// The getter: counts the read, found or not.
  Miv::Ptr<M> get(Miv::Entity const& owner, K const& key) const {
    owner.mivRead();
    return map_.find(key);
  }

  /// Raw creation: refuses a key that is present, else links and inserts `make()`.
  template <class Make>
  Miv::Ptr<M> create(Miv::Entity& owner, K const& key, Make const& make) {
    if (map_.find(key)) throwDuplicateKey(name_, strep(key));
    return insert(owner, make());
  }

  /// Get-or-create: a hit passes `check` (which raises on a mismatch) and counts a write; a
  /// miss creates, counts and notifies. The notifier takes the key by value or by reference.
  template <class Owner, class KP, class Check, class Make>
  Miv::ValidPtr<M> getOrCreate(Owner& owner, K const& key, Check const& check, Make const& make,
                               void (Owner::*notifier)(KP)) {
    if (M* m = map_.find(key)) {
      check(*m);
      owner.mivWritten();
      return Miv::Ptr<M>(m);
    }
    Miv::Ptr<M> m = insert(owner, make());
    owner.mivWritten();
    (owner.*notifier)(key);
    return m;
  }

  template <class Owner, class KP>
  Miv::Ptr<M> del(Owner& owner, K const& key, void (Owner::*notifier)(KP)) {
    M* m = map_.find(key);
    return m ? remove(owner, m, key, notifier) : nullptr;
  }

  /// Removal at an iterator; an iterator on no member of this map removes nothing.
  template <class Owner, class KP>
  Miv::Ptr<M> del(Owner& owner, Iterator& it, void (Owner::*notifier)(KP)) {
    M* m = map_.memberAt(it);
    if (!m) return nullptr;
    return remove(owner, m, Miv::MapKey<M, K>::of(*m), notifier);
  }

  /// One pass that removes every member present at its start (a member that a reactor adds
  /// meanwhile goes only when the pass still reaches it), the owner held throughout.
  template <class Owner, class KP>
  void delAll(Owner& owner, void (Owner::*notifier)(KP)) {
    OwnerHold const hold(owner);
    for (Iterator it = map_.iterator(); it; ++it) del(owner, it, notifier);
  }

 private:
  /// The member's back-link is made before the insertion, which is the last step that can fail
  /// (the back-link may have to make the owner's anchor, the insertion a bucket array): a
  /// failure leaves nothing in the map.
  Miv::Ptr<M> insert(Miv::Entity& owner, Miv::Ptr<M> m) {
    m->parentAttrIdIs(id_);
    m->mivParentIs(&owner);
    try {
      map_.newMember(m.ptr());
    } catch (...) {
      m->mivParentIs(nullptr);
      throw;
    }
    return m;
  }

  template <class Owner, class KP>
  Miv::Ptr<M> remove(Owner& owner, M* member, K const key, void (Owner::*notifier)(KP)) {
    Miv::Ptr<M> m = map_.deleteMember(member);
    owner.mivWritten();
    m->parentIs(nullptr);
    (owner.*notifier)(key);
    return m;
  }

  static constexpr U32 initialSize = 4;
  Map map_{initialSize};
  Miv::AttributeId id_;
  char const* name_;
};

// Single owned children.

template <class C>
class SingleChild {
 public:
  explicit SingleChild(Miv::AttributeId id) noexcept : id_(id) {}

  Miv::AttributeId id() const noexcept { return id_; }
  C* ptr() const noexcept { return child_.ptr(); }

  Miv::Ptr<C> get(Miv::Entity const& owner) const {
    owner.mivRead();
    return child_;
  }

  /// Raw creation: the child gets its parent attribute id, then its parent; it is not stored.
  Miv::Ptr<C> create(Miv::Entity& owner, Miv::Ptr<C> child) const {
    child->parentAttrIdIs(id_);
    child->mivParentIs(&owner);
    return child;
  }

  /// Get-or-replace: keeps a child whose name and parameters (`same`) match, else replaces it.
  /// A replacement that fails gives the old child its parent back.
  template <class R, class Make>
  Miv::ValidPtr<C> getOrReplace(Miv::Entity& owner, Miv::Name const& name, bool same, Make const& make,
                                void (R::*callback)()) {
    if (child_) {
      same = (child_->mivName() == name) && same;
      if (same) {
        owner.mivWritten();
        return child_;
      }
      child_->parentIs(nullptr);
    }
    Miv::Ptr<C> fresh;
    try {
      fresh = make();
    } catch (...) {
      if (child_) child_->mivParentIs(&owner);
      throw;
    }
    if (child_) owner.mivWritten();  // the replacement's first step
    child_ = fresh;
    owner.mivWritten();
    notify(owner, id_, callback);
    return fresh;  // a callback may have dropped the owner
  }

  template <class R>
  Miv::Ptr<C> del(Miv::Entity& owner, void (R::*callback)()) {
    if (!child_) return nullptr;
    Miv::Ptr<C> old = std::move(child_);
    owner.mivWritten();
    old->parentIs(nullptr);
    notify(owner, id_, callback);
    return old;
  }

 private:
  Miv::Ptr<C> child_;
  Miv::AttributeId id_;
};

// Reference maps, reference sets and value collections: members held in nodes.

/// A reference map's node: key, counted target, chain link.
template <class K, class V>
struct RefMapNode : Miv::PtrInterface {
  using Result = Miv::Ptr<V>;
  RefMapNode(K k, Miv::Ptr<V> v) : key(std::move(k)), value(std::move(v)) {}
  K const& mivKey() const noexcept { return key; }
  Result result() const { return value; }
  /// The target, uncounted: for walks that only look.
  V* fwkPtr() const noexcept { return value.ptr(); }
  static Result absent() { return nullptr; }
  ~RefMapNode() override { mivChain_ = nullptr; }
  K key;
  Miv::Ptr<V> value;
  Miv::ChainLink mivChain_;
};

/// A reference set's node: the counted target, keyed by its own id (read through its getter).
template <class K, class V>
struct RefSetNode : Miv::PtrInterface {
  using Result = Miv::Ptr<V>;
  explicit RefSetNode(Miv::Ptr<V> v) : value(std::move(v)) {}
  K mivKey() const { return value->id(); }
  Result result() const { return value; }
  static Result absent() { return nullptr; }
  ~RefSetNode() override { mivChain_ = nullptr; }
  Miv::Ptr<V> value;
  Miv::ChainLink mivChain_;
};

/// A value collection's node: a copy of the value, keyed by one of its fields.
template <class K, class V>
struct ValueNode : Miv::PtrInterface {
  using Result = V;
  explicit ValueNode(V v) : value(std::move(v)) {}
  K mivKey() const { return value.mivKey(); }
  Result result() const { return value; }
  static Result absent() { return V(); }
  ~ValueNode() override { mivChain_ = nullptr; }
  V value;
  Miv::ChainLink mivChain_;
};

template <class Node, class K, class V>
class NodeMap {
 public:
  using Map = Miv::HashMap<Node, K, V>;
  using Iterator = typename Map::Iterator;
  using Result = typename Node::Result;

  explicit NodeMap(Miv::AttributeId id) noexcept : id_(id) {}

  Miv::AttributeId id() const noexcept { return id_; }
  Map& map() noexcept { return map_; }
  Map const& map() const noexcept { return map_; }

  /// The getter: counts the read, found or not.
  Result get(Miv::Entity const& owner, K const& key) const {
    owner.mivRead();
    Node* n = map_.find(key);
    return n ? n->result() : Node::absent();
  }
  Node* node(K const& key) const { return map_.find(key); }
  /// The node under `key`, or null; a getter, so it counts the read.
  Miv::Ptr<Node> getNode(Miv::Entity const& owner, K const& key) const {
    owner.mivRead();
    return map_.find(key);
  }

  /// Raw creation: makes and inserts a node; no counter, no notification. Refuses a key that
  /// is present and, for the reference kinds, a null target.
  template <class... A>
  Miv::Ptr<Node> create(A&&... args) {
    Miv::Ptr<Node> n = new Node(std::forward<A>(args)...);
    if constexpr (requires { n->value.ptr(); }) {
      if (!n->value) throwNullMember(id_);
    }
    if (map_.find(n->mivKey())) throwDuplicateKey(id_, strep(n->mivKey()));
    map_.newMember(n.ptr());
    return n;
  }

  /// Reference map: adds, replaces in place, or (with null) removes.
  template <class Owner>
  void setRef(Owner& owner, K const& key, Miv::Ptr<V> const& target, void (Owner::*notifier)(K)) {
    Node* n = map_.find(key);
    if (n ? n->value == target : !target) return;
    if (!n) {
      insert(key, target);
    } else if (target) {
      n->value = target;
    } else {
      Miv::Ptr<Node> gone = map_.deleteMember(n);
    }
    owner.mivWritten();
    (owner.*notifier)(key);
  }

  /// Reference set: adds or replaces under the target's own id.
  template <class Owner>
  void setMember(Owner& owner, Miv::Ptr<V> const& target, void (Owner::*notifier)(K)) {
    K const key = target->id();
    Node* n = map_.find(key);
    if (n && n->value == target) return;
    if (n) {
      n->value = target;
    } else {
      insert(target);
    }
    owner.mivWritten();
    (owner.*notifier)(key);
  }

  /// Reference set, refusing null: a null target raises RangeException "null _<param>
  /// parameter to mutator for <attribute> not allowed\"" (attribute as "Ns::Type::name") and
  /// changes nothing.
  template <class Owner>
  void setMember(Owner& owner, Miv::Ptr<V> const& target, char const* param, char const* attribute,
                 void (Owner::*notifier)(K)) {
    if (!target) throwNullParameter(param, attribute);
    setMember(owner, target, notifier);
  }

  /// Value collection: adds or overwrites under the value's key.
  template <class Owner>
  void setValue(Owner& owner, V const& value, void (Owner::*notifier)(K)) {
    K const key = value.mivKey();
    Node* n = map_.find(key);
    if (n && n->value == value) return;
    if (n) {
      n->value = value;
    } else {
      insert(value);
    }
    owner.mivWritten();
    (owner.*notifier)(key);
  }

  template <class Owner>
  Result del(Owner& owner, K const& key, void (Owner::*notifier)(K)) {
    Node* n = map_.find(key);
    return n ? remove(owner, n, key, notifier) : Node::absent();
  }

  template <class Owner>
  Result del(Owner& owner, Iterator& it, void (Owner::*notifier)(K)) {
    Node* n = map_.memberAt(it);
    if (!n) return Node::absent();
    return remove(owner, n, n->mivKey(), notifier);
  }

  /// One pass that removes every node present at its start, the owner held throughout.
  template <class Owner>
  void delAll(Owner& owner, void (Owner::*notifier)(K)) {
    OwnerHold const hold(owner);
    for (Iterator it = map_.iterator(); it; ++it) del(owner, it, notifier);
  }

 private:
  /// Insertion after the caller's own lookup missed.
  template <class... A>
  void insert(A&&... args) {
    map_.newMember(Miv::Ptr<Node>(new Node(std::forward<A>(args)...)).ptr());
  }

  template <class Owner>
  Result remove(Owner& owner, Node* node, K const key, void (Owner::*notifier)(K)) {
    Miv::Ptr<Node> n = map_.deleteMember(node);
    owner.mivWritten();
    (owner.*notifier)(key);
    return n->result();
  }

  static constexpr U32 initialSize = 4;
  Map map_{initialSize};
  Miv::AttributeId id_;
};

// Owned collections through nodes: the map holds a node, the node holds the owned member.

[[noreturn]] void throwNodeKey(Miv::String8 const& held, Miv::String8 const& requested);

/// A node of an owned collection: one member, the owner's child (the node is never a parent).
/// The node's key is fixed when it is made; the member it holds always carries that key, so a
/// node standing in a map never moves to another bucket under the map's feet.
template <class K, class M>
class OwnedNode : public Miv::PtrInterface {
 public:
  explicit OwnedNode(K key) : key_(std::move(key)) {}

  K const& mivKey() const noexcept { return key_; }
  Miv::Ptr<M> const& member() const noexcept { return member_; }
  /// The member, uncounted: for walks that only look.
  M* fwkPtr() const noexcept { return member_.ptr(); }

  /// Get-or-create in the node: keeps a held member whose parameters all equal `params`, else
  /// detaches it and stores `make()`. Sets no parent: that is the owning collection's step.
  /// A `key` other than the node's is refused (RangeException), whatever the node holds.
  template <class Make, class... B, class... T>
  Miv::ValidPtr<M> getOrCreate(K const& key, Make const& make, Param<B, T> const&... params) {
    if (!(key == key_)) throwNodeKey(strep(key_), strep(key));
    if (sameParams(member_.ptr(), params...)) return member_;
    if (member_) member_->parentIs(nullptr);
    member_ = make();
    return member_;
  }

  /// Gives up the member, detached; null when the node holds none.
  Miv::Ptr<M> del() noexcept {
    Miv::Ptr<M> m = std::move(member_);
    if (m) m->parentIs(nullptr);
    return m;
  }

  ~OwnedNode() override {
    del();
    mivChain_ = nullptr;
  }

  Miv::ChainLink mivChain_;

 private:
  K key_;
  Miv::Ptr<M> member_;
};

/// An owned keyed collection whose map elements are nodes (OwnedNode) holding the members. The
/// same steps, counts and callbacks as OwnedMap; a hit of get-or-create compares nothing.
template <class Node, class K, class M>
class OwnedNodeMap {
 public:
  using Map = Miv::HashMap<Node, K, M>;
  using Iterator = typename Map::Iterator;

  explicit OwnedNodeMap(Miv::AttributeId id, char const* name) noexcept : id_(id), name_(name) {}

  Miv::AttributeId id() const noexcept { return id_; }
  Map& map() noexcept { return map_; }
  Map const& map() const noexcept { return map_; }

  /// The getter: counts the read, found or not.
  Miv::Ptr<M> get(Miv::Entity const& owner, K const& key) const {
    owner.mivRead();
    Node* n = find(key);
    return n ? n->member() : nullptr;
  }
  /// The node under `key`, found as the getter finds it, without counting the owner's read.
  Node* node(K const& key) const { return find(key); }

  /// Raw creation: refuses a key that is present; else makes a node under `key`, has `fill`
  /// (the node's get-or-create) make its member, and links the member: parent attribute id,
  /// parent, insertion of the node. A failure leaves nothing in the map.
  template <class Fill>
  Miv::Ptr<Node> create(Miv::Entity& owner, K const& key, Fill const& fill) {
    if (find(key)) throwDuplicateKey(name_, strep(key));
    Miv::Ptr<Node> n = new Node(key);
    Miv::Ptr<M> m = fill(*n);
    m->parentAttrIdIs(id_);
    m->mivParentIs(&owner);
    try {
      map_.newMember(n.ptr());
    } catch (...) {
      m->mivParentIs(nullptr);
      throw;
    }
    return n;
  }

  /// Get-or-create: a hit counts a write and returns the held member; a miss creates, counts
  /// and notifies.
  template <class Owner, class KP, class Make>
  Miv::ValidPtr<M> getOrCreate(Owner& owner, K const& key, Make const& make, void (Owner::*notifier)(KP)) {
    if (Node* n = find(key)) {
      owner.mivWritten();
      return n->member();
    }
    Miv::Ptr<Node> n = make();
    owner.mivWritten();
    (owner.*notifier)(key);
    return n->member();
  }

  template <class Owner, class KP>
  Miv::Ptr<M> del(Owner& owner, K const& key, void (Owner::*notifier)(KP)) {
    Node* n = find(key);
    return n ? remove(owner, n, key, notifier) : nullptr;
  }

  /// Removal at an iterator; an iterator on no node of this map removes nothing.
  template <class Owner, class KP>
  Miv::Ptr<M> del(Owner& owner, Iterator& it, void (Owner::*notifier)(KP)) {
    Node* n = map_.memberAt(it);
    if (!n) return nullptr;
    return remove(owner, n, n->mivKey(), notifier);
  }

  /// One pass that removes every member present at its start (a member that a reactor adds
  /// meanwhile goes only when the pass still reaches it), the owner held throughout.
  template <class Owner, class KP>
  void delAll(Owner& owner, void (Owner::*notifier)(KP)) {
    OwnerHold const hold(owner);
    for (Iterator it = map_.iterator(); it; ++it) del(owner, it, notifier);
  }

 private:
  /// The lookup: each node of the key's chain is compared by its member's key, read through the
  /// member's `id` getter (so every comparison counts a read of the member, as in collections
  /// whose members carry their key); a node that holds no member, by the key it was made with.
  Node* find(K const& key) const {
    Miv::HashMapGeneric const& core = map_.core();
    for (Miv::PtrInterface* p = core.chainHead(Miv::hashOf(key)); p; p = core.chainNext(p)) {
      Node* n = static_cast<Node*>(p);
      M const* m = n->fwkPtr();
      if ((m ? K(m->id()) : n->mivKey()) == key) return n;
    }
    return nullptr;
  }

  /// The node leaves the map still holding its member, which it detaches again and releases
  /// when it goes.
  template <class Owner, class KP>
  Miv::Ptr<M> remove(Owner& owner, Node* node, K const key, void (Owner::*notifier)(KP)) {
    Miv::Ptr<Node> n = map_.deleteMember(node);
    owner.mivWritten();
    Miv::Ptr<M> m = n->member();
    if (m) m->parentIs(nullptr);
    (owner.*notifier)(key);
    return m;
  }

  static constexpr U32 initialSize = 4;
  Map map_{initialSize};
  Miv::AttributeId id_;
  char const* name_;
};

}  // namespace Pattern
