#include <miv/attrlog/Out.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <utility>

#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/In.h>
#include <miv/attrlog/StreamAdapter.h>

namespace Miv::NboAttrLog {

namespace {

template <class T>
void putBig(Out& out, T v) {
  unsigned char b[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(v >> (8 * (sizeof(T) - 1 - i)));
  out.bytesIs(b, sizeof(T));
}

void putBigAt(char* at, U32 v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<char>(v >> (8 * (3 - i)));
}

}  // namespace

void Out::Bytes::grow(std::size_t n) {
  std::size_t capacity = std::max<std::size_t>(capacity_ * 2, 4096);
  while (capacity - size_ < n) capacity *= 2;
  auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_) std::memcpy(bigger.get(), data_.get(), size_);
  data_ = std::move(bigger);
  capacity_ = capacity;
}

void Out::Bytes::dropFront(std::size_t n) noexcept {
  std::memmove(data_.get(), data_.get() + n, size_ - n);
  size_ -= n;
}

Out::Out(U32 maxMessageSize, U32 window) : maxMessage_(maxMessageSize), window_(window) {}

Out::~Out() {
  for (auto const* q : {&ready_, &passReady_})
    for (auto const& sa : *q)
      if (sa->readyOn_ == this) sa->readyOn_ = nullptr;
  while (!waiting_.empty()) unpark(waiting_.back().ptr());
}

void Out::nextHeaderIs(MsgHeader const& h) {
  messageAbandon();
  compact();
  open_ = buffer_.size();
  // The frame's length (filled in when the message closes), then the seven fields.
  char* p = buffer_.append(Wire::frameLengthSize + Wire::headerSize);
  putBigAt(p, 0);
  putBigAt(p + 4, h.entityIdLow);
  putBigAt(p + 8, h.entityIdHigh);
  putBigAt(p + 12, static_cast<U32>(h.attrId));
  p[16] = static_cast<char>(h.variableLength);
  putBigAt(p + 17, h.fixedLength);
  putBigAt(p + 21, h.word);
  p[25] = static_cast<char>(h.last);
}

void Out::tokenIs(TransactToken token) {
  if (open_ == npos) throwInternalException("attribute-log write outside a message");
  *buffer_.append(1) = static_cast<char>(token);
  if (token != payloadEnd) return;
  std::size_t const length = buffer_.size() - open_ - Wire::frameLengthSize;
  if (length > maxMessage_) {
    // The peer would close the connection on such a frame: it goes no further than here, and the
    // writer's next message starts from a clean stream.
    char const* h = buffer_.data() + open_ + Wire::frameLengthSize;
    EntityId const id{Wire::big32At(h), Wire::big32At(h + 4)};
    auto const attr = static_cast<AttributeId>(Wire::big32At(h + 8));
    messageAbandon();
    ++tooLarge_;
    firstPassLost(id);
    if (tooLargeTold_)
      tooLargeTold_("attribute-log message of " + std::to_string(length) + " bytes (entity id " +
                    std::to_string(id.value()) + ", attribute " + std::to_string(attr) +
                    ") exceeds the maximum of " + std::to_string(maxMessage_) + ": dropped");
    return;
  }
  putBigAt(buffer_.data() + open_, static_cast<U32>(length));
  closedEnd_ = buffer_.size();
  open_ = npos;
  ++messages_;
}

void Out::bytesIs(void const* bytes, std::size_t size) {
  if (open_ == npos) throwInternalException("attribute-log write outside a message");
  if (size) std::memcpy(buffer_.append(size), bytes, size);
}

void Out::currentPayloadSectionIs(U8 section) {
  U8 const mark[2] = {Wire::sectionMark, section};
  bytesIs(mark, 2);
}

bool Out::hasSufficientBuffer() const { return queued() < window_; }

void Out::bytesTaken(std::size_t n) noexcept {
  n = std::min(n, queued());
  taken_ += n;
  sent_ += n;
  if (open_ == npos) compact();
}

void Out::rawBytesIs(std::string_view bytes) {
  if (open_ != npos) throwInternalException("raw attribute-log bytes inside a message");
  if (!bytes.empty()) std::memcpy(buffer_.append(bytes.size()), bytes.data(), bytes.size());
  closedEnd_ = buffer_.size();
}

void Out::compact() {
  if (taken_ == 0) return;
  if (taken_ == buffer_.size()) {
    buffer_.clear();
  } else if (taken_ < buffer_.size() / 2) {
    return;
  } else {
    buffer_.dropFront(taken_);
  }
  closedEnd_ -= taken_;
  if (open_ != npos) open_ -= taken_;
  taken_ = 0;
}

Ptr<In> Out::reverseLog() const { return reverse_; }
void Out::reverseLogIs(Ptr<In> const& in) { reverse_ = in; }

void Out::sideIs(Side side) noexcept {
  nextId_ = side == Side::connecting ? Wire::firstConnectingId : Wire::firstAcceptingId;
}

EntityId Out::newEntityId() noexcept {
  EntityId id = EntityId::of(nextId_);
  nextId_ += Wire::entityIdStep;
  return id;
}

void Out::mivClear() noexcept {
  messageAbandon();
  for (auto* q : {&ready_, &passReady_}) {
    for (auto const& sa : *q)
      if (sa->readyOn_ == this) sa->readyOn_ = nullptr;
    q->clear();
  }
  while (!waiting_.empty()) unpark(waiting_.back().ptr());
  firstPasses_.clear();
  mountPasses_.clear();
  passesOut_.clear();
  fresh_ = 0;
  order_.clear();
  pending_.clear();
  followers_.clear();
  names_.clear();
  buffer_.clear();
  taken_ = closedEnd_ = 0;
}

namespace {

/// Takes every entry for `sa` out of one of the drain's queues.
template <class Queue>
void dropFrom(Queue& q, StreamAdapter const* sa) noexcept {
  q.erase(std::remove_if(q.begin(), q.end(), [sa](auto const& e) { return e.ptr() == sa; }), q.end());
}

}  // namespace

void Out::flowOutScheduledIs(StreamAdapter* sa) {
  if (!sa || sa->readyOn_ == this) return;
  // A record that carries a first announcement's pass has a queue of its own.
  Ptr<FlowOut> const& record = sa->flowOut();
  (record && record->mivPassPending() ? passReady_ : ready_).emplace_back(sa);
  sa->readyOn_ = this;
  unpark(sa);
}

void Out::flowOutScheduledDel(StreamAdapter* sa) noexcept {
  if (!sa) return;
  if (sa->readyOn_ == this) {
    dropFrom(ready_, sa);
    dropFrom(passReady_, sa);
    sa->readyOn_ = nullptr;
  }
  unpark(sa);
  sa->namedWithoutId_.clear();
}

void Out::park(Ptr<StreamAdapter> const& sa) {
  auto named = std::move(sa->namedWithoutId_);
  sa->namedWithoutId_.clear();
  if (sa->readyOn_ == this || sa->waitingOn_ == this) return;  // deferred again for room meanwhile: it goes on
  Ptr<Out const> const on(this);
  for (Ptr<Entity const> const& target : named) {
    if (Ptr<Entity::MivNboAttrLogSa const> t = target->mivNboAttrLogSa(on); t && t->entityIdInitialized()) {
      flowOutScheduledIs(sa.ptr());  // the pass itself gave it its id, after it was named: once more
      return;
    }
  }
  sa->waitingOn_ = this;
  sa->waitingAt_ = waiting_.size();
  waiting_.push_back(sa);
  // Each entity named without an id, and its owners up to the one whose adapter here is to
  // announce it (or up to its top, which no adapter here announces). Waits of one adapter are
  // registered together, so a watch it already waits on has it last.
  for (Ptr<Entity const> const& target : named) {
    for (Ptr<Entity const> e = target; e; e = e->parent()) {
      Ptr<Watch> w = watchOn(*e);
      if (w->waiters_.empty() || w->waiters_.back() != sa.ptr()) {
        sa->watches_.emplace_back(w, w->waiters_.size());
        w->waiters_.push_back(sa.ptr());
        ++w->live_;
      }
      if (e != target && e->mivNboAttrLogSa(on)) break;
    }
  }
}

void Out::unpark(StreamAdapter* sa) noexcept {
  if (sa->waitingOn_ != this) return;
  for (auto& [w, at] : sa->watches_) {
    w->waiters_[at] = nullptr;
    if (--w->live_ == 0) {
      w->end();
      w->waiters_.clear();
    } else if (w->waiters_.size() > 2 * w->live_ + 16) {
      w->compact();  // a watch that lives through many parks keeps as many places as waiters
    }
  }
  sa->watches_.clear();
  sa->waitingOn_ = nullptr;
  std::size_t const at = sa->waitingAt_;
  Ptr<StreamAdapter> const keep = std::move(waiting_[at]);  // the slot may have held the last reference
  if (at + 1 != waiting_.size()) {
    waiting_[at] = std::move(waiting_.back());
    waiting_[at]->waitingAt_ = at;
  }
  waiting_.pop_back();
}

Out::Watch* Out::watchFound(Entity const& e) const noexcept {
  for (Entity::NotifieeConst* r = e.mivReactors().head; r; r = r->mivNext())
    if (auto* w = dynamic_cast<Watch*>(r); w && w->out_ == this) return w;
  return nullptr;
}

Ptr<Out::Watch> Out::watchOn(Entity const& e) {
  if (Watch* w = watchFound(e)) return w;
  return new Watch(*this, e);
}

void Out::entityIdChanged(Entity const* e) {
  if (!e || waiting_.empty()) return;
  if (Watch* w = watchFound(*e)) w->fire();
}

void Out::pendingSent(StreamAdapter* sa) {
  if (sa && sa->waitingOn_ == this) flowOutScheduledIs(sa);
}

Out::Watch::Watch(Out& out, Entity const& e) : out_(&out) {
  isWeakReferenceIs(true);  // before the notifier: no count moves
  notifierIs(Ptr<PtrInterface const>(&e));
  isRegisteredNotifieeIs(true);
}

Out::Watch::~Watch() { end(); }

void Out::Watch::end() noexcept {
  if (!mivNotifier()) return;
  isRegisteredNotifieeIs(false);
  notifierIs(nullptr);
}

void Out::Watch::compact() noexcept {
  std::size_t n = 0;
  for (StreamAdapter* sa : waiters_) {
    if (!sa) continue;
    for (auto& [w, at] : sa->watches_)
      if (w.ptr() == this) at = n;
    waiters_[n++] = sa;
  }
  waiters_.resize(n);
}

void Out::Watch::fire() {
  Ptr<Watch> const self(this);  // the waiters hold it, and each lets go as it leaves
  std::vector<StreamAdapter*> const waiters = waiters_;
  for (StreamAdapter* sa : waiters)
    if (sa && sa->waitingOn_ == out_) out_->flowOutScheduledIs(sa);
  end();
}

void Out::drain() {
  if (draining_) return;  // a drain that a hook started from inside a drain
  draining_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{draining_};
  // One call per adapter in turn, while there is room, the adapters whose record carries a first
  // announcement's pass and the others taking turns: however many adapters the load queues, each
  // pass has half of the turns, and the load the other half. A round in which no adapter wrote a
  // byte ends the drain: what is left waits for the next one.
  std::size_t roundLeft = ready_.size() + passReady_.size();
  U64 roundStart = messages_;
  while ((!ready_.empty() || !passReady_.empty()) && hasSufficientBuffer()) {
    if (roundLeft == 0) {
      if (messages_ == roundStart) break;
      roundLeft = ready_.size() + passReady_.size();
      roundStart = messages_;
    }
    --roundLeft;
    bool const pass = !passReady_.empty() && (passTurn_ || ready_.empty());
    passTurn_ = !pass;
    auto& queue = pass ? passReady_ : ready_;
    Ptr<StreamAdapter> sa = std::move(queue.front());
    queue.pop_front();
    if (sa->readyOn_ == this) sa->readyOn_ = nullptr;
    Ptr<FlowOut> record = sa->flowOut();
    if (!record || !sa->nboAttrLogOut()) continue;
    AttributeId from = record->resumeId();
    AttributeId resume = walk(*sa, *record, from);
    if (sa->flowOut() != record) continue;  // the adapter was remounted or lost its record meanwhile
    if (resume == 0 && record->blocked() && from != 0 && hasSufficientBuffer()) {
      // The pass began part-way and left something that waits for an entity id; what was
      // deferred for room before it must not wait with it: once more, whole.
      from = 0;
      resume = walk(*sa, *record, 0);
      if (sa->flowOut() != record) continue;
    }
    record->resumeIdIs(resume);
    if (resume == 0 && record->walkWhole_ && !record->walkPutOff_) {
      // A walk that began at the first attribute reached the last with nothing put off for an
      // entity id: it sent every attribute of a whole pass; what is pending now came later, and
      // travels as a live change.
      wholePassEnded(*record);
    }
    if (resume == 0 && record->blocked() && from == 0) {
      // A whole pass sent what it could; the rest waits for an entity id.
      park(sa);
    } else if (resume == 0 && !record->hasDirtyAttributes()) {
      sa->mivFlowOutDone();
    } else {
      flowOutScheduledIs(sa.ptr());
    }
  }
  writeReady();
}

void Out::referencedGoneIs(EntityId id) {
  if (pending_.count(id.value())) return;  // told once
  ++fresh_;
  placeAt(id.value(), {++epoch_, ++placed_});
  pending_[id.value()].mountsBefore = mounts_;
  // A copy whose release is pending and that holds or names this one lets go of it with its
  // release; so does this one's copy of each that it holds or names.
  std::vector<U64> holders;
  names_.eachHolderOf(id.value(), [&](U64 holder) {
    if (holder != id.value() && pending_.count(holder)) holders.push_back(holder);
  });
  for (U64 const holder : holders) follow(id.value(), holder);
  std::vector<U64> targets;
  names_.eachTargetOf(id.value(), [&](U64 target) {
    if (target != id.value() && pending_.count(target)) targets.push_back(target);
  });
  for (U64 const target : targets) follow(target, id.value());
}

void Out::placeAt(U64 id, Place place) {
  Pending& p = pending_[id];
  if (p.place != Place{}) order_.erase(p.place);
  p.place = place;
  order_.emplace(place, id);
}

void Out::follow(U64 id, U64 holder) {
  auto const p = pending_.find(id);
  if (p == pending_.end()) return;
  std::vector<U64>& afters = p->second.after;
  if (std::find(afters.begin(), afters.end(), holder) == afters.end()) {
    afters.push_back(holder);
    followers_[holder].insert(id);
  }
  auto const o = pending_.find(holder);
  if (o == pending_.end() || p->second.place > o->second.place) return;
  // Two releases that each follow the other (each copy holds or names the other) cannot both:
  // the one moved first stays where it is.
  if (std::find(following_.begin(), following_.end(), id) != following_.end()) return;
  placeAt(id, {o->second.place.first, ++placed_});
  // What follows this one follows it again, wherever it stands now.
  following_.push_back(id);
  for (U64 const f : followersOf(id)) follow(f, id);
  following_.pop_back();
}

std::vector<U64> Out::followersOf(U64 id) const {
  // In the order they stand, which following keeps.
  std::vector<U64> ids;
  auto const it = followers_.find(id);
  if (it == followers_.end()) return ids;
  for (U64 const f : it->second)
    if (pending_.count(f)) ids.push_back(f);
  std::sort(ids.begin(), ids.end(), [&](U64 a, U64 b) { return pending_.at(a).place < pending_.at(b).place; });
  return ids;
}

bool Out::headWaits() const noexcept {
  U64 const id = order_.begin()->second;
  auto const p = pending_.find(id);
  return (p != pending_.end() && mountPassGoing(p->second.mountsBefore)) || heldOnPeer(id);
}

void Out::writeReady() {
  fresh_ = 0;
  // One that waits for an announcement goes once that ended: finishFirstPasses writes it then.
  while (!order_.empty() && !headWaits()) {
    auto const head = order_.begin();
    U64 const id = head->second;
    order_.erase(head);
    if (auto const p = pending_.find(id); p != pending_.end()) {
      for (U64 const holder : p->second.after)
        if (auto const f = followers_.find(holder); f != followers_.end() && f->second.erase(id) && f->second.empty())
          followers_.erase(f);
      pending_.erase(p);
    }
    writeReferencedGone(*this, EntityId::of(id));
    namesDropped(id);
  }
}

void Out::namedIs(EntityId holder, AttributeId attr, SlotKey const& key, bool swept, EntityId target) {
  if (holder.isNull()) return;
  names_.namedIs(holder.value(), attr, key, swept, announcedHere(target) ? target.value() : 0);
}

void Out::markerWritten(EntityId holder, AttributeId attr, bool begin) {
  names_.markerWritten(holder.value(), attr, begin);
}

void Out::namesDropped(U64 id) noexcept { names_.holderDropped(id); }

bool Out::heldOnPeer(U64 id) const noexcept {
  return names_.anyHolderOf(id, [&](U64 holder) { return holder != id && !pending_.count(holder); });
}

AttributeId Out::walk(StreamAdapter& sa, FlowOut& record, AttributeId from) {
  record.blockedIs(false);
  sa.namedWithoutId_.clear();
  if (from == 0) {
    record.walkWhole_ = true;
    record.walkPutOff_ = false;
  }
  return sa.handleAttrFlowOut(from);
}

Ptr<StreamAdapter> Out::topIs(Entity& entity, U32 bits, bool referenced) {
  // An entity announced for a reference and mounted later keeps its adapter and its id: the
  // peer's copy, which its references name, becomes the top entity, held as a mount holds it.
  Ptr<Entity::MivNboAttrLogSa> sa = entity.mivNboAttrLogSaIs(bits, 1, Ptr<Out>(this), nullptr);
  sa->isWeakReferenceIs(sa->flag(StreamAdapter::Flag::weak));
  sa->hasNotificationActiveIs(true);
  sa->mivTopMountIs(true);
  sa->mivReferencedIs(referenced);
  sa->doAssignEntityId();
  // Every child adapter its pass reaches starts afresh too: the peer marks the whole tree again.
  sa->mivPassIs(newPass());
  // Listed first, so that a message of its tree dropped as too large is told against it, and
  // each whole-pass record of its tree counts for it, its own included; the orphan record's own
  // loss is told below, where it is written. An announcement going afresh replaces the one before:
  // what counted for that, under its older pass number, counts for nothing now. A top mounted
  // again takes a new number, and the releases that waited for its earlier announcement wait for
  // it no more: for them it is a top mounted after they became due, as a kept top mounted after a
  // release is.
  FirstPass& pass = firstPasses_[sa.ptr()];
  if (pass.mount) mountPasses_.erase(pass.mount);
  U64 const mount = referenced ? 0 : ++mounts_;
  if (mount) mountPasses_.insert(mount);
  pass = FirstPass{sa, sa->mivPass(), 0, false, mount};
  // Sync mode 2 makes the peer mark every member again, so the pass starts afresh: what a record
  // still holds (a change waiting for room, an earlier pass part-way with its bookmark, a text in
  // pieces, whose abort goes now) gives way to a record with everything pending, whose pass walks
  // every collection between its markers.
  if (sa->flowOut()) sa->mivFlowOutDone();
  U64 const droppedBefore = tooLarge_;
  sa->doSerializeOrphan();
  sa->mivAnnouncementLostIs(tooLarge_ != droppedBefore);
  if (sa->mivAnnouncementLost()) firstPassOf(sa.ptr())->lost = true;
  writeSyncMode(*this, sa->entityId(), StreamAdapter::syncFirstPass);
  sa->syncModeIs(StreamAdapter::syncFirstPass);
  sa->mivOnInit();
  return sa;
}

void Out::finishFirstPasses() {
  // Live mode ends the peer's first-pass transactions, which deletes what they did not carry: it
  // goes once every whole pass of the top's tree went out, the members whose targets had no
  // entity id yet included, and waits for nothing else.
  if (passesOut_.empty()) return;
  auto const out = std::move(passesOut_);
  passesOut_.clear();
  bool mountEnded = false;
  for (StreamAdapter const* key : out) {
    auto const it = firstPasses_.find(key);
    if (it == firstPasses_.end() || it->second.open != 0) continue;  // went afresh meanwhile
    FirstPass const done = std::move(it->second);
    firstPasses_.erase(it);
    if (done.mount) {
      mountPasses_.erase(done.mount);
      mountEnded = true;
    }
    if (done.lost || done.top->nboAttrLogOut().ptr() != this) continue;
    writeSyncMode(*this, done.top->entityId(), StreamAdapter::syncLive);
    done.top->syncModeIs(StreamAdapter::syncLive);
  }
  // The releases that waited for the announcements of mounted tops go after the live modes that
  // ended them, whether or not a drain comes; one that ended lost lets them go as well.
  if (mountEnded) writeReady();
}

void Out::wholePassBegun(StreamAdapter const& sa, FlowOut& record) noexcept {
  wholePassEnded(record);
  // Only a record of the announcement's own pass counts: the top's, and each of a child that
  // the pass carried. A child made after the pass began has another number while its record is
  // made (childAdapterIs); its creation, and so its whole state, travels as a live change.
  FirstPass* const p = firstPassOver(sa.mivNotifierEntity());
  if (!p || sa.mivPass() != p->pass) return;
  ++p->open;
  record.passTop_ = p->top.ptr();
  record.passNumber_ = p->pass;
}

void Out::flowOutGone(FlowOut& record) noexcept { wholePassEnded(record); }

void Out::wholePassEnded(FlowOut& record) noexcept {
  StreamAdapter const* const top = std::exchange(record.passTop_, nullptr);
  if (!top) return;
  FirstPass* const p = firstPassOf(top);
  if (!p || p->pass != record.passNumber_ || p->open == 0) return;
  // A top announced afresh counts only the records of its new pass.
  if (--p->open == 0) passesOut_.push_back(top);
}

Out::FirstPass* Out::firstPassOf(StreamAdapter const* top) noexcept {
  auto const it = firstPasses_.find(top);
  return it == firstPasses_.end() ? nullptr : &it->second;
}

Out::FirstPass* Out::firstPassOver(Entity const* e) noexcept {
  if (firstPasses_.empty()) return nullptr;
  Ptr<Out const> const on(this);
  for (Ptr<Entity const> at(e); at; at = at->parent()) {
    Ptr<Entity::MivNboAttrLogSa const> const sa = at->mivNboAttrLogSa(on);
    if (!sa) continue;
    if (FirstPass* p = firstPassOf(sa.ptr())) return p;
  }
  return nullptr;
}

void Out::firstPassLost(EntityId id) {
  if (firstPasses_.empty()) return;
  Ptr<Demuxer> const d = demuxFor(reverse_);
  Ptr<StreamAdapter> const sa = d ? d->reactor(id) : nullptr;
  if (sa) firstPassLostAt(sa->mivNotifierEntity());
}

void Out::firstPassLostAt(Entity const* e) {
  if (FirstPass* p = firstPassOver(e)) p->lost = true;
}

bool Out::boundOnPeer(Entity const& e) const {
  Ptr<Out const> const on(this);
  for (Ptr<Entity const> at(&e); at; at = at->parent()) {
    Ptr<Entity::MivNboAttrLogSa const> const sa = at->mivNboAttrLogSa(on);
    if (!sa || !sa->entityIdInitialized() || sa->mivAnnouncementLost()) return false;
    if (sa->mivTopMount()) return true;  // announced on its own: its owners' messages do not count
  }
  return false;
}

void writeReferencedGone(Out& out, EntityId id) {
  MsgHeader h;
  h.entityIdLow = id.low;
  h.entityIdHigh = id.high;
  h.attrId = -Wire::EntityAttr::orphan;
  out.nextHeaderIs(h);
  out.tokenIs(Out::payloadBegin);
  out.tokenIs(Out::payloadEnd);
}

void writeSyncMode(Out& out, EntityId id, U32 mode) {
  MsgHeader h;
  h.entityIdLow = id.low;
  h.entityIdHigh = id.high;
  h.attrId = Wire::EntityAttr::syncMode;
  h.fixedLength = 4;
  out.nextHeaderIs(h);
  out.tokenIs(Out::payloadBegin);
  write(out, mode);
  out.tokenIs(Out::payloadEnd);
  // The first pass marks every collection of the entity on the peer, and live mode ends it.
  if (mode == StreamAdapter::syncFirstPass || mode == StreamAdapter::syncLive)
    out.markerWritten(id, 0, mode == StreamAdapter::syncFirstPass);
}

namespace {

/// The text bytes one message of `out` carries.
std::size_t pieceRoom(Out const& out) noexcept {
  return out.maxMessageSize() > Wire::textPieceOverhead ? out.maxMessageSize() - Wire::textPieceOverhead : 0;
}

}  // namespace

void checkTextPieces(Out const& out, std::size_t size) {
  if (size > Wire::maxTextSize)
    throwRangeException("text of " + std::to_string(size) + " bytes exceeds the maximum of " +
                        std::to_string(Wire::maxTextSize));
  if (size > 0 && pieceRoom(out) == 0)
    throwRangeException("a message of at most " + std::to_string(out.maxMessageSize()) + " bytes carries no text");
}

U32 writeTextPiece(Out& out, MsgHeader const& header, StringN const& text, U32 offset) {
  checkTextPieces(out, text.size());
  std::size_t const size = text.size();
  std::size_t const at = std::min<std::size_t>(offset, size);
  std::size_t const count = std::min(pieceRoom(out), size - at);
  try {
    out.nextHeaderIs(header);
    out.tokenIs(Out::payloadBegin);
    write(out, static_cast<U32>(size));
    write(out, static_cast<U32>(at));
    write(out, static_cast<U32>(count));
    out.bytesIs(text.c_str() + at, count);
    out.tokenIs(Out::payloadEnd);
  } catch (...) {
    out.messageAbandon();
    throw;
  }
  return static_cast<U32>(at + count);
}

// Payload writers.

void write(Out& out, U8 v) { out.bytesIs(&v, 1); }
void write(Out& out, U16 v) { putBig(out, v); }
void write(Out& out, U32 v) { putBig(out, v); }
void write(Out& out, S32 v) { putBig(out, static_cast<U32>(v)); }
void write(Out& out, U64 v) { putBig(out, v); }
void write(Out& out, bool v) { write(out, U8(v ? 1 : 0)); }
void write(Out& out, double v) { putBig(out, std::bit_cast<U64>(v)); }
void write(Out& out, StringN const& v) {
  putBig(out, static_cast<U32>(v.size()));
  out.bytesIs(v.c_str(), v.size());
}
void write(Out& out, EntityId v) { putBig(out, v.value()); }
void write(Out& out, TypeId const& v) {
  if (v.name.size() == 0 || v.name.size() > Wire::maxTypeName) throwRangeException("type name of an orphan record");
  write(out, U8(v.name.size()));
  out.bytesIs(v.name.c_str(), v.name.size());
}

Ptr<Out> const& operator<<(Ptr<Out> const& out, Connection::Out::TransactToken token) {
  out->tokenIs(token);
  return out;
}

}  // namespace Miv::NboAttrLog
