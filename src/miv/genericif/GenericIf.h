#pragma once
// The generic interface: reflective views of entities and values.
//
// A caller that knows no concrete type works with any entity or value through a view, a
// Miv::GenericIf. It asks the view for its type, finds an attribute's number by name, reads,
// writes, creates and deletes by number, iterates collections, and hears of changes:
//
//   Miv::Ptr<Miv::GenericIf> view = Miv::MivType::genericIf(block.ptr(), false);
//   Miv::AttributeId id = view->attributeId("bit");
//   Miv::Ptr<Miv::GenericIf> count = view->attributeOp({id, Miv::GenericIf::AttributeOp::count}, nullptr, nullptr);
//   for (auto it = view->attributeIteratorConst(id); it.nonNull(); it.inc()) show(it.key(), it.obj());
//
// Values travel as views too: a read returns a new view holding a copy of the value (a value
// wrapper such as Miv::Builtin<U32>, or the view of the entity read), a write takes one and
// unwraps it with its voidPtrIs. A view is read-only or writable from its construction; whatever
// it hands out carries the same flag, except the keys of an iteration, always read-only.
//
// Change reports. A view of an entity follows the entity through a reactor of the entity's
// type and reports each change to its observers, onAttribute(id) or, for one member of a keyed
// collection, onAttribute(id, key). A report is made at once, or deferred: see DeferredReports.
#include <memory>
#include <vector>

#include <miv/core/Exception.h>
#include <miv/core/HashMap.h>
#include <miv/entity/Entity.h>
#include <miv/types/MivType.h>

namespace Miv {

class GenericIf;
class DeferredReports;

/// A view's activity state: where its reports defer to, and whether a delivery is running.
struct ActivitySm {
  /// The queue that the view's reports defer to; null: every report is made at once.
  DeferredReports* queue = nullptr;
  /// True while the queue delivers this view's deferred reports: those are made at once.
  bool delivering = false;
};

/// What a delivery of deferred reports runs under: the queue that runs it.
class ActivityConfig {
 public:
  explicit ActivityConfig(DeferredReports& queue) noexcept : queue(&queue) {}
  DeferredReports* queue;
};

/// The errors of the generic interface. The text is the argument the error was raised with: an
/// attribute's, parameter's or key's name, or the const error's sentence.
class GenericIfException : public Exception {
 public:
  using Exception::Exception;
};
class GenericIfTypeException : public GenericIfException {
 public:
  using GenericIfException::GenericIfException;
};
class GenericIfConstException : public GenericIfException {
 public:
  using GenericIfException::GenericIfException;
};
class GenericIfBadIndexException : public GenericIfException {
 public:
  using GenericIfException::GenericIfException;
};
class GenericIfUnknownArgException : public GenericIfException {
 public:
  using GenericIfException::GenericIfException;
};
class GenericIfUnknownAttrException : public GenericIfException {
 public:
  using GenericIfException::GenericIfException;
};
class GenericIfOpNotSupportedException : public GenericIfException {
 public:
  GenericIfOpNotSupportedException(std::string text, S32 op) : GenericIfException(std::move(text)), op_(op) {}
  /// The operation id that was refused.
  S32 op() const noexcept { return op_; }

 private:
  S32 op_;
};

class GenericIf : public PtrInterface::NotifieeConst {
 public:
  /// An operation on one attribute: its id and what to do.
  struct AttributeOp {
    enum OpId : S32 {
      read = 0,           ///< the value; for a collection, the member of the key given as index
      count = 1,          ///< the number of members of a collection
      modifications = 2,  ///< a collection's modification counter
      keyPresent = 3,     ///< whether a member has the key given as index
      equal = 100,        ///< a value wrapper's equality with the value given as index
      write = 128,        ///< set, or create from an argument list; every id above 127 modifies
      del = 129,          ///< delete the member of the key given as index, or the single child
    };
    AttributeId attr;
    OpId op;
    bool modifies() const noexcept { return op > 127; }
  };

  /// A queue of generic values taken in order: the constructor parameters of a member or child to
  /// create, matched by position.
  class List {
   public:
    static MivType* _fwkType();
    List() = default;
    List(std::initializer_list<Ptr<GenericIf>> entries) : entries_(entries) {}
    void push(Ptr<GenericIf> entry) { entries_.push_back(std::move(entry)); }
    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    Ptr<GenericIf> const& operator[](std::size_t i) const noexcept { return entries_[i]; }

   private:
    std::vector<Ptr<GenericIf>> entries_;
  };
  class List_;

