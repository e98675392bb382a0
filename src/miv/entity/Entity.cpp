#include <miv/entity/Entity.h>

#include <miv/attrlog/StreamAdapter.h>

#include <memory>
#include <new>
#include <vector>

namespace Miv {

Ptr<Entity::Anchor> const& Entity::mivAnchor() const {
  if (!anchor_) anchor_ = new Anchor(const_cast<Entity*>(this));
  return anchor_;
}

Entity::~Entity() {
  if (anchor_) anchor_->entity = nullptr;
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
  bool const left = parent_ && !parent;
  parent_ = parent ? parent->mivAnchor() : nullptr;
  if (left && reactors_.head) mivLeftMountedTree();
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

namespace {

/// The reactors of one delivery, each held by a reference: on the stack up to eight.
class Snapshot {
 public:
  using Entry = Ptr<Entity::NotifieeConst>;
  explicit Snapshot(Entity::ReactorList const& list) {
    U32 const wanted = list.members;
    if (wanted > inlineSize) {
      heap_ = std::make_unique<Entry[]>(wanted);
      entries_ = heap_.get();
    } else {
      entries_ = reinterpret_cast<Entry*>(inline_);
    }
    for (Entity::NotifieeConst* r = list.head; r && size_ < wanted; r = r->mivNext()) {
      if (heap_) {
        entries_[size_++] = r;
      } else {
        new (&entries_[size_++]) Entry(r);
      }
    }
  }
  Snapshot(Snapshot const&) = delete;
  Snapshot& operator=(Snapshot const&) = delete;
  ~Snapshot() {
    if (!heap_) std::destroy_n(entries_, size_);
  }
  U32 size() const noexcept { return size_; }
  Entry& operator[](U32 i) noexcept { return entries_[i]; }

 private:
  static constexpr U32 inlineSize = 8;
  // Only the slots in use are constructed.
  alignas(Entry) unsigned char inline_[inlineSize * sizeof(Entry)];
  std::unique_ptr<Entry[]> heap_;
  Entry* entries_;
  U32 size_ = 0;
};

}  // namespace

void Entity::mivDeliver(AttributeId id, Delivery const& d) const {
  Snapshot snap(reactors_);
  for (U32 pos = 0; pos < snap.size();) {
    Ptr<NotifieeConst>& entry = snap[pos];
    if (!entry->isDying()) {
      try {
        d.call(d.context, *entry);
      } catch (...) {
        entry->onNotificationException(id);
      }
    }
    entry = nullptr;
    // Reactors that only the snapshot still holds were released during the delivery.
    for (++pos; pos < snap.size() && snap[pos]->references() == 1; ++pos) snap[pos] = nullptr;
  }
}

void Entity::zeroReferencesIs(bool) {
  constexpr AttributeId zeroReferencesId = 5;
  static constexpr auto call = [](void const*, NotifieeConst& r) { r.onZeroReferences(); };
  mivNotify(zeroReferencesId, {nullptr, call});
}

// Reactors.

Entity const* Entity::NotifieeConst::mivNotifier() const noexcept { return notifier_ ? notifier_->entity : nullptr; }

Entity::NotifieeConst::~NotifieeConst() {
  Entity const* notifier = mivNotifier();
  if (linked_ && notifier) unlink();
  if (notifier && !weak_) notifier->deleteRef();
}

void Entity::NotifieeConst::link() const {
  auto& list = mivNotifier()->reactors_;
  auto* self = const_cast<NotifieeConst*>(this);
  PtrInterface const* served = mivReactor();
  if (dynamic_cast<Entity::MivNboAttrLogSa const*>(served)) {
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

void Entity::NotifieeConst::unlink() const {
  auto& list = mivNotifier()->reactors_;
  NotifieeConst* prev = nullptr;
  for (NotifieeConst* r = list.head; r; prev = r, r = r->next_) {
    if (r != this) continue;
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

void Entity::NotifieeConst::notifierIs(Ptr<PtrInterface const> const& notifier) {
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
