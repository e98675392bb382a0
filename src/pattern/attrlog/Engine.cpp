#include <pattern/attrlog/Engine.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include <miv/attrlog/Wire.h>
#include <miv/types/MivType.h>

namespace Pattern::AttrLog {

using Miv::AttributeId;
using Miv::EntityId;
using Miv::Ptr;
using Miv::NboAttrLog::FlowOut;
using Miv::NboAttrLog::MsgHeader;
using SA = Miv::StreamAdapter;

namespace {

/// Bounds every walk that repeats until the collection is unchanged.
constexpr int maxSweeps = 8;

bool logged(Row const& r) noexcept { return r.kind != LogKind::none; }
/// The attribute that a received id names, its sign (a deletion) dropped; none (0) for the
/// smallest id, which has no negation.
AttributeId named(AttributeId id) noexcept {
  return id == std::numeric_limits<AttributeId>::min() ? 0 : id < 0 ? -id : id;
}
bool isChild(Row const& r) noexcept {
  return r.kind == LogKind::singleChild || r.kind == LogKind::ownedCollection;
}
bool isKeyed(Row const& r) noexcept {
  return r.kind == LogKind::ownedCollection || r.kind == LogKind::referenceCollection ||
         r.kind == LogKind::valueCollection;
}
bool transacted(Row const& r) noexcept { return isChild(r) || isKeyed(r); }

/// Whether collection `r` holds key `k`: a member (or target) for the entity kinds, an entry for
/// a value collection, whose members are no entities.
bool holds(Row const& r, Entity const& e, Key const& k) {
  return r.kind == LogKind::valueCollection ? r.entry(e, k) != nullptr : r.at(e, k) != nullptr;
}

/// The adapter of child or member `child` on `out` when it is of the row's member class, or null.
Ptr<Adapter> ownAdapterOn(Row const& r, Entity& child, Ptr<Out const> const& out) {
  Ptr<Adapter> ca = child.mivNboAttrLogSa(out);
  return ca && r.memberLog && r.memberLog()->isOwnAdapter(*ca) ? ca : nullptr;
}

/// Clears the echo mark on every way out of a hook that got past the gate's first two tests.
struct EchoCleared {
  Adapter& sa;
  ~EchoCleared() { sa.flagsClear(Flag::applyingReceivedChange); }
};

/// Sets the echo mark for one operation and clears it after, whatever it was before.
struct EchoSet {
  explicit EchoSet(Adapter& a) noexcept : sa(a) { sa.flagsSet(Flag::applyingReceivedChange); }
  ~EchoSet() { sa.flagsClear(Flag::applyingReceivedChange); }
  Adapter& sa;
};

/// Whether the connection of demultiplexer `d` is still open. A callback that a received message
/// runs (a reactor told of a change, the replica's arrival) may close it; the code that ran the
/// callback asks this before it goes on, and applies nothing more of the message once it is closed.
/// No demultiplexer is no connection.
bool open(Ptr<Miv::NboAttrLog::Demuxer> const& d) noexcept { return d && !d->cleared(); }

/// Removes what child or collection row `r` of `e` holds under `k` (null for a single child) as a
/// received removal: under the echo mark of `sa`, e's adapter on the connection of `d` (null when
/// it has none there), so that nothing goes back. True while that connection is still open after
/// the removal's callbacks.
bool delReceived(Row const& r, Entity& e, Key const* k, Adapter* sa, Ptr<Miv::NboAttrLog::Demuxer> const& d) {
  {
    std::optional<EchoSet> echo;
    if (sa) echo.emplace(*sa);
    r.del(e, k);
  }
  return open(d);
}

U32 childFlags(Adapter const& sa) noexcept {
  return SA::inheritedFlagsMask() & SA::notificationBitMask() & sa.flags();
}

MsgHeader header(Adapter const& sa, AttributeId id, U8 variableLength, U32 fixedLength, U32 word) {
  MsgHeader h;
  h.entityIdLow = sa.entityId().low;
  h.entityIdHigh = sa.entityId().high;
  h.attrId = id;
  h.variableLength = variableLength;
  h.fixedLength = fixedLength;
  h.word = word;
  return h;
}

/// Writes one message; a writer that throws leaves nothing of it on the output.
template <class Body>
void message(Out& out, MsgHeader const& h, Body const& body) {
  try {
    out.nextHeaderIs(h);
    out.tokenIs(Out::payloadBegin);
    body(out);
    out.tokenIs(Out::payloadEnd);
  } catch (...) {
    out.messageAbandon();
    throw;
  }
}

Miv::MivAttr const* descriptor(TypeLog const& log, Row const& row) {
  std::size_t const i = static_cast<std::size_t>(&row - log.rows.data());
  return log.attributes ? log.attributes().descriptor(i) : nullptr;
}

/// The row of `id` among the type's own rows and those of its bases; its table in `owner`.
Row const* chainRow(TypeLog const& log, AttributeId id, TypeLog const** owner) {
  for (TypeLog const* t = &log; t; t = t->baseLog()) {
    if (Row const* r = t->row(id); r && logged(*r)) {
      *owner = t;
      return r;
    }
  }
  return nullptr;
}

/// The type's level of the adapter's record, or null (no record, or one of another class).
Level* levelOf(Adapter const& sa, TypeLog const& log) {
  Ptr<FlowOut> const& record = sa.flowOut();
  return record && log.level ? log.level(*record) : nullptr;
}

/// The adapter's record, made (nothing pending at first) when it has none. A deferral needs it:
/// when none can be made the deferral raises rather than lose the change.
Ptr<FlowOut> ensureRecord(Adapter& sa) {
  if (!sa.flowOut()) {
    Ptr<Adapter> self(&sa);
    if (Ptr<Miv::NboAttrLog::Demuxer> d = sa.streamDemuxer()) {
      d->createFlowOut(self, Miv::ConnectDesc(), false, 0x7fffffff);
    } else if (sa.nboAttrLogOut()) {
      sa.mivFlowOutIs(sa.flowOutIs(sa.nboAttrLogOut(), Miv::ConnectDesc(), false, 0x7fffffff));
    }
  }
  if (!sa.flowOut()) {
    Entity const* e = sa.mivNotifierEntity();
    Miv::throwInternalException("no flow-out record for " + (e ? e->fullName().str() : std::string("an adapter")) +
                                ": a deferred change would be lost");
  }
  return sa.flowOut();
}

/// After a deferral: one that waits for an entity id marks the record; one that waits for room
/// makes the adapter's drain ready, even while the adapter waits for an id for something else.
void deferred(Adapter& sa, FlowOut& record, bool putOff) {
  if (putOff) {
    record.mivDataBitsIs(record.mivDataBits() | FlowOut::DataBit::putOff);
  } else {
    sa.doThis();
  }
}

/// The type's level of the record a deferral writes to; a record of another class has none, and
/// the deferral raises rather than lose the change.
Level& levelFor(TypeLog const& log, FlowOut& record, Row const& row) {
  Level* level = log.level(record);
  if (!level) Miv::throwInternalException("a flow-out record without the level of attribute " + std::to_string(row.id));
  return *level;
}

/// The message of a value, reference or single child went: a pass owes it no more.
void paid(Adapter const& sa, TypeLog const& log, Row const& row) {
  if (Level* level = levelOf(sa, log)) level->owedIs(row.bit, false);
}

/// Records a value, reference or single child as pending.
void deferBit(Adapter& sa, TypeLog const& log, Row const& row, bool putOff) {
  Ptr<FlowOut> record = ensureRecord(sa);
  Level& level = levelFor(log, *record, row);
  record->attrIdIs(row.id);
  level.bitIs(row.bit, true);
  // A change since the pass began makes the pass's value stale: the pass owes it no more.
  if (!sa.flag(Flag::handlingScheduledFlowOut)) level.owedIs(row.bit, false);
  if (putOff && level.owed(row.bit)) record->mivOwedPutOffIs();
  deferred(sa, *record, putOff);
}

/// The pending key `key` of collection `row` was written: it leaves the set. True when it was
/// pending.
bool keyWritten(Level& level, Row const& row, Key const& key) { return level.keys(row).del(key); }

/// While it lives, the drain's walk of `record` sends what its whole pass carries, when an
/// announcement waits for that pass (FlowOut::mivPassCarrying).
class PassCarries {
 public:
  explicit PassCarries(FlowOut& record) noexcept : record_(record), before_(record.mivPassCarrying()) {
    record.mivPassCarryingIs(record.mivPassPending());
  }
  ~PassCarries() { record_.mivPassCarryingIs(before_); }
  PassCarries(PassCarries const&) = delete;
  PassCarries& operator=(PassCarries const&) = delete;