  class IterationState;
  /// What the state-changing iteration operations return: a new state (a clone's) or nothing.
  using IterResult = std::unique_ptr<IterationState>;
  class AttributeIteratorConst;

  /// Hears a view's change reports. An exception thrown by one report goes to that observer's
  /// onNotificationException; the other observers and later reports are delivered all the same.
  class Observer : public PtrInterface {
   public:
    virtual void onAttribute(GenericIf const& view, AttributeId id);
    virtual void onAttribute(GenericIf const& view, AttributeId id, Ptr<GenericIf const> const& key);
    virtual void onNotificationException(GenericIf const& view, AttributeId id);
  };

  explicit GenericIf(bool isConst) noexcept;
  ~GenericIf() override;

  /// True for a read-only view.
  bool isConst() const noexcept { return isConst_; }

  // Notification state.

  /// Switches reporting on or off; a reactor registered when switched off is registered again
  /// when switched on.
  virtual void hasNotificationActiveIs(bool active);
  /// Follows the runtime's marked-for-deletion state.
  virtual void mivDoZombieReactors(bool zombie);

  // The reactor of the runtime: a view is never registered in a reactor list itself.
  void isRegisteredNotifieeIs(bool registered) const override { registered_ = registered; }
  bool isRegisteredNotifiee() const noexcept { return registered_; }
  String8 name() const override;
  void notifierIs(Ptr<PtrInterface const> const& notifier) override;

  // What the view is.

  /// The type object of the view's type; null for the runtime's bare views.
  virtual MivType const* type() const;
  /// The viewed entity or the held value as the type `type` asks for (an entity: its
  /// PtrInterface, a value: its address); a type error naming the view's type otherwise.
  virtual void* voidPtrIs(Ptr<MivType const> const& type) const;
  /// The name of attribute `id`, empty for none.
  virtual String8 attributeString(AttributeId id) const;
  /// The id of the attribute `name`; the unknown-attribute error for none.
  virtual AttributeId attributeId(String8 name) const;
  /// Performs `op`; null when the operation yields nothing (a write).
  virtual Ptr<GenericIf> attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                                     Ptr<GenericIf> const& value);
  /// The text form of the viewed value.
  virtual String8 strRep() const;
  /// A second view of the same entity, or a copy of the value, with the same const flag.
  virtual Ptr<GenericIf> clone();
  Ptr<GenericIf const> clone() const;

  // Iteration over a collection attribute. The handle's operations call these on the view that
  // made it; an id that is no collection gives a handle on nothing.

  virtual AttributeIteratorConst attributeIteratorConst(AttributeId id) const;
  virtual AttributeIteratorConst attributeIteratorKeyConst(AttributeId id, Ptr<GenericIf const> const& key) const;
  virtual Ptr<GenericIf> attributeIterator_iterObj(AttributeIteratorConst const& it);
  virtual Ptr<GenericIf const> attributeIterator_iterObj(AttributeIteratorConst const& it) const;
  virtual IterResult attributeIterator_iterInc(AttributeIteratorConst const& it) const;
  virtual Ptr<GenericIf const> attributeIterator_iterKey(AttributeIteratorConst const& it) const;
  virtual IterResult attributeIterator_iterClone(AttributeIteratorConst const& it) const;
  virtual bool attributeIterator_nonNull(AttributeIteratorConst const& it) const;
  virtual IterResult attributeIterator_iterDel(AttributeIteratorConst const& it) const;

  // Change reports and their deferral.

  /// The observers of the view's reports.
  void observerIs(Ptr<Observer> const& observer);
  void observerDel(Ptr<Observer> const& observer);
  /// Reports a change of attribute `id` to every observer.
  virtual void onAttribute(AttributeId id) override;
  /// Reports a change of member `key` of collection `id` to every observer.
  void onAttribute(AttributeId id, Ptr<GenericIf const> const& key);

  /// The view's activity state.
  virtual ActivitySm* actsm();
  /// Makes the view's reports defer to `queue` (null: at once). A report already deferred stays so.
  void reportsDeferToIs(DeferredReports* queue) noexcept { activity_.queue = queue; }

  /// The deferral check, made before every report of a change: true when the report is taken
  /// over for later (handleNotification delivers it), false when it is to be made now. A report
  /// defers while one is deferred already (so that none is made out of order or lost) or when
  /// the view has a queue and no delivery of it is running. The pending id records it: a second
  /// id makes it -1, every attribute to be reported. `pendingCount` is a keyed collection's count
  /// of deferred member reports (null for other attributes); it stops at 255.
  virtual bool mivOnAttribute(AttributeId id, U8* pendingCount);
  /// Called between the reports of one delivery that walks every attribute; an override may stop
  /// the delivery's immediate reports (actsm()->delivering = false), deferring the rest again.
  virtual void redispatch(ActivitySm* sm);
  /// Defers a report of every attribute, each collection by its id (pending id -2); nothing for
  /// a view without a queue.
  void deferRefresh();
  /// Delivers what was deferred: the runtime's delivery reports the pending id (a positive one)
  /// and clears it. A view type overrides it to report its own attributes.
  void handleNotification(ActivityConfig* config) override;

