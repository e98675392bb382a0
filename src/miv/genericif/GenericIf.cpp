/*
 * Implements the base behaviour of generic views: allocation of wrapper blocks, errors, observers,
 * deferred change reports and the views of entities. A change first passes mivOnAttribute, which
 * either lets it be reported at once through onAttribute or records it in pending_ and queues the
 * view. DeferredReports::run later calls mivDeliver, which runs handleNotification and so reaches
 * the observers. Queue and view refer to each other: the queue counts the views that wait in it,
 * and its users_ list lets its destructor cut their pointers back to it. The type object factories
 * at the end choose which type an object is viewed as.
 */
#include <miv/genericif/GenericIf.h>

#include <algorithm>
#include <exception>
#include <new>
#include <string>

#include <miv/genericif/Builtin.h>

namespace Miv {

// The memory of value wrappers.

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool keepBlocks = false;  // every block freed at once, so that a use after it is caught
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool keepBlocks = false;
#else
constexpr bool keepBlocks = true;
#endif
#else
constexpr bool keepBlocks = true;
#endif

/// The blocks one thread keeps: per size class of 16 bytes up to 256, at most 64.
class BlockCache {
 public:
  static constexpr std::size_t grain = 16;
  // Indices 0 to 16, so the largest kept block has 16 * 16 = 256 bytes.
  static constexpr std::size_t classes = 17;
  static constexpr U32 kept = 64;

  ~BlockCache() {
    alive_ = false;
    for (Free*& head : heads_) {
      while (Free* b = head) {
        head = b->next;
        ::operator delete(b);
      }
    }
  }
  void* take(std::size_t c) noexcept {
    Free* b = heads_[c];
    if (!b) return nullptr;
    heads_[c] = b->next;
    --counts_[c];
    return b;
  }
  bool give(void* block, std::size_t c) noexcept {
    if (!alive_ || counts_[c] == kept) return false;
    // The link is written into the freed block itself, so the list needs no memory of its own; a
    // 16-byte block has room for the one pointer.
    heads_[c] = new (block) Free{heads_[c]};
    ++counts_[c];
    return true;
  }

 private:
  struct Free {
    Free* next;
  };
  Free* heads_[classes] = {};
  U32 counts_[classes] = {};
  bool alive_ = true;
};

// Reached without a call to the thread's block of a dynamically loaded library's variables.
[[gnu::tls_model("initial-exec")]] thread_local BlockCache blockCache;

}  // namespace

void* wrapperBlock(std::size_t size) {
  // Rounds up to whole grains: 40 bytes give (40 + 15) / 16 = 3, a block of 48; 256 gives 16,
  // still kept; 257 gives 17 and goes straight to operator new.
  std::size_t const c = (size + BlockCache::grain - 1) / BlockCache::grain;
  if (!keepBlocks || c >= BlockCache::classes) return ::operator new(size);
  if (void* b = blockCache.take(c)) return b;
  // Allocates the full size of the class, not `size`, because the block may be reused later for a
  // larger object of the same class: one freed at 40 bytes can serve 48.
  return ::operator new(c * BlockCache::grain);
}

// `size` must fall in the same class as the size the block was allocated with, since the class is
// computed anew from it; a larger one would put a short block in a list of longer ones.
void wrapperBlockFree(void* block, std::size_t size) noexcept {
  std::size_t const c = (size + BlockCache::grain - 1) / BlockCache::grain;
  if (!keepBlocks || c >= BlockCache::classes || !blockCache.give(block, c)) ::operator delete(block);
}

// Errors.

void GenericIf::throwTypeException(char const* text) { throw GenericIfTypeException(text); }
void GenericIf::throwConstException(char const* text) { throw GenericIfConstException(text); }
void GenericIf::throwBadIndexAttrException(char const* text) { throw GenericIfBadIndexException(text); }
void GenericIf::throwOpNotSupportedException(char const* text, AttributeOp::OpId op, bool) {
  throw GenericIfOpNotSupportedException(text, op);
}
void GenericIf::throwUnknownArgException(char const* text) { throw GenericIfUnknownArgException(text); }
void GenericIf::throwUnknownAttrException(char const* text) { throw GenericIfUnknownAttrException(text); }