 private:
  FlowOut& record_;
  bool before_;
};

/// Records a member's key as pending.
void deferKey(Adapter& sa, TypeLog const& log, Row const& row, Key const& key, bool putOff) {
  Ptr<FlowOut> record = ensureRecord(sa);
  Level& level = levelFor(log, *record, row);
  record->attrIdIs(row.id);
  KeySetBase& keys = level.keys(row);
  keys.is(key, true);
  if (putOff) keys.putOffIs(key);
  // A member that the collection's pass put off (serializeColl) is owed until its message goes; a
  // change of it since makes it a live change that the pass owes no more.
  if (!sa.flag(Flag::handlingScheduledFlowOut)) keys.owedIs(key, false);
  if (putOff && keys.owed(key)) record->mivOwedPutOffIs();
  if (keys.stamp(key) == 0)
    if (Ptr<Out> const& out = sa.nboAttrLogOut()) keys.stampIs(key, out->keyPended());
  deferred(sa, *record, putOff);
}

/// The gate's tests before the send-or-defer choice. `inbound` answers whether the hook takes
/// its inbound-created path; `ownedKind` whether the row may take one at all.
struct Gate {
  Ptr<Out> out;
  Ptr<Entity> entity;
  bool inbound = false;
  bool buffer = false;
};

/// Steps 3 to 6 of the gate (steps 1 and 2 are the caller's, before the echo guard).
bool pass(Adapter& sa, TypeLog const& log, Row const& row, bool ownedKind, Gate& g) {
  g.inbound = sa.flag(Flag::applyingReceivedChange);
  if (g.inbound && !ownedKind) return false;
  if (!g.inbound && (sa.flag(Flag::muted | Flag::transactionMark) || !sa.flag(Flag::enabled))) return false;
  g.out = sa.nboAttrLogOut();
  if (!g.out) return false;
  g.entity = sa.mivEntity();
  if (!g.entity) return false;  // a weak adapter whose entity is gone
  if (!g.inbound && sa.flag(Flag::readOnlyCheck) && !sa.convertedToWritable(false))
    SA::doThrowReadOnly(descriptor(log, row));
  g.buffer = g.out->hasSufficientBuffer();
  return true;
}

/// The first two tests: true when the hook returns at once, leaving the echo mark alone.
bool muted(Adapter const& sa, Row const& row) {
  if (sa.flag(Flag::inSyncModeChange)) return true;
  return !sa.flag(Flag::applyingReceivedChange) && sa.handlingFlowInFor(row.id);
}

/// The send-or-defer choice of a value, reference or single child: true to send now.
bool sendNow(Adapter& sa, TypeLog const& log, Row const& row, bool buffer) {
  if (sa.flag(Flag::runtimeDecides)) {
    if (sa.flag(Flag::handlingScheduledFlowOut) || (buffer && !sa.flag(Flag::deferAnyway))) return true;
    deferBit(sa, log, row, false);
    return false;
  }
  bool const now = sa.prepareImmediateTransmission(row.id, !buffer);
  if (now) {
    Level* level = levelOf(sa, log);
    if (level && level->bit(row.bit)) {
      level->bitIs(row.bit, false);
      if (Ptr<Out> const& out = sa.nboAttrLogOut()) out->pendingSent(&sa);
    }
  } else {
    deferBit(sa, log, row, false);
  }
  return now;
}

/// The same for a member: true to send now. Its pending key stays until its message is written.
bool sendMemberNow(Adapter& sa, TypeLog const& log, Row const& row, Key const& key, bool buffer) {
  if (sa.flag(Flag::runtimeDecides)) {
    if (sa.flag(Flag::handlingScheduledFlowOut) || (buffer && !sa.flag(Flag::deferAnyway))) return true;
    deferKey(sa, log, row, key, false);
    return false;
  }
  if (sa.prepareImmediateTransmission(row.id, false) && buffer) return true;
  deferKey(sa, log, row, key, false);
  return false;
}

/// Writes constructor parameters `args` of a type in declaration order (the name as a string).
void writeParams(TypeLog const& log, CtorArgs const& args, Entity const& e, Out& out) {
  // Names are compared with strcmp, which stops at the first byte that differs (most rows differ
  // in their first), rather than measuring both first.
  for (CtorArg const& arg : args) {
    if (std::strcmp(arg.name, "name") == 0) {
      Miv::NboAttrLog::write(out, e.name());
      continue;
    }
    Row const* param = nullptr;
    for (TypeLog const* t = &log; t && !param; t = t->baseLog())
      for (Row const& r : t->rows)
        if (r.write && !logged(r) && std::strcmp(r.name, arg.name) == 0) param = &r;
    if (!param) Miv::throwInternalException(std::string("no parameter ") + arg.name + " to write");
    param->write(e, out);
  }
}

/// The bytes that the parameters `args` of `e` take in a record.
std::string paramBytes(TypeLog const& log, CtorArgs const& args, Entity const& e) {
  Ptr<Out> scratch = new Out();
  message(*scratch, MsgHeader(), [&](Out& o) { writeParams(log, args, e, o); });
  std::string_view const framed = scratch->queuedBytes();
  std::size_t const before = Miv::Wire::frameLengthSize + Miv::Wire::headerSize + 1;
  return std::string(framed.substr(before, framed.size() - before - 1));
}

/// The child's adapter on the parent's output gets the peer's id (the inbound-created path).
void adoptChild(Adapter& sa, Entity& child) {
  Ptr<Out> out = sa.nboAttrLogOut();
  Ptr<In> in = out ? out->reverseLog() : nullptr;
  if (!in) return;
  Ptr<Adapter> ca = child.mivNboAttrLogSaIs(childFlags(sa), 1, out, sa.msgChannel());
  Ptr<Miv::NboAttrLog::Demuxer> d = Miv::NboAttrLog::demuxFor(in);
  std::size_t const at = in->position();
  EntityId const id = in->nextEntityId();
  ca->doEntityIdIs(id, d, true);
  if (!sa.entityId().isMounted()) {
    U8 bytes[8];
    U64 const own = sa.entityId().value();
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<U8>(own >> (8 * (7 - i)));
    in->bytesAtIs(at, bytes, sizeof bytes);  // only inside the message
  }
  ca->flagsClear(Flag::transactionMark);
}

/// Announces a child through the child adapter, under the retry and deferral rules.
Ptr<Adapter> announce(Adapter& sa, TypeLog const& log, std::size_t ix, Entity& child, Key const* key) {
  Row const& row = log.rows[ix];
  for (int attempt = 1;; ++attempt) {
    Miv::Expect expect(Miv::Expect::recordSend);
    try {
      return childAdapterIs(sa, log, ix, childFlags(sa), &child, 1, sa.msgChannel());
    } catch (Miv::AttrLogRecordException const&) {
      if (Ptr<Out> out = sa.nboAttrLogOut()) out->messageAbandon();
      if (attempt >= maxRecordAttempts) throw;
    } catch (Miv::EntityIdUnavailableException const&) {
      if (Ptr<Out> out = sa.nboAttrLogOut()) out->messageAbandon();
      if (key) {
        deferKey(sa, log, row, *key, true);
      } else {
        deferBit(sa, log, row, true);
      }
      return nullptr;
    }
  }
}

void afterAnnounce(Adapter& sa, Ptr<Adapter> const& ca) {
  if (!ca) return;
  sa.doFixChildFlags(ca);
  if (sa.syncMode() == SA::syncFirstPass || sa.flag(Flag::handlingScheduledFlowOut)) ca->doThis();
}

/// A send that names another entity: retried on AttrLogRecordException, deferred (with data bit
/// putOff) when the entity has no id on this output yet. True when written.
template <class Write, class Defer>
bool sendNaming(Out& out, Write const& write, Defer const& defer) {
  for (int attempt = 1;; ++attempt) {
    Miv::Expect expect(Miv::Expect::recordSend);
    try {
      write();
      return true;
    } catch (Miv::AttrLogRecordException const&) {
      out.messageAbandon();
      if (attempt >= maxRecordAttempts) throw;
    } catch (Miv::EntityIdUnavailableException const&) {
      out.messageAbandon();
      defer();
      return false;
    }
  }
}

/// A collection's member key as the output keeps it among what the peer's copies hold: the one
/// of its parts that the key type has (each codec's key sets one, the others stay 0), without a
/// copy of the text; keys that the collection takes for one (a quantity of -0 and of +0) keep one
/// slot.
Miv::NboAttrLog::SlotKey slotKey(Key const& k) {
  using Miv::NboAttrLog::SlotKey;
  if (!k.text.empty()) return SlotKey::text(k.text);
  if (k.real != 0 || k.real != k.real) return SlotKey::real(k.real);
  return SlotKey::number(k.number);
}

/// The peer's copy of `sa`'s entity names `target` at `row` (at `key`, a collection's member). A
/// copy the peer does not bind applies nothing.
void slotIs(Adapter const& sa, Out& out, Row const& row, Key const* key, EntityId target) {
  if (!sa.entityIdInitialized() || sa.mivAnnouncementLost()) return;
  out.namedIs(sa.entityId(), row.id, key ? slotKey(*key) : Miv::NboAttrLog::SlotKey(), row.kind != LogKind::reference,
              target);
}

/// The same once a message of `sa` went whole: `before` is the output's count of messages before it.
void peerNames(Adapter const& sa, Out& out, Row const& row, Key const* key, EntityId target, U64 before) {
  if (out.messages() != before) slotIs(sa, out, row, key, target);
}

/// A change received from the peer set `row` (at `key`) to `target`: the peer's copy names it.
void peerNamesReceived(Adapter& sa, Row const& row, Key const* key, Ptr<Entity> const& target) {
  Ptr<Out> const out = sa.nboAttrLogOut();
  if (!out) return;
  Ptr<Adapter const> const own = target ? target->mivNboAttrLogSa(Ptr<Out const>(out)) : nullptr;
  slotIs(sa, *out, row, key, own && own->entityIdInitialized() ? own->entityId() : EntityId());
}

/// Makes sure that `target`, which has no id on `out`, gets one. One of its owners with an
/// adapter there announces it in turn. Else no mounted tree holds it (it was removed from its
/// owner, was never given one, or its tree is not mounted): the top of its tree, the target
/// itself when it has no owner, is announced on its own, as a mounted top entity is, but held
/// by the references alone. Returns false when the target, or an owner between it and the one
/// that would announce it, has no attribute log (an entity of another library): nothing can
/// announce such a target.
bool announceTreeOf(Adapter const& sa, Entity const& target, Out& out) {
  if (!target.mivHasAttrLogInterface()) return false;
  Ptr<Out const> const on(&out);
  Ptr<Entity const> top(&target);
  for (Ptr<Entity const> owner = target.parent(); owner; owner = owner->parent()) {
    if (owner->mivNboAttrLogSa(on)) return true;
    if (!owner->mivHasAttrLogInterface()) return false;
    top = owner;
  }
  out.topIs(const_cast<Entity&>(*top), childFlags(sa) | Flag::weak, true);
  return true;
}

/// The id on `out` of the entity that `sa` names. A target without one is noted for the drain,
/// which parks the adapter on it; a target the peer does not bind keeps the first announcement
/// that names it from going live. A target that can never travel goes as no target, as a null
/// reference does, so that nothing waits for it.
EntityId idOn(Adapter& sa, Entity const* target, Out& out) {
  if (!target) return EntityId();
  Ptr<Out const> const on(&out);
  Ptr<Adapter const> const own = target->mivNboAttrLogSa(on);
  if (!own || !own->entityIdInitialized()) {
    if (!announceTreeOf(sa, *target, out)) return EntityId();
    Ptr<Adapter const> const now = target->mivNboAttrLogSa(on);
    if (!now || !now->entityIdInitialized()) sa.mivNamedWithoutId(*target);
  }
  EntityId const id = target->entityId(on, false, true, true);
  if (!out.boundOnPeer(*target)) out.firstPassLostAt(sa.mivNotifierEntity());
  return id;
}

/// The bookmark of a paused pass: the key of the member to send next, tagged with its
/// collection, and the key of the member handled just before it, if any. It keeps the keys the
/// pass took (the next one at `next`) with the map's modification count then, so that a pass
/// resumed over an unchanged map goes on there without taking them again.
struct KeyBookmark final : Miv::NboAttrLog::Bookmark {
  KeyBookmark(AttributeId c, std::vector<Key> taken, std::size_t at, U32 mods, std::optional<Key> before,
              bool leftOwn = false)
      : Bookmark(c),
        key(taken[at]),
        after(std::move(before)),
        keys(std::move(taken)),
        next(at),
        modifications(mods),
        ownLeft(leftOwn) {}
  Key key;
  std::optional<Key> after;
  std::vector<Key> keys;
  std::size_t next;
  U32 modifications;
  /// The pass left the member at `key`, one of its own, pending for room: its key is pending now,
  /// but not as a change since the pass began.
  bool ownLeft;
};

/// Where a paused pass resumes in `keys` (the collection's keys in its iteration order, which is
/// that of the keys' reversed hashes): at the bookmarked key when it is still there; else right
/// after the member handled before it when that one is; else at the first key whose reversed
/// hash is not below the bookmarked key's (members of that very hash may go again).
std::size_t resumeAt(Row const& row, std::vector<Key> const& keys, KeyBookmark const& mark) {
  auto const at = [&](Key const& k) { return std::find(keys.begin(), keys.end(), k); };
  if (auto it = at(mark.key); it != keys.end()) return static_cast<std::size_t>(it - keys.begin());
  if (mark.after)
    if (auto it = at(*mark.after); it != keys.end()) return static_cast<std::size_t>(it - keys.begin()) + 1;
  U32 const from = Miv::bitReverse(row.key->hash(mark.key));
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (Miv::bitReverse(row.key->hash(keys[i])) >= from) return i;
  return keys.size();
}

/// The indexes of a type's logged rows in table order, without an allocation: a type logs at
/// most 64 attributes of its own (one pending bit each).
class LoggedRows {
 public:
  explicit LoggedRows(TypeLog const& log) {
    for (std::size_t i = 0; i < log.rows.size(); ++i) {
      if (!logged(log.rows[i])) continue;
      if (count_ == std::size(ix_)) Miv::throwInternalException("a type logs more than 64 attributes");
      ix_[count_++] = static_cast<U16>(i);
    }
  }
  std::size_t size() const noexcept { return count_; }
  bool empty() const noexcept { return count_ == 0; }
  std::size_t front() const noexcept { return ix_[0]; }
  std::size_t operator[](std::size_t k) const noexcept { return ix_[k]; }

