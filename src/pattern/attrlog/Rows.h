#pragma once
// The attribute log's table of one type: each row of the type's attribute list, expanded with
// the typed leaves that reach its value through the entity's own operations (so counters and
// notifications stay exactly those of a caller's change), and the record state the engine keeps
// per type in a flow-out record.
//
//   // in src/invryx/attrlog/fpga/UserFpga.cpp
//   MIV_LOG_TABLE(UserFpga, INVRYX_USER_FPGA_ATTRIBUTES, Miv::Entity)
//
// makes UserFpga::MivNboAttrLogSa::mivLog(): the rows, the type's place in the adapter chain and
// the leaves that make its adapter, its entity from an orphan record and its records. Rows are
// built inside the adapter class, so their leaves reach the entity's private members by the
// names the list gives them (`name_`).
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <span>
#include <vector>

#include <miv/attrlog/StreamAdapter.h>
#include <miv/core/HashMap.h>
#include <pattern/attrlog/Codec.h>
#include <pattern/entity/Attributes.h>

namespace Pattern::AttrLog {

using Out = Miv::NboAttrLog::Out;
using In = Miv::NboAttrLog::In;
using Adapter = Miv::Entity::MivNboAttrLogSa;
using Miv::Entity;

/// What the attribute log does with an attribute.
enum class LogKind : U8 {
  none,                 ///< never sent: constructor parameters, constants, local references
  value,                ///< a value sent whole on each change
  text,                 ///< a text sent in pieces, each one message, resumed by the drain
  reference,            ///< the target's entity id
  singleChild,          ///< the child's creation record, or the clear message
  ownedCollection,      ///< members' creation records and deletions, passes with markers
  referenceCollection,  ///< key and target's entity id, deletions by key, passes with markers
  valueCollection,      ///< key and the stored value, deletions by key, passes with markers
};

constexpr LogKind logKindOf(Kind k) noexcept {
  switch (k) {
    case Kind::value:
      return LogKind::value;
    case Kind::reference:
      return LogKind::reference;
    case Kind::singleChild:
      return LogKind::singleChild;
    case Kind::ownedCollection:
      return LogKind::ownedCollection;
    case Kind::referenceMap:
    case Kind::referenceSet:
      return LogKind::referenceCollection;
    case Kind::valueCollection:
      return LogKind::valueCollection;
    default:
      return LogKind::none;
  }
}

/// A minimal non-owning callable reference.
template <class Sig>
class FunctionRef;
template <class R, class... A>
class FunctionRef<R(A...)> {
 public:
  template <class F>
  FunctionRef(F const& f) noexcept  // NOLINT: converts like a function pointer
      : object_(&f), call_([](void const* o, A... a) -> R { return (*static_cast<F const*>(o))(a...); }) {}
  R operator()(A... a) const { return call_(object_, a...); }

 private:
  void const* object_;
  R (*call_)(void const*, A...);
};

struct TypeLog;
class Level;

/// The engine's part of a received child or member: given the key and the call that makes it
/// (the owner's get-or-create or get-or-replace with the parameters that were read). The key is
/// null for a member whose message names none: a reference set's insert without a target.
using Receive = FunctionRef<void(Key const* key, FunctionRef<Miv::Ptr<Entity>()> make)>;

/// The pending-key set of one collection in one record.
class KeySetBase {
 public:
  virtual ~KeySetBase() = default;
  virtual void is(Key const& k, bool flag) = 0;
  /// Removes the key; its flag, false when it was absent.
  virtual bool del(Key const& k) = 0;
  virtual bool empty() const noexcept = 0;
  /// True while `k` is pending.
  virtual bool has(Key const& k) const = 0;
  /// Where a walk of the keys stands: a key's stamp and its place in the set.
  using Place = std::pair<U64, U64>;
  /// The pending key after `at` (`Place{}` for the first) among those put off, or among the
  /// others: by their stamps, the oldest first, so that a key that waits for room (a member's
  /// removal, say) goes before those that became pending after it, however often they change.
  /// False after the last; `at` then stays. Each step costs the logarithm of the keys pending,
  /// and keys that come or go meanwhile leave the walk sound.
  virtual bool next(bool putOff, Place& at, Key& key) const = 0;
  /// The place of the last of those keys, `Place{}` when there is none.
  virtual Place last(bool putOff) const noexcept = 0;
  /// Marks the pending key `k` as put off: a send of it waited for an entity id. A drain tries
  /// such keys before the others (drainKeys).
  virtual void putOffIs(Key const& k) = 0;
  /// Whether the collection's pass still owes `k`: the pass's walk put it off, and neither its
  /// message nor a change of it since went (`owed` false drops the debt). A collection's end
  /// marker waits for such keys alone.
  virtual void owedIs(Key const& k, bool owed) = 0;
  virtual bool owed(Key const& k) const = 0;
  virtual bool owedAny() const noexcept = 0;
  /// The stamp of the pending key `k` (Out::keyPended), 0 for
  /// none; kept while the key stays pending.
  virtual U64 stamp(Key const& k) const = 0;
  virtual void stampIs(Key const& k, U64 stamp) = 0;
};

/// One entry of a pending-key set: the key and the flag last given for it.
template <class K>
struct DirtyKey : Miv::PtrInterface {
  DirtyKey(K k, bool f) : key(std::move(k)), flag(f) {}
  ~DirtyKey() override { mivChain_ = nullptr; }
  K const& mivKey() const noexcept { return key; }
  Miv::ChainLink mivChain_;
  K key;
  bool flag;
  bool putOff = false;  ///< a send of it waited for an entity id (KeySetBase::putOffIs)
  bool owed = false;    ///< the collection's pass owes it (KeySetBase::owedIs)
  U64 stamp = 0;        ///< when it became pending (KeySetBase::stamp)
  U64 place = 0;        ///< its place among the set's entries, in the order they were made
};

template <class K>
class KeySet final : public KeySetBase {
 public:
  using Entry = DirtyKey<K>;
  using Map = Miv::HashMap<Entry, K, bool>;