// Observers.

void GenericIf::Observer::onAttribute(GenericIf const&, AttributeId) {}
void GenericIf::Observer::onAttribute(GenericIf const&, AttributeId, Ptr<GenericIf const> const&) {}
void GenericIf::Observer::onNotificationException(GenericIf const&, AttributeId) {}

// The view.

void GenericIf::mivQueueLeave() noexcept { std::erase(activity_.queue_->users_, this); }

void GenericIf::hasNotificationActiveIs(bool active) { switchReactor(*this, active); }

void GenericIf::mivDoZombieReactors(bool zombie) {
  if (mivMarkedForDeletion() == zombie) return;
  mivMarkedForDeletionIs(zombie);
}

String8 GenericIf::name() const { return String8(); }
void GenericIf::notifierIs(Ptr<PtrInterface const> const&) {}

MivType const* GenericIf::type() const { return nullptr; }

void* GenericIf::voidPtrIs(Ptr<MivType const> const&) const {
  // The type is null for a bare view, so the error then falls back to a fixed text.
  MivType const* t = type();
  throwTypeException(t ? t->mivName().c_str() : "GenericIf");
}

String8 GenericIf::attributeString(AttributeId) const { return String8(); }

AttributeId GenericIf::attributeId(String8 name) const { throwUnknownAttrException(name.c_str()); }

Ptr<GenericIf> GenericIf::attributeOp(AttributeOp const& op, Ptr<GenericIf const> const&, Ptr<GenericIf> const&) {
  // Checked before the attribute is looked up: a write to an unknown attribute of a read-only view
  // raises the const error, not the unknown-attribute one.
  if (op.modifies() && isConst()) throwConstException(constText);
  String8 const name = attributeString(op.attr);
  // An attribute without a name is reported by its number, so id 7 gives the text "7". The
  // temporary string lives until the call ends, long enough for the exception to be built from it.
  throwUnknownAttrException(name.empty() ? std::to_string(op.attr).c_str() : name.c_str());
}

String8 GenericIf::strRep() const { return String8(); }

Ptr<GenericIf> GenericIf::clone() { return nullptr; }
// Goes through the virtual non-const clone, so one override serves both forms.
Ptr<GenericIf const> GenericIf::clone() const { return const_cast<GenericIf*>(this)->clone(); }

// Iteration: the runtime's answer for an id that is no collection is a handle on nothing; a
// handle without a state stands on nothing, and stepping it does nothing.

GenericIf::AttributeIteratorConst GenericIf::attributeIteratorConst(AttributeId id) const { return {this, id, nullptr}; }
GenericIf::AttributeIteratorConst GenericIf::attributeIteratorKeyConst(AttributeId id, Ptr<GenericIf const> const&) const {
  return {this, id, nullptr};
}
Ptr<GenericIf> GenericIf::attributeIterator_iterObj(AttributeIteratorConst const&) { return nullptr; }
Ptr<GenericIf const> GenericIf::attributeIterator_iterObj(AttributeIteratorConst const& it) const {
  return const_cast<GenericIf*>(this)->attributeIterator_iterObj(it);
}
GenericIf::IterResult GenericIf::attributeIterator_iterInc(AttributeIteratorConst const&) const { return nullptr; }
Ptr<GenericIf const> GenericIf::attributeIterator_iterKey(AttributeIteratorConst const&) const { return nullptr; }
GenericIf::IterResult GenericIf::attributeIterator_iterClone(AttributeIteratorConst const&) const { return nullptr; }
bool GenericIf::attributeIterator_nonNull(AttributeIteratorConst const&) const { return false; }
// Drops the handle's state and deletes no member; afterwards the handle stands on nothing.
GenericIf::IterResult GenericIf::attributeIterator_iterDel(AttributeIteratorConst const& it) const {
  it.mivStateIs(nullptr);
  return nullptr;
}

