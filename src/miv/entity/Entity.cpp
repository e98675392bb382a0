#include <miv/entity/Entity.h>

#include <miv/attrlog/StreamAdapter.h>
#include <miv/types/MivType.h>

#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace Miv {

/// One delivery in progress. It walks the live list from the head, holding a count only on the
/// reactor it calls, and stops after the reactors the list had when it began: those registered
/// meanwhile are linked after them (or at the head) and are not called. Before the list first
/// loses a reactor, or the entity dies, it takes the reactors it has still to visit, each with a
/// count, and goes on over those; there, a reactor that only it still holds was released meanwhile
/// and is skipped (and freed). Deliveries on one entity nest, innermost first in the list.
class Entity::DeliveryRun {
 public:
  using Entry = Ptr<NotifieeConst>;

  explicit DeliveryRun(Entity const& owner) noexcept
      : owner_(&owner), outer_(owner.reactors_.deliveries), left_(owner.reactors_.members) {
    owner.reactors_.deliveries = this;
  }
  DeliveryRun(DeliveryRun const&) = delete;
  DeliveryRun& operator=(DeliveryRun const&) = delete;
  ~DeliveryRun() {
    // Out of the entity's list first: freeing a held reactor may change the list or end the
    // entity, and neither concerns this run any more.
    if (owner_) owner_->reactors_.deliveries = outer_;
    std::destroy_n(held_, heldSize_);
  }

  void run(AttributeId id, Delivery const& d);

  /// Told before a reactor leaves `list` (`gone`: one being destroyed, or null).
  static void listChanging(ReactorList const& list, NotifieeConst const* gone) noexcept {
    for (DeliveryRun* r = list.deliveries; r; r = r->outer_) r->holdRest(gone);
  }
  /// Told by the entity's destructor, before it detaches its reactors.
  static void ownerGone(ReactorList const& list) noexcept {
    for (DeliveryRun* r = list.deliveries; r; r = r->outer_) {
      r->holdRest(nullptr);
      r->owner_ = nullptr;
    }
  }

 private:
  static constexpr U32 inlineSize = 8;

  /// A count on one reactor, the switch for atomic counts read once for it.
  class Hold {
   public:
    explicit Hold(NotifieeConst const* r) noexcept : r_(r), atomic_(VFPtrInterface::enableThreadSafePointers) {
      r_->mivNewRef(atomic_);
    }
    Hold(Hold const&) = delete;
    Hold& operator=(Hold const&) = delete;
    ~Hold() { r_->mivDeleteRef(atomic_); }

   private:
    NotifieeConst const* r_;
    bool atomic_;
  };

  void holdRest(NotifieeConst const* gone) noexcept;
  /// Tells `r`, whose callback threw, through its onNotificationException. A handler that throws
  /// in turn: under a watch it is taken as a reactor that threw, and its error goes to the watch;
  /// under none its error leaves the delivery, once the run has let go of what it held.
  static void tellThrown(NotifieeConst& r, AttributeId id);
  /// Skips and lets go of the held reactors, from `i` on, that nobody else holds.
  U32 skipReleased(U32 i) noexcept {
    for (; i < heldSize_ && held_[i]->references() == 1 && !held_[i]->isLeaked(); ++i) held_[i] = nullptr;
    return i;
  }

  Entity const* owner_;  ///< null once the entity is gone
  DeliveryRun* outer_;
  NotifieeConst* cursor_ = nullptr;  ///< the reactor being called, while the list is walked
  U32 left_;                         ///< how many reactors after the cursor are still to visit
  U32 heldSize_ = 0;
  Entry* held_ = nullptr;  ///< set once the list has changed: what was left to visit then
  std::unique_ptr<std::byte[]> heap_;
  // Only the slots in use are constructed.
  alignas(Entry) std::byte inline_[inlineSize * sizeof(Entry)];
};

Ptr<Entity::Anchor> const& Entity::mivAnchor() const {
  if (!anchor_) anchor_ = new Anchor(const_cast<Entity*>(this));
  return anchor_;
}

Entity::~Entity() {
  if (anchor_) anchor_->entity = nullptr;
  // Deliveries still running (a reactor ended the entity) go on over the reactors they had left.
  DeliveryRun::ownerGone(reactors_);
  // Detach every reactor still linked, without calling it and without moving a count: they are
  // owned elsewhere and must find no notifier, rather than a freed one.
  for (NotifieeConst* r = reactors_.head; r;) {
    NotifieeConst* next = r->next_;
    r->next_ = nullptr;
    r->linked_ = false;
    r = next;
  }
  reactors_ = {};
}

MivType* Entity::fwkType() const { return nullptr; }

Ptr<Entity const> Entity::parent() const { return parent_ ? parent_->entity : nullptr; }
Ptr<Entity> Entity::parent() { return parent_ ? parent_->entity : nullptr; }