  /// Makes an entry and inserts it, without looking for the key first.
  Miv::Ptr<Entry> newEntry(K const& key, bool flag) {
    Miv::Ptr<Entry> e = new Entry(key, flag);
    e->place = ++made_;
    map_.newMember(e.ptr());
    order_[0].emplace(Place{0, e->place}, e.ptr());
    return e;
  }
  void isTyped(K const& key, bool flag) {
    if (Entry* e = find(key)) {
      e->flag = flag;
    } else {
      newEntry(key, flag);
    }
  }
  bool delTyped(K const& key) {
    Entry* e = find(key);
    if (!e) return false;
    return erase(e);
  }
  bool delAt(typename Map::Iterator& it) {
    Entry* e = map_.memberAt(it);
    if (!e) return false;
    return erase(e);
  }
  Map& map() noexcept { return map_; }
  /// The entry of `key`, compared as sameKey does.
  Entry* find(K const& key) const {
    for (Miv::PtrInterface* p = map_.core().chainHead(Miv::hashOf(key)); p; p = map_.core().chainNext(p)) {
      Entry* e = static_cast<Entry*>(p);
      if (sameKey(e->key, key)) return e;
    }
    return nullptr;
  }

  void is(Key const& k, bool flag) override { isTyped(Codec<K>::of(k), flag); }
  bool del(Key const& k) override { return delTyped(Codec<K>::of(k)); }
  bool empty() const noexcept override { return map_.empty(); }
  bool has(Key const& k) const override { return find(Codec<K>::of(k)) != nullptr; }
  bool next(bool putOff, Place& at, Key& key) const override {
    auto const& order = order_[putOff];
    auto const it = order.upper_bound(at);
    if (it == order.end()) return false;
    at = it->first;
    key = Codec<K>::key(it->second->key);
    return true;
  }
  Place last(bool putOff) const noexcept override {
    auto const& order = order_[putOff];
    return order.empty() ? Place{} : order.rbegin()->first;
  }
  void putOffIs(Key const& k) override {
    Entry* e = find(Codec<K>::of(k));
    if (!e || e->putOff) return;
    reorder(*e, [&] { e->putOff = true; });
  }
  void owedIs(Key const& k, bool owed) override {
    Entry* e = find(Codec<K>::of(k));
    if (!e || e->owed == owed) return;
    e->owed = owed;
    owed ? ++owed_ : --owed_;
  }
  bool owed(Key const& k) const override {
    Entry const* e = find(Codec<K>::of(k));
    return e && e->owed;
  }
  bool owedAny() const noexcept override { return owed_ != 0; }
  U64 stamp(Key const& k) const override {
    Entry const* e = find(Codec<K>::of(k));
    return e ? e->stamp : 0;
  }
  void stampIs(Key const& k, U64 stamp) override {
    if (Entry* e = find(Codec<K>::of(k))) reorder(*e, [&] { e->stamp = stamp; });
  }

 private:
  bool erase(Entry* e) {
    bool const flag = e->flag;
    order_[e->putOff].erase(Place{e->stamp, e->place});
    if (e->owed) --owed_;
    map_.deleteMember(e);
    return flag;
  }
  /// Changes what orders `e` through `change`, and files it again.
  template <class F>
  void reorder(Entry& e, F const& change) {
    order_[e.putOff].erase(Place{e.stamp, e.place});
    change();
    order_[e.putOff].emplace(Place{e.stamp, e.place}, &e);
  }

