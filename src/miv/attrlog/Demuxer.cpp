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
    if (bound->mivNotifierEntity()) throwBound(id);
    bound->mivConnectionGone();  // an adapter whose entity is gone gives its id up
  }
  adapters_.set(id.value(), sa);
  if (out_) out_->entityIdAnnounced();
}

Ptr<StreamAdapter> Demuxer::reactorDel(EntityId id) {
  Ptr<StreamAdapter> sa = adapters_.take(id.value());
  if (sa) flowIns_.erase(id.value());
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
  flowIns_.clear();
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
  // Only the side that announced the entity lets go of it: a release of an entity this side
  // announced itself is the peer's to refuse, not to apply.
  if (!sa->mivReferenced() || !sa->hasUnifiedEntityId())
    throw AttrLogFormatException("entity id " + std::to_string(id.value()) + " was not announced for a reference");
  if (in.remaining() != 0) throw AttrLogFormatException("referenced entity's release with a payload");
  // The entity lives on while a reference of this side names it; the connection lets go, and
  // so does the replica once the adapter has gone and nothing else holds the entity.
  Entity const* const copy = sa->mivNotifierEntity();
  reactorDel(id);
  sa->mivConnectionGone();
  sa = nullptr;
  if (replica_ && copy) replica_->mivReferencedDel(*copy);
}

void Demuxer::receivedEntityLeft(Entity& e) {
  if (replica_) replica_->mivLeftIs(e);
}

void Demuxer::receiveOrphan(In& in) {
  if (in.header().word != Wire::Word::change && in.header().word != Wire::Word::referenced)
    throw AttrLogFormatException("orphan record with record kind " + std::to_string(in.header().word));
  // A side that mounts entities for a read-only peer takes no entity from it: each would cost
  // memory and accept the peer's updates.
  if (out_ && out_->mounting() && !out_->writable())
    throwInternalException("write-update from readonly proxy: orphan record peerName: " + out_->peerName().str());
  if (in.nextU8() != Wire::sectionMark || in.nextU8() != 1) throw AttrLogFormatException("orphan record without its type names");
  String8 typeName;
  for (;;) {
    U8 const n = in.nextU8();
    if (n == Wire::sectionMark) {
      if (in.nextU8() != 3) throw AttrLogFormatException("orphan record without its parameters");
      break;
    }
    if (n == 0) throw AttrLogFormatException("orphan record with an empty type name");
    String8 const name = in.nextChars(n);
    if (typeName.empty()) typeName = name;
  }
  if (typeName.empty()) throw AttrLogFormatException("orphan record without a type name");
  MivType const* type = MivType::typeNode(Name(typeName));
  if (!type) throw AttrLogFormatException("orphan record of unknown type " + typeName.str());
  U32 const bits = StreamAdapter::Flag::enabled | (out_ && out_->writable() ? 0 : StreamAdapter::Flag::readOnlyCheck);
  std::size_t const paramsAt = in.position();
  Ptr<Entity> fresh = type->newEntity(Ptr<In>(&in), bits, 1, nullptr);
  if (!fresh) throw AttrLogFormatException("type " + typeName.str() + " has no attribute log");
  std::size_t const paramsEnd = in.position();
  in.positionIs(paramsAt);
  String8 const params = in.nextChars(paramsEnd - paramsAt);
  if (in.nextU8() != Wire::sectionMark || in.nextU8() != 4) throw AttrLogFormatException("orphan record without its entity id");
  EntityId const id = in.nextEntityId();
  if (id.isNull() || id == EntityId::of(Wire::orphanRecordId))
    throw AttrLogFormatException("orphan record with entity id " + std::to_string(id.value()));
  if (in.remaining() != 0) throw AttrLogFormatException("orphan record with bytes after its entity id");
  // An entity announced for a reference is no top entity of the replica: it lives while the
  // connection announces it or a reference names it.
  bool const referenced = in.header().word == Wire::Word::referenced;
  String8 const name(fresh->name());
  Ptr<Entity> entity;
  if (replica_)
    entity = referenced ? replica_->mivReferenced(typeName, name, params.view(), Ptr<Out const>(out_))
                        : replica_->entity(typeName, name);
  if (!entity) entity = fresh;
  // An id that another live entity holds is refused before the entity is kept or told of; an
  // entity first announced for a reference and now mounted by the peer stays the one its
  // references name.
  if (Ptr<StreamAdapter> bound = reactor(id)) {
    Entity* holder = bound->mivNotifierEntity();
    if (holder && holder != entity.ptr()) {
      if (!bound->mivReferenced() || referenced || holder->fwkType() != fresh->fwkType() ||
          holder->name() != fresh->name())
        throwBound(id);
      entity = holder;
    }
  }
  if (replica_ && referenced) replica_->mivReferencedIs(typeName, params.view(), entity);
  if (replica_ && !referenced) {
    replica_->mivEntityIs(typeName, entity);
    replica_->mivArrived(entity);
  }
  if (!out_) return;
  Ptr<Entity::MivNboAttrLogSa> sa = entity->mivNboAttrLogSaIs(bits, 1, Ptr<Out>(out_), nullptr);
  sa->mivTopMountIs(true);
  sa->mivReferencedIs(referenced);
  sa->doEntityIdIs(id, Ptr<Demuxer>(this), true);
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
