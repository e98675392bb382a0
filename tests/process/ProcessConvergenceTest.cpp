// Convergence of a whole controller between two processes under seeded random schedules.
//
// The writer (this process) holds a controller "ryx0" with members in every collection and every
// single child, and the top entities its references may name (two PCI FPGAs, ports, pins); the
// reader is the peer program. Each seed draws the connection's options (the largest message, so
// that long texts travel in pieces; a reader that makes its own side writable), then a schedule
// of steps. A step is a few changes of the controller and its blocks: values of every type
// (the inherited component and PCI ones too), references set, replaced and cleared, single
// children made, replaced and removed, members of all 23 collections added, changed (made again
// with other parameters, or their own attributes changed) and removed, the blocks' own values,
// references and collections, texts of every length. An entity that references name leaves the
// tree now and then while the references stay (a bit leaves its block, a block or child goes
// with what it owns, a block goes and the bits it held live on): the writer then announces it,
// or the top of the tree it went with, on its own; references moved or cleared later let it go,
// and the writer's release travels. Now and then an entity leaves the controller and the writer
// mounts it while its removal still waits in its owner's record (the window full); it is a top
// entity of its own from then on, mounted after the controller on each connect. Between the
// changes the send window moves between a few bytes and more than everything, the reader stalls
// and resumes, and either side drops the connection at a random point, or a reactor of the
// reader closes it from within one of its callbacks; the reader then connects again with the
// replica it kept and the writer mounts again. Right after a quiet point the reader may take
// hold of its copy of an entity (mostly one that a reference names, or the block that holds it),
// which it lets go of at a later change: only copies outside every tree may go then.
//
// After each quiet point (see ProcessFixture.h) the reader's canonical dump of the controller
// (with each entity outside every tree that it names, whole) equals the writer's, and so do the
// other top entities; the reader refused nothing and sent nothing but what its own local changes
// sent; and each top entity that arrived since was out of every tree when its arrival was told
// (no owner, and no other top's tree holding it: a copy mounted while its removal waits leaves its
// owner's copy first). What the reader's reactors heard is held against what the writer's heard over the same
// interval, each reference's target named on both sides as the canonical dump of the top
// entities names it at the quiet point (Recorder.h), so that one entity is named alike wherever
// it was when each side heard it:
//   - exactly, as sorted lines, when nothing could coalesce: connected throughout, the reader not
//     stalled, and every change found room in the window (no adapter queued for the drain, none
//     waiting for an id);
//   - otherwise: the reader heard nothing of an attribute that the writer did not change; every
//     attribute whose state the writer changed (on the same entity, from the last quiet point to
//     this one) was heard, its last callback seeing the final state; and no attribute was heard
//     more often than the writer heard it, but for a reader that connected again: on each
//     connect, a reference to an entity outside every tree moves once to the new copy (and a
//     copy outside every tree that went at the close was heard going), one line beyond the
//     writer's for each such attribute of each of the reader's entity objects and connect (two
//     copies of one place that went are two; the reader names which object heard each line).
//
// Local changes of a read-only reader. Right after a quiet point the reader changes its replica
// (a value, a reference, a map entry, a member, a single child, a block's value). Nothing of it
// reaches the writer: its controller, its reactors and its counters stay as they were; the change
// is refused where the connection says (the reader's hook counts the read-only error, or a reader
// that made its side writable sends it and the writer refuses every message). The change stays in
// the reader's replica: at the next quiet point, with no change of the writer in between, the
// reader's dump is the one it had right after the change, and its reactors heard nothing. Then
// the divergence is resolved in a step of its own, either by the writer sending that attribute
// again (a new value or target, the member or the child made again) or by a reconnect, whose
// first announcement announces it again; after it the dumps are equal again and the reader heard
// the attribute come back. Divergences never overlap other changes: what a writer's later change
// of a diverged attribute does is that resolution, and everything else converges as usual.
//
// A first sync under load. Quiet points pause the writer; now and then a step instead keeps it
// changing while the reader waits for its tops to be synced. The reader stalls and takes one
// readStep a round (its messages per step, which each seed draws, few or the default); the writer
// changes more distinct values and texts a round than that step applies, with a few random
// changes, until its changes wait in the drain (a small window fills at once, a large one may not
// within the rounds allowed), then mounts every top again, which announces each afresh as a first
// sync behind the queued load, and goes on changing. Every top, and one that leaves the
// controller and is mounted meanwhile, must be synced on both sides (ByteConnection::isSynced)
// within a counted number of rounds of its announcement (see loadedStep); the failure names the
// seed, the step, and what is not synced on which side. A loaded step may also, each drawn for it,
// make, remove and replace blocks of the controller while the announcement goes (the tree grows
// and shrinks under it), and change a long description of a voltage rail block every round or
// every few (in pieces under a small largest message), and mount an LED on its own whose object
// names a member made at the end of the filling. Where a top turns synced its copy holds what the
// announcement carried: the reader, applying one message at a time, tells the links of its copy
// (every member held, every reference set and its target within the tree) at the message that
// turns it synced, and
// each link that the writer held throughout, from the announcement's start to the step that
// wrote its live mode, must be among them (see loadedStep).
//
// At every release it applies the reader checks that the released copy left its owner and that no
// copy of its replica names it by a reference (see peer/peer.cpp): the writer sends a release only
// after everything that ended the reader's last hold on the entity. Each seed has one step that
// reconnects over such a hold that only the reader's kept replica knows of: an entry of the
// controller that names a bit at a quiet point moves, while the reader is away, to a bit made
// since, which the new pass puts the entry off for; the bit it named is removed and let go of as
// soon as the new connection bound it again, in the same step (see keptEntryStep).
//
// 300 seeds run by default, in ten tests of 30 so that ctest runs them side by side;
// INVRYX_CONVERGENCE_SEEDS runs others: a count ("5000": seeds 1 to 5000) or a range
// ("700-720"). A failure names its seed, the step and what the step did;
// INVRYX_CONVERGENCE_VERBOSE=1 also prints every step of a seed as it runs.
#include <sys/socket.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include <ControllerDump.h>
#include <process/BlocksDump.h>
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Name;
using Miv::Ptr;

/// The seeds of shard `shard` of `shards`: 1 to 300 split evenly, or what
/// INVRYX_CONVERGENCE_SEEDS names (then all of it in shard 0).
std::pair<U32, U32> seeds(U32 shard, U32 shards) {
  char const* env = std::getenv("INVRYX_CONVERGENCE_SEEDS");
  if (!env || !*env) {
    U32 const per = 300 / shards;
    return {shard * per + 1, (shard + 1) * per};
  }
  if (shard != 0) return {1, 0};
  std::string const s(env);
  auto const dash = s.find('-');
  if (dash == std::string::npos) return {1, U32(std::stoul(s))};
  return {U32(std::stoul(s.substr(0, dash))), U32(std::stoul(s.substr(dash + 1)))};
}

class Rng {
 public:
  explicit Rng(U32 seed) : g_(seed) {}
  U32 below(U32 n) { return n == 0 ? 0 : std::uniform_int_distribution<U32>(0, n - 1)(g_); }
  bool chance(U32 percent) { return below(100) < percent; }
  template <class T>
  T const& pick(std::vector<T> const& v) {
    return v[below(U32(v.size()))];
  }
  /// A text: mostly short, sometimes longer than several messages, with any bytes.
  std::string text(U32 longest) {
    U32 const n = chance(70) ? below(24) : below(longest + 1);
    std::string s;
    for (U32 i = 0; i < n; ++i) s += chance(95) ? char('a' + below(26)) : char(below(256));
    return s;
  }
  double number() {
    static double const pool[] = {0.0, 0.5, 1.25, -3.0, 1e300, 4.9e-324, 70.125, 100.0};
    return pool[below(8)];
  }

 private:
  std::mt19937 g_;
};

/// Under the sanitizers a loaded step's window is at most 64 KiB. Behind a larger one the
/// announcement waits for tens of thousands of rounds that take the same few paths again, which
/// there take hours a seed range; the builds without them draw every window.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
constexpr U32 sanitizedWindow = 65536;

template <class T>
std::vector<Ptr<T>> sortedByPlace(std::vector<Ptr<T>> v) {
  std::sort(v.begin(), v.end(), [](auto const& a, auto const& b) { return InvRyxDump::place(a.ptr()) < InvRyxDump::place(b.ptr()); });
  return v;
}

/// The keys of a collection, in the dump's order (so that a seed replays alike).
template <class Map>
auto keysOf(Map const& map) {
  using Key = std::decay_t<decltype(map.iteratorConst()->mivKey())>;
  std::vector<Key> keys;
  for (auto it = map.iteratorConst(); it; ++it) keys.push_back(it->mivKey());
  std::sort(keys.begin(), keys.end(),
            [](Key const& a, Key const& b) { return InvRyxDump::order(a) < InvRyxDump::order(b); });
  return keys;
}

bool within(Miv::Entity const* target, Miv::Entity const* gone) {
  for (Ptr<Miv::Entity const> e = target; e; e = e->parent())
    if (e.ptr() == gone) return true;
  return false;
}

/// The writer's controller, the top entities its references name, and the changes a step makes.
class World {
 public:
  World(U32 seed, U32 longestText) : rng(seed), longestText_(longestText) {}

  Rng rng;
  Ptr<PciRyx> root = new PciRyx(Name("ryx0"));
  std::vector<Ptr<PciFpga>> pciFpgas = {new PciFpga(Name("pf0")), new PciFpga(Name("pf1"))};
  std::vector<Ptr<Port>> ports = {new Port(Name("p1"), PortId(1)), new Port(Name("p2"), PortId(2)),
                                  new Port(Name("p511"), PortId(511))};
  std::vector<Ptr<Gpo>> pins = {new Gpo(Name("pinA")), new Gpo(Name("pinB"))};
  /// What the changes since the last call did, for a failure's message.
  std::string did;
  /// The reader may not hear the step's changes one by one: it is not connected, it stalls, or
  /// the step drops the connection. References then never stay into what leaves the tree (see
  /// the allowance for a reader that connects again, in the quiet point).
  bool apart = true;
  /// The places of the entities removed or replaced since the last quiet point, quoted as the
  /// recorder quotes them but without the closing quote. A reader may have kept such an entity
  /// (a member removed and made again travels as one creation record, which finds the old
  /// member): it then hears its attributes come back to their first values, which the writer's
  /// new entity never heard.
  std::set<std::string> replaced;

  /// Entities that left the controller and were mounted then (see SeedRun::mountLeaver); the
  /// changes reach them as they reach the controller's blocks.
  std::vector<Ptr<Miv::Entity>> mounted;
  /// While true, `leaving` keeps the entity in `caught`, which holds it.
  bool catching = false;
  Ptr<Miv::Entity> caught;

  /// The top entities beside the controller: those mounted before it, in their order, then
  /// those mounted after it.
  std::vector<Ptr<Miv::Entity>> tops() const {
    std::vector<Ptr<Miv::Entity>> t(pciFpgas.begin(), pciFpgas.end());
    t.insert(t.end(), ports.begin(), ports.end());
    t.insert(t.end(), pins.begin(), pins.end());
    t.insert(t.end(), mounted.begin(), mounted.end());
    return t;
  }

  /// Every entity the controller owns, at any depth, and each mounted one with all it owns.
  template <class F>
  void each(F const& f) const {
    eachBelow(root.ptr(), f);
    for (auto const& m : mounted) {
      f(m.ptr());
      eachBelow(m.ptr(), f);
    }
  }
  template <class T>
  std::vector<Ptr<T>> all() const {
    std::vector<Ptr<T>> v;
    each([&](Miv::Entity* e) {
      if (auto* t = dynamic_cast<T*>(e)) v.push_back(t);
    });
    return sortedByPlace(v);
  }
  /// A present entity of type T, or null (sometimes on purpose).
  template <class T>
  Ptr<T> target(U32 nullPercent = 15) {
    auto v = all<T>();
    if (v.empty() || rng.chance(nullPercent)) return nullptr;
    return rng.pick(v);
  }
  Ptr<Gpo> anyGpo() {
    auto v = all<Gpo>();
    v.insert(v.end(), pins.begin(), pins.end());
    if (rng.chance(15)) return nullptr;
    return rng.pick(v);
  }
  /// A target for an LED's object: any entity but the controller and the LEDs (those of the
  /// controller and those mounted after they left it), whose counted references would make a
  /// cycle that nothing frees.
  Ptr<Miv::Entity> anyEntity() {
    std::vector<Ptr<Miv::Entity>> v;
    for (auto const& e : all<Miv::Entity>())
      if (!dynamic_cast<LedBlock*>(e.ptr())) v.push_back(e);
    for (auto const& t : tops())
      if (!dynamic_cast<LedBlock*>(t.ptr())) v.push_back(t);
    if (rng.chance(15)) return nullptr;
    return rng.pick(v);
  }

  void log(std::string const& s) { did += (did.empty() ? "" : "; ") + s; }