void Entity::parentIs(Ptr<Entity> const& parent) {
  Ptr<Anchor> const former = std::exchange(parent_, parent ? parent->mivAnchor() : nullptr);
  if (former && !parent && reactors_.head) mivLeftMountedTree(former->entity);
}

String8 Entity::uriPath() const { return fullName(); }

String8 Entity::fullName() const {
  Entity const* up = parent_ ? parent_->entity : nullptr;
  if (!up) return String8(name_);
  return up->fullName() + "/" + name_.view();
}

String8 Entity::attributeString(AttributeId id) const {
  switch (id) {
    case 130:
      return String8("name");
    case 153:
      return String8("mivNboAttrLogSaForMsgChannel");
    case 154:
      return String8("mivHasAttrLogInterface");
    default:
      return String8();
  }
}

void Entity::DeliveryRun::holdRest(NotifieeConst const* gone) noexcept {
  if (held_) return;
  // Past eight reactors the rest goes to the heap; this step may not fail, so running out of
  // memory here ends the process.
  if (left_ > inlineSize) {
    heap_ = std::make_unique<std::byte[]>(std::size_t{left_} * sizeof(Entry));
    held_ = reinterpret_cast<Entry*>(heap_.get());
  } else {
    held_ = reinterpret_cast<Entry*>(inline_);
  }
  NotifieeConst* r = cursor_ ? cursor_->next_ : owner_->reactors_.head;
  for (U32 n = left_; n != 0 && r; --n, r = r->next_) {
    // One in its teardown is never called and must not be held past it.
    if (r == gone || r->isDying()) continue;
    new (&held_[heldSize_++]) Entry(r);
  }
  left_ = 0;
}

void Entity::DeliveryRun::tellThrown(NotifieeConst& r, AttributeId id) {
  if (!HandlerErrorWatch::watching()) {
    r.onNotificationException(id);
    return;
  }
  try {
    r.onNotificationException(id);
  } catch (std::exception const& error) {
    HandlerErrorWatch::handlerThrew(r, id, error.what());
  } catch (...) {
    HandlerErrorWatch::handlerThrew(r, id, nullptr);
  }
}

inline void Entity::DeliveryRun::run(AttributeId id, Delivery const& d) {
  auto const call = d.call;
  void const* const context = d.context;
  // The live list, as long as it keeps every reactor it had. Until then a reactor's link is
  // changed only by an append after it, and the last one is never followed: the next reactor
  // may be read before the call.
  NotifieeConst* const head = owner_->reactors_.head;
  for (NotifieeConst* r = head; left_ != 0;) {
    --left_;
    cursor_ = r;
    NotifieeConst* const next = r->next_;
    // Skipped, as where the delivery holds its reactors: one in its teardown, and one after
    // the first that nobody holds but the delivery would.
    if (!r->isDying() && (r == head || r->references() != 0 || r->isLeaked())) {
      // Held while it is called: it may let go of itself.
      Hold const held(r);
      try {
        call(context, *r);
      } catch (...) {
        tellThrown(*r, id);
      }
    }
    r = next;
  }
  // What was left when the list changed.
  for (U32 i = skipReleased(0); i < heldSize_; i = skipReleased(i + 1)) {
    Entry& entry = held_[i];
    if (!entry->isDying()) {
      try {
        call(context, *entry);
      } catch (...) {
        tellThrown(*entry, id);
      }
    }
    entry = nullptr;
  }
}

void Entity::mivDeliver(AttributeId id, Delivery const& d) const {
  // The run outlives the entity if a reactor ends it: it touches the entity no more then.
  DeliveryRun run(*this);
  run.run(id, d);
}

namespace {
/// The innermost watch of the thread, null when none lives.
thread_local Entity::HandlerErrorWatch* innermostHandlerErrorWatch = nullptr;

/// The entity of a handler's error: its full name, or where it has no name its type, and the
/// full name of its owner.
std::string entityText(Entity const* e) {
  if (!e) return "an entity that went";
  if (!e->name().empty()) return e->fullName().str();
  MivType const* const type = e->fwkType();
  std::string text = "an unnamed " + (type ? type->fullTypeName().str() : std::string("entity"));
  if (Ptr<Entity const> const owner = e->parent()) text += " in " + owner->fullName().str();
  return text;
}

/// The attribute of a handler's error: its name, or its id where the entity has no name for it.
std::string attributeText(Entity const* e, AttributeId id) {
  if (id == Entity::zeroReferencesId) return "zeroReferences";
  String8 const name = e ? e->attributeString(id) : String8();
  return !name.empty() ? name.str() : "attribute " + std::to_string(id);
}
}  // namespace