  /// The pending report: an attribute id, -1 (every attribute, each collection by its count),
  /// -2 (every attribute, each collection by its id), or 0 for none.
  AttributeId mivPending() const noexcept { return pending_; }
  void mivPendingIs(AttributeId id) noexcept { pending_ = id; }

  // The errors, each raised with its text; they do not return.

  [[noreturn]] static void throwTypeException(char const* text);
  [[noreturn]] static void throwConstException(char const* text);
  [[noreturn]] static void throwBadIndexAttrException(char const* text);
  [[noreturn]] static void throwOpNotSupportedException(char const* text, AttributeOp::OpId op, bool);
  [[noreturn]] static void throwUnknownArgException(char const* text);
  [[noreturn]] static void throwUnknownAttrException(char const* text);
  static constexpr char const constText[] = "attempting to modify a const instance";

  /// The runtime's part of hasNotificationActiveIs for any reactor: the notification-active bit,
  /// and the registration that goes with it (remembered in bit set bit 0x80000 while switched
  /// off). False when `active` was already in force and nothing changed.
  template <class Reactor>
  static bool switchReactor(Reactor& r, bool active);
  /// The bit set bit that remembers the registration while notification is off.
  static constexpr U32 registeredWhenOff = 0x80000;
  /// The bit set word of every view and of its adapters.
  static constexpr U32 initialBitSet = 0x4000000;

 protected:
  /// Delivers one deferred round: the queue's step for this view.
  friend class DeferredReports;
  void mivDeliver(ActivityConfig& config);

 private:
  bool isConst_;
  mutable bool registered_ = false;
  bool queued_ = false;
  AttributeId pending_ = 0;
  ActivitySm activity_;
  std::vector<Ptr<Observer>> observers_;
};

template <class Reactor>
bool GenericIf::switchReactor(Reactor& r, bool active) {
  if (r.mivNotificationActive() == active) return false;
  if (active) {
    r.mivNotificationActiveIs(true);
    if (r.miv_bitSet() & registeredWhenOff) r.isRegisteredNotifieeIs(true);
  } else {
    r.mivNotificationActiveIs(false);
    U32 const bits = r.miv_bitSet();
    r.miv_bitSetIs(r.isRegisteredNotifiee() ? (bits | registeredWhenOff) : (bits & ~registeredWhenOff));
    r.isRegisteredNotifieeIs(false);
  }
  return true;
}

/// The generic value of an argument list.
class GenericIf::List_ : public GenericIf {
 public:
  explicit List_(List list, bool isConst = false) : GenericIf(isConst), list_(std::move(list)) {}
  static Ptr<List_> of(List list) { return new List_(std::move(list)); }
  MivType const* type() const override { return List::_fwkType(); }
  void* voidPtrIs(Ptr<MivType const> const& type) const override;
  Ptr<GenericIf> clone() override { return new List_(list_, isConst()); }
  List const& list() const noexcept { return list_; }

 private:
  List list_;
};

/// Where an iteration stands: the map it walks and its current member, held. Made by the view
/// that starts the iteration, owned by the handle.
///
/// The place is a cursor of the map: when the current member leaves the map, the map tells the
/// cursor the member that followed it, and the next step goes on there. So a step after any
/// change meets neither a member twice nor skips one that stayed, also among members of one
/// hash, whose order no key tells apart.
class GenericIf::IterationState {
 public:
  /// The view that made it and the collection it walks: a handle of another view or id is refused.
  GenericIf const* owner = nullptr;
  AttributeId id = 0;
  /// The map's modification counter when the state last took its place from the map.
  U32 saved = 0;
  /// The bucket of the current member; -1 when there is none.
  S32 bucket = -1;
  HashMapGeneric const* map = nullptr;
  /// Keeps the map's owner alive while the state lives (and so the map, which the place is on).
  Ptr<PtrInterface const> holder;
  /// The current member, held (null at the end), and the map's word on where the walk goes on.
  HashMapGeneric::Cursor place;

  PtrInterface* current() const noexcept { return place.member.ptr(); }
};

