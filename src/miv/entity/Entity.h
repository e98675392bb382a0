#pragma once
// Entities and their reactors.
//
// An Entity has a name, a parent (the entity that owns it, if any) and the id of the attribute
// under which the parent holds it, two access counters (reads and writes) and the list of its
// registered reactors. A reactor derives from the entity type's NotifieeConst, names the entity
// as its notifier and registers itself:
//
//   struct Watcher : Inventory::UserFpga::NotifieeConst {
//     void onPollInterval() override { interval = notifier()->pollInterval(); }
//     double interval = 0;
//   };
//   Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("user-fpga");
//   Miv::Ptr<Watcher> w = new Watcher;
//   w->notifierIs(fpga);
//   w->isRegisteredNotifieeIs(true);
//   fpga->pollIntervalIs(10);            // w->interval is 10
//
// A reactor that serves an attribute-log stream adapter is linked at the head of the list, any
// other at the tail. The list holds no references. A strong reactor holds a reference on its
// notifier; a weak one holds none and is detached (its notifier cleared) when the entity dies.
//
// Delivery is synchronous and goes down the list from the head, over the reactors registered
// when it began; it holds a count on the reactor it calls. Reactors may register, unregister,
// release themselves or others and change or drop the entity from inside a callback: a reactor
// registered meanwhile is not called in that delivery, and the first time the list loses a
// reactor (or the entity dies) the delivery takes the rest of its reactors, each with a count,
// and goes on over those, skipping any that only it still holds. A reactor whose callback
// throws is told through onNotificationException(id), and delivery goes on. A handler that throws
// in turn ends the delivery: once it has let go of the reactors it held, the handler's exception
// (of any type) leaves the operation that notified, whose change is stored and counted; the
// reactors after it are not told. That is how a reactor makes a local change fail. Where a
// HandlerErrorWatch lives on the thread (an attribute-log connection holds one while it applies
// received messages), such a handler is taken as a reactor that throws instead: delivery goes on,
// and the innermost watch hears the error. So it is where nothing may leave: the release of the
// last reference (onZeroReferences) and an owner's destructor (the removal of its children).
#include <miv/core/Exception.h>
#include <miv/core/Ptr.h>
#include <miv/core/String.h>

namespace Miv {

class MivType;
class Dir;
class ActivityConfig;
struct EntityId;
namespace NboAttrLog {
class Out;
class In;
}  // namespace NboAttrLog

class PtrInterface::NotifieeConst : public PtrInterface {
 public:
  using Miv_BitSet = U32;

  NotifieeConst() noexcept { mivRefBitsSet(RefBit::notificationActive); }
  ~NotifieeConst() override = default;

  /// The object this reactor serves: an adapter returns its stream adapter or generic interface.
  virtual PtrInterface const* mivReactor() const { return this; }
  virtual PtrInterface const* mivRawReactor() const { return this; }
  virtual bool isStreamAdapter() const { return false; }
  virtual void isRegisteredNotifieeIs(bool) const = 0;
  virtual void miv_bitSetIs(Miv_BitSet bits) { bitSet_ = bits; }
  virtual String8 name() const = 0;
  virtual void notifierIs(Ptr<PtrInterface const> const& notifier) = 0;
  virtual void handleNotification(ActivityConfig*) {}
  virtual void handleDefault(ActivityConfig*, AttributeId, bool) {}
  virtual void onAttribute(AttributeId) {}
  virtual void onNotification() {}
  virtual void onCollectionNotification(String8) {}
  virtual void onNotificationException() {}
  /// Told when a callback of this reactor threw while attribute `id` was being notified.
  virtual void onNotificationException(AttributeId) {}
  virtual void handleNotificationException(AttributeId) {}
  virtual void handleNotificationException() {}
  /// Told when the notifier's last reference is gone.
  virtual void onZeroReferences() {}

  Miv_BitSet miv_bitSet() const noexcept { return bitSet_; }
  bool isWeakReference() const noexcept { return weak_; }

 protected:
  bool weak_ = false;

 private:
  Miv_BitSet bitSet_ = 0;
};

class Entity : public PtrInterface {
  class DeliveryRun;

 public:
  class NotifieeConst;
  class Notifiee;
  class MivNboAttrLogSa;
  class LeaveWatch;
  class HandlerErrorWatch;

  /// Bits of the entity's flags word.
  struct Flag {
    static constexpr U32 initial = 0x88;  ///< the word at construction
  };
  /// The attribute id that an exception of onZeroReferences() is told with.
  static constexpr AttributeId zeroReferencesId = 5;

  /// The registered reactors: singly linked through each reactor, head to tail.
  struct ReactorList {
    NotifieeConst* head = nullptr;
    NotifieeConst* tail = nullptr;
    U32 members = 0;
    U32 modifications = 0;
    /// The deliveries running over the list, innermost first.
    DeliveryRun* deliveries = nullptr;
  };

