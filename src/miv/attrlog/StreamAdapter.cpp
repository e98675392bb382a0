#include <miv/attrlog/StreamAdapter.h>

#include <algorithm>
#include <string>
#include <vector>

#include <miv/attrlog/Wire.h>
#include <miv/core/Exception.h>
#include <miv/types/Introspection.h>

namespace Miv {

// Message channels.

namespace MsgChannel {

namespace {
thread_local DeserializingEidAnchor const* innermostAnchor = nullptr;
}  // namespace

DeserializingEidAnchor::DeserializingEidAnchor(EntityId const& id, Entity* parent) noexcept
    : id_(id), parent_(parent), outer_(innermostAnchor) {
  innermostAnchor = this;
}

DeserializingEidAnchor::~DeserializingEidAnchor() { innermostAnchor = outer_; }

EntityId DeserializingEidAnchor::current(Entity const* parent) noexcept {
  for (auto const* a = innermostAnchor; a; a = a->outer_)
    if (a->parent_ == parent) return a->id_;
  return {};
}

}  // namespace MsgChannel

namespace {

/// Writes one transaction marker of attribute `aid` of entity `id`; a writer that throws leaves
/// nothing of it on the output.
void writeMarker(NboAttrLog::Out& out, EntityId id, AttributeId aid, StreamAdapter::AttrTransactionType type,
                 U32 value) {
  NboAttrLog::MsgHeader h;
  h.entityIdLow = id.low;
  h.entityIdHigh = id.high;
  h.attrId = aid;
  h.variableLength = 1;
  h.word = Wire::Word::transaction;
  try {
    out.nextHeaderIs(h);
    out.tokenIs(NboAttrLog::Out::payloadBegin);
    write(out, static_cast<U8>(type));
    write(out, value);
    out.tokenIs(NboAttrLog::Out::payloadEnd);
  } catch (...) {
    out.messageAbandon();
    throw;
  }
}

}  // namespace

// The runtime's stream adapter.

StreamAdapter::StreamAdapter(Miv_BitSet bits, U32 word, Ptr<NboAttrLog::Out> const& out, PtrInterface* channel)
    : out_(out), channel_(channel), word_(word) {
  miv_bitSetIs(bits);
  if (out_) demuxer_ = NboAttrLog::demuxFor(out_->reverseLog());
}

StreamAdapter::~StreamAdapter() {
  if (!out_) return;
  if (flowOut_) out_->flowOutGone(*flowOut_);
  out_->flowOutScheduledDel(this);
}

String8 StreamAdapter::name() const {
  Entity const* e = mivNotifierEntity();
  return e ? String8(e->name()) : String8();
}

void StreamAdapter::notificationFlagsIs(Miv_BitSet bits) noexcept {
  Miv_BitSet const mask = notificationBitMask();
  miv_bitSetIs((flags() & ~mask) | (bits & mask));
}

StreamAdapter::FlagGuard::FlagGuard(StreamAdapter& sa, Miv_BitSet bits, bool set) noexcept
    : sa_(&sa), bits_(bits), before_(sa.flags() & bits) {
  if (set) {
    sa.flagsSet(bits);
  } else {
    sa.flagsClear(bits);
  }
}

StreamAdapter::FlagGuard::~FlagGuard() { sa_->miv_bitSetIs((sa_->flags() & ~bits_) | before_); }

MsgChannel::Constrainer::MivEntry* StreamAdapter::constrainerEntry() const noexcept {
  return dynamic_cast<MsgChannel::Constrainer::MivEntry*>(channel_);
}

Entity* StreamAdapter::mivNotifierEntity() { return const_cast<Entity*>(mivNotifier()); }
Entity const* StreamAdapter::mivNotifierEntity() const { return mivNotifier(); }
Ptr<Entity> StreamAdapter::mivEntity() const { return const_cast<Entity*>(mivNotifier()); }

void StreamAdapter::doEntityIdIs(EntityId const& id, Ptr<NboAttrLog::Demuxer> const& demuxer, bool unified) {
  if (id.isNull() || id == EntityId::of(Wire::orphanRecordId))
    throw AttrLogFormatException("entity id " + std::to_string(id.value()) + " names no entity");
  if (!demuxer) {
    entityIdIs(id);
    unified_ = unified;
    return;
  }
  Ptr<StreamAdapter> self(this);
  demuxer->reactorIs(id, self);  // refuses an id bound to another live adapter
  if (entityIdInitialized() && !(id_ == id) && demuxer->reactor(id_) == self) demuxer->reactorDel(id_);
  entityIdIs(id);
  unified_ = unified;
  demuxer_ = demuxer;
}

void StreamAdapter::doAssignEntityId() {
  if (entityIdInitialized() || !out_) return;
  EntityId id = out_->newEntityId();
  if (demuxer_) {
    // The peer's records name the ids they like: one the peer already bound is passed over.
    while (demuxer_->reactor(id)) id = out_->newEntityId();
    demuxer_->reactorIs(id, Ptr<StreamAdapter>(this));
    entityIdIs(id);
  } else {
    entityIdIs(id);
    out_->entityIdChanged(mivNotifierEntity());
  }
  unified_ = false;
}

Ptr<NboAttrLog::FlowOut> StreamAdapter::flowOutIs(Ptr<NboAttrLog::Out> const& out, ConnectDesc const& desc, bool flag,
                                                  AttributeId start) {
  return new NboAttrLog::FlowOut(out, Ptr<StreamAdapter>(this), desc, flag, start);
}

void StreamAdapter::mivFlowOutIs(Ptr<NboAttrLog::FlowOut> const& record) noexcept {
  if (flowOut_ && out_ && flowOut_ != record) out_->flowOutGone(*flowOut_);
  flowOut_ = record;
  if (!record || !out_) return;
  // A record with everything pending is a whole pass, which the announcement of its tree waits for.
  if (record->startId() == 0 && record->out() == out_.ptr()) out_->wholePassBegun(*this, *record);
  out_->flowOutScheduledIs(this);
}

void StreamAdapter::mivFlowOutDone() {
  Ptr<NboAttrLog::FlowOut> record = std::move(flowOut_);
  if (out_) out_->flowOutScheduledDel(this);
  if (!record) return;
  if (out_) out_->flowOutGone(*record);
  if (AttributeId const cut = record->parkedTextId(); cut != 0) {
    // The peer holds the first pieces of a text whose rest goes with the record: the abort
    // marker drops them there. The record goes whatever the output says, as it goes when its
    // entity leaves; the peer drops the pieces all the same once the entity id is withdrawn.
    bool const begun = record->parkedTextSent() > 0;
    record->parkedTextDel();
    try {
      if (begun && out_ && entityIdInitialized()) writeMarker(*out_, id_, cut, transactionAbort, 0);
    } catch (Exception const&) {
    }
  }
  freeResyncState(record);
}

AttributeId StreamAdapter::handleAttrFlowOut(AttributeId) { return 0; }

bool StreamAdapter::continueFlowOut() const { return out_ && out_->hasSufficientBuffer(); }

void StreamAdapter::freeResyncState(Ptr<NboAttrLog::FlowOut> const& record) {
  if (record) record->bookmarkIs(nullptr);
}

void StreamAdapter::mivOnInit() {
  if (!out_) return;
  doAssignEntityId();
  Ptr<NboAttrLog::FlowOut> record = flowOut_;
  if (!record) {
    mivFlowOutIs(flowOutIs(out_, ConnectDesc(), false, 0));
  } else {
    out_->flowOutScheduledIs(this);
  }
}

void StreamAdapter::doRemountSelf(Ptr<NboAttrLog::Out> const& out) {
  if (out == out_) return;
  Ptr<StreamAdapter> self(this);  // the demultiplexer may hold the last reference
  mivFlowOutDone();
  if (demuxer_ && entityIdInitialized() && demuxer_->reactor(id_) == self) {
    demuxer_->reactorDel(id_);
  } else if (out_ && entityIdInitialized()) {
    out_->entityIdChanged(mivNotifierEntity());
  }
  id_ = EntityId();
  unified_ = false;
  out_ = out;
  demuxer_ = out ? NboAttrLog::demuxFor(out->reverseLog()) : nullptr;
  if (out_) mivOnInit();
}

void StreamAdapter::doFixChildFlags(Ptr<StreamAdapter> const& child) const noexcept {
  if (child) child->flagsSet(flags() & (Flag::readOnlyCheck | Flag::readOnlyProxy));
}

void StreamAdapter::doThis() {
  if (out_ && flowOut_) out_->flowOutScheduledIs(this);
}

void StreamAdapter::doThrowReadOnly(Ptr<MivAttr const> const& attr) {
  std::string text = "read-only attribute";
  if (attr) text += " " + introspection::describe(attr.ptr());
  throw ReadOnlyException(text);
}

void StreamAdapter::handleAttrDeserialization(AttributeId aid, DeserializationOptions options, U32 value,
                                              Ptr<NboAttrLog::In> const& in) {
  doBaseMivNboAttrLogSaMsg(aid, options, value, in);
}

void StreamAdapter::handleAttrTransaction(AttributeId aid, AttrTransactionType type, U32) {
  if (!demuxer_ || (type != transactionEnd && type != transactionAbort)) return;
  if (Ptr<NboAttrLog::FlowIn> record = demuxer_->flowIn(id_)) {
    if (record->aid() == aid) {
      record->aidIs(0);
      record->handlingTransactionIs(false);
    }
    if (record->textId() == aid) record->textDel();  // a text cut short by its writer
  }
}

void StreamAdapter::doBaseMivNboAttrLogSaMsg(AttributeId aid, DeserializationOptions, U32,
                                             Ptr<NboAttrLog::In> const&) {
  Entity const* e = mivNotifierEntity();
  throw AttrLogFormatException("attribute " + std::to_string(aid) + " is not received by " +
                               (e && e->fwkType() ? e->fwkType()->fullTypeName().str() : std::string("this entity")));
}

void StreamAdapter::mivEntityLeft(Entity const*) {
  if (top_ || !out_) return;
  if (!entityIdInitialized()) {
    doRemountSelf(nullptr);
    return;
  }
  // An entity announced on a connection keeps its id there when it leaves its tree: references
  // of either side may still name it, and what changes in it later reaches the peer under that
  // id. It is served as one announced for a reference: the side that announced it holds it
  // without a reference and releases it (-136) when it goes; the other side's binding holds its
  // copy until then, or until the connection closes.
  top_ = true;
  referenced_ = true;
  if (!unified_) {
    flagsSet(Flag::weak);
    isWeakReferenceIs(true);  // the owner still holds the entity here
  }
}

void StreamAdapter::mivConnectionGone() noexcept {
  Ptr<StreamAdapter> self(this);
  if (out_) {
    if (flowOut_) out_->flowOutGone(*flowOut_);
    out_->flowOutScheduledDel(this);
  }
  flowOut_ = nullptr;
  out_ = nullptr;
  demuxer_ = nullptr;
  id_ = EntityId();
  unified_ = false;
  openTransactions_.clear();
}

bool StreamAdapter::mivTransactionOpen(AttributeId aid) const noexcept {
  return std::find(openTransactions_.begin(), openTransactions_.end(), aid) != openTransactions_.end();
}

void StreamAdapter::mivTransactionOpenIs(AttributeId aid, bool open) {
  auto it = std::find(openTransactions_.begin(), openTransactions_.end(), aid);
  if (open && it == openTransactions_.end()) openTransactions_.push_back(aid);
  if (!open && it != openTransactions_.end()) openTransactions_.erase(it);
}

// The runtime's stream adapter of an entity.

Entity::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, U32 word, Ptr<NboAttrLog::Out> const& out,
                                         PtrInterface* channel)
    : StreamAdapter(bits, word, out, channel) {}