  /// Clears every reference into `gone` and what it owns, before it leaves the tree.
  void unlinkInto(Miv::Entity const* gone);
  /// Clears the references into `gone`, or now and then keeps them: they then name an entity
  /// that no mounted tree holds, which the writer announces on its own.
  void unlinkOrKeep(Miv::Entity const* gone) {
    if (!apart && rng.chance(keptReferences)) return log("references into " + InvRyxDump::place(gone) + " kept");
    unlinkInto(gone);
  }
  /// Notes that `e` leaves the tree (see `replaced`) and clears the references into it, or keeps them.
  void leaving(Miv::Entity const* e) {
    left(InvRyxDump::place(e), e->name());
    unlinkOrKeep(e);
    if (catching) caught = const_cast<Miv::Entity*>(e);
  }
  /// Notes an entity that was at `place` (see `replaced`).
  void left(std::string const& place, Miv::Name const& name) {
    replaced.insert(place.substr(0, place.rfind('\'')));
    // Its reactors may also hear it as the removed entity, which has only its own name: its
    // members removed as it dies, where the writer removed them before.
    std::string const alone = InvRyxDump::quoted(name.view());
    replaced.insert(alone.substr(0, alone.size() - 1));
  }

  /// One random change of the controller or of one of its blocks.
  void change();
  /// Changes `n` (at most `pressed`) distinct values and texts of the controller to values they
  /// never had, a round's pressure under load: each is a message or more (a long text in pieces
  /// under a small largest message), and under a small window each waits in the drain.
  void press(U32 n, U64 round);
  static constexpr U32 pressed = 21;
  /// A member in every collection and every single child, then a few changes.
  void build() {
    for (U32 c = 0; c < collections; ++c) member(c, true);
    for (U32 c = 0; c < singleChildren; ++c) single(c, true);
    for (int i = 0; i < 30; ++i) change();
  }

  static constexpr U32 collections = 23;
  /// How often (percent) the references into an entity that leaves the tree stay.
  static constexpr U32 keptReferences = 40;
  static constexpr U32 singleChildren = 18;
  void member(U32 which, bool add);
  void single(U32 which, bool make);
  /// The entities with an owner that some of the controller's references and a few of its
  /// blocks' name, in the order of their places.
  std::vector<Ptr<Miv::Entity>> named() const;

 private:
  template <class F>
  void eachBelow(Miv::Entity* e, F const& f) const;
  void rootValue();
  void rootReference();
  void blockChange();
  void referencedLeaves();
  void ownerLeaves();
  Name name(char const* prefix, U32 n) { return Name(prefix + std::to_string(rng.below(n))); }
  U32 small() { return rng.below(4) * 0x10; }

  /// Makes the member under `fresh` (made again when present), or removes a present one.
  template <class K, class Get, class Del, class Add>
  void churn(char const* what, bool add, std::vector<K> const& keys, K const& fresh, Get const& get, Del const& del,
             Add const& makeIt) {
    if (add) {
      if (auto old = get(fresh)) {
        leaving(old.ptr());
        del(fresh);
      }
      makeIt(fresh);
      log(std::string(what) + " made " + InvRyxDump::value(fresh));
    } else if (!keys.empty()) {
      K const k = rng.pick(keys);
      if (auto old = get(k)) leaving(old.ptr());
      del(k);
      log(std::string(what) + " removed " + InvRyxDump::value(k));
    }
  }
  /// Sets the entry under `fresh` (to null: removes it), or removes a present one.
  template <class K, class Set, class Del>
  void entries(char const* what, bool add, std::vector<K> const& keys, K const& fresh, Set const& set,
               Del const& del) {
    if (add) {
      log(std::string(what) + " set " + InvRyxDump::value(fresh) + " " + set(fresh));
    } else if (!keys.empty()) {
      K const k = rng.pick(keys);
      del(k);
      log(std::string(what) + " removed " + InvRyxDump::value(k));
    }
  }

  U32 longestText_;
};

template <class F>
void World::eachBelow(Miv::Entity* e, F const& f) const {
  auto visit = [&](Miv::Entity* c) {
    if (!c) return;
    f(c);
    eachBelow(c, f);
  };
  auto owned = [&](auto const& map) {
    for (auto it = map.iteratorConst(); it; ++it) visit(const_cast<Miv::Entity*>(static_cast<Miv::Entity const*>(&*it)));
  };
  auto held = [&](auto const& map) {
    for (auto it = map.iteratorConst(); it; ++it) visit(it->fwkPtr());
  };
  if (auto* r = dynamic_cast<PciRyx*>(e)) {
    for (Miv::Entity* c : std::initializer_list<Miv::Entity*>{
             r->connection().ptr(), r->writeProtectBlock().ptr(), r->redundancyBlock().ptr(),
             r->systemResetBlock().ptr(), r->resetCauseBlock().ptr(), r->scratchBlock().ptr(),
             r->testFeaturesBlock().ptr(), r->voniErrorBlock().ptr(), r->microBlazeBlock().ptr(),
             r->extResetCauseBlock().ptr(), r->watchdogBlock().ptr(), r->microblazeBlock().ptr(),
             r->modeControlBlock().ptr(), r->ptpTimeSyncBlock().ptr(), r->pellowyBlock().ptr(),
             r->max24305ConfigBlock().ptr(), r->max24305StatusBlock().ptr()})
      visit(c);
    owned(r->interruptBlocks());
    owned(r->setClearGpoBlocks());
    owned(r->registerGpoBlocks());
    owned(r->ryxXcvrControllers());
    owned(r->voltageRailBlocks());
    owned(r->phyTxEnableBlocks());
    owned(r->fpgaProgrammingBlocks());
    owned(r->userFpgas());
    owned(r->ledFlashRateBlocks());
    owned(r->ledBlocks());
    owned(r->tempSensors());
    owned(r->smbusAccelBlocks());
    held(r->smbusZorlaProxies());
    owned(r->mdioBusSpeedBitsEntries());
    owned(r->mdioAccelBlocks());
    held(r->spiAccelBlocks());
    owned(r->localBuses());
    owned(r->kodmaBlocks());
    owned(r->satelliteAccesses());
  } else if (auto* b = dynamic_cast<RyxInterruptBlock*>(e)) {
    owned(b->bits());
  } else if (auto* b = dynamic_cast<SetClearGpoBlock*>(e)) {
    owned(b->bits());
  } else if (auto* b = dynamic_cast<RegisterGpoBlock*>(e)) {
    owned(b->bits());
  } else if (auto* b = dynamic_cast<RyxFpgaProgrammingBlock*>(e)) {
    owned(b->fpgasToBeProgrammed());
  } else if (auto* b = dynamic_cast<RyxXcvrControllerBlock*>(e)) {
    visit(b->xcvrController().ptr());
  } else if (auto* u = dynamic_cast<UserFpga*>(e)) {
    for (Miv::Entity* c : std::initializer_list<Miv::Entity*>{u->errorBlock().ptr(), u->scratchBlock().ptr(),
                                                             u->programmingBlock().ptr(), u->revisionBlock().ptr(),
                                                             u->statusBlock().ptr()})
      visit(c);
  }
}

void World::unlinkInto(Miv::Entity const* gone) {
  auto in = [gone](auto const& target) { return target && within(target.ptr(), gone); };
  auto clearEntries = [&](auto const& map, auto const& del) {
    for (auto const& k : keysOf(map))
      for (auto it = map.iteratorConst(); it; ++it)
        if (it->mivKey() == k && in(it->value)) {
          del(k);
          break;
        }
  };
  PciRyx& r = *root;
  if (in(r.acLossInterruptBit())) r.acLossInterruptBitIs(nullptr);
  if (in(r.chassisPowerGoodInterrupt())) r.chassisPowerGoodInterruptIs(nullptr);
  if (in(r.chassisPowerGoodGpo())) r.chassisPowerGoodGpoIs(nullptr);
  clearEntries(r.cardPresentGpos(), [&](auto k) { r.cardPresentGpoDel(k); });
  clearEntries(r.cardPresentInterrupts(), [&](auto k) { r.cardPresentInterruptDel(k); });
  clearEntries(r.psuPresentGpos(), [&](auto k) { r.psuPresentGpoDel(k); });
  clearEntries(r.psuPresentInterrupts(), [&](auto k) { r.psuPresentInterruptDel(k); });
  for (auto const& b : all<LedBlock>())
    if (in(b->object())) b->objectIs(nullptr);
  for (auto const& b : all<ModeControlBlock>()) {
    if (in(b->driveResetsGpo())) b->driveResetsGpoIs(nullptr);
    if (in(b->portLogicQsfpGpo())) b->portLogicQsfpGpoIs(nullptr);
  }
  for (auto const& b : all<RyxXcvrControllerBlock>()) {
    if (in(b->interruptBit())) b->interruptBitIs(nullptr);
    if (in(b->reset())) b->resetIs(nullptr);
    if (in(b->portLogicEnable())) b->portLogicEnableIs(nullptr);
    clearEntries(b->ryxProgrammableGpoPinsMap(), [&](auto const& k) { b->ryxProgrammableGpoPinsDel(k); });
  }
  for (auto const& f : all<UserFpga>()) {
    if (in(f->pcieAccessGpo())) f->pcieAccessGpoIs(nullptr);
    clearEntries(f->resetGpos(), [&](auto const& k) { f->resetGpoDel(k); });
    if (auto e = f->errorBlock(); e && in(e->errorReset())) e->errorResetIs(nullptr);
    if (auto p = f->programmingBlock(); p && in(p->programmingDone())) p->programmingDoneIs(nullptr);
    if (auto s = f->statusBlock()) clearEntries(s->statusGpos(), [&](auto const& k) { s->statusGpoDel(k); });
  }
}

void World::change() {
  U32 const pick = rng.below(100);
  if (pick < 22) rootValue();
  else if (pick < 30) rootReference();
  else if (pick < 40) single(rng.below(singleChildren), rng.chance(70));
  else if (pick < 70) member(rng.below(collections), rng.chance(55));
  else blockChange();
}

void World::rootValue() {
  PciRyx& r = *root;
  U32 const v = rng.below(4);
  bool const b = rng.chance(50);
  std::string const t = rng.text(40);
  switch (rng.below(34)) {
    case 0: r.romOffsetIs(v); return log("romOffset " + std::to_string(v));
    case 1: r.revisionRegisterIs(v); return log("revisionRegister " + std::to_string(v));
    case 2: r.stateRegisterIs(v); return log("stateRegister " + std::to_string(v));
    case 3: r.moduleTypeRegisterIs(v); return log("moduleTypeRegister " + std::to_string(v));
    case 4: r.dmaApertureRegisterIs(v); return log("dmaApertureRegister " + std::to_string(v));
    case 5: r.chipIdIs(v); return log("chipId " + std::to_string(v));
    case 6: r.interruptIrqConfiguredIs(b); return log("interruptIrqConfigured");
    case 7: r.interruptIrqIs(v); return log("interruptIrq " + std::to_string(v));
    case 8: r.crcErrorInterruptConfiguredIs(b); return log("crcErrorInterruptConfigured");
    case 9: r.crcErrorInterruptIrqIs(v); return log("crcErrorInterruptIrq");
    case 10: r.crcErrorInterruptPanicIs(b); return log("crcErrorInterruptPanic");
    case 11: r.ptpOffsetsConfiguredIs(b); return log("ptpOffsetsConfigured");
    case 12: r.ptpHighOffsetIs(v); return log("ptpHighOffset");
    case 13: r.ptpLowOffsetIs(v); return log("ptpLowOffset");
    case 14: r.nmiHandlerConfiguredIs(b); return log("nmiHandlerConfigured");
    case 15: {
      // Now and then a number that names no handler: it is applied as read.
      U32 const n = rng.chance(10) ? 9 : 1 + v;
      r.nmiHandlerTypeIs(NmiHandlerType(n));
      return log("nmiHandlerType " + std::to_string(n));
    }
    case 16: r.nmiGpioBitIs(v); return log("nmiGpioBit");
    case 17: r.msiConfiguredIs(b); return log("msiConfigured");
    case 18: r.msiRearmOffsetIs(v); return log("msiRearmOffset");
    case 19: r.setIntrPollIs(b); return log("setIntrPoll");
    case 20: r.descriptionIs(Miv::String8(t)); return log("description");
    case 21: r.modelNameIs(Miv::String8(t)); return log("modelName");
    case 22: r.vendorTypeIs(Miv::String8(t)); return log("vendorType");
    case 23: r.hardwareRevIs(Miv::String8(t)); return log("hardwareRev");
    case 24: r.firmwareRevIs(Miv::String8(t)); return log("firmwareRev");
    case 25: r.serialNumIs(Miv::String8(t)); return log("serialNum");
    case 26: r.mfgNameIs(Miv::String8(t)); return log("mfgName");
    case 27: r.mfgDateIs(Miv::String8(t)); return log("mfgDate");
    case 28: r.apiIs(Miv::String8(t)); return log("api");
    case 29: r.requirementIs(Requirement(rng.chance(10) ? 7 : v % 3)); return log("requirement");
    case 30: r.uNumIs(U16(v * 0x4001)); return log("uNum");
    case 31: {
      PciAddress a;
      a.domain = U16(v * 0x1001);
      a.bus = U8(rng.below(3));
      a.device = U8(rng.below(32));
      a.function = U8(rng.below(8));
      r.addressIs(a);
      return log("address");
    }
    case 32: {
      PciId i;
      i.vendorId = U16(0x10ee + v);
      i.deviceId = U16(rng.below(3));
      i.subsystemVendorId = U16(rng.below(2));
      i.subsystemId = U16(rng.below(65536));
      r.pciIdIs(i);
      return log("pciId");
    }
    default: r.romOffsetIs(v + 0x100); return log("romOffset");
  }
}