  /// One notification's callback: calls the attribute's callback on one reactor if that
  /// reactor implements the notifying type's interface.
  struct Delivery {
    void const* context;
    void (*call)(void const* context, NotifieeConst& reactor);
  };

  explicit Entity(Name name) noexcept : name_(std::move(name)) {}

  /// The type object of the entity base.
  static MivType* _fwkType();
  Entity(Entity const&) = delete;
  Entity& operator=(Entity const&) = delete;

  virtual void hasNotificationActiveIs(bool) {}
  virtual U32 mivAuditErrors(unsigned) const { return 0; }
  virtual U32 auditErrors(unsigned) const { return 0; }
  /// Relays the runtime's zero-references report to every reactor as onZeroReferences().
  void zeroReferencesIs(bool) override;
  virtual MivType* fwkType() const;
  ~Entity() override;
  virtual Name name() const { return name_; }
  virtual Ptr<Entity const> parent() const;
  virtual Ptr<Entity> parent();
  virtual void parentIs(Ptr<Entity> const& parent);
  /// Sets the parent without taking a reference on it, so that an owner not yet held by any
  /// Ptr survives making its own child.
  void mivParentIs(Entity* parent) { parent_ = parent ? parent->mivAnchor() : nullptr; }
  virtual AttributeId parentAttr() const { return parentAttrId_; }
  virtual AttributeId parentAttrId() const { return parentAttrId_; }
  virtual void parentAttrIdIs(AttributeId id) { parentAttrId_ = id; }
  virtual String8 uriPath() const;
  /// The names from the hierarchy's top down to this entity, joined by '/'.
  virtual String8 fullName() const;
  /// The name of attribute `id`, empty when the entity has none of that id.
  virtual String8 attributeString(AttributeId id) const;
  virtual void mivNotifieeAdapterIs(Ptr<Entity const> const&) {}
  virtual void handleParent(Ptr<Entity> const&) {}

  // The attribute-log hooks: the entity's stream adapters on the attribute-log outputs. An
  // entity keeps no table of them: its stream adapters' reactor adapters stand at the head of
  // its reactor list, and the lookups walk it (see <miv/attrlog/StreamAdapter.h>).
  /// The adapter that the non-const form gives.
  virtual Ptr<MivNboAttrLogSa const> mivNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out) const;
  /// True for a type that can be mirrored through the attribute log.
  virtual bool mivHasAttrLogInterface() const { return false; }
  /// The entity's stream adapter for `out`, or null (with null: an adapter without an output).
  virtual Ptr<MivNboAttrLogSa> mivNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out);
  /// Another adapter of the entity on the message channel of `sa`, or null.
  virtual Ptr<MivNboAttrLogSa> mivNboAttrLogSaForMsgChannel(Ptr<MivNboAttrLogSa> const& sa) const;
  /// The entity's adapter for `out`, made when it has none of its type's class. A type without
  /// an attribute log of its own raises InternalException.
  virtual ValidPtr<MivNboAttrLogSa> mivNboAttrLogSaIs(U32 bits, U32 word, Ptr<NboAttrLog::Out> const& out,
                                                      PtrInterface* channel);
  /// Withdraws the entity's adapter for `out` from the demultiplexer of its input; the adapter
  /// found, or null.
  virtual Ptr<MivNboAttrLogSa> mivNboAttrLogSaDel(Ptr<NboAttrLog::Out const> const& out);
  /// The entity's id on `out`; EntityIdUnavailableException when it has none there yet.
  EntityId entityId(Ptr<NboAttrLog::Out const> const& out, bool, bool, bool) const;

  U32 writeCounter() const noexcept { return writeCounter_; }
  U32 readCounter() const noexcept { return readCounter_; }
  U32 mivFlags() const noexcept { return flags_; }
  ReactorList const& mivReactors() const noexcept { return reactors_; }

  // The entity engines' access to the counters, the name and the delivery loop.
  void mivWritten() noexcept { ++writeCounter_; }
  void mivRead() const noexcept { ++readCounter_; }
  Name const& mivName() const noexcept { return name_; }
  Name const& mivKey() const noexcept { return name_; }
  void mivNotify(AttributeId id, Delivery const& d) const {
    if (reactors_.members != 0) mivDeliver(id, d);
  }

 private:
  friend class NotifieeConst;
  /// Stands for the entity towards its children and reactors, which reach it only through
  /// here; the entity clears it when it dies, so none of them ever points at freed memory.
  struct Anchor final : PtrInterface {
    explicit Anchor(Entity* e) noexcept : entity(e) {}
    Entity* entity;
  };
  void mivDeliver(AttributeId id, Delivery const& d) const;
  /// Tells the entity's stream adapters and leave watches that it left its parent `formerParent`,
  /// and so the mounted tree.
  void mivLeftMountedTree(Entity const* formerParent);
  Ptr<Anchor> const& mivAnchor() const;

  Name name_;
  U32 writeCounter_ = 0;
  mutable U32 readCounter_ = 0;
  U32 flags_ = Flag::initial;
  AttributeId parentAttrId_ = 0;
  Ptr<Anchor> parent_;
  mutable Ptr<Anchor> anchor_;
  mutable ReactorList reactors_;
};

