#include <miv/attrlog/Demuxer.h>

#include <algorithm>
#include <string>

#include <miv/attrlog/StreamAdapter.h>
#include <miv/attrlog/Wire.h>
#include <miv/types/MivType.h>

namespace Miv::NboAttrLog {

Demuxer::Demuxer(Out* out, In* in, Replica* replica) : out_(out), in_(in), replica_(replica) {
  globalNboAttrLogDemuxerManager().demuxerIs(this);
}

Demuxer::~Demuxer() {
  clear();
  globalNboAttrLogDemuxerManager().demuxerDel(this);
}

namespace {
[[noreturn]] void throwBound(EntityId id) {
  throw AttrLogEntityException("entity id " + std::to_string(id.value()) + " is bound to another entity");
}
}  // namespace

Ptr<StreamAdapter> Demuxer::reactor(EntityId id) const { return adapters_.find(id.value()); }

void Demuxer::reactorIs(EntityId id, Ptr<StreamAdapter> const& sa) {
  Ptr<StreamAdapter> bound = adapters_.find(id.value());
  if (bound && bound != sa) {
    // An adapter whose entity is gone gives its id up, and so does a kept copy of the peer's (one
    // announced for a reference, or one that left its tree): a peer that names the id for another
    // entity let go of the one it named before.
    bool const kept = bound->mivReferenced() && bound->hasUnifiedEntityId();
    Entity const* const held = bound->mivNotifierEntity();
    if (held && !kept) throwBound(id);
    // Not for an entity made inside the kept copy, though: the copy's own id stays its own.
    for (Entity const* up = sa->mivNotifierEntity(); held && up; up = up->parent().ptr())
      if (up == held) throwBound(id);
    flowIns_.erase(id.value());
    bound->mivConnectionGone();
  }
  adapters_.set(id.value(), sa);
  if (out_) out_->entityIdChanged(sa->mivNotifierEntity());
}

Ptr<StreamAdapter> Demuxer::reactorDel(EntityId id) {
  Ptr<StreamAdapter> sa = adapters_.take(id.value());
  if (!sa) return sa;
  flowIns_.erase(id.value());
  if (out_) out_->entityIdChanged(sa->mivNotifierEntity());
  return sa;
}

void Demuxer::createFlowOut(Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool flag, AttributeId start) {
  if (!sa || sa->flowOut() || !sa->nboAttrLogOut()) return;
  sa->mivFlowOutIs(sa->flowOutIs(sa->nboAttrLogOut(), desc, flag, start));
}

Ptr<FlowIn> Demuxer::flowIn(EntityId id) const {
  auto it = flowIns_.find(id.value());
  return it == flowIns_.end() ? nullptr : it->second;
}

Ptr<FlowIn> Demuxer::flowInIs(EntityId id) {
  Ptr<FlowIn>& slot = flowIns_[id.value()];
  if (!slot) slot = new FlowIn;
  return slot;
}

std::optional<String8> Demuxer::textPieceIs(EntityId id, AttributeId aid, TextPiece const& piece) {
  Ptr<FlowIn> record = flowIn(id);
  if (!record) {
    if (piece.offset == 0 && piece.last()) return String8(piece.bytes);  // a text of one piece
    record = flowInIs(id);
  }
  struct DropIdle {
    Demuxer& d;
    EntityId id;
    FlowIn const& record;
    ~DropIdle() {
      auto it = d.flowIns_.find(id.value());
      if (record.idle() && it != d.flowIns_.end() && it->second.ptr() == &record) d.flowIns_.erase(it);
    }
  } drop{*this, id, *record};
  return record->textPieceIs(aid, piece);
}

bool Demuxer::checkEphemeralEntityDeletion(Entity* e, EntityId id, bool collection) {
  if (!e || !out_) return false;
  Ptr<Entity::MivNboAttrLogSa> sa = e->mivNboAttrLogSa(Ptr<Out const>(out_));
  if (!sa || !sa->entityIdInitialized() || sa->entityId() == id) return false;
  if (collection) throw NameInUseException("entity " + e->name().str() + " was made again by the peer");
  return true;
}

void Demuxer::clear() noexcept {
  cleared_ = true;
  flowIns_.clear();
  if (replica_) replica_->mivServerGone(this);
  adapters_.takeAll([](Ptr<StreamAdapter>& sa) { sa->mivConnectionGone(); });
}

void Demuxer::receive(In& in) {
  MsgHeader const& h = in.header();
  if (h.entityId() == EntityId::of(Wire::orphanRecordId) && h.attrId == Wire::EntityAttr::orphan) {
    receiveOrphan(in);
    return;
  }
  Ptr<StreamAdapter> sa = reactor(h.entityId());
  if (!sa) {
    ++unknownEntity_;
    return;
  }
  if (h.attrId == -Wire::EntityAttr::orphan) {
    receiveReferencedGone(in, std::move(sa));
    return;
  }
  // Changes, child creations and transaction markers alike: the adapter reads each by its kind.
  sa->handleAttrDeserialization(h.attrId, 0, static_cast<U32>(in.payloadSize()), nullptr);
}

void Demuxer::receiveReferencedGone(In& in, Ptr<StreamAdapter> sa) {
  EntityId const id = in.header().entityId();
  if (in.header().word != Wire::Word::change)
    throw AttrLogFormatException("referenced entity's release with record kind " + std::to_string(in.header().word));
  // Only the side that announced an entity lets go of it, and only once it went there: a release
  // of an entity this side announced is the peer's to refuse, not to apply, and a top entity the
  // peer mounted lives as long as its mount. A release may come before the removal that let go of
  // the entity, when that removal waits in its owner's record: the removal then finds no binding.
  if (!sa->hasUnifiedEntityId())
    throw AttrLogFormatException("entity id " + std::to_string(id.value()) + " was not announced by the peer");
  if (sa->mivTopMount() && !sa->mivReferenced())
    throw AttrLogFormatException("entity id " + std::to_string(id.value()) + " is mounted by the peer");
  in.requireEnd();  // a release has no payload
  // The peer's entity went, and an entity that goes lets go of its children: so does the copy,
  // whether or not a reference or the application keeps it. A child that lives on keeps its own
  // binding, ownerless, as the peer's child does; the peer releases each that it let go of.
  if (Ptr<Entity> const copy = sa->mivEntity()) {
    if (MivType const* type = copy->fwkType()) type->mivChildrenDel(*copy, Ptr<Out>(out_));
    if (cleared_) return;  // a removal's callback closed the connection
  }
  // The binding lets go of the copy; it lives on while a reference or the application holds it.
  reactorDel(id);
  sa->mivConnectionGone();
  if (out_) out_->peerReleased(id);
}

/// The type names and constructor parameters of an orphan record, read up to its entity id.
struct OrphanRecord {
  String8 typeName;
  MivType const* type = nullptr;
  std::size_t paramsAt = 0;
  std::size_t paramsEnd = 0;
};

namespace {

OrphanRecord readTypeNames(In& in) {
  if (in.nextU8() != Wire::sectionMark || in.nextU8() != 1) throw AttrLogFormatException("orphan record without its type names");
  OrphanRecord r;
  for (;;) {
    U8 const n = in.nextU8();
    if (n == Wire::sectionMark) {
      if (in.nextU8() != 3) throw AttrLogFormatException("orphan record without its parameters");
      break;
    }
    if (n == 0) throw AttrLogFormatException("orphan record with an empty type name");
    String8 const name = in.nextChars(n);
    if (r.typeName.empty()) r.typeName = name;
  }
  if (r.typeName.empty()) throw AttrLogFormatException("orphan record without a type name");
  r.type = MivType::typeNode(Name(r.typeName));
  if (!r.type) throw AttrLogFormatException("orphan record of unknown type " + r.typeName.str());
  return r;
}

}  // namespace

void Demuxer::receiveOrphan(In& in) {
  U32 const word = in.header().word;
  if (word != Wire::Word::change && word != Wire::Word::referenced)
    throw AttrLogFormatException("orphan record with record kind " + std::to_string(word));
  // A side that mounts entities for a read-only peer takes no entity from it: each would cost
  // memory and accept the peer's updates.
  if (out_ && out_->mounting() && !out_->writable())
    throwInternalException("write-update from readonly proxy: orphan record peerName: " + out_->peerName().str());
  OrphanRecord r = readTypeNames(in);
  U32 const bits = StreamAdapter::Flag::enabled | (out_ && out_->writable() ? 0 : StreamAdapter::Flag::readOnlyCheck);
  r.paramsAt = in.position();
  Ptr<Entity> fresh = r.type->newEntity(Ptr<In>(&in), bits, 1, nullptr);
  if (!fresh) throw AttrLogFormatException("type " + r.typeName.str() + " has no attribute log");
  r.paramsEnd = in.position();
  if (in.nextU8() != Wire::sectionMark || in.nextU8() != 4) throw AttrLogFormatException("orphan record without its entity id");
  EntityId const id = in.nextEntityId();
  if (id.isNull() || id == EntityId::of(Wire::orphanRecordId))
    throw AttrLogFormatException("orphan record with entity id " + std::to_string(id.value()));
  if (in.remaining() != 0) throw AttrLogFormatException("orphan record with bytes after its entity id");
  // An entity announced for a reference is always a new one, held by its binding alone. A top's
  // record for an id that this connection binds names an entity of the peer's again: a top it
  // mounted (a mount again starts its announcement afresh), one it announced for a reference or
  // that left its tree, or a child of the peer's, whose copy, which references name, becomes the
  // top entity.
  bool const referenced = word == Wire::Word::referenced;
  Ptr<StreamAdapter> const bound = reactor(id);
  Ptr<Entity> const holder = bound ? bound->mivEntity() : nullptr;
  bool const child = holder && !bound->mivTopMount();
  if (holder && (referenced || (child && !bound->hasUnifiedEntityId()) || holder->fwkType() != fresh->fwkType() ||
                 holder->name() != fresh->name()))
    throwBound(id);
  Ptr<Entity> entity = referenced ? nullptr : topFor(in, r, *fresh, holder);
  if (!entity) entity = fresh;
  if (child) {
    // The record says by itself that the peer's entity left its owner, whose removal may still
    // wait on the peer's side for room: the copy leaves its owner's copy here, as a received
    // removal, and the removal finds nothing to remove when it arrives.
    if (Ptr<Entity> const owner = holder->parent(); owner && owner->fwkType())
      owner->fwkType()->mivChildDel(*owner, *holder, Ptr<Out>(out_));
    if (cleared_) return;  // a removal's callback closed the connection
    if (holder->parent()) throwBound(id);
  }
  if (replica_ && !referenced) {
    // An arrival callback that threw leaves the top served here: it is bound and its state
    // applied as if the callback had returned, and the error is counted.
    std::string error = replica_->mivTopIs(r.typeName, entity, this);
    if (!error.empty()) callbackErrorIs(std::move(error));
  }
  if (cleared_ || !out_) return;  // the arrival callback may close the connection
  Ptr<Entity::MivNboAttrLogSa> sa = entity->mivNboAttrLogSaIs(bits, 1, Ptr<Out>(out_), nullptr);
  sa->mivTopMountIs(true);
  sa->mivReferencedIs(referenced);
  // A copy that was a child may carry the mark of its old owner's first pass: no owner's sweep
  // reaches a top, and the mark would keep its own changes from travelling.
  sa->flagsClear(StreamAdapter::Flag::transactionMark);
  sa->doEntityIdIs(id, Ptr<Demuxer>(this), true);
}

Ptr<Entity> Demuxer::topFor(In& in, OrphanRecord const& r, Entity const& fresh, Ptr<Entity> const& holder) {
  if (!replica_) return holder;
  String8 const name(fresh.name());
  Replica::Top const* const top = replica_->mivTop(r.typeName, name);
  // A top entity that a connection serves is that connection's: the record is refused.
  if (top && top->entity != holder && top->server)
    throw AttrLogEntityException(r.typeName.str() + " \"" + name.str() + "\" is served by " +
                                 (top->server == this ? "this connection" : "another connection"));
  if (holder || !top) return holder;
  // Over a reconnect the replica's top entity is taken when its parameters are the record's;
  // one made with other parameters gives way to a new entity, as a child does.
  std::size_t const back = in.position();
  in.positionIs(r.paramsAt);
  String8 const params = in.nextChars(r.paramsEnd - r.paramsAt);
  in.positionIs(back);
  return r.type->mivOrphanParams(*top->entity) == params.view() ? top->entity : nullptr;
}

namespace {

/// Refuses a header that no writer writes: a record kind other than the three, a variable-length
/// flag other than 0 and 1, a fixed length above 4, or one beside the flag or other than the
/// payload's, and a last field other than 0. The fields a reader does not use are held to what
/// the writers put there, so that a damaged header is not taken as another message.
void refuseHeader(MsgHeader const& h, std::size_t payload) {
  bool const orphan = h.entityId() == EntityId::of(Wire::orphanRecordId) && h.attrId == Wire::EntityAttr::orphan;
  if (h.word != Wire::Word::change && h.word != Wire::Word::childCreation && h.word != Wire::Word::transaction &&
      !(orphan && h.word == Wire::Word::referenced))
    throw AttrLogFormatException("attribute-log message of record kind " + std::to_string(h.word) +
                                 " (accepted: 0, 151, 152; 153 on an orphan record)");
  if (h.variableLength > 1)
    throw AttrLogFormatException("attribute-log header with variable length " + std::to_string(h.variableLength));
  if (h.fixedLength > Wire::maxFixedLength || (h.fixedLength != 0 && (h.variableLength != 0 || h.fixedLength != payload)))
    throw AttrLogFormatException("attribute-log header with fixed length " + std::to_string(h.fixedLength) +
                                 " for a payload of " + std::to_string(payload) + " bytes" +
                                 (h.variableLength != 0 ? " of variable length" : ""));
  if (h.last != 0) throw AttrLogFormatException("attribute-log header with last field " + std::to_string(h.last));
}

}  // namespace

void receiveMessage(In& in, U8* message, std::size_t length) {
  if (length < Wire::minimumMessage) throw AttrLogFormatException("attribute-log message of " + std::to_string(length) + " bytes");
  if (message[Wire::headerSize] != Wire::Token::payloadBegin || message[length - 1] != Wire::Token::payloadEnd)
    throw AttrLogFormatException("attribute-log message without its transaction tokens");
  // The header lies within the length checked above: its fields are read from the frame at once.
  auto big32 = [message](std::size_t at) { return Wire::big32At(message + at); };
  MsgHeader h;
  h.entityIdLow = big32(0);
  h.entityIdHigh = big32(4);
  h.attrId = static_cast<AttributeId>(big32(8));
  h.variableLength = message[12];
  h.fixedLength = big32(13);
  h.word = big32(17);
  h.last = message[21];
  refuseHeader(h, length - Wire::minimumMessage);
  // The readers see the payload (and, through the input, the header); the closing token stays
  // out of their reach.
  in.messageIs(message, length - 1, Wire::headerSize + 1);
  in.headerIs(h);
  in.payloadIs(Wire::headerSize + 1, length - Wire::minimumMessage);
  Demuxer* d = in.demuxer();
  if (!d) throw AttrLogFormatException("attribute-log message on an input without a demultiplexer");
  Ptr<Demuxer> hold(d);
  d->receive(in);
}

std::vector<Ptr<Demuxer>> DemuxerManager::nboDemuxerIterator() const {
  return std::vector<Ptr<Demuxer>>(demuxers_.begin(), demuxers_.end());
}

void DemuxerManager::demuxerIs(Demuxer* d) { demuxers_.push_back(d); }

void DemuxerManager::demuxerDel(Demuxer* d) noexcept {
  demuxers_.erase(std::remove(demuxers_.begin(), demuxers_.end(), d), demuxers_.end());
}

DemuxerManager& globalNboAttrLogDemuxerManager() {
  static DemuxerManager* manager = new DemuxerManager;  // never freed: demuxers may outlive statics
  return *manager;
}

}  // namespace Miv::NboAttrLog
