#pragma once
// What the reactors of a model tree hear: one line per callback, naming the entity, the
// attribute, the member's key and what the getter gives during the callback:
//
//   '<entity full name>' <attribute>[<key>]: <state>
//
// The reactors are made from the types' attribute lists, one callback per logged row, so that
// every attribute of the controller, of its blocks and of the FPGA side is heard. They follow
// the tree: a child or member that appears is watched from its parent's callback on, so that on
// a mirrored tree they also hear the state that arrives after the member itself. Watch an entity
// before it has children (a replica: when it arrives, before its state is applied). A copy
// outside every tree that a reader receives for a reference arrives unseen: `watchShown` watches
// it, with all the dump shows, from a quiet point on.
//
// A reference's state names its target, which the line keeps (weakly) until it is taken: taken
// with a namer, the lines name each target that still lives as the namer does then (`namer`: as
// the canonical dump of the top entities, so that a writer and a reader taken at the same quiet
// point name one entity alike, wherever it was when each heard it); a target that went, or one
// the namer does not name, keeps its place at the callback, marked "(not shown)".
//
// Told which entities are tops of trees (`topsIs`: a writer's mounted entities, a reader's
// received top entities), a place outside every tree at the callback begins with '~'
// ("~'m2' bit[1]: gone"), so that an entity that left its tree is told apart from a top of the
// same name.
//
// The same recorder runs on a writer's tree and on a reader's replica, so that the two can be
// compared callback for callback; `key()` of a line is the part before the state.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <ControllerDump.h>
#include <invryx/InvRyx.h>

namespace InvRyxTest {

class Recorder {
 public:
  /// How lines name the targets of references: empty for a target it does not name.
  using Namer = std::function<std::string(Miv::Entity const*)>;

  /// Stands for one target entity while it lives, without holding it.
  struct Target : Miv::Entity::NotifieeConst {
    explicit Target(U64 s) : serial(s) {}
    U64 const serial;
  };

  /// A line, and which entity object heard it: a number per reactor made, so that an entity made
  /// again under the same name (or at the same address) is told apart.
  struct Heard {
    std::string key;
    std::string state;  ///< a reference's target by its place at the callback
    U64 entity;
    Miv::Ptr<Target> target;  ///< a reference's target, or null

    /// `key: state`; with a namer, a reference's target named as the top of the file says.
    std::string line(Namer const& namer = {}) const;
    /// The state as one entity object's: a reference's target by its number, the rest by text.
    std::string same() const { return target ? "-> #" + std::to_string(target->serial) : state; }
  };

  /// Watches `e` (and, through its callbacks, what appears below it). Watching twice is harmless.
  void watch(Miv::Entity const* e);
  /// The lines heard since the last call.
  std::vector<std::string> take(Namer const& namer = {}) {
    std::vector<std::string> lines;
    for (auto const& h : std::exchange(heard_, {})) lines.push_back(h.line(namer));
    return lines;
  }
  std::vector<Heard> takeHeard() { return std::exchange(heard_, {}); }
  /// Told after each line heard, from within the callback.
  void onHeardIs(std::function<void()> f) { onHeard_ = std::move(f); }
  /// Told of each entity it watches or hears named by a reference, as it meets it: on a replica,
  /// every copy as it appears in a tree or as a reference's target.
  void onMetIs(std::function<void(Miv::Entity const*)> f) { onMet_ = std::move(f); }
  /// Whether an entity is the top of a tree.
  void topsIs(std::function<bool(Miv::Entity const*)> isTop) { isTop_ = std::move(isTop); }
  /// An entity's place in the lines: '~' first when it is outside every tree.
  std::string place(Miv::Entity const* e) const {
    bool const outside = e && isTop_ && !isTop_(InvRyxDump::topOf(e));
    return (outside ? "~" : "") + InvRyxDump::place(e);
  }
  void hit(Miv::Entity const* e, U64 entity, std::string const& what, std::string const& state,
           Miv::Entity const* target = nullptr);

  /// What a line names: the entity, the attribute and the key, without the state.
  static std::string key(std::string const& line) { return line.substr(0, line.find(": ")); }