class Entity::NotifieeConst : public PtrInterface::NotifieeConst {
 public:
  ~NotifieeConst() override;

  void isRegisteredNotifieeIs(bool registered) const override;
  bool isRegisteredNotifiee() const noexcept { return registered_; }
  String8 name() const override;
  void notifierIs(Ptr<PtrInterface const> const& notifier) override;
  /// The stream adapter this reactor serves, or null: the one mivReactor() names, if that is one
  /// (a reactor adapter knows its own without a cast).
  virtual MivNboAttrLogSa* mivStreamAdapter() const;
  /// A weak reactor holds no reference on its notifier.
  void isWeakReferenceIs(bool weak);
  virtual void onParent() {}
  virtual void onVersion() {}

  Entity const* mivNotifier() const noexcept;
  bool mivLinked() const noexcept { return linked_; }
  NotifieeConst* mivNext() const noexcept { return next_; }

  /// This reactor as interface R, or null: a dynamic cast, remembered for the last R asked.
  /// A reactor's type does not change while it can be notified, so the answer stays right.
  template <class R>
  R* mivAs() {
    if (castTag_ != &mivCastTag<R>) {
      castResult_ = dynamic_cast<R*>(this);
      castTag_ = &mivCastTag<R>;
    }
    return static_cast<R*>(castResult_);
  }
  /// Tells mivAs that this reactor is `self` as interface R (`self` is this reactor, converted),
  /// so that its first delivery of R casts nothing.
  template <class R>
  void mivAsIs(R* self) noexcept {
    castTag_ = &mivCastTag<R>;
    castResult_ = self;
  }

 protected:
  /// Makes `notifier` the notifier; what a hierarchy root's interface accepts (others: null).
  void mivNotifierIs(Entity const* notifier);

 private:
  friend class Entity;
  /// The tag of interface R in the cast remembered by mivAs.
  template <class R>
  static constexpr char mivCastTag = 0;
  void link() const;
  /// Takes this reactor out of its notifier's list; `gone` is this reactor when it is being
  /// destroyed, else null.
  void unlink(NotifieeConst const* gone = nullptr) const;

  Ptr<Anchor> notifier_;
  mutable NotifieeConst* next_ = nullptr;
  void const* castTag_ = nullptr;
  void* castResult_ = nullptr;
  mutable bool registered_ = false;
  mutable bool linked_ = false;
};

class Entity::Notifiee : public Entity::NotifieeConst {};

/// A reactor of the runtime's that hears when its entity leaves its parent (the only way an
/// entity's tree changes once it is made): an attribute-log output watches so the entities that
/// its waiting adapters name, and the owners between each and the adapter that announces it.
class Entity::LeaveWatch : public Entity::NotifieeConst {
 public:
  virtual void mivEntityLeft() = 0;
};

/// Hears, while it lives, the errors of the exception handlers (onNotificationException) that
/// throw on its thread, which then leave no operation: each is told to `heard`, with `context`,
/// naming the reactor's entity (its type, where it has no name), the attribute and the error, and
/// delivery goes on. Watches nest: the innermost that hears is told, and one that goes gives the
/// thread back to the one it found. An attribute-log connection holds one while it applies
/// received messages, and counts what it hears; where none lives, such an error leaves the
/// operation that notified.
class Entity::HandlerErrorWatch {
 public:
  using Heard = void (*)(void* context, std::string error);
  HandlerErrorWatch(Heard heard, void* context) noexcept;
  /// A watch that hears nothing itself: what it is told goes to the nearest watch around it that
  /// hears, or nowhere. Held where nothing may leave (an entity's release, an owner's destructor),
  /// so that a throwing handler's delivery goes on there as under a connection.
  HandlerErrorWatch() noexcept : HandlerErrorWatch(nullptr, nullptr) {}
  ~HandlerErrorWatch();
  HandlerErrorWatch(HandlerErrorWatch const&) = delete;
  HandlerErrorWatch& operator=(HandlerErrorWatch const&) = delete;

 private:
  friend class DeliveryRun;
  /// Whether a watch lives on the thread.
  static bool watching() noexcept;
  /// Tells the innermost watch of the thread that the handler of `reactor` threw while attribute
  /// `id` was notified; `what` is the error's text, null for one that is no std::exception.
  static void handlerThrew(NotifieeConst const& reactor, AttributeId id, char const* what) noexcept;

  Heard heard_;
  void* context_;
  HandlerErrorWatch* outer_;
};

// Entity::MivNboAttrLogSa, the runtime's stream adapter, is defined in <miv/attrlog/StreamAdapter.h>.

}  // namespace Miv
