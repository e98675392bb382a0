#pragma once
// The generic interface's engine: every behaviour of an entity view written once, over the
// type's table (Rows.h), so that a view's operations are one line each.
//
//   Miv::Ptr<Miv::GenericIf> SetClearGpoBlock::GenericIf_::attributeOp(AttributeOp const& op, ...) {
//     return Pattern::GenericIf::attributeOp(*this, *mivTable(), op, index, value);
//   }
//
// The frame of an operation: the const check, then the attribute id (an id the type does not own
// goes to what serves its base), then the index, then the operation id, then the arguments; the
// entity is touched only after every check passed, and only through its own operations, so a
// change made here is compared, counted and notified as a caller's.
//
// A view follows its entity through its adapter, a weak reactor of the entity's type registered
// at the tail of the entity's list; the adapter forwards each change to the view, which reports
// it at once or defers it (Miv::GenericIf::mivOnAttribute) and delivers it from handleNotification.
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include <miv/genericif/Builtin.h>
#include <miv/genericif/GenericIf.h>
#include <pattern/entity/Attributes.h>

namespace Pattern::GenericIf {

using Miv::Entity;
using Miv::GenericIfEntity;
using Miv::Ptr;
using View = Miv::GenericIf;
using Op = Miv::GenericIf::AttributeOp;
using Iterator = Miv::GenericIf::AttributeIteratorConst;
using IterResult = Miv::GenericIf::IterResult;

/// The constructor parameters of a member or child, read from an argument list by position.
class Args {
 public:
  explicit Args(Miv::GenericIf::List list) : list_(std::move(list)) {}

  /// The next argument as a T (type object `type`): a missing or empty one is refused with the
  /// type error naming the parameter; one of another type by its own voidPtrIs.
  template <class T>
  T take(char const* parameter, Miv::MivType const* type) {
    return *static_cast<T const*>(next(parameter)->voidPtrIs(type));
  }
  /// Refuses arguments left after the last parameter: the unknown-argument error naming `attribute`.
  void finish(char const* attribute) const;

 private:
  View const* next(char const* parameter);
  Miv::GenericIf::List list_;
  std::size_t at_ = 0;
};

/// The argument list that `value` carries: the type error "Miv::GenericIf::List_" for none. The
/// value is not counted here: a list that its caller holds uncounted is never freed by a look.
Miv::GenericIf::List const& listOf(View const* value);
inline Miv::GenericIf::List const& listOf(Ptr<View> const& value) { return listOf(value.ptr()); }

/// A keyed collection's report state in the view's adapter: the key of the last member report and
/// the number of member reports deferred (stops at 255).
template <class K>
struct Pending {
  K key{};
  U8 count = 0;
};

/// How a map element's key compares with a key: equal, another key of the same hash, or a key
/// whose place in the map's order (by bit-reversed hash) lies before or after it.
enum class Match : U8 { equal, sameHash, before, after };

/// One attribute of a type's table: the leaves that reach it through the entity's own operations.
struct Row {
  Miv::AttributeId id{};
  char const* name = nullptr;
  Kind kind{};
  /// True for an attribute whose changes are reported.
  bool notifies = false;
  /// Keyed kinds: the text of the type error for a missing key.
  char const* keyName = nullptr;

  // Singular kinds.
  /// The value, the target or the child, wrapped with the view's const flag; through the getter.
  Ptr<View> (*read)(Entity const& e, bool isConst) = nullptr;
  /// Values: stores the value that `value` holds (never null); references: the target (null clears).
  void (*write)(Entity& e, View const* value) = nullptr;
  /// Single children and owned collections: reads every parameter, then gets or creates.
  Ptr<Entity> (*create)(Entity& e, Args& args) = nullptr;
  /// Single children: removes the child; the removed child or null.
  Ptr<Entity> (*removeChild)(Entity& e) = nullptr;