  /// The canonical dump of `tops`, in the order of their types and names, whose trees they are.
  static std::shared_ptr<InvRyxDump::Dump> dumpOf(std::vector<Miv::Ptr<Miv::Entity>> tops);
  /// A namer for lines taken while the tops of `d` stand as they are.
  static Namer namer(std::shared_ptr<InvRyxDump::Dump> d) {
    return [d](Miv::Entity const* e) { return d->name(e); };
  }
  static Namer namer(std::vector<Miv::Ptr<Miv::Entity>> tops) { return namer(dumpOf(std::move(tops))); }
  /// Watches every entity that `d` shows: those outside every tree among them, which nothing else
  /// watches.
  void watchShown(InvRyxDump::Dump& d) {
    for (auto const* e : d.shown()) watch(e);
  }

 private:
  template <class R>
  bool attach(Miv::Entity const* e);
  /// The target standing for `e`: the one made for it while it lives, or a new one.
  Miv::Ptr<Target> target(Miv::Entity const* e);

  std::map<Miv::Entity const*, Miv::Ptr<Miv::Entity::NotifieeConst>> reactors_;
  std::map<Miv::Entity const*, Miv::Ptr<Target>> targets_;
  std::vector<Heard> heard_;
  std::function<void()> onHeard_;
  std::function<void(Miv::Entity const*)> onMet_;
  std::function<bool(Miv::Entity const*)> isTop_;
  U64 made_ = 0;
};

namespace recorder {

/// How a callback takes its key: by value, a bus speed by reference.
template <class K>
using KeyArg = std::conditional_t<std::is_same_v<K, Units::Megahertz>, K const&, K>;

/// The reactors hold their entity weakly: a removed member dies as it would without them.
template <class E>
struct Reactor : E::NotifieeConst {
  Reactor(Recorder& r, U64 serial) : rec(r), serial(serial) {}
  Recorder& rec;
  U64 serial;
  void hit(std::string const& what, std::string const& state, Miv::Entity const* target = nullptr) {
    rec.hit(this->notifier().ptr(), serial, what, state, target);
  }