Entity::HandlerErrorWatch::HandlerErrorWatch(Heard heard, void* context) noexcept
    : heard_(heard), context_(context), outer_(std::exchange(innermostHandlerErrorWatch, this)) {}

Entity::HandlerErrorWatch::~HandlerErrorWatch() { innermostHandlerErrorWatch = outer_; }

bool Entity::HandlerErrorWatch::watching() noexcept { return innermostHandlerErrorWatch != nullptr; }

void Entity::HandlerErrorWatch::handlerThrew(NotifieeConst const& reactor, AttributeId id, char const* what) noexcept {
  HandlerErrorWatch* watch = innermostHandlerErrorWatch;
  while (watch && !watch->heard_) watch = watch->outer_;
  if (!watch) return;
  // Delivery goes on whatever happens here: an error that cannot be named (no memory for its
  // text) is not told.
  try {
    Entity const* const entity = reactor.mivNotifier();
    std::string error = "the exception handler of a reactor of " + entityText(entity) + " (" +
                        attributeText(entity, id) + ") threw";
    if (what) error += std::string(": ") + what;
    watch->heard_(watch->context_, std::move(error));
  } catch (...) {
  }
}

void Entity::zeroReferencesIs(bool) {
  static constexpr auto call = [](void const*, NotifieeConst& r) { r.onZeroReferences(); };
  if (!isDying()) {
    mivNotify(zeroReferencesId, {nullptr, call});
    return;
  }
  // Told by the release of the last reference, which nothing may leave: every reactor hears it,
  // and one may still keep the entity alive.
  HandlerErrorWatch const passOn;
  mivNotify(zeroReferencesId, {nullptr, call});
}

// Reactors.

Entity const* Entity::NotifieeConst::mivNotifier() const noexcept { return notifier_ ? notifier_->entity : nullptr; }

Entity::NotifieeConst::~NotifieeConst() {
  Entity const* notifier = mivNotifier();
  if (linked_ && notifier) unlink(this);
  if (notifier && !weak_) notifier->deleteRef();
}

void Entity::NotifieeConst::link() const {
  auto& list = mivNotifier()->reactors_;
  auto* self = const_cast<NotifieeConst*>(this);
  if (mivStreamAdapter()) {
    next_ = list.head;
    list.head = self;
    if (!list.tail) list.tail = self;
  } else {
    next_ = nullptr;
    (list.tail ? list.tail->next_ : list.head) = self;
    list.tail = self;
  }
  ++list.modifications;
  ++list.members;
  linked_ = true;
}

void Entity::NotifieeConst::unlink(NotifieeConst const* gone) const {
  auto& list = mivNotifier()->reactors_;
  NotifieeConst* prev = nullptr;
  for (NotifieeConst* r = list.head; r; prev = r, r = r->next_) {
    if (r != this) continue;
    DeliveryRun::listChanging(list, gone);
    (prev ? prev->next_ : list.head) = next_;
    if (list.tail == this) list.tail = prev;
    next_ = nullptr;
    ++list.modifications;
    --list.members;
    break;
  }
  linked_ = false;
}

void Entity::NotifieeConst::isRegisteredNotifieeIs(bool registered) const {
  if (registered_ == registered) return;
  registered_ = registered;
  if (!mivNotifier()) return;
  if (registered) {
    if (!linked_) link();
  } else if (linked_) {
    unlink();
  }
}

String8 Entity::NotifieeConst::name() const {
  Entity const* n = mivNotifier();
  return n ? String8(n->name()) : String8();
}

Entity::MivNboAttrLogSa* Entity::NotifieeConst::mivStreamAdapter() const {
  return const_cast<MivNboAttrLogSa*>(dynamic_cast<MivNboAttrLogSa const*>(mivReactor()));
}

void Entity::NotifieeConst::notifierIs(Ptr<PtrInterface const> const& notifier) {
  if (notifier.ptr() == static_cast<PtrInterface const*>(mivNotifier())) return;  // the same: no cast
  mivNotifierIs(dynamic_cast<Entity const*>(notifier.ptr()));
}

void Entity::NotifieeConst::mivNotifierIs(Entity const* notifier) {
  Entity const* old = mivNotifier();
  if (notifier == old) return;
  if (linked_ && old) unlink();
  linked_ = false;
  if (notifier && !weak_) notifier->newRef();
  notifier_ = notifier ? notifier->mivAnchor() : nullptr;
  if (notifier && registered_) link();
  if (old && !weak_) old->deleteRef();
}

void Entity::NotifieeConst::isWeakReferenceIs(bool weak) {
  if (weak == weak_) return;
  weak_ = weak;
  Entity const* n = mivNotifier();
  if (!n) return;
  if (weak) {
    n->deleteRef();
  } else {
    n->newRef();
  }
}

}  // namespace Miv