  // Keyed kinds; a key travels as the address of a value of the key type.
  /// Reference and value collections: sets the key's entry (`key` null where the value carries it).
  void (*setEntry)(Entity& e, void const* key, View const* value) = nullptr;
  /// The member (target, value) of the key, wrapped; through the getter.
  Ptr<View> (*member)(Entity const& e, void const* key, bool isConst) = nullptr;
  /// Removes the key's member; what was removed, wrapped.
  Ptr<View> (*remove)(Entity& e, void const* key, bool isConst) = nullptr;
  Miv::MivType* (*keyType)() = nullptr;
  /// Whether the key is present; no counter moves.
  bool (*has)(Entity const& e, void const* key) = nullptr;
  Miv::HashMapGeneric const& (*map)(Entity const& e) = nullptr;
  /// What a map element stands for (the member, the target a node holds, a node's value), wrapped.
  Ptr<View> (*elementObj)(Miv::PtrInterface* element, bool isConst) = nullptr;
  /// The element's key, wrapped read-only; read once, as the collection reads it (through the
  /// member's getter where the member carries it behind one).
  Ptr<View const> (*elementKey)(Miv::PtrInterface const* element) = nullptr;
  /// The element's key, read once, compared with the key at `key`.
  Match (*elementMatch)(Miv::PtrInterface const* element, void const* key) = nullptr;
  /// The hash of the element's key, read once as the collection reads it.
  U32 (*elementHash)(Miv::PtrInterface const* element) = nullptr;
  U32 (*keyHash)(void const* key) = nullptr;
  /// The view's pending count of the collection, and its report of the pending key.
  U8& (*pendingCount)(View& view) = nullptr;
  void (*reportPending)(View& view) = nullptr;

  bool keyed() const noexcept { return keyType != nullptr; }
};

/// Where a view sends the ids and names that its type does not own.
enum class Pass : U8 {
  sameUnit,  ///< the generic class of the base type, in the same unit: its table, on this view
  baseView,  ///< the view of the base type, from baseGenericIf()
  entity,    ///< the runtime's defaults of an entity view
};

/// The table of one type.
struct TypeTable {
  std::span<Row const> rows;
  /// The base type's table (null: none here): its notifying attributes are this view's to report,
  /// and with Pass::sameUnit it serves the ids this type does not own.
  TypeTable const* (*base)();
  Pass pass;
  Miv::MivType* (*type)();
  /// The type's name without namespace: the text of its type errors.
  char const* shortName;

  /// The row of `id`, or null; the ids of a list are consecutive.
  Row const* row(Miv::AttributeId id) const noexcept {
    if (rows.empty()) return nullptr;
    auto const i = static_cast<std::size_t>(static_cast<U32>(id - rows.front().id));
    return i < rows.size() ? &rows[i] : nullptr;
  }
  TypeTable const* baseTable() const { return base ? base() : nullptr; }
};

// Attribute operations.

Ptr<View> attributeOp(GenericIfEntity& view, TypeTable const& t, Op const& op, Ptr<View const> const& index,
                      Ptr<View> const& value);
Miv::AttributeId attributeId(GenericIfEntity const& view, TypeTable const& t, Miv::String8 const& name);
void* voidPtrIs(GenericIfEntity const& view, TypeTable const& t, Miv::MivType const* type);
Miv::String8 attributeString(GenericIfEntity const& view, TypeTable const& t, Miv::AttributeId id);

// Iteration.

Iterator iteratorConst(GenericIfEntity const& view, TypeTable const& t, Miv::AttributeId id);
Iterator iteratorKeyConst(GenericIfEntity const& view, TypeTable const& t, Miv::AttributeId id, Ptr<View const> const& key);
Ptr<View> iterObj(GenericIfEntity& view, TypeTable const& t, Iterator const& it);
IterResult iterInc(GenericIfEntity const& view, TypeTable const& t, Iterator const& it);
Ptr<View const> iterKey(GenericIfEntity const& view, TypeTable const& t, Iterator const& it);
IterResult iterClone(GenericIfEntity const& view, TypeTable const& t, Iterator const& it);
bool nonNull(GenericIfEntity const& view, TypeTable const& t, Iterator const& it);
IterResult iterDel(GenericIfEntity const& view, TypeTable const& t, Iterator const& it);

// Change reports.

/// A change of a plain attribute: deferred, or reported at once.
void reportPlain(View& view, Miv::AttributeId id);
/// A collection as a whole: reported at once.
void reportWhole(View& view, Miv::AttributeId id);
/// Wraps a key read-only or not; the view's own flag for a report.
template <class K>
Ptr<View const> wrapKey(K const& key, bool isConst) {
  return typeObjectOf<K>()->genericIf(static_cast<void const*>(&key), isConst);
}
/// A change of one member: the key is kept as pending, then deferred or reported with the key.
template <class K>
void reportMember(View& view, Miv::AttributeId id, Pending<K>& pending, K const& key) {
  pending.key = key;
  if (view.mivOnAttribute(id, &pending.count)) return;
  view.actsm();
  view.onAttribute(id, wrapKey(key, view.isConst()));
}
/// Deferred delivery: the pending id's report, or every attribute's in id order (bases first).
void handleNotification(View& view, TypeTable const& t, Miv::ActivityConfig* config);

// The view and its adapters.

/// Holds a view for a call that may end with the view's last reference (its own observer drops
/// it); an object not counted yet, or being torn down, is left alone.
class Hold {
 public:
  explicit Hold(View* v) noexcept : v_(v && v->references() != 0 && !v->isDying() ? v : nullptr), live_(v) {}
  explicit operator bool() const noexcept { return live_ != nullptr; }