void World::press(U32 n, U64 round) {
  PciRyx& r = *root;
  U32 const v = 0x10000 + U32(round);
  for (U32 i = 0; i < n && i < pressed; ++i) {
    Miv::String8 const t("press " + std::to_string(round) + std::string(rng.below(longestText_ + 1), 'p'));
    switch ((U32(round) * 5 + i) % pressed) {
      case 0: r.romOffsetIs(v); break;
      case 1: r.revisionRegisterIs(v); break;
      case 2: r.stateRegisterIs(v); break;
      case 3: r.moduleTypeRegisterIs(v); break;
      case 4: r.dmaApertureRegisterIs(v); break;
      case 5: r.chipIdIs(v); break;
      case 6: r.interruptIrqIs(v); break;
      case 7: r.crcErrorInterruptIrqIs(v); break;
      case 8: r.ptpHighOffsetIs(v); break;
      case 9: r.ptpLowOffsetIs(v); break;
      case 10: r.nmiGpioBitIs(v); break;
      case 11: r.msiRearmOffsetIs(v); break;
      case 12: r.descriptionIs(t); break;
      case 13: r.modelNameIs(t); break;
      case 14: r.vendorTypeIs(t); break;
      case 15: r.hardwareRevIs(t); break;
      case 16: r.firmwareRevIs(t); break;
      case 17: r.serialNumIs(t); break;
      case 18: r.mfgNameIs(t); break;
      case 19: r.mfgDateIs(t); break;
      default: r.apiIs(t); break;
    }
  }
}

void World::rootReference() {
  PciRyx& r = *root;
  switch (rng.below(4)) {
    case 0: {
      Ptr<PciFpga> f = rng.chance(20) ? nullptr : rng.pick(pciFpgas);
      r.pciFpgaIs(f);
      return log("pciFpga -> " + InvRyxDump::place(f.ptr()));
    }
    case 1: {
      auto t = target<RyxInterruptBlockBit>();
      r.acLossInterruptBitIs(t);
      return log("acLossInterruptBit -> " + InvRyxDump::place(t.ptr()));
    }
    case 2: {
      auto t = target<RyxInterruptBlockBit>();
      r.chassisPowerGoodInterruptIs(t);
      return log("chassisPowerGoodInterrupt -> " + InvRyxDump::place(t.ptr()));
    }
    default: {
      auto t = target<RegisterGpo>();
      r.chassisPowerGoodGpoIs(t);
      return log("chassisPowerGoodGpo -> " + InvRyxDump::place(t.ptr()));
    }
  }
}