  Map map_{4};
  /// The entries by stamp and place, those not put off and those put off.
  std::map<Place, Entry*> order_[2];
  U64 made_ = 0;          ///< the entries made
  std::size_t owed_ = 0;  ///< the entries that the collection's pass owes
};

/// One row of a type's attribute-log table.
struct Row {
  Miv::AttributeId id{};
  char const* name = nullptr;
  LogKind kind = LogKind::none;
  U8 bit{};  ///< the pending (or has-synced) bit in the type's record, for logged rows
  /// Value: writes the current value, read through the getter. Parameter: the same, for
  /// creation and orphan records.
  void (*write)(Entity const& e, Out& out) = nullptr;
  U8 variableLength{};
  U32 fixedLength{};
  /// Collections whose members carry their own key (a reference set's targets, a value
  /// collection's values): an insert's message is the member alone, without the key.
  bool keyInMember = false;
  /// Value collections: writes a value of the collection's value type.
  void (*writeValue)(void const* value, Out& out) = nullptr;
  /// Reference: the target; single child: the child; read through the getter.
  Miv::Ptr<Entity> (*get)(Entity const& e) = nullptr;
  /// Children and members: their type's table.
  TypeLog const* (*memberLog)() = nullptr;
  /// Reads the whole record of a received change and only then hands the engine the call that
  /// applies it, so that the engine can refuse the message between the two. Values: the value,
  /// and the call that sets it; references: the target's id, and the call that finds the target
  /// and sets it. Children and members: the key and the other constructor parameters, and the
  /// call that makes the child. Reference collections: key and target, and the call that stores
  /// them.
  void (*receive)(Entity& e, In& in, Receive const& r) = nullptr;
  /// Single child: clears it (null key); collections: removes the member of the key.
  Miv::Ptr<Entity> (*del)(Entity& e, Key const* k) = nullptr;
  /// Collections: the member (the target, for references) of the key, through the getter.
  Miv::Ptr<Entity> (*member)(Entity const& e, Key const& k) = nullptr;
  /// Collections: the member (the target) of the key without counting a read, or null.
  Miv::Ptr<Entity> (*at)(Entity const& e, Key const& k) = nullptr;
  /// Collections: every key, in the map's iteration order; and the map's bucket count.
  void (*keys)(Entity const& e, std::vector<Key>& out) = nullptr;
  U32 (*buckets)(Entity const& e) = nullptr;
  /// Collections: the map's count of insertions and removals; equal counts, equal keys.
  U32 (*modifications)(Entity const& e) = nullptr;
  /// Reference collections: the entry node of the key (held by the map), or null.
  Miv::PtrInterface* (*entry)(Entity const& e, Key const& k) = nullptr;
  KeyCodec const* key = nullptr;
  /// Collections: a new, empty pending-key set of the key type.
  std::unique_ptr<KeySetBase> (*newKeySet)() = nullptr;
  /// Value collections: writes the value stored under the key, read through the getter.
  void (*writeMember)(Entity const& e, Key const& k, Out& out) = nullptr;
  /// Texts: the text, read through the getter (shared, not copied); and the setter's call.
  Miv::String8 (*text)(Entity const& e) = nullptr;
  void (*textIs)(Entity& e, Miv::String8 v) = nullptr;
  /// Owned collections: the key under which the collection holds `member`, one of its members.
  Key (*keyOf)(Entity const& member) = nullptr;
};

/// The table of one type, and the leaves that know its C++ classes.
struct TypeLog {
  std::span<Row const> rows;
  /// The base type's table; null for a type directly on the runtime's adapter.
  TypeLog const* (*base)();
  TypeLog const* baseLog() const { return base ? base() : nullptr; }
  Miv::MivType* (*type)();
  /// The constructor parameters that its orphan records carry.
  CtorArgs ctorArgs;
  /// Those that its creation records carry: what the owner's get-or-create takes (an SPI
  /// accelerator's owner names it after its id, and so takes no name).
  CtorArgs childArgs;
  /// 0: the type's record is directly on the runtime's (bits from 1); 1: on a base record.
  U8 set;
  /// This type's level of a record, or null for a record of another class.
  Level* (*level)(Miv::NboAttrLog::FlowOut& record);
  /// True for an adapter of this type's class (or one derived from it).
  bool (*isOwnAdapter)(Adapter const& sa);
  /// True for an entity of this type (or one derived from it).
  bool (*isOwnEntity)(Entity const& e);
  /// Makes an adapter of this type's class for `e` (bits, entity, word, output, channel).
  Miv::Ptr<Adapter> (*newAdapter)(U32 bits, Entity& e, U32 word, Miv::Ptr<Out> const& out, Miv::PtrInterface* channel);
  /// Makes an entity of this type from its constructor parameters, as an orphan record holds them.
  Miv::Ptr<Entity> (*newEntity)(In& in);
  /// The entity table and descriptor-cache slots of the type (rows in the same order).
  TypeAttributes (*attributes)();