 private:
  U16 ix_[64];
  std::size_t count_ = 0;
};

/// The pending keys of a synced collection, those put off first, sent while there is room. A key
/// leaves the set only when its message was written.
bool drainKeys(Adapter& sa, TypeLog const& log, std::size_t ix, FlowOut& record, Level& level) {
  Row const& row = log.rows[ix];
  Ptr<Entity> e = sa.mivEntity();
  if (!e) return true;
  KeySetBase& keys = level.keys(row);
  // The keys pending when the walk began, those put off first: one that a send files again (a
  // change pended anew, a member put off) waits for the next walk.
  KeySetBase::Place const ends[2] = {keys.last(false), keys.last(true)};
  for (bool const putOff : {true, false}) {
    Key key;
    for (KeySetBase::Place at{}; keys.next(putOff, at, key) && at <= ends[putOff];) {
      if (!sa.continueFlowOut()) return false;
      Ptr<Entity> member = row.member(*e, key);
      bool const wrote = serializeMember(sa, log, ix, key, member);
      if (record.mivDataBits() & FlowOut::DataBit::putOff) {
        // Waits for an entity id; the other keys go on.
        record.mivDataBitsIs(record.mivDataBits() & ~FlowOut::DataBit::putOff);
        record.blockedIs(true);
        continue;
      }
      if (wrote) keyWritten(level, row, key);
      if (!wrote && !record.blocked()) return false;
    }
  }
  return keys.empty() || record.blocked();
}

// Texts in pieces.

MsgHeader pieceHeader(Adapter const& sa, AttributeId id) { return header(sa, id, 1, 0, Miv::Wire::Word::change); }

/// Writes pieces of the record's parked text while the output has room; true once the text is
/// done and the slot empty. The parked offset moves only past a piece whose message closed.
bool continueParked(Adapter& sa, Out& out, FlowOut& record) {
  while (AttributeId const id = record.parkedTextId()) {
    if (!sa.continueFlowOut()) return false;
    U32 const sent = Miv::NboAttrLog::writeTextPiece(out, pieceHeader(sa, id), record.parkedText(), record.parkedTextSent());
    if (sent >= record.parkedText().size()) {
      record.parkedTextDel();
    } else {
      record.parkedTextSentIs(sent);
    }
  }
  return true;
}

/// Parks the rest of a text, from byte `sent`; the drain goes on with it. Where no record can
/// be had the text is cut: its abort marker makes the peer drop the pieces it holds, and the
/// error passes on.
void parkRest(Adapter& sa, Row const& row, Miv::String8 const& text, U32 sent) {
  Ptr<FlowOut> record;
  try {
    record = ensureRecord(sa);
  } catch (...) {
    if (sent > 0) sa.sendTransactionMarker(row.id, SA::transactionAbort, 0);
    throw;
  }
  record->attrIdIs(row.id);
  record->parkedTextIs(row.id, text, sent);
  sa.doThis();
}

/// A text's hook after the gate. One text at a time is part-way, parked in the record, and it
/// goes on before any other text starts, so the pieces of two texts never mix. In the drain the
/// parked text goes on first; then the row's text, from its start, when the attribute changed
/// since it was last taken, unless the parked text was the row's own: a text replaced while an
/// older one was part-way follows it at the record's next walk.
/// Outside the drain a text goes out at once when nothing is parked and the adapter may send
/// now, in pieces while there is room, its rest parked; else the attribute is left pending. A
/// text that cannot travel (writeTextPiece) is refused before anything of it is written.
void sendText(Adapter& sa, TypeLog const& log, Row const& row, Gate const& g) {
  Out& out = *g.out;
  Ptr<FlowOut> record = sa.flowOut();
  Level* level = record ? log.level(*record) : nullptr;
  if (sa.flag(Flag::handlingScheduledFlowOut) && record && level) {
    // A change of the row's text since the pieces of the parked one began waits for the next
    // walk (drain), as a collection's pending keys do, so that a text that keeps changing lets
    // the walk go on past it.
    AttributeId const parked = record->parkedTextId();
    if (!continueParked(sa, out, *record) || !level->bit(row.bit) || parked == row.id) return;
    level->bitIs(row.bit, false);
    Miv::String8 text = row.text(*g.entity);
    Miv::NboAttrLog::checkTextPieces(out, text.size());
    record->parkedTextIs(row.id, std::move(text), 0);
    continueParked(sa, out, *record);
    return;
  }
  bool const parked = record && record->parkedTextId() != 0;
  bool const now = !parked && (sa.flag(Flag::runtimeDecides) ? g.buffer && !sa.flag(Flag::deferAnyway)
                                                              : sa.prepareImmediateTransmission(row.id, !g.buffer));
  if (!now) {
    deferBit(sa, log, row, false);
    return;
  }
  if (level) level->bitIs(row.bit, false);
  Miv::String8 const text = row.text(*g.entity);
  Miv::NboAttrLog::checkTextPieces(out, text.size());
  U32 sent = 0;
  try {
    do {
      sent = Miv::NboAttrLog::writeTextPiece(out, pieceHeader(sa, row.id), text, sent);
    } while (sent < text.size() && sa.continueFlowOut());
  } catch (...) {
    parkRest(sa, row, text, sent);  // the rest waits for the drain, from the piece that failed
    throw;
  }
  if (sent < text.size()) parkRest(sa, row, text, sent);
}

}  // namespace

// Levels.

Level::Level(TypeLog const& log, AttributeId start) : log_(log) {
  for (Row const& r : log.rows) {
    if (!logged(r)) continue;
    bool const atOrAbove = static_cast<U32>(r.id) >= static_cast<U32>(start);
    if (isKeyed(r)) {
      sets_.emplace_back(r.id, r.newKeySet());
      bitIs(r.bit, !atOrAbove);  // has synced
    } else {
      bitIs(r.bit, atOrAbove);  // pending
      owedIs(r.bit, start == 0);
    }
  }
}

KeySetBase& Level::keys(Row const& row) const {
  for (auto const& [id, set] : sets_)
    if (id == row.id) return *set;
  Miv::throwInternalException("no pending-key set for attribute " + std::to_string(row.id));
}

bool Level::dirty() const noexcept {
  for (Row const& r : log_.rows) {
    if (!logged(r)) continue;
    if (isKeyed(r)) {
      if (!bit(r.bit) || !keys(r).empty() || endOwed(r.bit)) return true;
    } else if (bit(r.bit)) {
      return true;
    }
  }
  return false;
}

// The frame.

void constructed(Adapter& sa, Entity::NotifieeConst* baseLevel, Entity const& entity, TypeLog const& log) {
  if (sa.flag(Flag::weak)) sa.isWeakReferenceIs(true);
  if (baseLevel) baseLevel->isRegisteredNotifieeIs(false);
  sa.isRegisteredNotifieeIs(false);
  sa.mivNotifierEntityIs(&entity);  // typed: the levels' notifierIs find it set and cast nothing
  sa.notifierIs(Ptr<Miv::PtrInterface const>(&entity));
  Ptr<Miv::NboAttrLog::Demuxer> d = sa.streamDemuxer();
  if (!open(d) || d->state() > 1 || !sa.flag(Flag::applyingReceivedChange)) return;
  // No Ptr holds the adapter yet, and the transactions take and drop counted pointers to it (so
  // do the hooks that their deletions reach): a count held meanwhile keeps it from being freed.
  struct Hold {
    Adapter& sa;
    explicit Hold(Adapter& a) noexcept : sa(a) { sa.newRef(); }
    ~Hold() { sa.mivDeleteRefKeep(); }
  } hold(sa);
  auto const type = sa.syncMode() == SA::syncFirstPass ? SA::transactionBegin : SA::transactionEnd;
  for (Row const& r : log.rows) {
    if (!transacted(r)) continue;
    sa.handleAttrTransaction(r.id, type, 0);
    if (!open(d)) return;
  }
}

void notifierIs(Adapter& sa, Entity::NotifieeConst* own, Entity::NotifieeConst* baseLevel,
                Ptr<Miv::PtrInterface const> const& n) {
  if (own) own->notifierIs(n);
  sa.Entity::NotifieeConst::notifierIs(n);
  if (baseLevel) baseLevel->isRegisteredNotifieeIs(false);
  sa.isRegisteredNotifieeIs(false);
}

Miv::ValidPtr<Adapter> adapterIs(Entity& e, TypeLog const& log, U32 bits, U32 word, Ptr<Out> const& out,
                                 Miv::PtrInterface* channel) {
  if (!out) Miv::throwNullValidPtr();
  Ptr<Adapter> found = e.mivNboAttrLogSa(Ptr<Out const>(out));
  if (found && log.isOwnAdapter(*found)) {
    if ((found->flags() & SA::notificationBitMask()) != bits) found->notificationFlagsIs(bits);
    return found;
  }
  if (found) e.mivNboAttrLogSaDel(Ptr<Out const>(out));
  Ptr<Adapter> made = log.newAdapter(bits, e, word, out, channel);
  made->hasNotificationActiveIs(true);
  return made;
}

// Outbound.

void onChange(Adapter& sa, TypeLog const& log, std::size_t ix) {
  Row const& row = log.rows[ix];
  if (muted(sa, row)) return;
  Ptr<Adapter> hold(&sa);  // a hook may drop the last reference to its adapter
  EchoCleared cleared{sa};
  Gate g;
  if (!pass(sa, log, row, row.kind == LogKind::singleChild, g)) return;
  if (g.inbound) {
    if (Ptr<Entity> child = row.get(*g.entity)) adoptChild(sa, *child);
    return;
  }
  if (row.kind == LogKind::text) {
    sendText(sa, log, row, g);
    return;
  }
  if (!sendNow(sa, log, row, g.buffer)) return;
  Out& out = *g.out;
  switch (row.kind) {
    case LogKind::value:
      message(out, header(sa, row.id, row.variableLength, row.fixedLength, Miv::Wire::Word::change),
              [&](Out& o) { row.write(*g.entity, o); });
      paid(sa, log, row);
      return;
    case LogKind::reference: {
      bool const wrote = sendNaming(
          out,
          [&] {
            Ptr<Entity> target = row.get(*g.entity);
            EntityId const id = idOn(sa, target.ptr(), out);
            U64 const before = out.messages();
            message(out, header(sa, row.id, 1, 0, Miv::Wire::Word::change),
                    [&](Out& o) { Miv::NboAttrLog::write(o, id); });
            peerNames(sa, out, row, nullptr, id, before);
          },
          [&] { deferBit(sa, log, row, true); });
      if (wrote) paid(sa, log, row);
      return;
    }
    case LogKind::singleChild: {
      Ptr<Entity> child = row.get(*g.entity);
      if (!child) {
        U64 const before = out.messages();
        message(out, header(sa, -row.id, 0, 0, Miv::Wire::Word::change), [](Out&) {});
        peerNames(sa, out, row, nullptr, EntityId(), before);
        paid(sa, log, row);
        return;
      }
      Ptr<Adapter> const ca = announce(sa, log, ix, *child, nullptr);
      if (ca) paid(sa, log, row);
      afterAnnounce(sa, ca);
      return;
    }
    default:
      return;
  }
}

void onMember(Adapter& sa, TypeLog const& log, std::size_t ix, Key const& key) {
  Row const& row = log.rows[ix];
  Ptr<Entity> e = sa.mivEntity();
  if (!e) return;
  serializeMember(sa, log, ix, key, row.member(*e, key));
}

namespace {
/// The member's message (or its announcement, or its deferral): true when written.
bool writeMember(Adapter& sa, TypeLog const& log, std::size_t ix, Key const& key, Ptr<Entity> const& member,
                 MemberValue const* value, Gate const& g);
}  // namespace

bool serializeMember(Adapter& sa, TypeLog const& log, std::size_t ix, Key const& key, Ptr<Entity> const& member,
                     MemberValue const* value) {
  Row const& row = log.rows[ix];
  if (muted(sa, row)) return false;
  Ptr<Adapter> hold(&sa);
  EchoCleared cleared{sa};
  Gate g;
  if (!pass(sa, log, row, row.kind == LogKind::ownedCollection, g)) return false;
  if (g.inbound) {
    if (member) adoptChild(sa, *member);
    return false;
  }
  if (!sendMemberNow(sa, log, row, key, g.buffer)) return false;
  bool const wrote = writeMember(sa, log, ix, key, member, value, g);
  if (wrote && !sa.flag(Flag::runtimeDecides))
    if (Level* level = levelOf(sa, log); level && keyWritten(*level, row, key)) g.out->pendingSent(&sa);
  return wrote;
}

namespace {

/// A member of a keyed collection: present, its key (unless the member carries it) and what
/// `body` writes; a deletion, the key alone.
template <class Body>
void keyedChange(Adapter& sa, Out& out, Row const& row, Key const& key, bool present, Body const& body) {
  message(out, header(sa, present ? row.id : -row.id, 1, 0, Miv::Wire::Word::change), [&](Out& o) {
    if (!present || !row.keyInMember) row.key->write(o, key);
    if (present) body(o);
  });
}

bool writeMember(Adapter& sa, TypeLog const& log, std::size_t ix, Key const& key, Ptr<Entity> const& member,
                 MemberValue const* value, Gate const& g) {
  Row const& row = log.rows[ix];
  Out& out = *g.out;
  if (row.kind == LogKind::ownedCollection) {
    if (member) {
      Ptr<Adapter> ca = announce(sa, log, ix, *member, &key);
      afterAnnounce(sa, ca);
      return ca != nullptr;
    }
    U64 const before = out.messages();
    keyedChange(sa, out, row, key, false, [](Out&) {});
    peerNames(sa, out, row, &key, EntityId(), before);
    return true;
  }
  if (row.kind == LogKind::valueCollection) {
    bool const present = value ? !value->deleted : row.entry(*g.entity, key) != nullptr;
    keyedChange(sa, out, row, key, present, [&](Out& o) {
      if (value) {
        row.writeValue(value->value, o);
      } else {
        row.writeMember(*g.entity, key, o);
      }
    });
    return true;
  }
  return sendNaming(
      out,
      [&] {
        EntityId const id = member ? idOn(sa, member.ptr(), out) : EntityId();
        // A target that can never travel goes as its key's deletion.
        U64 const before = out.messages();
        keyedChange(sa, out, row, key, !id.isNull(), [&](Out& o) { Miv::NboAttrLog::write(o, id); });
        peerNames(sa, out, row, &key, id, before);
      },
      [&] { deferKey(sa, log, row, key, true); });
}

}  // namespace

bool serializeColl(Adapter& sa, TypeLog const& log, std::size_t ix) {
  Row const& row = log.rows[ix];
  if (sa.flag(Flag::inSyncModeChange)) return false;
  if (!sa.flag(Flag::applyingReceivedChange) && sa.handlingFlowInFor(row.id)) return false;
  if (sa.flag(Flag::muted | Flag::transactionMark | Flag::applyingReceivedChange) || !sa.flag(Flag::enabled)) return true;
  if (!sa.nboAttrLogOut()) return true;
  if (sa.flag(Flag::readOnlyCheck) && !sa.convertedToWritable(false)) SA::doThrowReadOnly(descriptor(log, row));
  Ptr<Adapter> hold(&sa);
  Ptr<Entity> e = sa.mivEntity();
  if (!e) return true;
  Ptr<FlowOut> record = sa.flowOut();
  Level* level = record ? log.level(*record) : nullptr;
  std::vector<Key> keys;
  if (!record || !level || record->attrId() != row.id) {
    // Not the drain's pass over this collection: every member as a single change, no markers.
    // A begin here would open a transaction at the reader that only the drain's own pass (with
    // its own begin) could end, and the reader's changes of the collection would wait meanwhile.
    row.keys(*e, keys);
    for (Key const& k : keys)
      if (holds(row, *e, k)) serializeMember(sa, log, ix, k, row.at(*e, k));
    return true;
  }
  bool const walk = !(record->mivDataBits() & FlowOut::DataBit::skipWalk) && !level->bit(row.bit);
  if (walk) {
    std::size_t i = 0;
    U32 const taken = row.modifications(*e);
    std::unique_ptr<Miv::NboAttrLog::Bookmark> mark = record->bookmarkDeq();
    auto* own = dynamic_cast<KeyBookmark*>(mark.get());
    std::optional<Key> handled;  // the key of the member the walk handled last
    std::optional<Key> left;     // the pass's own member that the walk left pending for room
    if (own && own->collection == row.id && own->ownLeft) left = own->key;
    if (own && own->collection == row.id && own->modifications == taken) {
      keys = std::move(own->keys);  // the map is as the pass found it: the same keys
      i = own->next;
      handled = own->after;
    } else if (own && own->collection == row.id) {
      row.keys(*e, keys);
      i = resumeAt(row, keys, *own);
      handled = own->after;
    } else {
      // No bookmark of this collection (another's is freed, and that one starts over later).
      row.keys(*e, keys);
      sa.sendTransactionMarker(row.id, SA::transactionBegin, 0);
    }
    for (; i < keys.size(); ++i) {
      // A key removed since the keys were taken is passed over: its removal travels by itself.
      if (!holds(row, *e, keys[i])) continue;
      // An owned member whose key is pending was made, or replaced, since the pass began: it
      // travels as that change, after the walk (drainKeys), and holds up neither the walk nor the
      // announcement. The one the walk itself left pending for room is its own.
      if (row.kind == LogKind::ownedCollection && level->keys(row).has(keys[i]) && !(keys[i] == left)) continue;
      bool wrote = false;
      {
        PassCarries const carries(*record);
        wrote = serializeMember(sa, log, ix, keys[i], row.at(*e, keys[i]));
      }
      if (record->mivDataBits() & FlowOut::DataBit::putOff) {
        // The member waits for an entity id with its key pending, owed by the pass; the pass goes on.
        record->mivDataBitsIs(record->mivDataBits() & ~FlowOut::DataBit::putOff);
        record->blockedIs(true);
        level->keys(row).owedIs(keys[i], true);
        record->mivOwedPutOffIs();
      } else if (wrote) {
        keyWritten(*level, row, keys[i]);
      } else {
        // Deferred for room, its key pending: the pass resumes at this member.
        record->bookmarkIs(std::make_unique<KeyBookmark>(row.id, std::move(keys), i, taken, std::move(handled), true));
        return false;
      }
      handled = keys[i];
      if (!sa.continueFlowOut() && i + 1 < keys.size()) {
        record->bookmarkIs(std::make_unique<KeyBookmark>(row.id, std::move(keys), i + 1, taken, std::move(handled)));
        return false;
      }
    }
  }
  if (!level->bit(row.bit)) {
    level->bitIs(row.bit, true);
    level->endOwedIs(row.bit, true);
  }
  bool const done = drainKeys(sa, log, ix, *record, *level);
  // The end marker goes out once no member that the pass put off is pending: the peer sweeps at
  // the end what the pass did not carry, so such a member would be deleted there, and made anew
  // when it arrives. It waits for its target's entity id (the target's own adapter is usually
  // announced a little later on the same output); the attributes after the collection go out
  // meanwhile, so only this collection's end waits. Every other member was carried by the walk:
  // a key pending now is a change since, which travels after the end as any later change does, so
  // that a collection that keeps changing faster than the room opens still ends its pass.
  if (level->endOwed(row.bit) && !level->keys(row).owedAny()) {
    level->endOwedIs(row.bit, false);
    sa.sendTransactionMarker(row.id, SA::transactionEnd, 0);
  }
  // Keys that wait for room once the pass ended wait for the adapter's next walk: the attributes
  // after the collection go first, however often the collection changes.
  return done || !level->endOwed(row.bit);
}

AttributeId drain(Adapter& sa, TypeLog const& log, AttributeId resume, FunctionRef<AttributeId(AttributeId)> base) {
  Ptr<Adapter> hold(&sa);
  Ptr<FlowOut> fo = sa.flowOut();
  Adapter::HandlingScheduledFlowOutAnchor guard(sa, fo != nullptr);
  if (fo) {
    fo->mivDataBitsIs(fo->mivDataBits() & ~FlowOut::DataBit::putOff);
    for (AttributeId aid : std::vector<AttributeId>(fo->pendingAborts())) {
      sa.sendTransactionMarker(aid, SA::transactionAbort, 0);
      fo->pendingAbortDel(aid);
    }
  }
  LoggedRows const order(log);
  if (order.empty()) return base(resume);
  AttributeId const first = log.rows[order.front()].id;
  Level* level = fo ? log.level(*fo) : nullptr;
  std::size_t start = order.size();
  if (resume < first) {
    if (AttributeId r = base(resume); r != 0) return r;
    if (!level) return 0;  // no record of the type's own: nothing of its own to resume
    if (!sa.continueFlowOut()) return first;
    start = 0;
  } else {
    for (std::size_t k = 0; k < order.size(); ++k)
      if (log.rows[order[k]].id == resume) start = k;
    if (start == order.size()) return 0;
  }
  if (!level) return 0;
  for (std::size_t k = start; k < order.size(); ++k) {
    std::size_t const ix = order[k];
    Row const& row = log.rows[ix];
    fo->attrIdIs(row.id);
    bool finished = true;
    if (isKeyed(row)) {
      finished = serializeColl(sa, log, ix);
    } else if (row.kind == LogKind::text) {
      // A parked text goes on whichever text row the drain is at; once the row's own is done, a
      // change since its pieces began waits for the next walk (sendText).
      bool const own = fo->parkedTextId() == row.id;
      if (level->bit(row.bit) || fo->parkedTextId() != 0) onChange(sa, log, ix);
      finished = fo->parkedTextId() == 0 && (own || !level->bit(row.bit));
    } else if (level->bit(row.bit)) {
      PassCarries const carries(*fo);
      onChange(sa, log, ix);
    }
    if (fo->mivDataBits() & FlowOut::DataBit::putOff) {
      // Waits for an entity id with its bit pending; what comes after it still goes out.
      fo->mivDataBitsIs(fo->mivDataBits() & ~FlowOut::DataBit::putOff);
      fo->blockedIs(true);
    }
    bool const last = k + 1 == order.size();
    if (last) return finished ? 0 : row.id;
    if (sa.continueFlowOut()) continue;
    AttributeId const next = log.rows[order[k + 1]].id;
    if (!isKeyed(row) && row.kind != LogKind::text) return next;
    if (!finished) return row.id;
    return fo->hasDirtyAttributes() ? next : 0;
  }
  return 0;
}

void doNotification(Adapter& sa, TypeLog const& log, AttributeId id, void const* key) {
  // The type's own ids and those of its bases: an inherited attribute's hook is the base level's.
  for (TypeLog const* t = &log; t; t = t->baseLog()) {
    for (std::size_t i = 0; i < t->rows.size(); ++i) {
      Row const& r = t->rows[i];
      if (!logged(r)) continue;
      if (isKeyed(r) && (id == r.id || id == -r.id)) {
        if (key) onMember(sa, *t, i, r.key->fromTyped(key));
        return;
      }
      if (!isKeyed(r) && id == r.id) {
        onChange(sa, *t, i);
        return;
      }
    }
  }
}

Ptr<Adapter> childAdapterIs(Adapter& parent, TypeLog const& log, std::size_t ix, U32 bits, Entity* given, U32 word,
                            Miv::PtrInterface* channel) {
  Row const& row = log.rows[ix];
  Ptr<Out> out = parent.nboAttrLogOut();
  if (!given || !out || !row.memberLog) return nullptr;
  Entity& child = *given;
  TypeLog const& cl = *row.memberLog();
  Ptr<Out const> const on(out);
  Ptr<Adapter> ca = child.mivNboAttrLogSa(on);
  if (ca && !cl.isOwnAdapter(*ca)) {
    child.mivNboAttrLogSaDel(on);
    ca = nullptr;
  }
  bool fresh = false;
  if (ca) {
    ca->notificationFlagsIs(bits);
    if (ca->flag(Flag::noCreationRecord)) return ca;
  } else {
    // A child that its parent's whole pass carries belongs to the announcement that waits for
    // that pass, and so does its own whole pass (Out::wholePassBegun compares the numbers). One
    // made after the pass began, by a hook or for a key that waited as a change, travels as a
    // live change: it takes the pass's number only after its record, which then holds nothing up.
    Ptr<FlowOut> const& carrier = parent.flowOut();
    bool const ofPass = carrier && carrier->mivPassCarrying();
    ca = cl.newAdapter(bits, child, word, out, channel);
    ca->hasNotificationActiveIs(true);
    if (ofPass) ca->mivPassIs(parent.mivPass());
    ca->mivOnInit();
    ca->mivPassIs(parent.mivPass());
    fresh = true;
  }
  EntityId const id = ca->entityId();
  U64 const droppedBefore = out->tooLarge();
  U64 const before = out->messages();
  message(*out, header(parent, row.id, 1, 0, Miv::Wire::Word::childCreation), [&](Out& o) {
    writeParams(cl, cl.childArgs, child, o);
    Miv::NboAttrLog::write(o, id);
  });
  // A creation record under an owner that the peer does not bind is dropped there as well: the
  // child stays unbound, even once it leaves that owner and is served on its own.
  Entity const* const owner = parent.mivNotifierEntity();
  ca->mivAnnouncementLostIs(out->tooLarge() != droppedBefore || !owner || !out->boundOnPeer(*owner));
  if (!ca->mivAnnouncementLost()) {
    if (row.kind == LogKind::ownedCollection && row.keyOf) {
      Key const key = row.keyOf(child);
      peerNames(parent, *out, row, &key, id, before);
    } else {
      peerNames(parent, *out, row, nullptr, id, before);
    }
  }
  if (!fresh && ca->mivPass() != parent.mivPass()) {
    // The parent's pass belongs to a top announced again: the peer marked the whole tree, so
    // this child's pass starts afresh as well, whatever its record held, and so on down.
    ca->mivPassIs(parent.mivPass());
    ca->mivFlowOutDone();
    ca->mivOnInit();
  }
  return ca;
}

Ptr<Adapter> childAdapterDel(Adapter& parent, TypeLog const& log, std::size_t ix, Entity* child) {
  if (!child) return nullptr;
  Ptr<Adapter> ca = ownAdapterOn(log.rows[ix], *child, Ptr<Out const>(parent.nboAttrLogOut()));
  if (ca) ca->doRemountSelf(nullptr);
  return ca;
}

void remount(Adapter& sa, TypeLog const& log, Ptr<Out> const& out, FunctionRef<void(Ptr<Out> const&)> base) {
  Ptr<Adapter> hold(&sa);
  Ptr<Out> const old = sa.nboAttrLogOut();
  base(out);
  Ptr<Entity> e = sa.mivEntity();
  if (!e) return;
  // The children are found on the output they were announced on, each read through the
  // entity's getter (a member looked up again by its key).
  for (std::size_t i = 0; i < log.rows.size(); ++i) {
    Row const& r = log.rows[i];
    std::vector<Ptr<Entity>> children;
    if (r.kind == LogKind::singleChild) {
      children.push_back(r.get(*e));
    } else if (r.kind == LogKind::ownedCollection) {
      std::vector<Key> keys;
      r.keys(*e, keys);
      for (Key const& k : keys) children.push_back(r.member(*e, k));
    }
    for (Ptr<Entity> const& child : children) {
      Ptr<Adapter> ca = child ? ownAdapterOn(r, *child, Ptr<Out const>(old)) : nullptr;
      if (!ca) continue;
      ca->doRemountSelf(nullptr);
    }
  }
}

void instantiateSerialize(Adapter& sa, TypeLog const& log, FunctionRef<void()> base) {
  base();
  for (std::size_t i = 0; i < log.rows.size(); ++i) {
    if (log.rows[i].kind == LogKind::singleChild) onChange(sa, log, i);
    if (log.rows[i].kind == LogKind::ownedCollection) serializeColl(sa, log, i);
  }
}

void serializeOrphan(Adapter& sa, TypeLog const& log) {
  Ptr<Out> out = sa.nboAttrLogOut();
  Ptr<Entity> e = sa.mivEntity();
  if (!out || !e) return;
  MsgHeader h;
  h.entityIdLow = static_cast<U32>(Miv::Wire::orphanRecordId);
  h.attrId = Miv::Wire::EntityAttr::orphan;
  h.variableLength = 1;
  h.word = sa.mivReferenced() ? Miv::Wire::Word::referenced : Miv::Wire::Word::change;
  message(*out, h, [&](Out& o) {
    o.currentPayloadSectionIs(1);
    Miv::MivType* const top = Miv::Entity::_fwkType();
    for (Miv::MivType* t = log.type(); t && t != top; t = t->base())
      Miv::NboAttrLog::write(o, Miv::NboAttrLog::TypeId(Miv::String8(t->fullTypeName())));
    o.currentPayloadSectionIs(3);
    writeParams(log, log.ctorArgs, *e, o);
    o.currentPayloadSectionIs(4);
    Miv::NboAttrLog::write(o, sa.entityId());
  });
  sa.doThis();
}

void freeResyncState(TypeLog const& log, Ptr<FlowOut> const& record, FunctionRef<void()> base) {
  if (!record) return;
  Miv::NboAttrLog::Bookmark* mark = record->bookmark();
  if (mark && log.row(mark->collection) && isKeyed(*log.row(mark->collection))) {
    record->bookmarkIs(nullptr);
    return;
  }
  base();
}

bool hasDirtyAttributes(Level const& level, bool base) { return base || level.dirty(); }

// Inbound.

namespace {

/// Whether `id` (or its deletion) names a child attribute of the type or of one of its bases.
bool childInChain(TypeLog const& log, AttributeId id) {
  TypeLog const* owner = nullptr;
  Row const* r = chainRow(log, named(id), &owner);
  return r && isChild(*r);
}

/// The batch prologue: the first id of its list that the type accepts (the child attributes of
/// its own and of its bases, inserted or deleted) replaces `aid`. Its length and skip offset are
/// checked against the message before anything is applied.
AttributeId readPrologue(TypeLog const& log, In& in, std::size_t messageStart, AttributeId aid, U16& skip) {
  U16 const length = in.nextU16();
  skip = in.nextU16();
  if (length < 4 || (length - 4) % 4 != 0 || length > messageStart)
    throw Miv::AttrLogFormatException("batch prologue of " + std::to_string(length) + " bytes");
  if (skip != 0 && (skip < length || skip > messageStart))
    throw Miv::AttrLogFormatException("batch prologue with skip offset " + std::to_string(skip));
  auto consumed = [&] { return messageStart - in.remaining(); };
  while (consumed() < length) {
    AttributeId const id = in.nextint();
    if (childInChain(log, id)) {
      aid = id;
      in.nextBytes(length - consumed());
      break;
    }
  }
  if (aid > 0) in.nextU32();
  return aid;
}

/// Moves to the batch's tail, where the child's entity id stands. A tail inside what the key and
/// parameters already took would have the id read from their bytes: the batch is refused.
void skipTo(In& in, std::size_t messageStart, U16 skip) {
  if (skip == 0) return;
  std::size_t const consumed = messageStart - in.remaining();
  if (skip < consumed)
    throw Miv::AttrLogFormatException("batch tail at offset " + std::to_string(skip) + " lies within the " +
                                      std::to_string(consumed) + " bytes already read");
  in.nextBytes(skip - consumed);
}

EntityId peekEntityId(In& in) {
  std::size_t const at = in.position();
  EntityId const id = in.nextEntityId();
  in.positionIs(at);
  return id;
}

/// A received child or member takes the entity id its record gives. The adoption runs inside the
/// entity's notification, where an error only counts against the hook, so the record is checked
/// here: an id that names no entity is refused before anything is made, and a record whose child
/// did not take its id (the id is bound to another entity on this connection) after.
/// Whether member `m` would be announced with the parameters that bytes [from, to) of the
/// input carry.
bool sameParams(Row const& row, Entity const& m, In& in, std::size_t from, std::size_t to) {
  if (!row.memberLog) return true;
  TypeLog const& cl = *row.memberLog();
  std::string const mine = paramBytes(cl, cl.childArgs, m);
  if (mine.size() != to - from) return false;
  std::size_t const back = in.position();
  in.positionIs(from);
  Miv::String8 const theirs = in.nextChars(to - from);
  in.positionIs(back);
  return theirs.view() == mine;
}

void refuseNoEntity(EntityId id) {
  if (id.isNull() || id == EntityId::of(Miv::Wire::orphanRecordId))
    throw Miv::AttrLogFormatException("entity id " + std::to_string(id.value()) + " names no entity");
}

void requireAdopted(Adapter& sa, Ptr<Entity> const& child, EntityId id) {
  Ptr<Out> out = sa.nboAttrLogOut();
  if (!child || !out) return;
  Ptr<Adapter> ca = child->mivNboAttrLogSa(Ptr<Out const>(out));
  if (ca && ca->entityId() == id) return;
  throw Miv::AttrLogEntityException("entity id " + std::to_string(id.value()) + " is not taken by " +
                                    child->fullName().str());
}

void channelMode(Adapter& sa, Miv::MsgChannel::Mode m) {
  if (auto* c = sa.constrainerEntry()) c->modeIs(m);
}

void syncModeMessage(Adapter& sa, U32 received) {
  auto const mode = SA::SyncModeInstance(received);
  Entity const* self = sa.mivNotifierEntity();
  Ptr<Miv::NboAttrLog::Demuxer> const own = sa.streamDemuxer();
  if (sa.entityId().isMounted()) {
    for (Ptr<Miv::NboAttrLog::Demuxer> const& d : Miv::NboAttrLog::globalNboAttrLogDemuxerManager().nboDemuxerIterator()) {
      Ptr<SA> other = d->reactor(sa.entityId());
      if (!other || other->mivNotifierEntity() != self) continue;
      SA::FlagGuard muted(*other, Flag::inSyncModeChange, true);
      other->syncModeIs(mode);  // its first pass's sweeps run callbacks
      if (!open(own)) return;
    }
  }
  channelMode(sa, Miv::MsgChannel::Mode::synced);
}

/// A child's record ends with its entity id, which the child's adapter takes.
constexpr std::size_t entityIdSize = sizeof(U64);

/// The entity's type as refusals name it.
std::string typeName(Entity const& e) {
  return e.fwkType() ? e.fwkType()->fullTypeName().str() : std::string("this entity");
}

/// A received transaction marker: its type and value, for an attribute that the type (or a base)
/// sends markers for: a child, a collection, or a text (whose abort drops the pieces held). Any
/// other id is refused before anything is marked, as is a marker longer than its two fields.
void receiveMarker(Adapter& sa, TypeLog const& log, AttributeId aid, In& in) {
  U8 const type = in.nextU8();
  U32 const value = in.nextU32();
  in.requireEnd();
  TypeLog const* owner = nullptr;
  Row const* row = aid > 0 ? chainRow(log, aid, &owner) : nullptr;
  if (!row || !(transacted(*row) || row->kind == LogKind::text)) {
    Entity const* e = sa.mivNotifierEntity();
    throw Miv::AttrLogFormatException("transaction marker for attribute " + std::to_string(aid) +
                                      ", not a child, collection or text attribute of " +
                                      (e ? typeName(*e) : std::string("this entity")));
  }
  sa.handleAttrTransaction(aid, static_cast<SA::AttrTransactionType>(type), value);
}

}  // namespace

void deserialize(Adapter& sa, TypeLog const& log, AttributeId aid, U32 options, U32 value, Ptr<In> const& given) {
  Ptr<In> in = given;
  Ptr<Out> out = sa.nboAttrLogOut();
  bool const fromConnection = !given;
  if (!in) {
    if (!out) return;
    in = out->reverseLog();
    if (!in) return;
  }
  Ptr<Adapter> hold(&sa);
  Ptr<Entity> e = sa.mivEntity();
  if (!e) return;  // a weak adapter whose entity is gone
  // Enumeration numbers that name no value are counted on the adapter's demultiplexer, also
  // when the input was handed in without one.
  Ptr<Miv::NboAttrLog::Demuxer> const counting = in->demuxer() ? nullptr : sa.streamDemuxer();
  struct CountOn {
    In& in;
    bool set;
    ~CountOn() {
      if (set) in.demuxerIs(nullptr);
    }
  } countOn{*in, counting != nullptr};
  if (counting) in->demuxerIs(counting.ptr());
  Adapter::IsActiveAnchor anchor;
  auto refuseReadOnly = [&](AttributeId id) {
    if (sa.flag(Flag::readOnlyProxy) && !sa.readOnlyRemoteOk(id) && !sa.convertedToWritable(false))
      Miv::throwInternalException("write-update from readonly proxy: " + e->fullName().str() +
                                  " peerName: " + (out ? out->peerName().str() : std::string()));
  };
  // A message from the connection is applied only once its kind has read it whole: what is left
  // then (beyond `tail`, the entity id a child's adapter takes) would otherwise have shifted the
  // fields that were read. An input handed in is answered with the local state, not applied.
  auto readWhole = [&](std::size_t tail) {
    if (fromConnection) in->requireEnd(tail);
  };
  if (fromConnection) {
    if (sa.flag(Flag::applyingReceivedChange)) Miv::throwInternalException("entity reactor is already active");
    refuseReadOnly(aid);
    if (in->header().word == Miv::Wire::Word::transaction) {
      receiveMarker(sa, log, aid, *in);
      return;
    }
    anchor.telIs(&sa);
  }
  std::size_t const messageStart = in->remaining();
  U16 skip = 0;
  if (aid == Miv::Wire::EntityAttr::batch || aid == -Miv::Wire::EntityAttr::batch) {
    bool hasChildren = false;
    for (TypeLog const* t = &log; t && !hasChildren; t = t->baseLog())
      hasChildren = std::any_of(t->rows.begin(), t->rows.end(), [](Row const& r) { return isChild(r); });
    if (hasChildren) {
      aid = readPrologue(log, *in, messageStart, aid, skip);
      if (fromConnection) refuseReadOnly(aid);  // the id chosen is tested too
    }
  }
  if (fromConnection && in->header().word == Miv::Wire::Word::childCreation && (aid < 0 || !childInChain(log, aid)))
    throw Miv::AttrLogFormatException("child creation under attribute " + std::to_string(aid) +
                                      ", not a child attribute of " + typeName(*e));
  // The connection the message came on, as it was when the message arrived: what the message
  // applies runs callbacks, which may close it.
  Ptr<Miv::NboAttrLog::Demuxer> const d = sa.streamDemuxer();
  if (aid == Miv::Wire::EntityAttr::syncMode) {
    U32 const mode = in->nextU32();
    readWhole(0);
    syncModeMessage(sa, mode);
    return;
  }
  TypeLog const* owner = &log;
  Row const* row = chainRow(log, named(aid), &owner);
  bool const deletion = aid < 0;
  if (!row || (deletion && (row->kind == LogKind::value || row->kind == LogKind::text ||
                            row->kind == LogKind::reference))) {
    sa.doBaseMivNboAttrLogSaMsg(aid, options, value, given);
    return;
  }
  std::size_t const ix = static_cast<std::size_t>(row - owner->rows.data());
  // The row's leaf reads the record; the kind's step below runs once all of it was read. A
  // child's record ends with its entity id, after the batch's tail where a prologue gives one.
  std::size_t const paramsAt = in->position();
  std::size_t paramsEnd = paramsAt;
  auto receive = [&](Receive const& step) {
    row->receive(*e, *in, [&](Key const* key, FunctionRef<Ptr<Entity>()> make) {
      paramsEnd = in->position();
      bool const child = isChild(*row);
      if (child) skipTo(*in, messageStart, skip);
      readWhole(child ? entityIdSize : 0);
      step(key, make);
    });
  };
  if (deletion && isKeyed(*row)) {
    // A member's deletion is its key: removed from the connection, or answered with the local state.
    Key const key = row->key->read(*in);
    readWhole(0);
    if (fromConnection) {
      row->del(*e, &key);
      if (row->kind != LogKind::valueCollection && open(sa.streamDemuxer())) peerNamesReceived(sa, *row, &key, nullptr);
    } else {
      onMember(sa, *owner, ix, key);
    }
    return;
  }
  switch (row->kind) {
    case LogKind::value:
      receive([&](Key const*, FunctionRef<Ptr<Entity>()> set) {
        if (fromConnection) {
          set();
        } else {
          onChange(sa, *owner, ix);
        }
      });
      return;
    case LogKind::text: {
      channelMode(sa, Miv::MsgChannel::Mode::applied);
      if (!fromConnection) {
        onChange(sa, *owner, ix);  // nothing is read: the local text goes out
        return;
      }
      Miv::NboAttrLog::TextPiece const piece = in->nextTextPiece();
      readWhole(0);
      std::optional<Miv::String8> whole;
      if (d) {
        whole = d->textPieceIs(sa.entityId(), row->id, piece);
      } else if (piece.offset == 0 && piece.last()) {
        whole = Miv::String8(piece.bytes);
      } else {
        throw Miv::AttrLogFormatException("text piece for an entity with no flow-in records");
      }
      if (whole) row->textIs(*e, std::move(*whole));
      return;
    }
    case LogKind::reference:
      receive([&](Key const*, FunctionRef<Ptr<Entity>()> set) {
        if (fromConnection) {
          Ptr<Entity> const target = set();
          if (!open(d)) return;
          peerNamesReceived(sa, *row, nullptr, target);
        }
        channelMode(sa, Miv::MsgChannel::Mode::applied);
        if (!fromConnection) onChange(sa, *owner, ix);
      });
      return;
    case LogKind::referenceCollection:
    case LogKind::valueCollection: {
      receive([&](Key const* key, FunctionRef<Ptr<Entity>()> make) {
        if (row->kind == LogKind::referenceCollection) channelMode(sa, Miv::MsgChannel::Mode::applied);
        if (!fromConnection) {
          // A member the message does not name (no target, so no key) has nothing to answer.
          if (key) onMember(sa, *owner, ix, *key);
          return;
        }
        Ptr<Entity> const target = make();
        if (!open(d)) return;
        if (key && row->kind == LogKind::referenceCollection) peerNamesReceived(sa, *row, key, target);
        // A member received again survives the open transaction's sweep. A reference entry is
        // looked up through the entity's getter, a read as any caller's lookup is.
        if (!key) return;
        bool const present = row->kind == LogKind::referenceCollection ? row->member(*e, *key) != nullptr
                                                                       : holds(*row, *e, *key);
        if (present) {
          if (Miv::PtrInterface* entry = row->entry(*e, *key)) entry->mivMarkedForDeletionIs(false);
        }
      });
      return;
    }
    case LogKind::ownedCollection: {
      receive([&](Key const* k, FunctionRef<Ptr<Entity>()> make) {
        Key const& key = *k;
        Miv::Expect expect(Miv::Expect::nameInUse);
        if (!fromConnection) {
          onMember(sa, *owner, ix, key);
          return;
        }
        Ptr<Entity> member;
        EntityId const id = peekEntityId(*in);
        refuseNoEntity(id);
        try {
          {
            Miv::MsgChannel::DeserializingEidAnchor eid(id, e.ptr());
            member = make();
          }
          if (!open(d)) return;
          if (sa.flag(Flag::applyingReceivedChange)) {
            // An existing member with the same parameters: nothing notified, so adopt it here.
            Ptr<Entity> current = row->member(*e, key);
            d->checkEphemeralEntityDeletion(current.ptr(), peekEntityId(*in), true);
            // A get-or-create that compares nothing (the node-held members) keeps a member made
            // with other parameters, which the peer replaced meanwhile: it is made again.
            if (current && skip == 0 && !sameParams(*row, *current, *in, paramsAt, paramsEnd))
              throw Miv::NameInUseException("entity " + current->name().str() + " was made again by the peer");
            onMember(sa, *owner, ix, key);
          }
        } catch (Miv::NameInUseException const&) {
          row->del(*e, &key);
          if (!open(d)) return;
          sa.flagsSet(Flag::applyingReceivedChange);
          member = make();
        }
        if (!open(d)) return;
        if (member) member->mivMarkedForDeletionIs(false);
        Ptr<Entity> const adopted = row->at(*e, key);
        requireAdopted(sa, adopted, id);
        peerNamesReceived(sa, *row, &key, adopted);
        channelMode(sa, Miv::MsgChannel::Mode::applied);
      });
      return;
    }
    case LogKind::singleChild: {
      if (deletion) {
        readWhole(0);  // a single child's clearing has no payload
        if (fromConnection) {
          row->del(*e, nullptr);
          if (open(d)) peerNamesReceived(sa, *row, nullptr, nullptr);
        } else {
          onChange(sa, *owner, ix);
        }
        return;
      }
      receive([&](Key const*, FunctionRef<Ptr<Entity>()> make) {
        if (!fromConnection) {
          onChange(sa, *owner, ix);
          return;
        }
        EntityId const id = peekEntityId(*in);
        refuseNoEntity(id);
        Ptr<Entity> child;
        {
          Miv::MsgChannel::DeserializingEidAnchor eid(id, e.ptr());
          child = make();
        }
        if (!open(d)) return;
        if (sa.flag(Flag::applyingReceivedChange)) {
          child = row->get(*e);
          if (d->checkEphemeralEntityDeletion(child.ptr(), peekEntityId(*in), false)) {
            row->del(*e, nullptr);
            if (!open(d)) return;
            sa.flagsSet(Flag::applyingReceivedChange);
            child = make();
          } else {
            onChange(sa, *owner, ix);
          }
          if (!open(d)) return;
        }
        requireAdopted(sa, child, id);
        peerNamesReceived(sa, *row, nullptr, child);
        channelMode(sa, Miv::MsgChannel::Mode::applied);
      });
      return;
    }
    default:
      sa.doBaseMivNboAttrLogSaMsg(aid, options, value, given);
  }
}

void transaction(Adapter& sa, TypeLog const& log, AttributeId aid, SA::AttrTransactionType type, U32,
                 FunctionRef<void()> base) {
  Ptr<Adapter> hold(&sa);
  // A marker of a connection that closed (its adapters have no demultiplexer any more) marks and
  // sweeps nothing: what the connection brought stays as it is.
  Ptr<Miv::NboAttrLog::Demuxer> const d = sa.streamDemuxer();
  if (!open(d)) return;
  if (Ptr<Miv::NboAttrLog::FlowIn> record = d->flowIn(sa.entityId())) {
    if (type == SA::transactionEnd && record->aid() == aid) record->handlingTransactionIs(true);
    // A record with a transaction open keeps it (its text in assembly, say); one whose
    // transaction was closed takes the new one as if it were new.
    if (type == SA::transactionBegin && !sa.flag(Flag::inSyncModeChange) && record->aid() == 0) record->aidIs(aid);
  } else if (type == SA::transactionBegin && !sa.flag(Flag::inSyncModeChange)) {
    d->flowInIs(sa.entityId())->aidIs(aid);
  }
  Row const* row = log.row(aid);
  Ptr<Entity> e = sa.mivEntity();
  if (row && e && transacted(*row)) {
    Ptr<Out const> out(sa.nboAttrLogOut());
    auto ownAdapter = [&](Entity& m) { return ownAdapterOn(*row, m, out); };
    if (type == SA::transactionBegin) sa.mivTransactionOpenIs(aid, true);
    bool const sweep = type == SA::transactionEnd && sa.mivTransactionOpen(aid);
    if (type == SA::transactionEnd) sa.mivTransactionOpenIs(aid, false);
    if (row->kind == LogKind::singleChild) {
      if (type == SA::transactionBegin) {
        if (Ptr<Entity> child = row->get(*e))
          if (Ptr<Adapter> ca = ownAdapter(*child)) ca->flagsSet(Flag::transactionMark);
      }
    } else if (type == SA::transactionBegin) {
      std::vector<Key> keys;
      row->keys(*e, keys);
      for (Key const& k : keys) {
        if (row->kind == LogKind::ownedCollection) {
          if (Ptr<Entity> m = row->at(*e, k))
            if (Ptr<Adapter> ca = ownAdapter(*m)) ca->flagsSet(Flag::transactionMark);
        } else if (Miv::PtrInterface* entry = row->entry(*e, k)) {
          entry->mivMarkedForDeletionIs(true);
        }
      }
    } else if (sweep || (type == SA::transactionEnd && !isChild(*row))) {
      // Deletes what the transaction did not carry; walks again while a walk deleted something.
      // A deletion's callbacks may close the connection: the bindings it took then are no sign of
      // members that the transaction did not carry, and the sweep ends there.
      for (int round = 0; round < maxSweeps; ++round) {
        std::vector<Key> keys;
        row->keys(*e, keys);
        bool changed = false;
        for (Key const& k : keys) {
          bool gone = false;
          if (row->kind == LogKind::ownedCollection) {
            Ptr<Entity> m = row->at(*e, k);
            if (!m) continue;
            Ptr<Adapter> ca = ownAdapter(*m);
            gone = !ca || ca->flag(Flag::transactionMark);
          } else {
            Miv::PtrInterface* entry = row->entry(*e, k);
            gone = entry && entry->mivMarkedForDeletion();
          }
          if (!gone) continue;
          if (!delReceived(*row, *e, &k, &sa, d)) return;
          changed = true;
        }
        if (!changed) break;
      }
    }
  }
  base();
}

void syncModeIs(Adapter& sa, TypeLog const& log, SA::SyncMode mode, FunctionRef<void()> base) {
  base();
  Ptr<Miv::NboAttrLog::Demuxer> d = sa.streamDemuxer();
  if (!open(d) || d->state() > 1 || !sa.flag(Flag::applyingReceivedChange)) return;
  auto const type = mode == SA::syncFirstPass ? SA::transactionBegin : SA::transactionEnd;
  Ptr<Adapter> hold(&sa);
  for (Row const& r : log.rows) {
    if (!transacted(r)) continue;
    sa.handleAttrTransaction(r.id, type, 0);
    if (!open(d)) return;
  }
}

bool childAttrLogIs(TypeLog const& log, Miv::MivAttr const* attr, Miv::PtrInterface* child, Ptr<Out> const& out) {
  if (!attr) return false;
  for (std::size_t i = 0; i < log.rows.size(); ++i) {
    Row const& r = log.rows[i];
    if (!isChild(r) || attr->name().view() != r.name) continue;
    auto* c = dynamic_cast<Entity*>(child);
    // Only a child that the attribute holds: of its type, and held under its id.
    if (!c || !r.memberLog || !r.memberLog()->isOwnEntity(*c) || c->parentAttrId() != r.id) return true;
    Ptr<Entity> parent = c->parent();
    if (!parent) return true;
    Ptr<Adapter> psa = parent->mivNboAttrLogSa(Ptr<Out const>(out));
    if (!psa || !log.isOwnAdapter(*psa)) return true;
    U32 const bits = SA::notificationBitMask() & ~Flag::childOfAttrLog & psa->flags();
    childAdapterIs(*psa, log, i, bits, c, 1, psa->msgChannel());
    return true;
  }
  return false;
}

}  // namespace Pattern::AttrLog