/// An iteration over one collection of one view: the view, the collection's id and the state.
/// The handle owns its state; its operations call the view's iteration operations. At the end,
/// or without a state, stepping does nothing and reading gives null.
class GenericIf::AttributeIteratorConst {
 public:
  AttributeIteratorConst(Ptr<GenericIf const> owner, AttributeId id, IterResult state) noexcept
      : owner_(std::move(owner)), id_(id), state_(std::move(state)) {}
  AttributeIteratorConst(AttributeIteratorConst&&) noexcept = default;
  AttributeIteratorConst& operator=(AttributeIteratorConst&&) noexcept = default;
  ~AttributeIteratorConst();

  GenericIf const* owner() const noexcept { return owner_.ptr(); }
  AttributeId id() const noexcept { return id_; }
  IterationState* state() const noexcept { return state_.get(); }

  bool nonNull() const { return owner_ && owner_->attributeIterator_nonNull(*this); }
  void inc() const {
    if (owner_) owner_->attributeIterator_iterInc(*this);
  }
  Ptr<GenericIf const> key() const { return owner_ ? owner_->attributeIterator_iterKey(*this) : nullptr; }
  Ptr<GenericIf const> obj() const { return owner_ ? owner_->attributeIterator_iterObj(*this) : nullptr; }
  /// An independent handle at the same place.
  AttributeIteratorConst clone() const;

  /// The runtime's slot of the state: set by a view's iteration operations.
  void mivStateIs(IterResult state) const noexcept { state_ = std::move(state); }
  IterResult mivStateTake() const noexcept { return std::move(state_); }

 private:
  Ptr<GenericIf const> owner_;
  AttributeId id_;
  mutable IterResult state_;
};

/// The generic interface of an object counted by the runtime: its base view.
class GenericIfPtrInterface : public GenericIf {
 public:
  using GenericIf::GenericIf;
  /// The viewed object, uncounted; null when the view has none.
  virtual PtrInterface const* obj() const;
  virtual PtrInterface* obj();
  /// A view of the same object as one of the view's base type (the base type object's
  /// genericIf_), with this view's const flag; null when the type has no base.
  Ptr<GenericIf> baseGenericIf();
  Ptr<GenericIf const> baseGenericIf() const;
};

/// The generic interface of an entity, with the runtime's defaults for what a type does not
/// serve: the entity-level attributes ("name"), and the unknown-attribute error for the rest.
class GenericIfEntity : public GenericIfPtrInterface {
 public:
  /// A bare view of `entity` (any type) as its type `type` (null: the entity base's).
  GenericIfEntity(Ptr<Entity> const& entity, bool isConst, MivType const* type = nullptr);
  ~GenericIfEntity() override;

  PtrInterface const* obj() const override { return entity_.ptr(); }
  PtrInterface* obj() override { return entity_.ptr(); }
  /// The viewed entity; null when the view has none.
  Entity* mivEntity() const noexcept { return entity_.ptr(); }
  /// Stores the notifier: counted, the view keeps its entity alive.
  void mivEntityIs(Entity const* entity) { entity_ = const_cast<Entity*>(entity); }

  void notifierIs(Ptr<PtrInterface const> const& notifier) override;
  MivType const* type() const override;
  void* voidPtrIs(Ptr<MivType const> const& type) const override;
  String8 attributeString(AttributeId id) const override;
  AttributeId attributeId(String8 name) const override;
  Ptr<GenericIf> attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                             Ptr<GenericIf> const& value) override;
  String8 strRep() const override;
  Ptr<GenericIf> clone() override;

 private:
  Ptr<Entity> entity_;
  MivType const* type_;
};

/// The queue of views whose reports were deferred, in the order of their first deferral. The
/// application (or its poll loop) runs it; nothing runs it by itself. A view reports into a queue
/// once it is given one (GenericIf::reportsDeferToIs): each change is then recorded in the view
/// (a pending id, and per keyed collection its last key and a count) and the view queued; run()
/// makes the reports. A view waits in the queue with a count on it.
class DeferredReports {
 public:
  DeferredReports() = default;
  DeferredReports(DeferredReports const&) = delete;
  DeferredReports& operator=(DeferredReports const&) = delete;
  ~DeferredReports();

  /// Queues `view` unless it waits already.
  void enqueue(GenericIf& view);
  /// Delivers the deferred reports of every view queued when it starts; a view that defers again
  /// meanwhile waits for the next run. The number of views delivered.
  std::size_t run();
  bool empty() const noexcept { return queue_.empty(); }
  std::size_t size() const noexcept { return queue_.size(); }

 private:
  std::vector<Ptr<GenericIf>> queue_;
};

}  // namespace Miv