void World::single(U32 which, bool make) {
  PciRyx& r = *root;
  Name const n = name("s", 2);
  U32 const o = small();
  // Each child: its getter, its making (an equal child is kept, another replaces it) and its removal.
  auto one = [&](char const* what, auto const& get, auto const& makeIt, auto const& del) {
    auto const old = get();
    std::string const oldPlace = old ? InvRyxDump::place(old.ptr()) : std::string();
    if (old) unlinkOrKeep(old.ptr());
    if (make) {
      makeIt();
      if (old && get() != old) left(oldPlace, old->name());
      log(std::string(what) + " " + n.str() + " " + std::to_string(o));
    } else {
      if (old) leaving(old.ptr());
      del();
      log(std::string(what) + " removed");
    }
  };
#define INVRYX_SINGLE(case_, attr, ...)                                                         \
  case case_:                                                                                   \
    return one(                                                                                 \
        #attr, [&] { return r.attr(); }, [&] { r.attr##Is(__VA_ARGS__); }, [&] { r.attr##Del(); });
  switch (which) {
    INVRYX_SINGLE(0, writeProtectBlock, n, o)
    INVRYX_SINGLE(1, redundancyBlock, n, o)
    INVRYX_SINGLE(2, systemResetBlock, n, o)
    INVRYX_SINGLE(3, resetCauseBlock, n, o)
    INVRYX_SINGLE(4, scratchBlock, n, o)
    INVRYX_SINGLE(5, testFeaturesBlock, n, o)
    INVRYX_SINGLE(6, voniErrorBlock, n, o)
    INVRYX_SINGLE(7, microBlazeBlock, n, o)
    INVRYX_SINGLE(8, extResetCauseBlock, n, o)
    INVRYX_SINGLE(9, watchdogBlock, n, o, o / 16)
    INVRYX_SINGLE(10, microblazeBlock, n, o, 0x1000, 0x2000 + o)
    INVRYX_SINGLE(11, modeControlBlock, n, o)
    INVRYX_SINGLE(12, ptpTimeSyncBlock, n, o)
    INVRYX_SINGLE(13, pellowyBlock, n, o)
    INVRYX_SINGLE(14, max24305ConfigBlock, n, o)
    INVRYX_SINGLE(15, max24305StatusBlock, n, o)
    INVRYX_SINGLE(16, connection, o / 16)
    default:
      // The connection again, with a link that differs more often.
      return one(
          "connection", [&] { return r.connection(); }, [&] { r.connectionIs(rng.below(8)); },
          [&] { r.connectionDel(); });
  }
#undef INVRYX_SINGLE
}

void World::member(U32 which, bool add) {
  PciRyx& r = *root;
  Name const n = name("m", 3);
  U32 const o = small();
  Hardware::KobusAccelId const id(rng.below(4));
  static double const speeds[] = {1.0, 2.5, 10.0};
  Units::Megahertz const mhz(speeds[rng.below(3)]);
#define INVRYX_OWNED(case_, attr, map, key, ...)                                                       \
  case case_:                                                                                          \
    return churn(                                                                                      \
        #attr, add, keysOf(r.map()), key, [&](auto const& k) { return r.attr(k); },                    \
        [&](auto const& k) { r.attr##Del(k); }, [&](auto const& k) { r.attr##Is(k __VA_OPT__(, ) __VA_ARGS__); });
#define INVRYX_REFS(case_, attr, map, key, Target)                                               \
  case case_:                                                                                    \
    return entries(                                                                              \
        #attr, add, keysOf(r.map()), key,                                                        \
        [&](auto const& k) {                                                                     \
          auto t = target<Target>(25);                                                           \
          r.attr##Is(k, t);                                                                      \
          return "-> " + InvRyxDump::place(t.ptr());                                             \
        },                                                                                       \
        [&](auto const& k) { r.attr##Del(k); });
  switch (which) {
    INVRYX_OWNED(0, interruptBlock, interruptBlocks, n, o)
    INVRYX_OWNED(1, setClearGpoBlock, setClearGpoBlocks, n, o)
    INVRYX_OWNED(2, registerGpoBlock, registerGpoBlocks, n, o)
    INVRYX_REFS(3, cardPresentGpo, cardPresentGpos, Fru::SlotId(rng.below(4)), RegisterGpo)
    INVRYX_REFS(4, cardPresentInterrupt, cardPresentInterrupts, Fru::SlotId(rng.below(4)), RyxInterruptBlockBit)
    INVRYX_REFS(5, psuPresentGpo, psuPresentGpos, U8(rng.below(4)), RegisterGpo)
    INVRYX_REFS(6, psuPresentInterrupt, psuPresentInterrupts, U8(rng.below(4)), RyxInterruptBlockBit)
    INVRYX_OWNED(7, ryxXcvrController, ryxXcvrControllers, n, o)
    INVRYX_OWNED(8, voltageRailBlock, voltageRailBlocks, n, o)
    INVRYX_OWNED(9, phyTxEnableBlock, phyTxEnableBlocks, n, o, rng.below(3))
    INVRYX_OWNED(10, fpgaProgrammingBlock, fpgaProgrammingBlocks, n, o)
    INVRYX_OWNED(11, userFpga, userFpgas, name("f", 2))
    INVRYX_OWNED(12, ledFlashRateBlock, ledFlashRateBlocks, n, o, rng.below(3))
    INVRYX_OWNED(13, ledBlock, ledBlocks, n, o, Units::Meters(rng.number()), Units::Meters(0.25))
    INVRYX_OWNED(14, tempSensor, tempSensors, Hardware::SensorId(U8(rng.below(4))))
    INVRYX_OWNED(15, smbusAccelBlock, smbusAccelBlocks, id, o)
    INVRYX_OWNED(16, smbusZorlaProxy, smbusZorlaProxies, id)
    INVRYX_OWNED(17, mdioBusSpeedBits, mdioBusSpeedBitsEntries, mhz, U8(rng.below(4)))
    INVRYX_OWNED(18, mdioAccelBlock, mdioAccelBlocks, id, o, Units::Megahertz(speeds[rng.below(3)]))
    INVRYX_OWNED(19, spiAccelBlock, spiAccelBlocks, id, o)
    INVRYX_OWNED(20, localBus, localBuses, n)
    INVRYX_OWNED(21, kodmaBlock, kodmaBlocks, n, o, rng.below(2), rng.below(2))
    default:
      INVRYX_OWNED(22, satelliteAccess, satelliteAccesses, n)
  }
#undef INVRYX_OWNED
#undef INVRYX_REFS
}

void World::blockChange() {
  auto const text = [&] { return Miv::String8(rng.text(longestText_)); };
  U32 const v = rng.below(4);
  bool const b = rng.chance(50);
  switch (rng.below(15)) {
    case 0:
      if (auto x = target<LedBlock>(0)) {
        if (rng.chance(50)) {
          auto t = anyEntity();
          x->objectIs(t);
          return log(InvRyxDump::place(x.ptr()) + " object -> " + InvRyxDump::place(t.ptr()));
        }
        x->capabilityIs(LedCapability(b, v));
        return log(InvRyxDump::place(x.ptr()) + " capability");
      }
      return;
    case 1:
      if (auto x = target<PtpTimeSyncBlock>(0)) x->bypassRevCheckIs(b), log("bypassRevCheck");
      if (auto x = target<Max24305ConfigBlock>(0)) x->spiResetSupportedIs(b), log("spiResetSupported");
      return;
    case 2:
      if (auto x = target<ModeControlBlock>(0)) {
        x->driveResetsGpoIs(target<RegisterGpo>());
        if (rng.chance(50)) x->portLogicQsfpGpoIs(target<RegisterGpo>());
        log("modeControlBlock references");
      }
      return;
    case 3:
      if (auto x = target<RyxFpgaProgrammingBlock>(0)) {
        Name const n = name("fp", 3);
        churn(
            "fpgaToBeProgrammed", rng.chance(60), keysOf(x->fpgasToBeProgrammed()), n,
            [&](auto const& k) { return x->fpgaToBeProgrammed(k); }, [&](auto const& k) { x->fpgaToBeProgrammedDel(k); },
            [&](auto const& k) { x->fpgaToBeProgrammedIs(k, Miv::String8("image" + std::to_string(v)), U8(v)); });
      }
      return;
    case 4:
      if (auto x = target<RyxInterruptBlock>(0)) {
        churn(
            "interrupt bit", rng.chance(60), keysOf(x->bits()), rng.below(6), [&](U32 k) { return x->bit(k); },
            [&](U32 k) { x->bitDel(k); }, [&](U32 k) { x->bitIs(k); });
      }
      return;
    case 5:
      if (auto x = target<RyxTempSensor>(0)) {
        switch (rng.below(8)) {
          case 0: x->descriptionIs(text()); return log("sensor description");
          case 1: x->groupNameIs(text()); return log("sensor groupName");
          case 2: x->localIdIs(Hardware::SensorId(U8(v))); return log("sensor localId");
          case 3:
            x->overheatThresholdIs(Units::Celsius(rng.number()));
            x->criticalThresholdIs(Units::Celsius(rng.number()));
            x->targetTemperatureIs(Units::Celsius(rng.number()));
            x->hystTempIs(Units::Celsius(rng.number()));
            x->offsetIs(Units::Celsius(rng.number()));
            return log("sensor temperatures");
          case 4:
            x->ultimateGainFrontToBackIs(rng.number());
            x->ultimateGainBackToFrontIs(rng.number());
            x->ultimatePeriodFrontToBackIs(rng.number());
            x->ultimatePeriodBackToFrontIs(rng.number());
            return log("sensor loop");
          case 5: x->positionIs(Hardware::TempSensorPosition(rng.chance(10) ? 77 : v)); return log("sensor position");
          case 6:
            x->truThermEnableIs(b);
            x->alertDisabledIs(rng.chance(50));
            x->ignoreForBoardInitializationIs(rng.chance(50));
            return log("sensor flags");
          default: x->regOffsetIs(v); return log("sensor regOffset");
        }
      }
      return;
    case 6:
      if (auto x = target<RyxXcvrControllerBlock>(0)) {
        switch (rng.below(5)) {
          case 0: x->interruptBitIs(target<RyxInterruptBlockBit>()); return log("xcvr interruptBit");
          case 1: x->resetIs(anyGpo()); return log("xcvr reset");
          case 2: x->portLogicEnableIs(target<RegisterGpo>()); return log("xcvr portLogicEnable");
          case 3:
            return entries(
                "xcvr pins", rng.chance(60), keysOf(x->ryxProgrammableGpoPinsMap()),
                Miv::String8("pin" + std::to_string(v)),
                [&](auto const& k) {
                  auto t = anyGpo();
                  x->ryxProgrammableGpoPinsIs(k, t);
                  return "-> " + InvRyxDump::place(t.ptr());
                },
                [&](auto const& k) { x->ryxProgrammableGpoPinsDel(k); });
          default:
            if (auto old = x->xcvrController()) leaving(old.ptr());
            if (b) x->xcvrControllerIs(name("ctl", 2)), log("xcvrController made");
            else x->xcvrControllerDel(), log("xcvrController removed");
            return;
        }
      }
      return;
    case 7:
      if (auto x = target<SatelliteAccess>(0)) {
        x->pageRegIs(v);
        if (b) x->pageOffsetRegIs(v + 4);
        x->maskIs(rng.below(3) * 0xff);
        log("satellite registers");
      }
      return;
    case 8:
      if (auto x = target<TxEnableBlock>(0)) {
        if (rng.chance(60)) {
          auto p = rng.pick(ports);
          x->portIs(p);
          return log("port " + InvRyxDump::place(p.ptr()));
        }
        auto ks = keysOf(x->ports());
        if (!ks.empty()) x->portDel(rng.pick(ks)), log("port removed");
      }
      return;
    case 9:
      if (auto x = target<VoltageRailBlock>(0)) {
        switch (rng.below(3)) {
          case 0: x->descriptionIs(text()); return log("rail description");
          case 1: x->controlBitOffsetIs(U8(v)), x->voltageMarginBitOffsetIs(U8(rng.below(3))); return log("rail offsets");
          default: x->voltageMarginValueIs(U16(v * 0x5555)); return log("rail margin");
        }
      }
      return;
    case 10:
      if (auto x = target<ExtResetCauseBlock>(0)) {
        U8 const cause = U8(rng.below(4));
        if (rng.chance(60)) {
          ReloadCause::ExtResetReason reason;
          reason.causeId = cause;
          reason.name = Miv::String8("cause" + std::to_string(v));
          reason.description = Miv::String8(rng.text(20));
          reason.source = "cpld";
          reason.mask = 1u << v;
          x->reasonsIs(reason);
          return log("reason " + std::to_string(cause));
        }
        x->reasonsDel(cause);
        return log("reason removed " + std::to_string(cause));
      }
      return;
    case 11: {
      // The GPO blocks' bits, and their outputs' active type.
      std::vector<Ptr<Miv::Entity>> blocks;
      for (auto const& x : all<SetClearGpoBlock>()) blocks.push_back(x);
      for (auto const& x : all<RegisterGpoBlock>()) blocks.push_back(x);
      if (blocks.empty()) return;
      auto const& blk = rng.pick(blocks);
      U32 const pos = rng.below(6);
      bool const add = rng.chance(60);
      if (auto* s = dynamic_cast<SetClearGpoBlock*>(blk.ptr())) {
        churn(
            "setClear bit", add, keysOf(s->bits()), pos, [&](U32 k) { return s->bit(k); }, [&](U32 k) { s->bitDel(k); },
            [&](U32 k) { s->bitIs(k); });
      } else if (auto* g = dynamic_cast<RegisterGpoBlock*>(blk.ptr())) {
        churn(
            "register bit", add, keysOf(g->bits()), pos, [&](U32 k) { return g->bit(k); }, [&](U32 k) { g->bitDel(k); },
            [&](U32 k) { g->bitIs(k); });
      }
      return;
    }
    case 14:
      return rng.chance(50) ? referencedLeaves() : ownerLeaves();
    case 12:
      if (auto g = target<Gpo>(0)) {
        g->activeTypeIs(ActiveType(b ? 1 : 0));
        log(InvRyxDump::place(g.ptr()) + " activeType");
      }
      if (rng.chance(30)) rng.pick(pins)->activeTypeIs(ActiveType(rng.below(2)));
      return;
    default:
      if (auto f = target<UserFpga>(0)) {
        Name const n = name("u", 2);
        U32 const o = small();
        switch (rng.below(9)) {
          case 0: f->pollIntervalIs(rng.number()); return log("pollInterval");
          case 1:
            if (auto old = f->errorBlock()) leaving(old.ptr());
            if (b) f->errorBlockIs(n);
            else f->errorBlockDel();
            return log("errorBlock");
          case 2:
            if (auto old = f->scratchBlock()) leaving(old.ptr());
            if (b) f->scratchBlockIs(n, o);
            else f->scratchBlockDel();
            return log("fpga scratchBlock");
          case 3:
            if (auto old = f->programmingBlock()) leaving(old.ptr());
            if (b) f->programmingBlockIs(n, o);
            else f->programmingBlockDel();
            return log("programmingBlock");
          case 4:
            if (auto old = f->statusBlock()) leaving(old.ptr());
            if (b) f->statusBlockIs(n, o);
            else f->statusBlockDel();
            return log("statusBlock");
          case 5: {
            auto t = target<SetClearGpo>(30);
            f->resetGpoIs(Miv::String8("r" + std::to_string(v)), t);
            return log("resetGpo -> " + InvRyxDump::place(t.ptr()));
          }
          case 6: f->pcieAccessGpoIs(target<RegisterGpo>()); return log("pcieAccessGpo");
          case 7:
            if (auto e = f->errorBlock()) e->errorResetIs(target<RegisterGpo>()), log("errorReset");
            if (auto p = f->programmingBlock()) p->programmingDoneIs(target<RegisterGpo>()), log("programmingDone");
            return;
          default:
            if (auto s = f->statusBlock()) {
              s->statusGpoIs(Miv::String8("st" + std::to_string(v)), target<RegisterGpo>(30));
              log("statusGpo");
            }
            return;
        }
      }
      return;
  }
}

std::vector<Ptr<Miv::Entity>> World::named() const {
  PciRyx& r = *root;
  std::vector<Ptr<Miv::Entity>> named;
  auto add = [&](Miv::Entity* t) {
    if (t && t->parent()) named.push_back(t);
  };
  auto entries = [&](auto const& map) {
    for (auto it = map.iteratorConst(); it; ++it) add(it->value.ptr());
  };
  add(r.acLossInterruptBit().ptr());
  add(r.chassisPowerGoodInterrupt().ptr());
  add(r.chassisPowerGoodGpo().ptr());
  entries(r.cardPresentGpos());
  entries(r.cardPresentInterrupts());
  entries(r.psuPresentGpos());
  entries(r.psuPresentInterrupts());
  for (auto const& f : all<UserFpga>()) {
    add(f->pcieAccessGpo().ptr());
    entries(f->resetGpos());
  }
  for (auto const& b : all<LedBlock>()) add(b->object().ptr());
  return sortedByPlace(named);
}

void World::referencedLeaves() {
  // A bit that a reference names leaves its block while the references stay: they name an entity
  // that no mounted tree holds. Made again later under its position, it is another entity.
  if (apart) return;
  auto const named = this->named();
  if (named.empty()) return;
  auto const t = rng.pick(named);
  Miv::Entity* const owner = t->parent().ptr();
  std::function<void()> remove;
  if (auto* g = dynamic_cast<RegisterGpo*>(t.ptr()); g && dynamic_cast<RegisterGpoBlock*>(owner))
    remove = [=] { static_cast<RegisterGpoBlock*>(owner)->bitDel(g->bitpos()); };
  else if (auto* c = dynamic_cast<SetClearGpo*>(t.ptr()); c && dynamic_cast<SetClearGpoBlock*>(owner))
    remove = [=] { static_cast<SetClearGpoBlock*>(owner)->bitDel(c->bitpos()); };
  else if (auto* i = dynamic_cast<RyxInterruptBlockBit*>(t.ptr()); i && dynamic_cast<RyxInterruptBlock*>(owner))
    remove = [=] { static_cast<RyxInterruptBlock*>(owner)->bitDel(i->bitpos()); };
  else
    return;
  std::string const place = InvRyxDump::place(t.ptr());
  left(place, t->name());
  remove();
  log(place + " left its block, its references kept");
}

void World::ownerLeaves() {
  // A block of the controller whose bit a reference names leaves it while the references stay:
  // nothing holds the block, which goes, and the bits that the references hold live on outside
  // every tree.
  if (apart) return;
  PciRyx& r = *root;
  std::vector<Ptr<Miv::Entity>> owners;
  for (auto const& t : named())
    if (auto owner = t->parent(); owner && owner->parent().ptr() == &r) owners.push_back(owner);
  if (owners.empty()) return;
  auto const owner = rng.pick(owners);
  Name const n = owner->name();
  std::string const place = InvRyxDump::place(owner.ptr());
  left(place, n);
  if (dynamic_cast<RyxInterruptBlock*>(owner.ptr())) r.interruptBlockDel(n);
  else if (dynamic_cast<SetClearGpoBlock*>(owner.ptr())) r.setClearGpoBlockDel(n);
  else if (dynamic_cast<RegisterGpoBlock*>(owner.ptr())) r.registerGpoBlockDel(n);
  else return;
  log(place + " left the controller, the references into it kept");
}

// ---------------------------------------------------------------------------------------------

/// A local change of the reader's replica, and how the writer resolves it.
struct Local {
  std::string request;  ///< the peer's "local ctl ..." request
  std::string key;      ///< the recorder's key of the attribute it changes
  std::string subtree;  ///< a removed entity's place, quoted without the closing quote, or empty
  std::function<bool(World&)> resend;  ///< the writer sends that attribute again; false: it cannot
};

/// What a reader may hear beyond the writer's changes over one interval.
struct Allowance {
  /// Lines not held against the writer's at all (on an entity that left the tree, say).
  std::function<bool(std::string const&)> exempt = [](std::string const&) { return false; };
  /// Lines of a reconnect's move (a reference moved to the new copy of an entity outside every
  /// tree, or an attribute of a copy outside every tree that went at the close), of which each
  /// attribute of each entity object of the reader may be heard `moves` times beyond the writer's
  /// changes: two copies of one place are two attributes.
  std::function<bool(std::string const&)> move = [](std::string const&) { return false; };
  U32 moves = 0;
  /// Changes of the writer that the reader need not hear as a change: on a top that the reader's
  /// new copy may have become the top of with the change already in its state.
  std::function<bool(std::string const&)> arrived = [](std::string const&) { return false; };
};

/// The reader's heard lines against the writer's, over one interval (see the top of the file).
struct HeardCheck {
  /// The writer's last state of a key: the entity that heard it, the state as that entity's
  /// (Recorder::Heard::same), and the line.
  struct Last {
    U64 entity;
    std::string same;
    std::string line;
  };
  std::map<std::string, Last> state;

  /// `writer`'s lines are named by `names`, as the reader named its own; `readerBy` holds the
  /// reader's entity object that heard each of its lines.
  void expect(std::vector<Recorder::Heard> const& writer, Recorder::Namer const& names,
              std::vector<std::string> const& reader, std::vector<U64> const& readerBy, bool exact,
              Allowance const& allowance) {
    EXPECT_EQ(readerBy.size(), reader.size()) << "the reader did not say who heard each line";
    std::vector<std::string> w;
    bool const failedBefore = ::testing::Test::HasFailure();
    struct Lines {
      ~Lines() {
        if (!failedBefore && ::testing::Test::HasFailure()) {
          std::string text = "the writer heard:\n";
          for (auto const& l : w) text += "  " + l + "\n";
          text += "the reader heard:\n";
          for (auto const& l : r) text += "  " + l + "\n";
          ADD_FAILURE() << text;
        }
      }
      bool failedBefore;
      std::vector<std::string> const& w;
      std::vector<std::string> const& r;
    } shown{failedBefore, w, reader};
    auto before = state;
    std::map<std::string, U64> heardBy;
    std::set<std::string> shared;
    for (auto const& h : writer) {
      w.push_back(h.line(names));
      state[h.key] = {h.entity, h.same(), w.back()};
      if (auto [it, fresh] = heardBy.emplace(h.key, h.entity); !fresh && it->second != h.entity) shared.insert(h.key);
    }
    if (exact) {
      std::vector<std::string> sortedW = w, sortedR = reader;
      std::sort(sortedW.begin(), sortedW.end());
      std::sort(sortedR.begin(), sortedR.end());
      EXPECT_EQ(sortedR, sortedW) << "the reader's reactors heard otherwise than the writer's";
      return;
    }
    std::map<std::string, int> countW, countR;
    std::map<std::pair<std::string, U64>, U32> moved;
    std::map<std::string, std::string> lastR;
    for (auto const& l : w) ++countW[Recorder::key(l)];
    for (std::size_t i = 0; i < reader.size(); ++i) {
      std::string const& l = reader[i];
      std::string const k = Recorder::key(l);
      lastR[k] = l;
      if (allowance.exempt(l)) continue;
      if (allowance.move(l))
        if (U32& m = moved[{k, i < readerBy.size() ? readerBy[i] : 0}]; m < allowance.moves) {
          ++m;
          continue;
        }
      ++countR[k];
    }
    for (auto const& [k, n] : countR) {
      if (!countW.count(k)) {
        ADD_FAILURE() << "the reader heard what the writer did not change: " << lastR[k];
      } else {
        EXPECT_LE(n, countW[k]) << "the reader heard more often than the writer changed: " << lastR[k];
      }
    }
    for (auto const& [k, now] : state) {
      auto const was = before.find(k);
      if (was == before.end() || was->second.entity != now.entity || was->second.same == now.same) continue;
      if (allowance.exempt(now.line)) continue;  // on an entity that left the tree, say
      if (shared.count(k)) continue;              // two entities of one place (members of two collections)
      auto const heard = lastR.find(k);
      if (heard == lastR.end()) {
        if (allowance.arrived(now.line)) continue;
        // A reference moved to a new target at the old one's place: a member removed and made
        // again with the same parameters, which the reader may have kept as its one copy.
        if (now.same.rfind("-> #", 0) == 0 && was->second.line == now.line) continue;
        ADD_FAILURE() << "the reader did not hear a change of the writer: " << now.line;
      } else if (!allowance.arrived(now.line)) {
        EXPECT_EQ(heard->second, now.line) << "the reader's last callback saw another state";
      }
    }
  }
};

/// Whether a heard line may be a connect's move (see Allowance): on an entity outside every tree
/// ("~'m2' bit[1]: gone"), or a reference to one, be it one the dump shows outside ("'ryx0'
/// cardPresentGpo[7]: -> outside[2]") or one it no longer shows, by its place then ("'ryx0'
/// cardPresentGpo[7]: -> ~''#15 (not shown)"); or a reference to an entity of a top of `late`,
/// those mounted after the controller.
bool movedOnConnect(std::string const& line, std::vector<Ptr<Miv::Entity>> const& late) {
  if (line.rfind('~', 0) == 0) return true;
  std::size_t const to = line.find(": -> ");
  if (to == std::string::npos) return false;
  std::string_view const target = std::string_view(line).substr(to + 5);
  if (target.rfind("outside[", 0) == 0 || target.rfind('~', 0) == 0) return true;
  return std::any_of(late.begin(), late.end(), [&](Ptr<Miv::Entity> const& t) {
    std::string const name = InvRyxDump::quoted(t->name().view());
    std::string_view const open = std::string_view(name).substr(0, name.size() - 1);
    return target.rfind(name, 0) == 0 || (target.rfind(open, 0) == 0 && target.substr(open.size(), 1) == "/");
  });
}

/// Whether a heard line is on one of the tops `late` (a top mounted after the controller) or below
/// it.
bool onLateTop(std::string const& line, std::vector<Ptr<Miv::Entity>> const& late) {
  return std::any_of(late.begin(), late.end(), [&](Ptr<Miv::Entity> const& t) {
    std::string const name = InvRyxDump::quoted(t->name().view());
    std::string_view const open = std::string_view(name).substr(0, name.size() - 1);
    return line.rfind(name + " ", 0) == 0 || (line.rfind(open, 0) == 0 && line.substr(open.size(), 1) == "/");
  });
}

/// The lines of a dump, each after the lines that enclose it (less indented, above it), so that
/// a line shows where it is.
std::vector<std::string> placed(std::string const& text) {
  std::vector<std::string> out;
  std::vector<std::pair<std::size_t, std::string>> enclosing;
  for (auto const& l : lines(text)) {
    std::size_t const indent = std::min(l.find_first_not_of(' '), l.size());
    while (!enclosing.empty() && enclosing.back().first >= indent) enclosing.pop_back();
    std::string path;
    for (auto const& e : enclosing) path += e.second + " / ";
    out.push_back(path + l.substr(indent));
    enclosing.emplace_back(indent, l.substr(indent));
  }
  return out;
}

/// The lines of two dumps that the other lacks, each where it is, in order: "-" the reader's,
/// "+" the writer's.
std::string difference(std::string const& reader, std::string const& writer) {
  auto const r = placed(reader), w = placed(writer);
  std::multiset<std::string> onlyR(r.begin(), r.end()), onlyW(w.begin(), w.end());
  for (auto const& l : r)
    if (auto it = onlyW.find(l); it != onlyW.end()) onlyW.erase(it), onlyR.erase(onlyR.find(l));
  std::string out;
  auto const show = [&](std::vector<std::string> const& all, std::multiset<std::string>& only, char const* sign) {
    for (auto const& l : all)
      if (auto it = only.find(l); it != only.end()) out += sign + l + "\n", only.erase(it);
  };
  show(r, onlyR, "- ");
  show(w, onlyW, "+ ");
  return out.empty() ? "the same lines in another order\n" : out;
}

/// The dumps of a controller and of the other top entities.
struct Dumps {
  std::string controller;
  std::string blocks;
};

/// The options a seed draws for its connection.
struct Draw {
  explicit Draw(U32 seed) : rng(seed), loads(seed ^ 0x4c6f6164u), keeps(seed ^ 0x4b657074u) {
    static U32 const smallest[] = {200, 300, 512, 1024};
    maxMessage = rng.chance(65) ? smallest[rng.below(4)] : 0;
    hostile = rng.chance(30);
    smallSocket = rng.chance(50);
    steps = 20 + rng.below(16);
    static U32 const perStep[] = {0, 0, 1, 3, 16};
    messagesPerStep = perStep[loads.below(5)];
    keptAt = keeps.below(steps);
  }
  Rng rng;
  /// The reader's messages per step and which steps load the first sync, drawn apart from `rng`
  /// and the world's, so that the rest of a seed's schedule stays as it was up to a loaded step.
  Rng loads;
  /// What the reconnect over a kept entry draws (SeedRun::keptEntryStep), apart from the others.
  Rng keeps;
  U32 maxMessage = 0;  ///< 0: the default; small ones cut long texts into many pieces
  bool hostile = false;
  bool smallSocket = false;
  U32 steps = 0;
  U32 messagesPerStep = 0;  ///< what one readStep of the reader applies; 0: the connection's default
  U32 keptAt = 0;           ///< the step that is a reconnect over a kept entry
};

/// One reader process serves the seeds of a test one after the other, each with a new replica.
struct Shard {
  Shard() : path(dir.path + "/attrlog"), reader(path) {}
  TempDir dir;
  std::string path;
  ReaderProcess reader;
};

struct SeedRun {
  SeedRun(U32 seed, Shard& shard)
      : seed(seed),
        draw(seed),
        path(shard.path),
        world(seed * 2654435761u + 1, draw.maxMessage ? 3 * draw.maxMessage : 300),
        writer(path),
        reader(shard.reader) {
    reader.expectOk("reset");
    window = windowDraw(draw.rng);
    writer.mountTrees = false;
    // The top entities that the controller's references name go first: mounted after it, each
    // would come to a reconnecting reader first as a new copy announced for the reference.
    writer.mounts = world.tops();
    writer.mounts.push_back(world.root);
    writer.recorder.watch(world.root.ptr());
    for (auto const& p : world.pins) writer.recorder.watch(p.ptr());
    options.maxMessageSize = draw.maxMessage;
    options.peerName = "reader";
  }

  static U32 windowDraw(Rng& g) {
    static U32 const windows[] = {1, 2, 7, 40, 300, 4096, 65536, 1u << 22};
    return windows[g.below(8)];
  }

  std::string describe() const {
    std::ostringstream o;
    o << "seed " << seed << " (max message " << draw.maxMessage << ", reader writable " << draw.hostile
      << ", small socket " << draw.smallSocket << ", reader's messages per step " << draw.messagesPerStep << ", "
      << draw.steps << " steps)";
    return o.str();
  }

  ::testing::AssertionResult connect() {
    std::ostringstream request;
    request << "connect 0 " << (draw.hostile ? 1 : 0) << " writer " << draw.maxMessage << " " << draw.messagesPerStep;
    world.log("connect");
    reader.expectOk(request.str());
    auto const accepted = writer.accept(options);
    if (!accepted) return accepted;
    if (draw.smallSocket) {
      int const bytes = 4096;
      ::setsockopt(writer.conn->fd(), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
    }
    writer.conn->out()->windowIs(window);
    connected = true;
    ++connects_;
    exact = false;  // the first announcement coalesces
    readerSent = 0;
    refusedByWriter = 0;
    return ::testing::AssertionSuccess();
  }

  /// No callback of the reader's reactors closes the connection any more; whether one did.
  bool disarm() {
    if (!std::exchange(closeArmed, false)) return false;
    auto const reply = reader.request("disarm");
    if (reply == std::vector<std::string>{"closed"}) {
      world.log("a reactor of the reader closed the connection");
      return true;
    }
    EXPECT_EQ(reply, std::vector<std::string>{"ok"});
    return false;
  }

  void disconnect() {
    if (!connected) return;
    disarm();  // the connection goes either way
    if (world.rng.chance(50)) {
      world.log("the reader drops");
      reader.expectOk("drop");
      EXPECT_TRUE(writer.waitClosed());
    } else {
      world.log("the writer drops");
      writer.conn->close("the writer drops the reader");
    }
    if (stalled) resume();
    connected = false;
    exact = false;
  }

  void resume() {
    world.log("resume");
    reader.expectOk("resume");
    stalled = false;
  }

  /// Gives the connection a turn between changes: the drain runs into whatever room there is.
  void turn() {
    if (!connected) return;
    if (!writer.conn->out()->drained() || writer.conn->out()->waiting() != 0) exact = false;
    if (world.rng.chance(40)) {
      writer.conn->writeStep();
      if (writer.conn->isOpen()) writer.conn->readStep();
    }
  }

  /// A quiet point and every check of it; `expected` is what the reader should hold (the
  /// writer's unless a local change diverges), `allowed` the lines (their places without a
  /// mark) the reader may hear beyond the writer's changes. False once something failed.
  bool quiet(Dumps const* expected = nullptr,
             std::function<bool(std::string const&)> const& allowed = [](std::string const&) { return false; }) {
    if (disarm()) {
      EXPECT_TRUE(writer.waitClosed());
      connected = false;
    }
    if (stalled) resume();
    if (!connected) {
      auto const c = connect();
      EXPECT_TRUE(c);
      if (!c) return false;
    }
    Report r = writer.quietPoint(reader);
    Dumps const mine{InvRyxDump::dump(*world.root), blocksDump(world.tops(), writer.tops())};
    Dumps const& want = expected ? *expected : mine;
    EXPECT_TRUE(r.controller == want.controller) << "the replica differs:\n" << difference(r.controller, want.controller);
    EXPECT_TRUE(r.blocks == want.blocks) << "the top entities differ:\n" << difference(r.blocks, want.blocks);
    EXPECT_EQ(r.refused, 0u) << r.lastError;
    EXPECT_EQ(r.sent, readerSent) << "the reader sent what its own changes did not";
    EXPECT_EQ(writer.conn->messagesApplied(), 0u) << "a reader's message reached the writer's trees";
    EXPECT_EQ(writer.conn->messagesRefused(), refusedByWriter) << writer.conn->lastError();
    auto const replaced = std::exchange(world.replaced, {});
    Allowance allowance;
    allowance.exempt = [&](std::string const& line) {
      // By place, whether or not the entity was outside every tree then.
      std::string const plain = line.substr(line.rfind('~', 0) == 0 ? 1 : 0);
      std::string const k = Recorder::key(plain);
      for (auto const& p : replaced)
        if (k.rfind(p + "'", 0) == 0 || k.rfind(p + "/", 0) == 0) return true;
      return allowed(plain);
    };
    // A reader that connected again hears a reference move once to the new copy that the new
    // connection brings of an entity it announces for the reference: one outside every tree, or
    // one of a top mounted only after the controller, whose mount then makes that copy the top
    // (docs/wire.md, referenced entities); and the copies outside every tree that the old
    // connection's bindings held went at its close, their children with them, which the
    // reactors that watched them heard. Once per connect, each.
    allowance.move = [&](std::string const& line) { return movedOnConnect(line, world.mounted); };
    allowance.moves = std::exchange(connects_, 0);
    // Over such a connect the copy brought for a reference into a top mounted after the
    // controller becomes that top with the writer's state as it is then: the changes of that top
    // made before are in it, and no callback tells them (their old copy's reactors may hear them,
    // marked, or the copy went first): the reader's last line of such a change, if any, is one
    // that its old copy heard before the close. The dumps of the quiet point hold that state.
    if (allowance.moves != 0)
      allowance.arrived = [&](std::string const& line) { return onLateTop(line, world.mounted); };
    auto const shown = Recorder::dumpOf(writer.tops());
    heard.expect(writer.recorder.takeHeard(), Recorder::namer(shown), r.heardInOrder, r.heardBy, exact, allowance);
    writer.recorder.watchShown(*shown);  // as the reader's recorder watches its copies
    lastHeard = r.heardInOrder;
    reportedController = r.controller;
    exact = connected;
    quietBefore = true;
    return !::testing::Test::HasFailure();
  }

  /// A local change of the reader right after a quiet point, and its resolution; false once
  /// something failed.
  bool localChange();
  Local drawLocal();

  /// One step: a few changes, with the window, stalls and disconnects between them.
  void step() {
    Rng& g = world.rng;
    U32 const changes = 1 + g.below(6);
    U32 const dropAt = connected && g.chance(12) ? g.below(changes + 1) : changes + 1;
    if (connected && g.chance(15)) {
      window = windowDraw(g);
      writer.conn->out()->windowIs(window);
      world.log("window " + std::to_string(window));
    }
    if (connected && !stalled && g.chance(12)) {
      world.log("stall");
      reader.expectOk("stall");
      stalled = true;
      exact = false;
    }
    if (std::exchange(quietBefore, false) && g.chance(30)) hold();
    if (connected && !closeArmed && g.chance(8)) {
      U32 const n = 1 + g.below(80);
      world.log("the reader's reactors close the connection at their callback " + std::to_string(n));
      reader.expectOk("closeAt " + std::to_string(n));
      closeArmed = true;
      exact = false;
    }
    world.apart = !connected || stalled || closeArmed || dropAt <= changes;
    for (U32 i = 0; i < changes; ++i) {
      if (i == dropAt) disconnect();
      if (connected && writer.conn->isOpen() && g.chance(3)) {
        mountLeaver();
      } else {
        world.change();
      }
      if (holding && g.chance(10)) letGo();
      turn();
    }
    if (dropAt == changes) disconnect();
    if (!connected && g.chance(60)) {
      EXPECT_TRUE(connect());
    }
    if (stalled && g.chance(50)) resume();
  }

  /// One readStep of the stalled reader, round `round` of the step: its reply, each release that
  /// came before what let go of its entity told as a failure.
  std::vector<std::string> readerStep(U64 round) {
    std::vector<std::string> reply = reader.request("step");
    for (auto const& l : reply)
      if (l.rfind("released ", 0) == 0)
        ADD_FAILURE() << "seed " << seed << ", step " << stepNo << ", round " << round
                      << ": a release came before what let go of its entity: " << l.substr(9);
    return reply;
  }

  /// A reconnect over which the reader's kept controller names a bit that the writer removes. An
  /// entry of the controller's card-present map names bit X of a register block, and the reader
  /// holds that at a quiet point; while the reader is away the entry moves to a bit made since,
  /// further on in the same block. The new connection's pass puts the entry off until that bit
  /// has an id, and announces X before it, which the reader binds to the copy it kept. Once X
  /// has its id the writer removes it and clears the references into it, in the same step: the
  /// reader's kept controller names X until the entry's message comes, and no release of X may
  /// come before (the reader checks each release it applies, peer/peer.cpp). The reader takes a
  /// readStep a round under a small window and a small socket, so that the writer gets there a
  /// few messages at a time.
  void keptEntryStep() {
    Rng& g = draw.keeps;
    world.log("a reconnect over an entry the reader keeps");
    if (disarm()) {
      EXPECT_TRUE(writer.waitClosed());
      connected = false;
    }
    PciRyx& r = *world.root;
    Ptr<RegisterGpoBlock> const block = r.registerGpoBlockIs(Name("kept" + std::to_string(g.below(2))), 0x600);
    U32 const at = g.below(4);
    Ptr<RegisterGpo> bit = block->bit(at) ? block->bit(at) : block->bitIs(at);
    for (U32 b = at + 1; b < 24; ++b)
      if (!block->bit(b)) block->bitIs(b);
    Fru::SlotId const key(g.below(4));
    r.cardPresentGpoIs(key, bit);
    std::string const place = InvRyxDump::place(bit.ptr());
    world.log("cardPresentGpo set " + InvRyxDump::value(key) + " -> " + place);
    if (!quiet()) return;
    disconnect();
    world.apart = true;
    U32 later = 24 + g.below(8);
    while (block->bit(later)) later = 24 + (later + 1) % 8;
    r.cardPresentGpoIs(key, block->bitIs(later));
    world.log("cardPresentGpo set " + InvRyxDump::value(key) + " -> a bit made since, at " + std::to_string(later));
    static U32 const windows[] = {1, 2, 7, 40, 300};
    window = windows[g.below(5)];
    world.log("window " + std::to_string(window) + ", stall");
    reader.expectOk("stall");
    stalled = true;
    writer.accepted = [this](Miv::ByteConnection& c) {  // before the mounts write
      int const bytes = 4096;
      ::setsockopt(c.fd(), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
      c.out()->windowIs(window);
    };
    auto const c = connect();
    writer.accepted = nullptr;
    if (!c) return void(ADD_FAILURE() << c.message());
    Ptr<Miv::NboAttrLog::Out const> const out(writer.conn->out());
    auto const bound = [&] {
      auto const sa = bit->mivNboAttrLogSa(out);
      return sa && sa->entityIdInitialized();
    };
    U64 round = 0;
    for (; round < 20000 && writer.conn->isOpen() && !bound() && !writer.conn->isSynced(r); ++round) {
      readerStep(round);
      writer.conn->writeStep();
      if (writer.conn->isOpen()) writer.conn->readStep();
    }
    world.log("bit " + place + (bound() ? " bound" : " not bound") + " after " + std::to_string(round) +
              " rounds; it is removed");
    world.left(place, bit->name());
    world.unlinkInto(bit.ptr());
    block->bitDel(at);
    bit = nullptr;
    for (U64 const last = round + 200; round < last && writer.conn->isOpen(); ++round) {
      readerStep(round);
      writer.conn->writeStep();
      if (writer.conn->isOpen()) writer.conn->readStep();
    }
    quiet();
  }

  /// What one readStep of the reader applies at most.
  U32 perStep() const { return draw.messagesPerStep ? draw.messagesPerStep : Miv::ByteConnection::defaultMessagesPerStep; }

  /// A first sync under load. The reader stalls and serves the connection only by one readStep a
  /// round, telling which of its tops the connection has synced; the writer's side tells its own.
  /// The writer changes in every round: first until its changes wait in the drain (the socket,
  /// the reader's inbox and the window full), then it mounts every top again, which announces
  /// each afresh behind what the load queued, as a first sync (and now and then an entity that
  /// leaves the controller, mounted meanwhile), and goes on changing. Every top is synced on both
  /// sides within `bound` rounds of the round that announced it. A round's load is heavier than
  /// the reader's step where the reader's messages per step allow: more distinct values and
  /// texts of the controller changed than the step applies messages (World::press), and a few
  /// random changes; under a small window the changes wait in the drain, which then never runs
  /// dry while the load goes on.
  void loadedStep() {
    Rng& g = world.rng;
    quietBefore = false;
    world.log("a first sync under load");
    if (disarm()) {
      EXPECT_TRUE(writer.waitClosed());
      connected = false;
    }
    if (stalled) resume();
    if (!connected)
      if (auto const c = connect(); !c) return void(ADD_FAILURE() << c.message());
    // The size of an announcement of every top: a mount again of each, without load.
    auto const sentAll = [&] { return writer.sentAll(); };
    if (!writer.pumpUntil(sentAll, "the output emptied")) return void(ADD_FAILURE() << "the output did not empty");
    U64 const sentBefore = writer.conn->out()->messages();
    for (auto const& t : writer.tops()) writer.conn->mount(t);
    if (!writer.pumpUntil(sentAll, "the announcement without load went"))
      return void(ADD_FAILURE() << "the announcement without load did not go");
    U64 const announcement = writer.conn->out()->messages() - sentBefore;
    Loads const loads = drawLoads();
    Ptr<LedBlock> ledTop;
    if (loads.ledTop) {
      for (auto const& t : world.mounted)
        if (auto* l = dynamic_cast<LedBlock*>(t.ptr())) ledTop = l;
      if (!ledTop) {
        if (keysOf(world.root->ledBlocks()).empty()) world.member(13, true);
        mountLeaver(13);
        if (!world.mounted.empty()) ledTop = dynamic_cast<LedBlock*>(world.mounted.back().ptr());
      }
      if (ledTop) {
        ledTop->objectIs(nullptr);
      }
      if (!writer.pumpUntil(sentAll, "the LED's object went")) return void(ADD_FAILURE() << "the output did not empty");
    }
    if (sanitized && window > sanitizedWindow) {
      window = sanitizedWindow;
      writer.conn->out()->windowIs(window);
      world.log("window " + std::to_string(window));
    }
    reader.expectOk("stall");
    stalled = true;
    exact = false;
    world.apart = true;
    int sndbuf = 0;
    socklen_t length = sizeof sndbuf;
    ::getsockopt(writer.conn->fd(), SOL_SOCKET, SO_SNDBUF, &sndbuf, &length);
    // What the bound counts: the reader's steps (one a round, perStep() messages each) that can
    // stand between a top's announcement and the message that ends its first sync. Before that
    // message come at most: the announcement of every top (measured above) and, while it goes, a
    // change of each attribute and member of the tops made again by the load (a change waiting in
    // the drain coalesces), taken four times for the members that the load adds; and whatever the
    // output holds (its window and the message that crossed it), the socket and the reader's inbox,
    // each message at least the smallest one. 50 rounds more. The rounds go in lockstep (a round's
    // writes are in the socket when the reader's step reads it), so that the count depends on the
    // schedule alone, not on the machine's speed. A round also moves no more than the socket takes,
    // which under a small socket and a small window is a few messages whatever their size (each
    // write is charged whole): the count of messages ahead holds for the writer's messages since
    // the top's announcement as well. Once the writer wrote `ahead` of them, at most the backlog of
    // them is not yet taken, so that the reader took the announcement and every message the count
    // puts before its end. A top is late once both counts passed, or once the bound of rounds passed
    // while nothing moved in two rounds running: the writer wrote no message, the socket took no
    // byte and the reader took no frame. One such round is no stall: a reader whose step applied
    // its frames from its inbox left the socket full, so that the writer wrote nothing in the next
    // round, in which the reader read part of a large frame, which these counts do not see; the
    // writer fills that room in the round after. (A frame longer than two of the reader's steps
    // read, readBytesPerStep each, could hold the counts still for longer; the largest the loads
    // make is the rail's long description, 40,000 bytes.)
    U64 const backlog = U64(window) + U64(sndbuf) + Miv::ByteConnection::readBytesPerStep;
    U64 const ahead = 4 * announcement + backlog / Miv::Wire::minimumMessage + 1;
    U64 const bound = (ahead + perStep() - 1) / perStep() + 50;
    U32 const pressure = perStep() < World::pressed ? perStep() + 1 : 0;
    U32 const changes = pressure + 1 + g.below(4);
    world.log("the reader stalled, an announcement of " + std::to_string(announcement) + " messages, " +
              std::to_string(changes) + " changes a round, the bound " + std::to_string(bound) + " rounds");
    // The rounds' changes are told in sum: thousands of them would drown the step's account.
    std::string const account = std::exchange(world.did, {});
    std::string mountedAt;
    U64 frames = 0;  ///< the frames the reader took on this connection
    std::set<std::string> readerSynced;
    // The loads this step adds, drawn for it: blocks made, removed and replaced every few rounds,
    // and a long text changed every round or every few.
    // What each top's announcement carried, for the reader's check where it turns synced: the
    // links of the top's tree (InvRyxDump::links: each member held, each reference set and the
    // entity it names, in the tree or outside) that the writer held throughout, from the
    // announcement's start (its mount) to the writer's step that wrote its live mode (isSynced
    // turns true at its end). A member made or removed, a reference cleared or moved, even for a
    // moment between two steps, is not among them: the reader may have heard that moment, and a
    // reference moved before the announcement could name its target travels as a live change. Whatever the writer held throughout travels in the announcement, or in a live
    // change written before the live mode, and no change written until then undoes it, so that
    // the copy holds it at the message that turns it synced, whatever the load changes; the
    // writer's isSynced turning true says the same of what it wrote up to then, which is exactly
    // what the reader applied at that message. The rest (values, texts, members made meanwhile)
    // may be newer or older on the reader and is left to the quiet points.
    struct Carried {
      Ptr<Miv::Entity> top;
      U64 frame = 0;  ///< the writer's messages before the announcement began
      std::map<std::string, std::pair<Miv::Entity const*, Miv::Entity const*>> links;
      /// Each entity of `links`, held while the announcement goes: an entity removed and let go
      /// of must not leave its address to one made in the same change, which would pass for it.
      std::vector<Ptr<Miv::Entity const>> kept;
      bool live = false;     ///< the writer wrote its live mode
      bool checked = false;  ///< the reader's copy turned synced and was checked
    };
    std::map<std::string, Carried> carried;
    auto const linksOf = [](Miv::Entity const& top) {
      std::map<std::string, std::pair<Miv::Entity const*, Miv::Entity const*>> links;
      std::set<std::string> twice;  // two entities of one place (members of two collections)
      InvRyxDump::links(top, [&](std::string const& k, Miv::Entity const* e, Miv::Entity const* t) {
        if (!links.emplace(k, std::pair(e, t)).second) twice.insert(k);
      });
      for (auto const& k : twice) links.erase(k);
      return links;
    };
    auto const key = [](Miv::Entity const* e) {
      return e->fwkType()->fullTypeName().str() + " " + InvRyxDump::place(e);
    };
    // Right after the mount of `t`, with the writer's messages before it: a mount writes at once
    // what room it finds, a small top's live mode included.
    auto const carry = [&](Ptr<Miv::Entity> const& t, U64 before) {
      Carried c{t, before, linksOf(*t), {}, writer.conn->isSynced(*t)};
      for (auto const& [l, e] : c.links) {
        c.kept.emplace_back(e.first);
        if (e.second) c.kept.emplace_back(e.second);
      }
      carried[key(t.ptr())] = std::move(c);
    };
    // After each change: what a top of an announcement still going no longer holds as it held it.
    auto const held = [&] {
      for (auto& [k, c] : carried) {
        if (c.live) continue;
        auto const now = linksOf(*c.top);
        for (auto it = c.links.begin(); it != c.links.end();) {
          auto const n = now.find(it->first);
          it = n == now.end() || n->second != it->second ? c.links.erase(it) : std::next(it);
        }
      }
    };
    U64 roundNow = 0;
    auto const checkTurned = [&](std::string const& top, U64 frame, std::set<std::string> const& links) {
      auto const c = carried.find(top);
      if (c == carried.end() || c->second.checked || frame <= c->second.frame) return;
      c->second.checked = true;
      if (!c->second.live) {
        ADD_FAILURE() << "seed " << seed << ", step " << stepNo << ", round " << roundNow << ": " << top
                      << " turned synced on the reader at frame " << frame << " before the writer wrote its live mode";
        return;
      }
      std::string missing;
      U32 n = 0;
      for (auto const& [l, e] : c->second.links)
        if (!links.count(l) && ++n <= 8) missing += "\n  " + l;
      if (n != 0)
        ADD_FAILURE() << "seed " << seed << ", step " << stepNo << ", round " << roundNow << ": " << top
                      << " turned synced on the reader at frame " << frame << " (its announcement began after frame "
                      << c->second.frame << ") without " << n
                      << " of the links the writer held throughout its announcement:" << missing;
    };
    // One round: `press` values and texts pressed, random changes up to `n` (one of which may mount
    // an entity that leaves the controller), the writer's write and read, and one step of the
    // reader, which tells the tops its connection has synced. False once the connection closed.
    auto const turnRound = [&](U64 round, U32 press, U32 n, bool mountable) {
      roundNow = round;
      world.press(press, round);
      if (load(loads, round)) held();
      for (U32 i = press; i < n; ++i) {
        if (mountable && mountedAt.empty() && g.chance(2) && writer.conn->isOpen()) {
          std::string const changed = std::exchange(world.did, {});
          std::size_t const mountedBefore = world.mounted.size();
          U64 const before = writer.conn->out()->messages();
          mountLeaver();
          held();
          if (world.mounted.size() > mountedBefore) carry(world.mounted.back(), before);
          mountedAt = "round " + std::to_string(round) + ": " + world.did;
          world.did = changed;
        } else {
          world.change();
          held();
        }
      }
      writer.conn->writeStep();
      for (auto& [k, c] : carried)
        if (!c.live && writer.conn->isOpen() && writer.conn->isSynced(*c.top)) c.live = true;
      if (writer.conn->isOpen()) writer.conn->readStep();
      if (!writer.conn->isOpen()) {
        ADD_FAILURE() << "seed " << seed << ", step " << stepNo << ", round " << round
                      << ": the connection closed under load (" << writer.conn->closeReason() << ")";
        return false;
      }
      readerSynced.clear();
      std::string turned;
      U64 turnedAt = 0;
      std::set<std::string> links;
      auto const flush = [&] {
        if (!turned.empty()) checkTurned(turned, turnedAt, links);
        turned.clear();
        links.clear();
      };
      for (auto const& l : readerStep(round)) {
        if (l.rfind("synced ", 0) == 0 && l.size() > 9 && l.substr(l.size() - 2) == " 1")
          readerSynced.insert(l.substr(7, l.size() - 9));
        if (l.rfind("frames ", 0) == 0) frames = std::stoull(l.substr(7));
        if (l.rfind("turned ", 0) == 0) {
          flush();
          std::size_t const last = l.rfind(' ');
          turned = l.substr(7, last - 7);
          turnedAt = std::stoull(l.substr(last + 1));
        }
        if (l.rfind("holds ", 0) == 0) {
          // "holds TYPE PLACE LINK": the type and the place have no blanks.
          std::size_t const type = l.find(' ', 6), place = l.find(' ', type + 1);
          if (l.compare(6, place - 6, turned) == 0) links.insert(l.substr(place + 1));
        }
      }
      flush();
      return true;
    };
    auto const finish = [&](std::string const& what) {
      world.did = account;
      world.log(loads.describe() + ": " + what);
      resume();
    };
    // The load fills the output first: a large window, or a reader whose step takes more than the
    // load gives, is not filled within `fillRounds`, and the announcement then goes in room.
    U64 round = 0;
    for (; round < fillRounds; ++round) {
      if (!turnRound(round, World::pressed, World::pressed, false)) return finish("the connection closed");
      if (!writer.conn->out()->drained()) break;
    }
    std::string const filled = writer.conn->out()->drained() ? "not filled in " + std::to_string(round) + " rounds"
                                                              : "filled in " + std::to_string(round + 1) + " rounds";
    if (ledTop) {
      Name const n("loadk" + std::to_string(round % 3));
      if (auto old = world.root->kodmaBlock(n)) {
        world.leaving(old.ptr());
        world.root->kodmaBlockDel(n);
      }
      ledTop->objectIs(world.root->kodmaBlockIs(n, 0x900, 1, 0));
    }
    ++round;
    std::map<std::string, U64> announced;  ///< the round that announced each top
    for (auto const& t : writer.tops()) {
      U64 const before = writer.conn->out()->messages();
      writer.conn->mount(t);
      announced[key(t.ptr())] = round;
      carry(t, before);
    }
    // The reader's copies were synced by the earlier announcement: what it tells counts once it
    // took the frames up to the announcement again (each sync mode 2 among them).
    U64 const announcedAt = writer.conn->out()->messages();
    U32 still = 0;  ///< the rounds running in which nothing moved
    for (;; ++round) {
      // What the writer's output held and the frames the reader took before the round: the same
      // after it, nothing moved.
      auto const moved = [&, before = std::tuple(writer.conn->out()->messages(), U64(writer.conn->out()->queued()),
                                                 frames)] {
        return std::tuple(writer.conn->out()->messages(), U64(writer.conn->out()->queued()), frames) != before;
      };
      if (!turnRound(round, pressure, changes, true)) return finish("the connection closed");
      still = moved() ? 0 : still + 1;
      std::string writerLacks, readerLacks;
      bool all = true, late = false;
      for (auto const& t : writer.tops()) {
        std::string const k = key(t.ptr());
        U64 const at = announced.try_emplace(k, round).first->second;
        bool const w = writer.conn->isSynced(*t), r = frames >= announcedAt && readerSynced.count(k) != 0;
        if (w && r) continue;
        all = false;
        auto const c = carried.find(k);
        U64 const since = writer.conn->out()->messages() - (c == carried.end() ? announcedAt : c->second.frame);
        if (round - at >= bound && (since >= ahead || still >= 2)) late = true;
        if (!w) writerLacks += " " + k;
        if (!r) readerLacks += " " + k;
      }
      if (all) {
        for (auto const& [k, c] : carried)
          if (!c.checked)
            ADD_FAILURE() << "seed " << seed << ", step " << stepNo << ": " << k
                          << " synced on the reader, which never told it turn synced";
        break;
      }
      if (late) {
        ADD_FAILURE() << "seed " << seed << ", step " << stepNo << ": a top not synced " << bound
                      << " rounds and " << ahead << " of the writer's messages after its announcement (round " << round << ", the output " << filled
                      << "; an announcement of " << announcement << " messages, " << perStep()
                      << " messages a step, window " << window << ", socket " << sndbuf << " bytes, " << changes
                      << " changes a round): not synced on the writer:" << (writerLacks.empty() ? " -" : writerLacks)
                      << "; on the reader:" << (readerLacks.empty() ? " -" : readerLacks) << "; the writer wrote "
                      << writer.conn->out()->messages() << " messages, the reader took " << frames
                      << "; the writer's output: queued " << writer.conn->out()->queued() << " bytes, drained "
                      << writer.conn->out()->drained() << ", waiting " << writer.conn->out()->waiting();
        break;
      }
    }
    finish(std::to_string(round) + " rounds of load, the output " + filled +
           (mountedAt.empty() ? "" : " (" + mountedAt + ")") +
           (::testing::Test::HasFailure() ? "" : ", every top synced"));
  }
  /// The loads a loaded step adds to its rounds' changes.
  struct Loads {
    U32 blocksEvery = 0;  ///< rounds between two blocks made, removed or replaced; 0: none
    U32 bits = 0;         ///< the bits of each block made
    U32 textEvery = 0;    ///< rounds between two changes of the rail's long description; 0: none
    U32 textBytes = 0;
    /// An LED mounted on its own whose object, none until then, names a member made at the end of
    /// the filling, whose creation waits with the load: the LED's pass meets a target without id.
    bool ledTop = false;
    std::string describe() const {
      return "blocks made, removed and replaced every " + std::to_string(blocksEvery) + " rounds (" +
             std::to_string(bits) + " bits each), a text of " + std::to_string(textBytes) + " bytes changed every " +
             std::to_string(textEvery) + " rounds" + (ledTop ? ", an LED top naming a member made last" : "");
    }
  };
  Loads drawLoads() {
    Rng& g = draw.loads;
    Loads l;
    static U32 const blocksEvery[] = {0, 0, 1, 5, 12, 80};
    l.blocksEvery = blocksEvery[g.below(6)];
    l.bits = 1 + g.below(32);
    static U32 const textEvery[] = {0, 0, 1, 1, 4};
    l.textEvery = textEvery[g.below(5)];
    l.textBytes = g.chance(25) ? 40000 : 5000;
    l.ledTop = g.chance(40);
    return l;
  }
  /// This round's share of `l`: a block of the load's made (growing the tree up to a few more
  /// blocks), removed or replaced, and the rail's description changed. True when it changed
  /// the controller's members.
  bool load(Loads const& l, U64 round) {
    PciRyx& r = *world.root;
    if (l.textEvery && round % l.textEvery == 0) {
      auto rail = r.voltageRailBlock(Name("rail"));
      if (!rail) rail = r.voltageRailBlockIs(Name("rail"), 0x500);
      rail->descriptionIs(Miv::String8("rail " + std::to_string(round) + " " + std::string(l.textBytes, 'r')));
    }
    if (!l.blocksEvery || round % l.blocksEvery != 0) return false;
    Rng& g = draw.loads;
    Name const n("load" + std::to_string(g.below(12)));
    auto const old = r.registerGpoBlock(n);
    if (old) {
      world.leaving(old.ptr());
      r.registerGpoBlockDel(n);
      if (g.chance(40)) return true;  // removed
    }
    auto const b = r.registerGpoBlockIs(n, 0x800 + U32(round % 64) * 0x10);
    for (U32 i = 0; i < l.bits; ++i) b->bitIs(i);
    return true;
  }

  /// The rounds the load may take to fill the output before the tops are announced again.
  static constexpr U64 fillRounds = 300;

  /// An entity leaves the controller and is mounted while its removal still waits in its owner's
  /// record: a change queued first fills a window of one byte, so that the removal waits for
  /// room and the mount's orphan record goes before it. From then on the writer mounts it on each
  /// connect, after the controller.
  void mountLeaver(int collection = -1) {
    Rng& g = world.rng;
    writer.conn->out()->windowIs(1);
    world.root->romOffsetIs(world.root->romOffset() + 1);
    world.log("romOffset");
    // The members of the collections that own entities, or a single child.
    static U32 const owning[] = {0, 1, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    world.catching = true;
    if (collection >= 0)
      world.member(U32(collection), false);
    else if (g.chance(60))
      world.member(owning[g.below(std::size(owning))], false);
    else world.single(g.below(World::singleChildren), false);
    world.catching = false;
    Ptr<Miv::Entity> const e = std::exchange(world.caught, nullptr);
    auto const sameTop = [&](Ptr<Miv::Entity> const& t) {
      return t->name() == e->name() && t->fwkType() == e->fwkType();
    };
    if (e && !e->parent() && !e->name().str().empty() &&
        std::none_of(writer.mounts.begin(), writer.mounts.end(), sameTop)) {
      writer.conn->mount(e);
      writer.mounts.push_back(e);
      world.mounted.push_back(e);
      world.log("mounted " + InvRyxDump::place(e.ptr()) + " while its removal waits");
    }
    writer.conn->out()->windowIs(window);
  }

  /// The reader lets go of the copies it holds: only a copy outside every tree may go, and only
  /// the reactors of such copies hear it.
  void letGo() {
    world.log("the reader lets go of its copies");
    auto const reply = reader.request("letgo");
    EXPECT_TRUE(!reply.empty() && reply.front() == "ok") << (reply.empty() ? "no reply" : reply.front());
    for (std::size_t i = 1; i < reply.size(); ++i)
      EXPECT_EQ(reply[i].rfind("heard ~", 0), 0u) << "letting go of a copy reached the trees: " << reply[i];
    holding = false;
  }

  /// The reader holds its copy of an entity of the controller, right after a quiet point, where
  /// both dumps show the same: mostly one that a reference names or the block that holds it,
  /// whose copy may then outlive the writer's entity, or stay after the writer's one left it.
  void hold() {
    Rng& g = world.rng;
    InvRyxDump::Dump mine({}, world.root.ptr());
    mine.show("controller", *world.root);
    auto const& shown = mine.shown();
    std::size_t n = g.below(U32(shown.size()));
    if (auto const named = world.named(); !named.empty() && g.chance(70)) {
      Miv::Entity const* t = g.pick(named).ptr();
      if (g.chance(50) && t->parent()) t = t->parent().ptr();
      // Not shown: a block outside every tree that only its bit's reference reaches.
      if (auto const at = std::find(shown.begin(), shown.end(), t); at != shown.end()) n = std::size_t(at - shown.begin());
    }
    std::string const place = InvRyxDump::place(shown[n]);
    world.log("the reader holds its copy of " + place);
    EXPECT_EQ(reader.request("hold " + std::to_string(n)), std::vector<std::string>{"held " + place});
    holding = true;
  }

  U32 seed;
  U32 stepNo = 0;  ///< the step that runs
  Draw draw;
  std::string path;
  World world;
  Writer writer;
  ReaderProcess& reader;
  Miv::ConnectionOptions options;
  U32 window = 0;
  bool connected = false;
  U32 connects_ = 0;  ///< connects since the last quiet point
  bool quietBefore = false;  ///< a quiet point came right before this step
  bool holding = false;      ///< the reader holds copies
  bool closeArmed = false;   ///< a callback of the reader's reactors may close the connection
  bool stalled = false;
  bool exact = false;
  U64 readerSent = 0;       ///< what the reader's local changes sent on this connection
  U64 refusedByWriter = 0;  ///< what the writer refused on this connection
  HeardCheck heard;
  std::vector<std::string> lastHeard;
  std::string reportedController;
};

/// The number after `key` in a reply, or -1.
long long field(std::vector<std::string> const& reply, std::string const& key) {
  for (auto const& l : reply)
    if (l.rfind(key + " ", 0) == 0) return std::stoll(l.substr(key.size() + 1));
  return -1;
}

Local SeedRun::drawLocal() {
  Rng& g = world.rng;
  PciRyx& r = *world.root;
  std::string const root = InvRyxDump::place(world.root.ptr());
  auto fresh = [&](U32 current, U32 local) {
    U32 v = 0x7000;
    while (v == current || v == local) ++v;
    return v;
  };
  switch (g.below(8)) {
    case 0: {
      U32 const v = 0x5000 + g.below(16);
      return {"local ctl u32 romOffset " + std::to_string(v), root + " romOffset", "", [fresh, v](World& w) {
                w.root->romOffsetIs(fresh(w.root->romOffset(), v));
                return true;
              }};
    }
    case 1: {
      U32 const v = 0x5000 + g.below(16);
      return {"local ctl u32 chipId " + std::to_string(v), root + " chipId", "", [fresh, v](World& w) {
                w.root->chipIdIs(fresh(w.root->chipId(), v));
                return true;
              }};
    }
    case 2:
      return {"local ctl text description local-" + std::to_string(g.below(100)), root + " description", "",
              [](World& w) {
                w.root->descriptionIs(Miv::String8(w.root->description().str() + "+"));
                return true;
              }};
    case 3:
      if (r.acLossInterruptBit())
        return {"local ctl refNull acLossInterruptBit", root + " acLossInterruptBit", "", [](World& w) {
                  auto const old = w.root->acLossInterruptBit();
                  for (auto const& t : w.all<RyxInterruptBlockBit>())
                    if (t != old) {
                      w.root->acLossInterruptBitIs(t);
                      return true;
                    }
                  return false;
                }};
      if (r.pciFpga())
        return {"local ctl refNull pciFpga", root + " pciFpga", "", [](World& w) {
                  w.root->pciFpgaIs(w.root->pciFpga() == w.pciFpgas[0] ? w.pciFpgas[1] : w.pciFpgas[0]);
                  return true;
                }};
      break;
    case 4:
      for (auto const& k : keysOf(r.cardPresentGpos())) {
        return {"local ctl entryDel cardPresentGpo " + std::to_string(k.value()),
                root + " cardPresentGpo[" + InvRyxDump::value(k) + "]", "", [k](World& w) {
                  auto const old = w.root->cardPresentGpo(k);
                  for (auto const& t : w.all<RegisterGpo>())
                    if (t != old) {
                      w.root->cardPresentGpoIs(k, t);
                      return true;
                    }
                  return false;
                }};
      }
      break;
    case 5: {
      // A member, made again by the writer with other parameters or the same.
      auto leds = keysOf(r.ledBlocks());
      if (!leds.empty() && g.chance(40)) {
        Name const k = g.pick(leds);
        return {"local ctl memberDel ledBlock " + k.str(), root + " ledBlock[" + InvRyxDump::value(k) + "]",
                InvRyxDump::quoted(r.ledBlock(k)->fullName().view()).substr(0, r.ledBlock(k)->fullName().size() + 1),
                [k](World& w) {
                  auto old = w.root->ledBlock(k);
                  w.leaving(old.ptr());
                  w.root->ledBlockDel(k);
                  w.root->ledBlockIs(k, old->offset() + 1, old->posX(), old->posY());
                  return true;
                }};
      }
      auto ints = keysOf(r.interruptBlocks());
      if (!ints.empty() && g.chance(50)) {
        Name const k = g.pick(ints);
        auto const full = r.interruptBlock(k)->fullName();
        return {"local ctl memberDel interruptBlock " + k.str(), root + " interruptBlock[" + InvRyxDump::value(k) + "]",
                InvRyxDump::quoted(full.view()).substr(0, full.size() + 1), [k](World& w) {
                  auto old = w.root->interruptBlock(k);
                  w.leaving(old.ptr());
                  U32 const offset = old->offset();
                  w.root->interruptBlockDel(k);
                  w.root->interruptBlockIs(k, offset)->bitIs(1);
                  return true;
                }};
      }
      auto spis = keysOf(r.spiAccelBlocks());
      if (!spis.empty()) {
        auto const k = g.pick(spis);
        auto const full = r.spiAccelBlock(k)->fullName();
        return {"local ctl memberDel spiAccelBlock " + std::to_string(k.value()),
                root + " spiAccelBlock[" + InvRyxDump::value(k) + "]",
                InvRyxDump::quoted(full.view()).substr(0, full.size() + 1), [k](World& w) {
                  w.leaving(w.root->spiAccelBlock(k).ptr());
                  U32 const offset = w.root->spiAccelBlock(k)->offset();
                  w.root->spiAccelBlockDel(k);
                  w.root->spiAccelBlockIs(k, offset + 4);
                  return true;
                }};
      }
      break;
    }
    case 6:
      if (auto wd = r.watchdogBlock()) {
        auto const full = wd->fullName();
        return {"local ctl childDel watchdogBlock", root + " watchdogBlock",
                InvRyxDump::quoted(full.view()).substr(0, full.size() + 1), [](World& w) {
                  auto const old = w.root->watchdogBlock();
                  w.leaving(old.ptr());
                  w.root->watchdogBlockIs(Name(old->name().str() + "x"), old->offset(), old->interruptBit());
                  return true;
                }};
      }
      if (auto c = r.connection())
        return {"local ctl childDel connection", root + " connection",
                InvRyxDump::quoted(c->fullName().view()).substr(0, c->fullName().size() + 1), [](World& w) {
                  w.leaving(w.root->connection().ptr());
                  w.root->connectionIs(w.root->connection()->link() + 1);
                  return true;
                }};
      break;
    default: {
      auto const sats = keysOf(r.satelliteAccesses());  // the controller's: the peer changes those
      if (!sats.empty()) {
        auto const s = r.satelliteAccess(g.pick(sats));
        U32 const v = 0x6000 + g.below(16);
        return {"local ctl satellite " + s->name().str() + " " + std::to_string(v),
                InvRyxDump::place(s.ptr()) + " pageReg", "", [fresh, v, name = s->name()](World& w) {
                  auto x = w.root->satelliteAccess(name);
                  x->pageRegIs(fresh(x->pageReg(), v));
                  return true;
                }};
      }
      break;
    }
  }
  U32 const v = 0x5000 + g.below(16);
  return {"local ctl u32 interruptIrq " + std::to_string(v), root + " interruptIrq", "", [fresh, v](World& w) {
            w.root->interruptIrqIs(fresh(w.root->interruptIrq(), v));
            return true;
          }};
}

bool SeedRun::localChange() {
  Local local = drawLocal();
  SCOPED_TRACE(local.request);
  std::string const writerBefore = InvRyxDump::dump(*world.root);
  U64 const refusedBefore = writer.conn->messagesRefused();
  auto const reply = reader.request(local.request);
  long long const sent = field(reply, "sent");
  EXPECT_GE(sent, 0) << (reply.empty() ? std::string("no reply") : reply.front());
  if (sent < 0) return false;
  std::vector<std::string> heardLocally;
  Dumps after;
  for (auto const& l : reply) {
    if (l.rfind("heard ", 0) == 0) heardLocally.push_back(l.substr(6));
    if (l.rfind("ctl ", 0) == 0) after.controller += l.substr(4) + "\n";
    if (l.rfind("block ", 0) == 0) after.blocks += l.substr(6) + "\n";
  }
  EXPECT_TRUE(std::any_of(heardLocally.begin(), heardLocally.end(),
                          [&](std::string const& l) { return Recorder::key(l) == local.key; }))
      << "the reader's reactors did not hear its own change";
  EXPECT_NE(after.controller, reportedController) << "the change did not change the replica";
  if (draw.hostile) {
    // The reader's side is writable: its change travels, and the writer refuses every message.
    EXPECT_GT(U64(sent), readerSent) << "the reader sent nothing";
    U64 const more = U64(sent) - readerSent;
    readerSent = U64(sent);
    refusedByWriter += more;
    EXPECT_TRUE(writer.pumpUntil([&] { return writer.conn->messagesRefused() >= refusedBefore + more; },
                                 "the reader's messages arrived"));
    EXPECT_EQ(writer.conn->lastError().rfind("write-update from readonly proxy: ", 0), 0u) << writer.conn->lastError();
  } else {
    EXPECT_EQ(U64(sent), readerSent) << "a read-only reader sent its change";
    EXPECT_GE(field(reply, "hookErrors"), 1) << "the read-only error was not counted";
  }
  EXPECT_EQ(InvRyxDump::dump(*world.root), writerBefore) << "the reader's change reached the writer";
  // The change stays in the replica and nothing comes back: the reader's dump is the one it had
  // right after the change, the writer heard nothing and neither did the reader.
  exact = true;
  if (!quiet(&after)) return false;

  // The writer sends the attribute again, or a reconnect announces it again.
  if (world.rng.chance(50) && local.resend(world)) {
    world.did = "the writer sends the diverged attribute again";
  } else {
    world.did = "a reconnect announces the diverged attribute again: ";
    disconnect();
    EXPECT_TRUE(connect());
  }
  exact = false;
  // The diverged attribute, what the removed entity held, and references to it (the reader's
  // pointed at its removed entity, and now name the one made again).
  auto const allowed = [&](std::string const& line) {
    std::string const k = Recorder::key(line);
    if (k == local.key || local.subtree.empty()) return k == local.key;
    std::string const alone = "'" + local.subtree.substr(local.subtree.rfind('/') + 1);  // once removed
    return k.rfind(local.subtree + "'", 0) == 0 || k.rfind(local.subtree + "/", 0) == 0 ||
           k.rfind(alone + "'", 0) == 0 || k.rfind(alone + "/", 0) == 0 ||
           line.find("-> " + local.subtree + "'") != std::string::npos ||
           line.find("-> " + local.subtree + "/") != std::string::npos;
  };
  if (!quiet(nullptr, allowed)) return false;
  EXPECT_TRUE(std::any_of(lastHeard.begin(), lastHeard.end(),
                          [&](std::string const& l) { return Recorder::key(l) == local.key; }))
      << "the reader did not hear its diverged attribute come back";
  return !::testing::Test::HasFailure();
}

/// Runs one seed; false once it failed (the failure names the seed and the step).
bool run(U32 seed, Shard& shard) {
  SeedRun s(seed, shard);
  SCOPED_TRACE(s.describe());
  s.world.build();
  s.world.did = "the controller built, then the first connection";
  if (!s.connect() || !s.quiet()) return false;
  for (U32 i = 0; i < s.draw.steps; ++i) {
    s.world.did.clear();
    s.stepNo = i;
    bool const loaded = s.draw.loads.chance(8);
    if (i == s.draw.keptAt)
      s.keptEntryStep();
    else if (loaded)
      s.loadedStep();
    else s.step();
    std::string const what = "step " + std::to_string(i) + ": " + s.world.did;
    if (std::getenv("INVRYX_CONVERGENCE_VERBOSE")) std::fprintf(stderr, "%s\n", what.c_str());
    SCOPED_TRACE(what);
    if (::testing::Test::HasFailure()) return false;
    if (s.world.rng.chance(35) || i + 1 == s.draw.steps) {
      if (!s.quiet()) return false;
      if (s.world.rng.chance(30) && !s.localChange()) return false;
    }
  }
  return !::testing::Test::HasFailure();
}

class ProcessConvergenceTest : public ::testing::TestWithParam<U32> {};

TEST_P(ProcessConvergenceTest, ReaderConvergesUnderRandomSchedules) {
  auto const [first, last] = seeds(GetParam(), 10);
  Shard shard;
  for (U32 seed = first; seed <= last; ++seed)
    if (!run(seed, shard)) break;
  EXPECT_EQ(shard.reader.finish(), 0) << "the reader process failed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProcessConvergenceTest, ::testing::Range(0u, 10u));

}  // namespace