  Row const* row(Miv::AttributeId id) const noexcept {
    for (Row const& r : rows)
      if (r.id == id) return &r;
    return nullptr;
  }
};

/// A type's part of a flow-out record: its pending and has-synced bits and its collections'
/// pending-key sets.
class Level {
 public:
  Level(TypeLog const& log, Miv::AttributeId start);
  bool bit(U8 b) const noexcept { return (word_ >> b) & 1u; }
  /// Whether a whole pass still owes row bit `b` (a value, reference, single child or text): set
  /// for every such row of a record made with everything pending, dropped once the row's message
  /// went or a change of it since made the pass's value stale.
  bool owed(U8 b) const noexcept { return (owedBits_ >> b) & 1u; }
  void owedIs(U8 b, bool v) noexcept { owedBits_ = v ? (owedBits_ | (U64{1} << b)) : (owedBits_ & ~(U64{1} << b)); }
  void bitIs(U8 b, bool v) noexcept { word_ = v ? (word_ | (U64{1} << b)) : (word_ & ~(U64{1} << b)); }
  /// Word `i` (0 or 1) of the bit set: bits 32i to 32i+31.
  U32 word(unsigned i = 0) const noexcept { return static_cast<U32>(word_ >> (32 * i)); }
  /// The pending-key set of collection row `row`.
  KeySetBase& keys(Row const& row) const;
  template <class K>
  KeySet<K>& keysOf(Row const& row) const {
    return static_cast<KeySet<K>&>(keys(row));
  }
  /// A collection's pass visited every member but some are still pending: its end marker waits.
  bool endOwed(U8 b) const noexcept { return (owed_ >> b) & 1u; }
  void endOwedIs(U8 b, bool v) noexcept { owed_ = v ? (owed_ | (U64{1} << b)) : (owed_ & ~(U64{1} << b)); }
  /// True when anything of the type's own is left: a pending bit, an unsynced collection, a key,
  /// an end marker owed.
  bool dirty() const noexcept;