 private:
  Ptr<View> v_;
  View* live_;
};

/// The reactor adapter of a view of a type with reactor interface `Notifiee`: registered at the
/// tail of the entity's list, weak, it forwards each change to its view. It points back without a
/// reference; once its view is gone every callback does nothing.
template <class Notifiee, class V>
class Adapter : public Notifiee {
 public:
  /// `view` is the view under construction: a raw pointer, never counted here. The adapter is
  /// weak before it has a notifier, so it never moves a count on the entity.
  template <class E>
  Adapter(Ptr<E> const& entity, V* view) : view_(view) {
    this->mivNotificationActiveIs(true);
    this->miv_bitSetIs(View::initialBitSet);
    this->isWeakReferenceIs(true);
    this->isRegisteredNotifieeIs(true);
    this->notifierIs(entity);
  }

  Ptr<V> mivReactorAdapter() const { return view_; }
  void mivReactorAdapterIs(V* view) noexcept { view_ = view; }
  Miv::PtrInterface const* mivReactor() const override { return view_; }
  Miv::PtrInterface const* mivRawReactor() const override { return view_; }

  bool hasNotificationActive() const noexcept { return this->mivNotificationActive(); }
  void hasNotificationActiveIs(bool on) {
    if (!View::switchReactor(*this, on)) return;
    if (view_ && !this->mivMarkedForDeletion()) view_->hasNotificationActiveIs(on);
  }
  void mivDoZombieReactors(bool zombie) {
    if (this->mivMarkedForDeletion() == zombie) return;
    if (this->mivNotifier()) hasNotificationActiveIs(!zombie);
    this->mivMarkedForDeletionIs(zombie);
  }
  void onZeroReferences() override {
    if (view_) view_->View::onZeroReferences();
    hasNotificationActiveIs(false);
  }
  using Notifiee::onNotificationException;  // the overload without an id stays in view
  void onNotificationException(Miv::AttributeId id) override {
    Hold const hold(view_);
    if (hold) view_->View::onNotificationException(id);
  }

 protected:
  /// Calls `f` with the view, held for the call; nothing once the view is gone.
  template <class F>
  void forward(F const& f) {
    Hold const hold(view_);
    if (hold) f(*view_);
  }

