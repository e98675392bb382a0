#pragma once
// The attribute-log engine: every stream adapter's operations, once, over its type's table.
//
// A type's X::MivNboAttrLogSa declares its operations by name; each is one line into here:
//
//   void UserFpga::MivNboAttrLogSa::onPollInterval() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pollInterval); }
//
// Outbound, every hook passes the gate: the sync-mode mute, a received transaction of the same
// attribute, the echo mark (a received change is being applied: nothing goes back), the mute and
// transaction marks, an output, the read-only check; then it sends now or records the attribute
// (a bit) or the member (a key) in the flow-out record, which the drain sends later as it is
// then. Inbound, a received message is applied through the entity's own operations under the
// echo mark, so counters, notifications and refusals are those of a caller's change.
#include <type_traits>
#include <utility>

#include <pattern/attrlog/Rows.h>

namespace Pattern::AttrLog {

using Flag = Miv::StreamAdapter::Flag;

/// Sends that name another entity are tried this many times when the output asks for the
/// record again (AttrLogRecordException); the last failure passes to the caller.
inline constexpr int maxRecordAttempts = 3;

// The frame: construction, notifier, switching and zombie marks, teardown of a level.

/// The reactor adapter of one level of a stream adapter: registered (only the most derived
/// level's stays linked, at the head of the entity's list), it forwards each logged change to
/// the stream adapter's hook. It points back without a reference; once its stream adapter is
/// gone every callback does nothing.
template <class Notifiee, class SA>
class ReactorAdapter : public Notifiee {
 public:
  /// `sa` is the stream adapter under construction: a raw pointer, never counted here.
  template <class E>
  ReactorAdapter(Miv::Ptr<E> const& entity, SA* sa) : sa_(sa) {
    using Served = typename decltype(std::declval<Notifiee const&>().notifier())::element_type;
    static_assert(std::is_convertible_v<E*, Served*>, "a reactor adapter serves an entity of its interface's type");
    this->isRegisteredNotifieeIs(true);
    this->mivNotifierIs(entity.ptr());  // of the interface's type, as notifierIs would test by a cast
    this->isWeakReferenceIs(true);
    this->template mivAsIs<typename Notifiee::NotifieeConst>(this);  // what it is to deliveries
  }
  /// The same from a counted pointer, which the adapter does not keep.
  template <class E>
  ReactorAdapter(Miv::Ptr<E> const& entity, Miv::Ptr<SA> const& sa) : ReactorAdapter(entity, sa.ptr()) {}

  Miv::Ptr<SA> mivReactorAdapter() const { return sa_; }
  void mivReactorAdapterIs(SA* sa) noexcept { sa_ = sa; }
  void mivReactorAdapterIs(Miv::Ptr<SA> const& sa) noexcept { sa_ = sa.ptr(); }
  Miv::PtrInterface const* mivReactor() const override { return sa_; }
  Miv::PtrInterface const* mivRawReactor() const override { return sa_; }
  Adapter* mivStreamAdapter() const override { return sa_; }

  bool hasNotificationActive() const noexcept { return this->mivNotificationActive(); }
  void hasNotificationActiveIs(bool on) {
    if (on == hasNotificationActive()) return;
    this->mivNotificationActiveIs(on);
    if (on) {
      if (wasRegistered_) this->isRegisteredNotifieeIs(true);
    } else {
      wasRegistered_ = this->isRegisteredNotifiee();
      this->isRegisteredNotifieeIs(false);
    }
    if (sa_ && !mivZombie()) sa_->hasNotificationActiveIs(on);
  }
  bool mivZombie() const noexcept { return this->mivMarkedForDeletion(); }
  void mivDoZombieReactors(bool mark) {
    if (mark == mivZombie()) return;
    if (this->mivNotifier()) hasNotificationActiveIs(!mark);
    this->mivMarkedForDeletionIs(mark);
  }
  void onZeroReferences() override {
    if (sa_) sa_->Adapter::onZeroReferences();
    hasNotificationActiveIs(false);
  }
  using Notifiee::onNotificationException;  // the overload without an id stays in view
  void onNotificationException(Miv::AttributeId id) override {
    if (sa_) sa_->Adapter::onNotificationException(id);
  }

  /// Leaves the entity's list, drops the entity and forgets the stream adapter.
  void mivDetach() noexcept {
    this->isRegisteredNotifieeIs(false);
    this->notifierIs(nullptr);
    sa_ = nullptr;
  }

 protected:
  /// The stream adapter, or null once it is gone.
  SA* live() const noexcept { return sa_; }