bool Entity::MivNboAttrLogSa::handlingFlowInFor(AttributeId aid) const {
  NboAttrLog::Demuxer* d = streamDemuxer().ptr();
  if (!d || !d->hasFlowIns() || !entityIdInitialized()) return false;
  Ptr<NboAttrLog::FlowIn> record = d->flowIn(entityId());
  return record && record->aid() == aid && aid != 0;
}

bool Entity::MivNboAttrLogSa::convertedToWritable(bool) const {
  if (!flag(Flag::readOnlyCheck) && !flag(Flag::readOnlyProxy)) return true;
  return nboAttrLogOut() && nboAttrLogOut()->writable();
}

bool Entity::MivNboAttrLogSa::prepareImmediateTransmission(AttributeId, bool lacksBuffer) { return !lacksBuffer; }

void Entity::MivNboAttrLogSa::sendTransactionMarker(AttributeId aid, AttrTransactionType type, U32 value) {
  Ptr<NboAttrLog::Out> out = nboAttrLogOut();
  if (!out) return;
  U64 const before = out->messages();
  writeMarker(*out, entityId(), aid, type, value);
  // An abort ends a transaction without its sweep: what the begin marked stays marked.
  if (out->messages() != before && type != transactionAbort) out->markerWritten(entityId(), aid, type == transactionBegin);
}

void Entity::MivNboAttrLogSa::onZeroReferences() {
  Ptr<NboAttrLog::Out> const out = nboAttrLogOut();
  if (!mivReferenced() || !out || !entityIdInitialized()) return;
  Ptr<StreamAdapter> self(this);  // the demultiplexer may hold the last reference
  // The release is the announcing side's to send: a copy received for a reference leaves quietly.
  if (!hasUnifiedEntityId()) out->referencedGoneIs(entityId());
  // Only this adapter leaves: the children's adapters stay until the entity lets its children
  // go, and each of them that lives on keeps its id as any entity that leaves its tree does.
  StreamAdapter::doRemountSelf(nullptr);
}

void Entity::MivNboAttrLogSa::onNotificationException(AttributeId) { ++hookErrors_; }

Entity::MivNboAttrLogSa::IsActiveAnchor::~IsActiveAnchor() {
  if (sa_) sa_->flagsClear(Flag::applyingReceivedChange);
}

void Entity::MivNboAttrLogSa::IsActiveAnchor::telIs(MivNboAttrLogSa* sa) noexcept {
  sa_ = sa;
  if (sa_) sa_->flagsSet(Flag::applyingReceivedChange);
}

}  // namespace Miv