 private:
  V* view_;
};

/// The view's notifierIs: its own adapter follows `n` (an X, else none), each base part's adapter
/// is given it too but stays unregistered, and the view holds it.
template <class X, class A, class... B>
void moveTo(GenericIfEntity& view, Ptr<Miv::PtrInterface const> const& n, Ptr<A> const& own, B* const... bases) {
  X const* const x = dynamic_cast<X const*>(n.ptr());
  Ptr<Miv::PtrInterface const> const typed(x);
  ((bases ? (bases->isRegisteredNotifieeIs(false), bases->notifierIs(typed)) : void()), ...);
  if (own) own->notifierIs(typed);
  view.mivEntityIs(x);
  view.isRegisteredNotifieeIs(false);
}

/// The last step of a view's destructor for one adapter: out of the entity's list, back-pointer
/// cleared, released.
template <class A>
void release(Ptr<A>& adapter) {
  if (!adapter) return;
  adapter->notifierIs(nullptr);
  adapter->mivReactorAdapterIs(nullptr);
  adapter = nullptr;
}

/// The view's hasNotificationActiveIs: the view's own switch, then each adapter's, base parts first.
template <class... A>
void switchNotification(View& view, bool on, A* const... adapters) {
  if (!View::switchReactor(view, on)) return;
  ((adapters ? adapters->hasNotificationActiveIs(on) : void()), ...);
}

/// The view's mivDoZombieReactors: its own adapter, then its own mark.
template <class A>
void zombie(View& view, bool mark, A* own) {
  if (view.mivMarkedForDeletion() == mark) return;
  if (own) own->mivDoZombieReactors(mark);
  view.mivMarkedForDeletionIs(mark);
}

/// A new view of X's class for `object` (null, or an object that is not an X: no entity).
template <class X>
Ptr<View> viewOf(Miv::PtrInterface* object, bool isConst) {
  Ptr<View> v = new typename X::GenericIf_(Ptr<X>(dynamic_cast<X*>(object)), isConst);
  v->hasNotificationActiveIs(true);
  return v;
}
/// A view of the X that `text` names in the text form of a reference (None: no entity).
template <class X>
Ptr<View> viewOfText(Miv::String8 const& text, bool isConst) {
  Ptr<X> const e = Miv::strepToValue<Ptr<X>>(text);
  return viewOf<X>(e.ptr(), isConst);
}
/// clone(): a new view of the same class and entity, with the same const flag.
template <class X>
Ptr<View> clone(GenericIfEntity& view) {
  return viewOf<X>(view.mivEntity(), view.isConst());
}

// Value wrappers: a value type's fields.

/// One field of a value type.
struct FieldRow {
  Miv::AttributeId id;
  char const* name;
  /// The field of the value at `held`, wrapped.
  Ptr<View> (*read)(void const* held, bool isConst);
  /// Stores the field that `value` holds into the value at `held`.
  void (*write)(void* held, View const& value);
  /// Reads the field's text form from `it` into the value at `held`, leaving `it` behind it.
  void (*parse)(Miv::TextIt& it, Miv::TextIt const& end, void* held);
};

struct ValueTable {
  std::span<FieldRow const> rows;
  Miv::MivType* (*type)();
  char const* shortName;
  /// The qualified name, as the text form writes it.
  char const* fullName;
  bool (*equal)(void const* a, void const* b);
  FieldRow const* row(Miv::AttributeId id) const noexcept {
    for (FieldRow const& r : rows)
      if (r.id == id) return &r;
    return nullptr;
  }
};

/// attributeOp of a value wrapper holding the value at `held`: its fields read and written by
/// number, and attribute 0's equality with the value given as index.
Ptr<View> valueOp(View& wrapper, ValueTable const& t, void* held, Op const& op, Ptr<View const> const& index,
                  Ptr<View> const& value);
Miv::AttributeId valueAttributeId(View const& wrapper, ValueTable const& t, Miv::String8 const& name);
/// The text form of the value at `held`: Value('<full name>', ** {'<field>': <text>, ...}), the
/// fields in the table's order, each in its wrapper's text form.
Miv::String8 valueStrep(ValueTable const& t, void const* held);
/// Reads the text form of valueStrep into `value` (the default value to start from): items in any
/// order, missing ones keep their value, a repeated one counts last. A malformed text raises
/// RangeException: "premature end of value type <name>", "<name> has no such attribute: <item>",
/// or an item's own error named after the item.
void valueParse(ValueTable const& t, Miv::TextIt& it, Miv::TextIt const& end, void* value);

/// Reads one plain value of type T from `it`: a number out of T's range is a range error.
template <class T>
T readPlain(Miv::TextIt& it, Miv::TextIt const& end) {
  if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, Miv::String8>) {
    using Read = std::conditional_t<std::is_same_v<T, bool>, bool,
                                    std::conditional_t<std::is_floating_point_v<T>, double, Miv::String8>>;
    return T(Miv::sequenceToValue(it, end, static_cast<Read*>(nullptr)));
  } else {
    long long const n = Miv::sequenceToValue(it, end, static_cast<long long*>(nullptr));
    if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
        static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
      Miv::throwRangeException("value out of range: " + std::to_string(n));
    return static_cast<T>(n);
  }
}
/// The list constructor of a value type without constructor parameters: an empty argument list
/// gives a writable wrapper of the default value.
template <class W>
Ptr<View> listConstruct(View const* args, ValueTable const& t) {
  Args a(listOf(args));
  a.finish(t.shortName);
  Ptr<View> w = new W(typename W::Value(), false);
  w->hasNotificationActiveIs(true);
  return w;
}

}  // namespace Pattern::GenericIf