 private:
  TypeLog const& log_;
  U64 word_ = 0;  // a type logs at most 64 attributes of its own
  U64 owedBits_ = 0;
  U64 owed_ = 0;
  std::vector<std::pair<Miv::AttributeId, std::unique_ptr<KeySetBase>>> sets_;
};

/// Gives each logged row its bit: in a set-0 record the first takes bit 1, in a set-1 record 0.
template <std::size_t N>
constexpr std::array<Row, N> numbered(std::array<Row, N> rows, U8 set) {
  U8 next = set == 0 ? 1 : 0;
  for (Row& r : rows)
    if (r.kind != LogKind::none) r.bit = next++;
  return rows;
}

/// Whether any row of `rows` is logged.
template <std::size_t N>
constexpr bool logsAny(std::array<Row, N> const& rows) {
  for (Row const& r : rows)
    if (r.kind != LogKind::none) return true;
  return false;
}

/// Whether a reference to a T travels: false for an entity type that has no attribute log in
/// this process (its entities never get an entity id), whose references stay local.
template <class T>
inline constexpr bool travels = true;

// Leaves: the typed steps of each row kind, instantiated by MIV_LOG_ROW.

template <class V>
void writeValue(Out& out, V const& v) {
  Codec<V>::write(out, v);
}

template <class F>
struct FnTraits;
template <class R, class O, class... A>
struct FnTraits<R (O::*)(A...)> {
  using Owner = O;
  using Args = std::tuple<std::decay_t<A>...>;
  using First = std::tuple_element_t<0, Args>;
};

/// Argument `I` of a get-or-create: the first is the member's key (a single child's name).
template <class T, std::size_t I>
T readArg(In& in) {
  if constexpr (I == 0) {
    return readKey<T>(in);
  } else {
    return Codec<T>::read(in);
  }
}

template <class Args, std::size_t... I>
Args readArgs(In& in, std::index_sequence<I...>) {
  return Args{readArg<std::tuple_element_t<I, Args>, I>(in)...};  // braces: read in order
}

/// Reads the arguments of `Fn` (a get-or-create or get-or-replace) in order, and hands the
/// engine the first as the key and the call with all of them.
template <auto Fn>
void receiveChild(Entity& e, In& in, Receive const& r) {
  using T = FnTraits<decltype(Fn)>;
  typename T::Args args = readArgs<typename T::Args>(in, std::make_index_sequence<std::tuple_size_v<typename T::Args>>());
  auto& owner = static_cast<typename T::Owner&>(e);
  Key const key = Codec<typename T::First>::key(std::get<0>(args));
  r(&key, [&]() -> Miv::Ptr<Entity> {
    return std::apply([&](auto const&... a) { return Miv::Ptr<Entity>((owner.*Fn)(a...)); }, args);
  });
}

/// A reference collection's insert: the key, then the target's entity id.
template <class O, class K, class T, void (O::*Fn)(K, Miv::Ptr<T> const&)>
void receiveReference(Entity& e, In& in, Receive const& r) {
  auto key = readKey<std::decay_t<K>>(in);
  Miv::Ptr<T> target = in.nextEntity<T>();
  auto& owner = static_cast<O&>(e);
  Key const k = Codec<std::decay_t<K>>::key(key);
  r(&k, [&]() -> Miv::Ptr<Entity> {
    (owner.*Fn)(key, target);
    return target;
  });
}

/// A reference set's insert: the target's entity id alone, the target carrying the key as its
/// own id. An entity of another type is refused ("Entity is the wrong type"); without a target the
/// message names no member, and the insert hands the owner's setter the null that it refuses.
template <class O, class K, class T, void (O::*Fn)(Miv::Ptr<T> const&)>
void receiveRefSet(Entity& e, In& in, Receive const& r) {
  Miv::Ptr<Entity> const any = in.nextEntityAny();
  Miv::Ptr<T> target(dynamic_cast<T*>(any.ptr()));
  if (any && !target) throw Miv::AttrLogEntityException("Entity is the wrong type");
  auto& owner = static_cast<O&>(e);
  Key const key = target ? Codec<K>::key(target->id()) : Key{};
  r(target ? &key : nullptr, [&]() -> Miv::Ptr<Entity> {
    (owner.*Fn)(target);
    return target;
  });
}

/// A value collection's insert: the value alone, which carries its key.
template <class O, class K, class V, void (O::*Fn)(V const&)>
void receiveValue(Entity& e, In& in, Receive const& r) {
  V const value = Codec<V>::read(in);
  auto& owner = static_cast<O&>(e);
  Key const key = Codec<K>::key(value.mivKey());
  r(&key, [&]() -> Miv::Ptr<Entity> {
    (owner.*Fn)(value);
    return nullptr;
  });
}

/// What a map element stands for: the member itself, or the entity a node holds.
template <class E>
Miv::Ptr<Entity> memberOf(E const* element) {
  if (!element) return nullptr;
  if constexpr (std::is_base_of_v<Entity, E>) {
    return Miv::Ptr<Entity>(const_cast<E*>(element));
  } else if constexpr (requires { element->fwkPtr(); }) {
    return Miv::Ptr<Entity>(element->fwkPtr());
  } else if constexpr (requires { element->value.ptr(); }) {
    return Miv::Ptr<Entity>(element->value.ptr());  // a reference set's node
  } else {
    return nullptr;  // a value collection's entry holds no entity
  }
}

/// The key under which an owned collection holds member `m`, an M: its own, as the map reads it.
template <class M, class K>
Key ownKey(Entity const& m) {
  return Codec<K>::key(Miv::MapKey<M, K>::of(static_cast<M const&>(m)));
}

/// The same for a member that a node holds: its id, read through its getter, as the node map's
/// lookup reads it.
template <class M, class K>
Key idKey(Entity const& m) {
  return Codec<K>::key(K(static_cast<M const&>(m).id()));
}

/// Every key of a typed map, in its iteration order.
template <class K, class Map>
void keysOf(Map const& map, std::vector<Key>& out) {
  for (auto it = map.iteratorConst(); it; ++it) out.push_back(Codec<K>::key(Miv::MapKey<std::remove_cvref_t<decltype(*it)>, K>::of(*it)));
}

/// The constructor parameters that X's creation and orphan records carry: those its adapter
/// declares as mivCtorArgs where it does (a type whose constructor takes more than its schema
/// declares, such as a name), else X's own.
template <class X>
constexpr auto const& logCtorArgs() noexcept {
  if constexpr (requires { X::MivNboAttrLogSa::mivCtorArgs; }) {
    return X::MivNboAttrLogSa::mivCtorArgs;
  } else {
    return X::mivCtorArgs;
  }
}

/// The constructor parameter types of X, from what its logCtorArgs declare, among `Types`.
template <class... Types>
struct ParamTypes {
  template <class X, std::size_t I>
  static constexpr std::size_t indexOf() {
    constexpr std::string_view want = logCtorArgs<X>()[I].type;
    std::size_t i = 0, found = sizeof...(Types);
    ((found = (found == sizeof...(Types) && Codec<Types>::schemaName == want) ? i : found, ++i), ...);
    return found;
  }
  template <class X, std::size_t I>
  using At = std::tuple_element_t<indexOf<X, I>(), std::tuple<Types...>>;

  /// Reads X's constructor parameters from `in` and makes an X of them.
  template <class X>
  static Miv::Ptr<Entity> make(In& in) {
    return makeWith<X>(in, std::make_index_sequence<std::size(logCtorArgs<X>())>());
  }

 private:
  template <class X, std::size_t... I>
  static Miv::Ptr<Entity> makeWith(In& in, std::index_sequence<I...>) {
    std::tuple<At<X, I>...> args{Codec<At<X, I>>::read(in)...};
    return std::apply([](auto const&... a) { return Miv::Ptr<Entity>(new X(a...)); }, args);
  }
};

}  // namespace Pattern::AttrLog