 private:
  SA* sa_;
  bool wasRegistered_ = false;  ///< registered when notification was switched off
};

/// The destructor's step for one level: its reactor adapter detached and released.
template <class RA>
void release(Miv::Ptr<RA>& own) noexcept {
  if (Miv::Ptr<RA> a = std::move(own)) a->mivDetach();
}

/// The constructor's steps after the base: the level's reactor adapter (linked at the head),
/// the weak hold, the base level's adapter unlinked, the notifier, the initial transactions.
/// When a step raises, the reactor adapter leaves the entity's list and forgets the adapter
/// first: whoever still holds it (a delivery, a reactor) finds it detached, not pointing at an
/// adapter that was never made.
template <class SA, class RA, class E>
void construct(SA& sa, Miv::Ptr<RA>& own, Miv::Ptr<E> const& entity, Entity::NotifieeConst* baseLevel,
               TypeLog const& log) {
  own = new RA(entity, &sa);
  try {
    constructed(sa, baseLevel, *entity, log);
  } catch (...) {
    release(own);
    throw;
  }
}
void constructed(Adapter& sa, Entity::NotifieeConst* baseLevel, Entity const& entity, TypeLog const& log);

/// notifierIs of a level: its adapter follows, the stream adapter holds the entity (unless weak)
/// and never stands in the list, nor does the base level's adapter.
void notifierIs(Adapter& sa, Entity::NotifieeConst* own, Entity::NotifieeConst* baseLevel,
                Miv::Ptr<Miv::PtrInterface const> const& n);

/// hasNotificationActiveIs of a level: nothing when the state holds; else `base` (the level
/// below, which records the state at the bottom), then the level's reactor adapter.
template <class SA, class RA, class Base>
void switchNotification(SA& sa, Miv::Ptr<RA> const& own, bool on, Base const& base) {
  if (on == sa.hasNotificationActive()) return;
  base();
  if (own) own->hasNotificationActiveIs(on);
}

/// mivDoZombieReactors of a level: the level's reactor adapter, then the adapter's own mark.
template <class SA, class RA>
void zombie(SA& sa, Miv::Ptr<RA> const& own, bool mark) {
  if (mark == sa.mivZombie()) return;
  if (own) own->mivDoZombieReactors(mark);
  sa.Miv::StreamAdapter::mivDoZombieReactors(mark);
}

/// The adapter's record as the type's own record class, or null (none, or one of another class).
template <class Record>
Miv::Ptr<Record> flowOutAs(Adapter const& sa) {
  return Miv::Ptr<Record>(dynamic_cast<Record*>(sa.Miv::StreamAdapter::flowOut().ptr()));
}

/// mivNboAttrLogSaIs of an entity: its adapter of `log`'s class on `out`, made when it has none;
/// an adapter of another class is withdrawn first. A null output raises "null ValidPtr".
Miv::ValidPtr<Adapter> adapterIs(Entity& e, TypeLog const& log, U32 bits, U32 word, Miv::Ptr<Out> const& out,
                                 Miv::PtrInterface* channel);

// Outbound.

/// The change hook of a value, reference or single child.
void onChange(Adapter& sa, TypeLog const& log, std::size_t row);
/// The hook of a collection member: looks the member up and hands it to the serialiser.
void onMember(Adapter& sa, TypeLog const& log, std::size_t row, Key const& key);
/// A value collection's member as its serialiser is handed it: a value of the collection's value
/// type, or the deletion of its key.
struct MemberValue {
  void const* value;
  bool deleted;
};
/// The member serialiser: sends the member (or its deletion) or records its key. True when the
/// member's message was written. A value collection's member is `value` when given, else the
/// value stored under the key when it is sent (a key that holds none travels as its deletion).
bool serializeMember(Adapter& sa, TypeLog const& log, std::size_t row, Key const& key,
                     Miv::Ptr<Entity> const& member, MemberValue const* value = nullptr);
/// The whole-collection pass; true when nothing is left of it for this drain.
bool serializeColl(Adapter& sa, TypeLog const& log, std::size_t row);
/// The drain of the type's own attributes from `resume` on; `base` drains the ids below them.
Miv::AttributeId drain(Adapter& sa, TypeLog const& log, Miv::AttributeId resume,
                       FunctionRef<Miv::AttributeId(Miv::AttributeId)> base);
/// Replays the notification of `id` (with the typed key that `key` points to).
void doNotification(Adapter& sa, TypeLog const& log, Miv::AttributeId id, void const* key);
/// The child adapter of child attribute `row`: the child's adapter on the parent's output, made
/// (and given its id and a whole first record) or reused, then the child-creation record. An
/// adapter of another class that the child has there is withdrawn first, so that one adapter
/// serves the child on each output. Null, with nothing written, for a null child or a parent
/// without an output.
Miv::Ptr<Adapter> childAdapterIs(Adapter& parent, TypeLog const& log, std::size_t row, U32 bits, Entity* child,
                                 U32 word, Miv::PtrInterface* channel);
/// Detaches the child's adapter on the parent's output (remounted on no output); it or null.
Miv::Ptr<Adapter> childAdapterDel(Adapter& parent, TypeLog const& log, std::size_t row, Entity* child);
/// Remounts the type's own children's adapters on no output, after `base` remounted the level.
void remount(Adapter& sa, TypeLog const& log, Miv::Ptr<Out> const& out, FunctionRef<void(Miv::Ptr<Out> const&)> base);
/// Announces the type's children, after `base` announced the level's.
void instantiateSerialize(Adapter& sa, TypeLog const& log, FunctionRef<void()> base);
/// Writes the orphan record: type names, constructor parameters, the adapter's entity id.
void serializeOrphan(Adapter& sa, TypeLog const& log);
/// Frees the bookmark a record holds for one of the type's collections; other ids go to `base`.
void freeResyncState(TypeLog const& log, Miv::Ptr<Miv::NboAttrLog::FlowOut> const& record,
                     FunctionRef<void()> base);
/// True when the record holds something of the type's own (or `base` says so).
bool hasDirtyAttributes(Level const& level, bool base);

// Inbound.

/// Applies a received message of `aid` to the entity; ids of no row of the type's chain go to
/// the runtime.
void deserialize(Adapter& sa, TypeLog const& log, Miv::AttributeId aid, U32 options, U32 value,
                 Miv::Ptr<In> const& given);
/// A received transaction marker: mark at begin, sweep at end; then `base`.
void transaction(Adapter& sa, TypeLog const& log, Miv::AttributeId aid, Miv::StreamAdapter::AttrTransactionType type,
                 U32 value, FunctionRef<void()> base);
/// The sync mode changed: after `base`, the type's child attributes begin (mode 2) or end their
/// transactions when a received change is being applied.
void syncModeIs(Adapter& sa, TypeLog const& log, Miv::StreamAdapter::SyncMode mode, FunctionRef<void()> base);
/// The type object's childAttrLogIs: announces `child` of the type's child attribute `attr`.
bool childAttrLogIs(TypeLog const& log, Miv::MivAttr const* attr, Miv::PtrInterface* child,
                    Miv::Ptr<Out> const& out);

/// An adapter as the adapter class T of a type, or null.
template <class T>
Miv::Ptr<T> adapterAs(Miv::Ptr<Adapter> const& sa) {
  return Miv::Ptr<T>(dynamic_cast<T*>(sa.ptr()));
}

/// The type object's newEntity from an attribute-log input: an entity made from the constructor
/// parameters the input holds next.
Miv::Ptr<Entity> newEntity(TypeLog const& log, Miv::Ptr<In> const& in);
/// The type object's mivOrphanParams: the constructor parameters of `e` as its orphan record
/// writes them.
std::string orphanParams(TypeLog const& log, Entity const& e);
/// The type object's childAttrLogIs: the type's own child attributes here, any other name goes
/// to `base`, the base type's type object.
void childAttrLogIs(TypeLog const& log, Miv::Ptr<Miv::MivAttr const> const& attr, Miv::Ptr<Miv::PtrInterface> const& child,
                    Miv::Ptr<Out> const& out, Miv::MivType const* base);
/// The type object's mivChildrenDel: the single children and the members of the owned
/// collections (node-held ones included) of `log`'s rows and its bases', each removed through its
/// owner's delete as a received removal.
void childrenDel(TypeLog const& log, Entity& e, Miv::Ptr<Out> const& out);
/// The type object's mivChildDel: `child` removed from the row of `log`'s chain that holds it (its
/// parent attribute), a member found by its key, as a received removal.
void childDel(TypeLog const& log, Entity& owner, Entity& child, Miv::Ptr<Out> const& out);

/// The row index of attribute `id` in `log`, for the one-line operations.
constexpr std::size_t rowOf(TypeLog const& log, Miv::AttributeId id) {
  for (std::size_t i = 0; i < log.rows.size(); ++i)
    if (log.rows[i].id == id) return i;
  return log.rows.size();
}

}  // namespace Pattern::AttrLog