  template <class V>
  void value(char const* attr, V const& v) {
    hit(attr, InvRyxDump::value(v));
  }
  template <class T>
  void reference(char const* attr, Miv::Ptr<T> const& target) {
    hit(attr, "-> " + rec.place(target.ptr()), target.ptr());
  }
  template <class T>
  void child(char const* attr, Miv::Ptr<T> const& c) {
    hit(attr, c ? "made " + rec.place(c.ptr()) : "none");
    rec.watch(c.ptr());
  }
  template <class K, class T>
  void member(char const* attr, K const& k, Miv::Ptr<T> const& m) {
    hit(std::string(attr) + "[" + InvRyxDump::value(k) + "]", m ? "present" : "gone");
    rec.watch(m.ptr());
  }
  template <class K, class T>
  void entry(char const* attr, K const& k, Miv::Ptr<T> const& target) {
    hit(std::string(attr) + "[" + InvRyxDump::value(k) + "]", "-> " + rec.place(target.ptr()), target.ptr());
  }
  template <class K, class V>
  void valueEntry(char const* attr, K const& k, V const& v) {
    hit(std::string(attr) + "[" + InvRyxDump::value(k) + "]", InvRyxDump::value(v));
  }
};

// One callback per row of an attribute list, by the row's kind; rows that are not logged
// (parameters, constants, local references) have none. While an entity dies its members'
// removals are still told, but the entity is no longer of its type: those are not recorded.
#define INVRYX_REC_ROW(id, kind, name, Name, Value, Key) INVRYX_REC_##kind(name, Name, Key)
#define INVRYX_REC_Parameter(name, Name, Key)
#define INVRYX_REC_Constant(name, Name, Key)
#define INVRYX_REC_LocalRef(name, Name, Key)
#define INVRYX_REC_VirtualLocalRef(name, Name, Key)
#define INVRYX_REC_Value(name, Name, Key) \
  void on##Name() override {              \
    if (auto n = this->notifier()) this->value(#name, n->name()); \
  }
#define INVRYX_REC_Text(name, Name, Key) INVRYX_REC_Value(name, Name, Key)
#define INVRYX_REC_Reference(name, Name, Key) \
  void on##Name() override {                  \
    if (auto n = this->notifier()) this->reference(#name, n->name()); \
  }
#define INVRYX_REC_Child(name, Name, Key) \
  void on##Name() override {              \
    if (auto n = this->notifier()) this->child(#name, n->name()); \
  }
#define INVRYX_REC_Collection(name, Name, Key) \
  void on##Name(KeyArg<Key> k) override {      \
    if (auto n = this->notifier()) this->member(#name, k, n->name(k)); \
  }
#define INVRYX_REC_NodeCollection(name, Name, Key) INVRYX_REC_Collection(name, Name, Key)
#define INVRYX_REC_RefMap(name, Name, Key) \
  void on##Name(KeyArg<Key> k) override {  \
    if (auto n = this->notifier()) this->entry(#name, k, n->name(k)); \
  }
#define INVRYX_REC_RefSet(name, Name, Key) INVRYX_REC_RefMap(name, Name, Key)
#define INVRYX_REC_Values(name, Name, Key) \
  void on##Name(KeyArg<Key> k) override {  \
    if (auto n = this->notifier()) this->valueEntry(#name, k, n->name(k)); \
  }

/// The reactor of type X: the callbacks of the lists given, its bases' first.
#define INVRYX_REC_REACTOR(Struct, X, ...)     \
  struct Struct : Reactor<X> {                 \
    using Reactor::Reactor;                    \
    INVRYX_REC_LISTS(__VA_ARGS__)              \
  };
#define INVRYX_REC_LISTS(...) INVRYX_REC_EACH(__VA_ARGS__, INVRYX_REC_NONE, INVRYX_REC_NONE)
#define INVRYX_REC_EACH(a, b, c, ...) a(INVRYX_REC_ROW) b(INVRYX_REC_ROW) c(INVRYX_REC_ROW)
#define INVRYX_REC_NONE(ROW)

INVRYX_REC_REACTOR(Controller, Inventory::PciRyx, SIBLING_COMPONENT_BASE_ATTRIBUTES, SIBLING_PCI_COMPONENT_ATTRIBUTES,
                   INVRYX_PCI_RYX_ATTRIBUTES)
INVRYX_REC_REACTOR(UserFpga, Inventory::UserFpga, INVRYX_USER_FPGA_ATTRIBUTES)
INVRYX_REC_REACTOR(UserFpgaError, Inventory::UserFpgaError, INVRYX_USER_FPGA_ERROR_ATTRIBUTES)
INVRYX_REC_REACTOR(ProgrammingBlock, Inventory::UserFpgaProgrammingBlock, INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(StatusBlock, Inventory::UserFpgaStatusBlock, INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(Bogon, Inventory::InvFpgaBogon, INVRYX_INV_FPGA_BOGON_ATTRIBUTES)
INVRYX_REC_REACTOR(SetClearGpoBlock, Inventory::SetClearGpoBlock, INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(RegisterGpoBlock, Inventory::RegisterGpoBlock, INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(Gpo, Inventory::Gpo, SIBLING_GPO_ATTRIBUTES)
INVRYX_REC_REACTOR(InterruptBlock, Inventory::RyxInterruptBlock, INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(ExtResetCauseBlock, Inventory::ExtResetCauseBlock, INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(LedBlock, Inventory::LedBlock, INVRYX_LED_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(Max24305ConfigBlock, Inventory::Max24305ConfigBlock, INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(ModeControlBlock, Inventory::ModeControlBlock, INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(PtpTimeSyncBlock, Inventory::PtpTimeSyncBlock, INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(FpgaProgrammingBlock, Inventory::RyxFpgaProgrammingBlock,
                   INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(TempSensor, Inventory::RyxTempSensor, SIBLING_TEMP_SENSOR_ATTRIBUTES,
                   INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES)
INVRYX_REC_REACTOR(XcvrControllerBlock, Inventory::RyxXcvrControllerBlock,
                   INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(SatelliteAccess, Inventory::SatelliteAccess, INVRYX_SATELLITE_ACCESS_ATTRIBUTES)
INVRYX_REC_REACTOR(TxEnableBlock, Inventory::TxEnableBlock, INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES)
INVRYX_REC_REACTOR(VoltageRailBlock, Inventory::VoltageRailBlock, INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES)

}  // namespace recorder

template <class R>
bool Recorder::attach(Miv::Entity const* e) {
  using Watched = std::remove_const_t<std::remove_reference_t<decltype(*std::declval<R>().notifier())>>;
  if (!dynamic_cast<Watched const*>(e)) return false;
  auto& slot = reactors_[e];
  // A reactor whose entity died leaves its slot to whatever is made at the same address.
  if (slot && slot->mivNotifier() == e) return true;
  Miv::Ptr<R> r = new R(*this, ++made_);
  r->isWeakReferenceIs(true);
  r->notifierIs(Miv::Ptr<Miv::PtrInterface const>(e));
  r->isRegisteredNotifieeIs(true);
  slot = r;
  return true;
}

inline std::string Recorder::Heard::line(Namer const& namer) const {
  if (!target || !namer) return key + ": " + state;
  if (auto const* e = target->mivNotifier())
    if (std::string const name = namer(e); !name.empty()) return key + ": -> " + name;
  return key + ": " + state + " (not shown)";
}

inline void Recorder::hit(Miv::Entity const* e, U64 entity, std::string const& what, std::string const& state,
                          Miv::Entity const* t) {
  heard_.push_back({place(e) + " " + what, state, entity, t ? target(t) : nullptr});
  if (t && onMet_) onMet_(t);
  if (onHeard_) onHeard_();
}

inline Miv::Ptr<Recorder::Target> Recorder::target(Miv::Entity const* e) {
  auto& slot = targets_[e];
  // One that stood for an entity that died leaves its slot to whatever is made at the address.
  if (slot && slot->mivNotifier() == e) return slot;
  slot = new Target(++made_);
  slot->isWeakReferenceIs(true);
  slot->notifierIs(Miv::Ptr<Miv::PtrInterface const>(e));
  slot->isRegisteredNotifieeIs(true);
  return slot;
}

inline std::shared_ptr<InvRyxDump::Dump> Recorder::dumpOf(std::vector<Miv::Ptr<Miv::Entity>> tops) {
  auto const typeAndName = [](Miv::Ptr<Miv::Entity> const& e) {
    return std::pair(e->fwkType()->fullTypeName().str(), e->name().str());
  };
  std::sort(tops.begin(), tops.end(), [&](auto const& a, auto const& b) { return typeAndName(a) < typeAndName(b); });
  auto dump = std::make_shared<InvRyxDump::Dump>(tops);
  for (auto const& t : tops) dump->show("top", *t);
  return dump;
}

inline void Recorder::watch(Miv::Entity const* e) {
  if (!e) return;
  if (onMet_) onMet_(e);
  using namespace recorder;
  attach<Controller>(e) || attach<recorder::UserFpga>(e) || attach<UserFpgaError>(e) || attach<ProgrammingBlock>(e) ||
      attach<StatusBlock>(e) || attach<Bogon>(e) || attach<recorder::SetClearGpoBlock>(e) ||
      attach<recorder::RegisterGpoBlock>(e) || attach<recorder::Gpo>(e) || attach<InterruptBlock>(e) ||
      attach<recorder::ExtResetCauseBlock>(e) || attach<recorder::LedBlock>(e) ||
      attach<recorder::Max24305ConfigBlock>(e) || attach<recorder::ModeControlBlock>(e) ||
      attach<recorder::PtpTimeSyncBlock>(e) || attach<FpgaProgrammingBlock>(e) || attach<recorder::TempSensor>(e) ||
      attach<XcvrControllerBlock>(e) || attach<recorder::SatelliteAccess>(e) || attach<recorder::TxEnableBlock>(e) ||
      attach<recorder::VoltageRailBlock>(e);
}

}  // namespace InvRyxTest