// Row expansion. Names and types are pasted; MivSelf is the entity type whose table is built;
// the leaves run inside MivSelf::MivNboAttrLogSa::mivLog() and so reach MivSelf's members.
#define MIV_LOG_ROW(ID, KIND, NAME, CAP, VALUE, KEY) MIV_LOG_ROW_##KIND(ID, NAME, VALUE, KEY)
#define MIV_LOG_ROW_NONE(ID, NAME) ::Pattern::AttrLog::Row{.id = ID, .name = #NAME, .kind = ::Pattern::AttrLog::LogKind::none},
#define MIV_LOG_ROW_Parameter(ID, NAME, VALUE, KEY)                                                  \
  ::Pattern::AttrLog::Row{.id = ID,                                                                 \
                          .name = #NAME,                                                            \
                          .kind = ::Pattern::AttrLog::LogKind::none,                                \
                          .write = [](::Miv::Entity const& e, ::Pattern::AttrLog::Out& o) {         \
                            ::Pattern::AttrLog::writeValue(o, static_cast<MivSelf const&>(e).NAME()); \
                          }},
#define MIV_LOG_ROW_Constant(ID, NAME, VALUE, KEY) MIV_LOG_ROW_NONE(ID, NAME)
#define MIV_LOG_ROW_LocalRef(ID, NAME, VALUE, KEY) MIV_LOG_ROW_NONE(ID, NAME)
#define MIV_LOG_ROW_VirtualLocalRef(ID, NAME, VALUE, KEY) MIV_LOG_ROW_NONE(ID, NAME)
#define MIV_LOG_ROW_Value(ID, NAME, VALUE, KEY)                                                                \
  ::Pattern::AttrLog::Row{                                                                                     \
      .id = ID,                                                                                                \
      .name = #NAME,                                                                                           \
      .kind = ::Pattern::AttrLog::LogKind::value,                                                              \
      .write = [](::Miv::Entity const& e, ::Pattern::AttrLog::Out& o) {                                        \
        ::Pattern::AttrLog::writeValue(o, static_cast<MivSelf const&>(e).NAME());                              \
      },                                                                                                       \
      .variableLength = ::Pattern::AttrLog::Codec<VALUE>::variableLength,                                      \
      .fixedLength = ::Pattern::AttrLog::Codec<VALUE>::fixedLength,                                            \
      .receive = [](::Miv::Entity& e, ::Pattern::AttrLog::In& in, ::Pattern::AttrLog::Receive const& r) {      \
        auto value = ::Pattern::AttrLog::Codec<VALUE>::read(in);                                               \
        r(nullptr, [&]() -> ::Miv::Ptr<::Miv::Entity> {                                                        \
          static_cast<MivSelf&>(e).NAME##Is(std::move(value));                                                 \
          return nullptr;                                                                                      \
        });                                                                                                    \
      }},