GenericIf::AttributeIterator GenericIf::attributeIterator(AttributeId id) {
  return AttributeIterator(attributeIteratorConst(id));
}
GenericIf::AttributeIterator GenericIf::attributeIteratorKey(AttributeId id, Ptr<GenericIf const> const& key) {
  return AttributeIterator(attributeIteratorKeyConst(id, key));
}

GenericIf::AttributeIteratorConst::~AttributeIteratorConst() = default;

// The owner makes the new state, so the two handles share none; a handle without an owner gives
// one without a state.
GenericIf::AttributeIteratorConst GenericIf::AttributeIteratorConst::clone() const {
  return {owner_, id_, owner_ ? owner_->attributeIterator_iterClone(*this) : nullptr};
}

// The address points into this view and is valid only while the view lives.
void* GenericIf::List_::voidPtrIs(Ptr<MivType const> const& type) const {
  if (type.ptr() == List::_fwkType()) return const_cast<List*>(&list_);
  throwTypeException("Miv::GenericIf::List_");
}

// Reports.

void GenericIf::observerIs(Ptr<Observer> const& observer) {
  // Null and an observer already present are ignored, so an observer added twice still hears a
  // report once.
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void GenericIf::observerDel(Ptr<Observer> const& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

namespace {

/// Calls `report` on each observer of a snapshot; a throw goes to that observer's exception hook.
template <class F>
void toObservers(GenericIf const& view, std::vector<Ptr<GenericIf::Observer>> const& observers, AttributeId id,
                 F const& report) {
  if (observers.empty()) return;
  // Observers may add or delete observers while being told, which would invalidate a loop over the
  // view's own list. The copy also holds a count on each: one deleted meanwhile still hears this
  // report, one added waits for the next.
  std::vector<Ptr<GenericIf::Observer>> const snapshot = observers;
  for (Ptr<GenericIf::Observer> const& o : snapshot) {
    try {
      report(*o);
    } catch (...) {
      try {
        o->onNotificationException(view, id);
      } catch (...) {
        // The observer's own hook failed as well; the other observers are told all the same.
      }
    }
  }
}

}  // namespace

void GenericIf::onAttribute(AttributeId id) {
  toObservers(*this, observers_, id, [&](Observer& o) { o.onAttribute(*this, id); });
}

void GenericIf::onAttribute(AttributeId id, Ptr<GenericIf const> const& key) {
  toObservers(*this, observers_, id, [&](Observer& o) { o.onAttribute(*this, id, key); });
}

ActivitySm* GenericIf::actsm() { return &activity_; }

void GenericIf::reportsDeferToIs(DeferredReports* queue) {
  // With an unchanged queue this is skipped, or the view would stand twice in the queue's users_.
  if (activity_.queue_ != queue) {
    if (activity_.queue_) mivQueueLeave();
    activity_.queue_ = queue;
    if (queue) queue->users_.push_back(this);
  }
  // A view still waiting in its former queue is left there, and that queue's run delivers it.
  if (pending_ == 0 || queued_) return;
  // What was deferred to a queue that is gone: nothing else would ever make it.
  if (queue) {
    queue->enqueue(*this);
  } else {
    // Observers may drop the last count on the view during the delivery, so it is held meanwhile.
    // A view with no count yet, or one already dying, must not be held: releasing that count would
    // start its destruction.
    Ptr<GenericIf> const hold(references() != 0 && !isDying() ? this : nullptr);
    // No queue runs this delivery, so an override of handleNotification must accept a null config.
    mivDeliver(nullptr);
  }
}

// Merges changes into one pending id. With a queue and nothing pending, a change of 5 sets 5,
// another of 5 leaves it, one of 7 makes it -1; -1 and -2 then stay until delivery. While
// something is pending, a change is deferred even during a delivery.
bool GenericIf::mivOnAttribute(AttributeId id, U8* pendingCount) {
  ActivitySm const& sm = *actsm();
  if (pending_ == 0) {
    if (sm.delivering || !sm.queue()) return false;
    pending_ = id;
  } else if (pending_ != id && pending_ > 0) {
    pending_ = -1;
  }
  // The queue may have gone while a report was pending; the change is recorded all the same, and
  // the next reportsDeferToIs takes care of it.
  if (sm.queue()) sm.queue()->enqueue(*this);
  // Stops at 255 instead of wrapping to 0, which would read as no deferred member reports.
  if (pendingCount && *pendingCount != 0xff) ++*pendingCount;
  return true;
}

void GenericIf::redispatch(ActivitySm*) {}

void GenericIf::deferRefresh() {
  DeferredReports* queue = actsm()->queue();
  if (!queue) return;
  // Replaces whatever was pending, as a report of every attribute covers it.
  pending_ = -2;
  queue->enqueue(*this);
}

void GenericIf::handleNotification(ActivityConfig*) {
  AttributeId const p = pending_;
  // Cleared before the report, so that a change made by an observer finds nothing pending and,
  // with a delivery running, is reported at once. A negative id is only cleared here.
  pending_ = 0;
  if (p > 0) onAttribute(p);
}

void GenericIf::mivDeliver(ActivityConfig* config) {
  // Cleared first, so that a view deferring again during its own delivery can enter the queue
  // again.
  queued_ = false;
  ActivitySm& sm = *actsm();
  // Deliveries can nest; restoring the former value, also on a throw, keeps an inner one from
  // ending the outer one's state.
  bool const outer = sm.delivering;
  sm.delivering = true;
  try {
    handleNotification(config);
  } catch (...) {
    sm.delivering = outer;
    throw;
  }
  sm.delivering = outer;
}

// Deferred reports.

DeferredReports::~DeferredReports() {
  // Only the links and marks are cleared; pending_ stays, so a later reportsDeferToIs can still
  // deliver or requeue the report. Dropping the counts may destroy views, so queue_ is emptied
  // after both loops.
  for (GenericIf* view : users_) view->activity_.queue_ = nullptr;
  for (Ptr<GenericIf> const& view : queue_) view->queued_ = false;
  queue_.clear();
}

void DeferredReports::enqueue(GenericIf& view) {
  if (view.queued_) return;
  view.queued_ = true;
  queue_.push_back(&view);
}

std::size_t DeferredReports::run() {
  std::vector<Ptr<GenericIf>> round;
  // Taking the whole queue bounds the run. With A and B queued, a change of B during A's delivery
  // joins B's pending report and is made in this round, as B is still marked queued; a deferral by
  // A after its delivery waits for the next run.
  round.swap(queue_);
  ActivityConfig config(*this);
  std::exception_ptr failed;
  for (Ptr<GenericIf> const& view : round) {
    // The round holds the view: it may be dropped by its own observers meanwhile.
    try {
      view->mivDeliver(&config);
    } catch (...) {
      // Observers' throws are theirs (see Observer). A view's own failure ends its delivery only:
      // the others are made, and then the first failure is raised.
      if (!failed) failed = std::current_exception();
    }
  }
  if (failed) std::rethrow_exception(failed);
  return round.size();
}

// Views of counted objects and of entities.

PtrInterface const* GenericIfPtrInterface::obj() const { return nullptr; }
PtrInterface* GenericIfPtrInterface::obj() { return nullptr; }

Ptr<GenericIf> GenericIfPtrInterface::baseGenericIf() {
  MivType const* t = type();
  MivType const* base = t ? t->base() : nullptr;
  // The base type object makes the view, so the result reports the base as its type although the
  // object is the same.
  return base ? base->genericIf_(obj(), isConst()) : nullptr;
}

Ptr<GenericIf const> GenericIfPtrInterface::baseGenericIf() const {
  return const_cast<GenericIfPtrInterface*>(this)->baseGenericIf();
}

GenericIfEntity::GenericIfEntity(Ptr<Entity> const& entity, bool isConst, MivType const* type)
    : GenericIfPtrInterface(isConst), entity_(entity), type_(type) {}

GenericIfEntity::~GenericIfEntity() = default;

void GenericIfEntity::notifierIs(Ptr<PtrInterface const> const& notifier) {
  // A notifier that is no entity leaves the view empty, as a null one does.
  mivEntityIs(dynamic_cast<Entity const*>(notifier.ptr()));
}

MivType const* GenericIfEntity::type() const { return type_ ? type_ : Entity::_fwkType(); }

void* GenericIfEntity::voidPtrIs(Ptr<MivType const> const& t) const {
  for (MivType const* c = type(); c; c = c->base()) {
    // Any type on the base chain is accepted, yet the address is always that of the PtrInterface
    // part. A caller must cast the void pointer to PtrInterface first and only then down to the
    // entity's type. An empty view gives null here, not an error.
    if (c == t.ptr()) return static_cast<PtrInterface*>(entity_.ptr());
  }
  if (t.ptr() == PtrInterface::_fwkType()) return static_cast<PtrInterface*>(entity_.ptr());
  throwTypeException(type()->mivName().c_str());
}

String8 GenericIfEntity::attributeString(AttributeId id) const {
  return entity_ ? entity_->attributeString(id) : String8();
}

AttributeId GenericIfEntity::attributeId(String8 name) const {
  // Searches the scope of the entity base's type object, not that of type(); a view type with
  // attributes of its own has to override this.
  if (Ptr<MivAttr const> a = std::as_const(Entity::_fwkType()->attributeScope()).attr(Name(name))) return a->id();
  throwUnknownAttrException(name.c_str());
}

Ptr<GenericIf> GenericIfEntity::attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                                            Ptr<GenericIf> const& value) {
  if (op.modifies() && isConst()) throwConstException(constText);
  constexpr AttributeId nameId = 130;
  if (op.attr == nameId) {
    // The order of the checks decides the error: a write to the name raises the const error on a
    // read-only view, the index error when an index is given, and otherwise the
    // unsupported-operation error.
    if (index) throwBadIndexAttrException("name");
    if (op.op != AttributeOp::read) throwOpNotSupportedException("name", op.op, false);
    if (!entity_) throwTypeException(type()->mivName().c_str());
    Name const n = entity_->name();
    return Name::_fwkType()->genericIf(static_cast<void const*>(&n), isConst());
  }
  return GenericIf::attributeOp(op, index, value);
}

String8 GenericIfEntity::strRep() const { return entity_ ? valueToStrep(entity_->fullName()) : String8("None"); }

Ptr<GenericIf> GenericIfEntity::clone() {
  // Passes the stored type_ rather than type(), so a null one stays null and the copy resolves it
  // in the same way.
  Ptr<GenericIf> c = new GenericIfEntity(entity_, isConst(), type_);
  c->hasNotificationActiveIs(true);
  return c;
}

// The type objects' factories, for a type that makes no views of its own.

Ptr<GenericIf> MivType::genericIf(void const*, bool) const { return nullptr; }
Ptr<GenericIf> MivType::genericIf(GenericIf const*, bool) const { return nullptr; }
Ptr<GenericIf> MivType::genericIf(String8 const&, bool) const { return nullptr; }

Ptr<GenericIf> MivType::genericIf_(PtrInterface* object, bool isConst) const {
  auto* entity = dynamic_cast<Entity*>(object);
  // The view takes this type object, not the entity's own, which is how baseGenericIf gets a view
  // as a base type. An object that is no entity gives a view without one.
  Ptr<GenericIf> v = new GenericIfEntity(entity, isConst, this);
  v->hasNotificationActiveIs(true);
  return v;
}

Ptr<GenericIf> MivType::genericIf(PtrInterface* object, bool isConst) {
  if (!object) return nullptr;
  auto* entity = dynamic_cast<Entity*>(object);
  // Prefers the entity's own type object, then the entity base's; an object that is no entity is
  // viewed as PtrInterface.
  MivType const* t = entity ? entity->fwkType() : nullptr;
  if (!t) t = entity ? Entity::_fwkType() : PtrInterface::_fwkType();
  return t->genericIf_(object, isConst);
}

Ptr<GenericIf const> MivType::genericIf(PtrInterface const* object) {
  // Casting const away is sound because the view is made read-only.
  return genericIf(const_cast<PtrInterface*>(object), true);
}

}  // namespace Miv