namespace Pattern::AttrLog {

Miv::Ptr<Entity> newEntity(TypeLog const& log, Miv::Ptr<In> const& in) {
  if (!in || !log.newEntity) return nullptr;
  return log.newEntity(*in);
}

std::string orphanParams(TypeLog const& log, Entity const& e) { return paramBytes(log, log.ctorArgs, e); }

namespace {

/// The demultiplexer of the connection whose output is `out`, or null.
Ptr<Miv::NboAttrLog::Demuxer> demuxerOf(Ptr<Out> const& out) {
  return out ? Miv::NboAttrLog::demuxFor(out->reverseLog()) : nullptr;
}

}  // namespace

void childrenDel(TypeLog const& log, Entity& e, Ptr<Out> const& out) {
  Ptr<Miv::NboAttrLog::Demuxer> const d = demuxerOf(out);
  if (!open(d)) return;
  Ptr<Entity> const hold(&e);
  Ptr<Adapter> const sa = e.mivNboAttrLogSa(Ptr<Out const>(out));
  for (TypeLog const* t = &log; t; t = t->baseLog()) {
    for (Row const& r : t->rows) {
      if (r.kind == LogKind::singleChild) {
        if (r.get(e) && !delReceived(r, e, nullptr, sa.ptr(), d)) return;
      } else if (r.kind == LogKind::ownedCollection) {
        std::vector<Key> keys;
        r.keys(e, keys);
        for (Key const& k : keys)
          if (r.at(e, k) && !delReceived(r, e, &k, sa.ptr(), d)) return;
      }
    }
  }
}

void childDel(TypeLog const& log, Entity& owner, Entity& child, Ptr<Out> const& out) {
  Ptr<Miv::NboAttrLog::Demuxer> const d = demuxerOf(out);
  if (!open(d) || child.parent().ptr() != &owner) return;
  TypeLog const* t = nullptr;
  Row const* r = chainRow(log, child.parentAttrId(), &t);
  if (!r || !isChild(*r)) return;
  Ptr<Entity> const hold(&owner);
  Ptr<Adapter> const sa = owner.mivNboAttrLogSa(Ptr<Out const>(out));
  if (r->kind == LogKind::singleChild) {
    if (r->get(owner).ptr() == &child) delReceived(*r, owner, nullptr, sa.ptr(), d);
    return;
  }
  Key const k = r->keyOf(child);
  if (r->at(owner, k).ptr() == &child) delReceived(*r, owner, &k, sa.ptr(), d);
}

void childAttrLogIs(TypeLog const& log, Miv::Ptr<Miv::MivAttr const> const& attr, Miv::Ptr<Miv::PtrInterface> const& child,
                    Miv::Ptr<Out> const& out, Miv::MivType const* base) {
  if (childAttrLogIs(log, attr.ptr(), child.ptr(), out)) return;
  if (base) base->childAttrLogIs(attr, child, out);
}

}  // namespace Pattern::AttrLog