/// A text: sent in pieces of the output's largest message, applied once its last piece arrived.
#define MIV_LOG_ROW_Text(ID, NAME, VALUE, KEY)                                                                  \
  ::Pattern::AttrLog::Row{                                                                                      \
      .id = ID,                                                                                                 \
      .name = #NAME,                                                                                            \
      .kind = ::Pattern::AttrLog::LogKind::text,                                                                \
      .variableLength = 1,                                                                                      \
      .text = [](::Miv::Entity const& e) -> ::Miv::String8 { return static_cast<MivSelf const&>(e).NAME(); },   \
      .textIs = [](::Miv::Entity& e, ::Miv::String8 v) { static_cast<MivSelf&>(e).NAME##Is(std::move(v)); }},
#define MIV_LOG_ROW_Reference(ID, NAME, VALUE, KEY)                                                             \
  ::Pattern::AttrLog::Row{                                                                                      \
      .id = ID,                                                                                                 \
      .name = #NAME,                                                                                            \
      .kind = ::Pattern::AttrLog::travels<VALUE> ? ::Pattern::AttrLog::LogKind::reference                        \
                                                 : ::Pattern::AttrLog::LogKind::none,                             \
      .variableLength = 1,                                                                                      \
      .get = [](::Miv::Entity const& e) { return ::Miv::Ptr<::Miv::Entity>(static_cast<MivSelf const&>(e).NAME()); }, \
      .receive = [](::Miv::Entity& e, ::Pattern::AttrLog::In& in, ::Pattern::AttrLog::Receive const& r) {       \
        ::Miv::EntityId const id = in.nextEntityId();                                                           \
        r(nullptr, [&]() -> ::Miv::Ptr<::Miv::Entity> {                                                         \
          ::Miv::Ptr<VALUE> const target = in.entity<VALUE>(id);                                                \
          static_cast<MivSelf&>(e).NAME##Is(target);                                                            \
          return target;                                                                                        \
        });                                                                                                     \
      }},
#define MIV_LOG_ROW_Child(ID, NAME, VALUE, KEY)                                                                 \
  ::Pattern::AttrLog::Row{                                                                                      \
      .id = ID,                                                                                                 \
      .name = #NAME,                                                                                            \
      .kind = ::Pattern::AttrLog::LogKind::singleChild,                                                         \
      .variableLength = 1,                                                                                      \
      .get = [](::Miv::Entity const& e) { return ::Miv::Ptr<::Miv::Entity>(static_cast<MivSelf const&>(e).NAME()); }, \
      .memberLog = &VALUE::MivNboAttrLogSa::mivLog,                                                             \
      .receive = &::Pattern::AttrLog::receiveChild<&MivSelf::NAME##Is>,                                         \
      .del = [](::Miv::Entity& e, ::Pattern::AttrLog::Key const*) {                                             \
        return ::Miv::Ptr<::Miv::Entity>(static_cast<MivSelf&>(e).NAME##Del());                                 \
      }},
/// The leaves of the keyed kinds whose members are entities: removal and lookup by key, then
/// those every keyed kind shares.
#define MIV_LOG_KEYED(NAME, KEY)                                                                                \
  .del = [](::Miv::Entity& e, ::Pattern::AttrLog::Key const* k) {                                               \
    return ::Miv::Ptr<::Miv::Entity>(static_cast<MivSelf&>(e).NAME##Del(::Pattern::AttrLog::Codec<KEY>::of(*k)));  \
  },                                                                                                            \
  .member = [](::Miv::Entity const& e, ::Pattern::AttrLog::Key const& k) {                                      \
    return ::Miv::Ptr<::Miv::Entity>(static_cast<MivSelf const&>(e).NAME(::Pattern::AttrLog::Codec<KEY>::of(k))); \
  },                                                                                                            \
  MIV_LOG_KEYED_SHARED(NAME, KEY)
/// The leaves every keyed kind shares: lookups, keys, buckets, the key codec and its sets.
#define MIV_LOG_KEYED_SHARED(NAME, KEY)                                                                         \
  .at = [](::Miv::Entity const& e, ::Pattern::AttrLog::Key const& k) {                                          \
    return ::Pattern::AttrLog::memberOf(static_cast<MivSelf const&>(e).NAME##_.map().find(::Pattern::AttrLog::Codec<KEY>::of(k))); \
  },                                                                                                            \
  .keys = [](::Miv::Entity const& e, std::vector<::Pattern::AttrLog::Key>& out) {                               \
    ::Pattern::AttrLog::keysOf<KEY>(static_cast<MivSelf const&>(e).NAME##_.map(), out);                         \
  },                                                                                                            \
  .buckets = [](::Miv::Entity const& e) { return static_cast<MivSelf const&>(e).NAME##_.map().core().buckets(); }, \
  .modifications = [](::Miv::Entity const& e) {                                                                 \
    return static_cast<MivSelf const&>(e).NAME##_.map().core().modifications();                                 \
  },                                                                                                            \
  .entry = [](::Miv::Entity const& e, ::Pattern::AttrLog::Key const& k) -> ::Miv::PtrInterface* {               \
    return static_cast<MivSelf const&>(e).NAME##_.map().find(::Pattern::AttrLog::Codec<KEY>::of(k));            \
  },                                                                                                            \
  .key = &::Pattern::AttrLog::keyCodec<KEY>,                                                                    \
  .newKeySet = []() -> std::unique_ptr<::Pattern::AttrLog::KeySetBase> {                                        \
    return std::make_unique<::Pattern::AttrLog::KeySet<KEY>>();                                                 \
  }
/// An owned collection; KEY_OF (ownKey or idKey) reads the key under which it holds a member.
#define MIV_LOG_ROW_OWNED(ID, NAME, VALUE, KEY, KEY_OF)                          \
  ::Pattern::AttrLog::Row{.id = ID,                                              \
                          .name = #NAME,                                         \
                          .kind = ::Pattern::AttrLog::LogKind::ownedCollection,  \
                          .variableLength = 1,                                   \
                          .memberLog = &VALUE::MivNboAttrLogSa::mivLog,          \
                          .receive = &::Pattern::AttrLog::receiveChild<&MivSelf::NAME##Is>, \
                          MIV_LOG_KEYED(NAME, KEY),                              \
                          .keyOf = &::Pattern::AttrLog::KEY_OF<VALUE, KEY>},
#define MIV_LOG_ROW_Collection(ID, NAME, VALUE, KEY) MIV_LOG_ROW_OWNED(ID, NAME, VALUE, KEY, ownKey)
#define MIV_LOG_ROW_NodeCollection(ID, NAME, VALUE, KEY) MIV_LOG_ROW_OWNED(ID, NAME, VALUE, KEY, idKey)
#define MIV_LOG_ROW_RefMap(ID, NAME, VALUE, KEY)                                                    \
  ::Pattern::AttrLog::Row{.id = ID,                                                                 \
                          .name = #NAME,                                                            \
                          .kind = ::Pattern::AttrLog::LogKind::referenceCollection,                 \
                          .variableLength = 1,                                                      \
                          .receive = &::Pattern::AttrLog::receiveReference<MivSelf, KEY, VALUE, &MivSelf::NAME##Is>, \
                          MIV_LOG_KEYED(NAME, KEY)},
/// A reference set: keyed by the target's own id, inserted with the target alone.
#define MIV_LOG_ROW_RefSet(ID, NAME, VALUE, KEY)                                                    \
  ::Pattern::AttrLog::Row{.id = ID,                                                                 \
                          .name = #NAME,                                                            \
                          .kind = ::Pattern::AttrLog::LogKind::referenceCollection,                 \
                          .variableLength = 1,                                                      \
                          .keyInMember = true,                                                      \
                          .receive = &::Pattern::AttrLog::receiveRefSet<MivSelf, KEY, VALUE, &MivSelf::NAME##Is>, \
                          MIV_LOG_KEYED(NAME, KEY)},
/// A value collection: copies of a value keyed by one of its fields; no member is an entity.
#define MIV_LOG_ROW_Values(ID, NAME, VALUE, KEY)                                                     \
  ::Pattern::AttrLog::Row{                                                                           \
      .id = ID,                                                                                      \
      .name = #NAME,                                                                                 \
      .kind = ::Pattern::AttrLog::LogKind::valueCollection,                                          \
      .variableLength = 1,                                                                           \
      .keyInMember = true,                                                                           \
      .writeValue = [](void const* v, ::Pattern::AttrLog::Out& o) {                                  \
        ::Pattern::AttrLog::writeValue(o, *static_cast<VALUE const*>(v));                            \
      },                                                                                             \
      .receive = &::Pattern::AttrLog::receiveValue<MivSelf, KEY, VALUE, &MivSelf::NAME##Is>,         \
      .del = [](::Miv::Entity& e, ::Pattern::AttrLog::Key const* k) -> ::Miv::Ptr<::Miv::Entity> {   \
        static_cast<MivSelf&>(e).NAME##Del(::Pattern::AttrLog::Codec<KEY>::of(*k));                  \
        return nullptr;                                                                              \
      },                                                                                             \
      .member = [](::Miv::Entity const&, ::Pattern::AttrLog::Key const&) -> ::Miv::Ptr<::Miv::Entity> { return nullptr; }, \
      MIV_LOG_KEYED_SHARED(NAME, KEY),                                                               \
      .writeMember = [](::Miv::Entity const& e, ::Pattern::AttrLog::Key const& k, ::Pattern::AttrLog::Out& o) { \
        ::Pattern::AttrLog::writeValue(o, static_cast<MivSelf const&>(e).NAME(::Pattern::AttrLog::Codec<KEY>::of(k))); \
      }},

/// Defines X::MivNboAttrLogSa::mivLog(): the table of X from its list `LIST`; `BASE_LOG` is the
/// base type's table accessor or nullptr, `SET` the record's set number (0 or 1), `PARAMS` the
/// ParamTypes that X's constructor parameters are read with.
#define MIV_LOG_TABLE(X, LIST, BASE_LOG, SET, PARAMS)                                                           \
  ::Pattern::AttrLog::TypeLog const* X::MivNboAttrLogSa::mivLog() {                                            \
    using MivSelf [[maybe_unused]] = X;                                                                                       \
    /* The closing row keeps the array whole for an empty list; the table leaves it out. */                   \
    static constexpr ::Pattern::AttrLog::Row listed[] = {LIST(MIV_LOG_ROW)::Pattern::AttrLog::Row{}};          \
    static constexpr auto rows = ::Pattern::AttrLog::numbered(std::to_array(listed), SET);                     \
    static constexpr ::Pattern::AttrLog::TypeLog log{                                                          \
        std::span<::Pattern::AttrLog::Row const>(rows.data(), rows.size() - 1), BASE_LOG, &X::_fwkType, ::Pattern::CtorArgs(::Pattern::AttrLog::logCtorArgs<X>()), \
        ::Pattern::CtorArgs(X::mivCtorArgs), SET,                                         \
        [](::Miv::NboAttrLog::FlowOut& r) -> ::Pattern::AttrLog::Level* {                                      \
          /* A type that logs nothing has no level (nor, under a base with one, a record of its own). */       \
          if (!::Pattern::AttrLog::logsAny(rows)) return nullptr;                                              \
          auto* own = dynamic_cast<X::MivNboAttrLogSa::FlowOut*>(&r);                                          \
          return own ? &own->mivLevel() : nullptr;                                                             \
        },                                                                                                     \
        [](::Pattern::AttrLog::Adapter const& sa) { return dynamic_cast<X::MivNboAttrLogSa const*>(&sa) != nullptr; }, \
        [](::Miv::Entity const& e) { return dynamic_cast<X const*>(&e) != nullptr; },                          \
        [](U32 bits, ::Miv::Entity& e, U32 word, ::Miv::Ptr<::Pattern::AttrLog::Out> const& out, ::Miv::PtrInterface* channel) { \
          return ::Miv::Ptr<::Pattern::AttrLog::Adapter>(                                                      \
              new X::MivNboAttrLogSa(bits, ::Miv::Ptr<X>(static_cast<X*>(&e)), word, out, channel));           \
        },                                                                                                     \
        &PARAMS::template make<X>, &X::mivAttributes};                                                                            \
    return &log;                                                                                               \
  }
