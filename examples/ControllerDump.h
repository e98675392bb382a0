#pragma once
// A canonical text of a whole controller, walked through the public getters only, so that a
// writer's controller and a reader's replica can be compared as text: equal content gives equal
// text, whatever order the hash maps hold their members in.
//
// One entity is a header line, `<label> <type> '<full name>'`, followed by one line per attribute
// of each of its classes, base classes first, indented one step further. An owned child follows
// under its attribute's name (or `none`); a member of a collection under `name[key]`, the members
// sorted by key. Doubles carry every bit (a NaN its payload), texts are quoted with their
// unprintable bytes escaped, so that no value can pass for another line.
//
// A reference names its target by the target's place when the target is in one of the dump's
// trees (the tree of what is dumped, and the tops the caller names): its full name, and for a
// GPO or interrupt bit (which have no name) its position after a '#'. A target outside every
// tree is shown once, whole, after what is dumped, as `outside[N] <type> '<full name>'` with its
// attributes and all it owns, and each reference names it `outside[N]`: the entities outside are
// numbered in the order the text first names them, so that equal content gives equal numbers and
// two references name one entity exactly when they name one number.
//
// Local references (a controller's or a clock block's hardware access manager) and references into
// the FRU model (a GPO's FRU output, an interrupt bit's FRU controller) are written by place too,
// although they stay in the process that set them: a peer's copy has none.
//
// A dump also tells, to a hook of its own, each link it writes: every child or member an entity
// holds and every reference that travels, with its label (the attribute, a member's key after it),
// so that a test can ask what holds or names an entity without reading the text.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <invryx/InvRyx.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/Port.h>

namespace InvRyxDump {

namespace detail {

/// Counts the rows of an attribute list, so that the dump notices a list that grows.
#define INVRYX_DUMP_ROW(...) +1
#define INVRYX_DUMP_ROWS(LIST) (0 LIST(INVRYX_DUMP_ROW))

static_assert(INVRYX_DUMP_ROWS(INVRYX_PCI_RYX_ATTRIBUTES) == 64, "a controller attribute is missing from the dump");
static_assert(INVRYX_DUMP_ROWS(SIBLING_COMPONENT_BASE_ATTRIBUTES) == 11, "a component attribute is missing from the dump");
static_assert(INVRYX_DUMP_ROWS(SIBLING_PCI_COMPONENT_ATTRIBUTES) == 3, "a PCI component attribute is missing from the dump");
static_assert(INVRYX_DUMP_ROWS(SIBLING_PCI_CONNECTION_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_FPGA_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_RYX_INTERRUPT_BLOCK_BIT_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(SIBLING_INT_CTRL_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_SET_CLEAR_GPO_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_REGISTER_GPO_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(SIBLING_GPO_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(INVRYX_WATCHDOG_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES) == 3);
static_assert(INVRYX_DUMP_ROWS(INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES) == 5);
static_assert(INVRYX_DUMP_ROWS(SIBLING_XCVR_CONTROLLER_ATTRIBUTES) == 0);
static_assert(INVRYX_DUMP_ROWS(INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES) == 4);
static_assert(INVRYX_DUMP_ROWS(INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(SIBLING_FPGA_TO_BE_PROGRAMMED_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(INVRYX_USER_FPGA_ATTRIBUTES) == 9);
static_assert(INVRYX_DUMP_ROWS(INVRYX_USER_FPGA_ERROR_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES) == 3);
static_assert(INVRYX_DUMP_ROWS(INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_INV_FPGA_BOGON_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(INVRYX_LED_FLASH_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_LED_BLOCK_ATTRIBUTES) == 4);
static_assert(INVRYX_DUMP_ROWS(SIBLING_TEMP_SENSOR_ATTRIBUTES) == 17);
static_assert(INVRYX_DUMP_ROWS(INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(SIBLING_SMBUS_ACCEL_BLOCK_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(SIBLING_SMBUS_ZORLA_PROXY_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(SIBLING_MDIO_ACCEL_BLOCK_ATTRIBUTES) == 3);
static_assert(INVRYX_DUMP_ROWS(SIBLING_SPI_ACCEL_BLOCK_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(SIBLING_LOCAL_BUS_ATTRIBUTES) == 0);
static_assert(INVRYX_DUMP_ROWS(INVRYX_RYX_KODMA_BLOCK_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(INVRYX_SATELLITE_ACCESS_ATTRIBUTES) == 3);
static_assert(INVRYX_DUMP_ROWS(INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES) == 2);
static_assert(INVRYX_DUMP_ROWS(INVRYX_PELLOWY_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_MAX24305_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES) == 1);
static_assert(INVRYX_DUMP_ROWS(INVRYX_MAX24305_STATUS_BLOCK_ATTRIBUTES) == 0);

#undef INVRYX_DUMP_ROWS
#undef INVRYX_DUMP_ROW

}  // namespace detail

/// Every bit of a double: the shortest text that reads back to it, and a NaN's bits.
inline std::string exact(double v) {
  if (std::isnan(v)) {
    unsigned long long bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    char b[32];
    std::snprintf(b, sizeof b, "nan(0x%016llx)", bits);
    return b;
  }
  char b[32];
  auto const end = std::to_chars(b, b + sizeof b, v).ptr;
  return std::string(b, end);
}

/// A text between quotes; a quote, a backslash and every byte that is not printable ASCII escaped.
inline std::string quoted(std::string_view s) {
  std::string q = "'";
  for (unsigned char c : s) {
    if (c == '\'' || c == '\\') {
      q += '\\';
      q += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", c);
      q += b;
    } else {
      q += static_cast<char>(c);
    }
  }
  return q + "'";
}

/// An entity by its place: its full name, and a GPO's or an interrupt bit's position after '#'.
inline std::string place(Miv::Entity const* e) {
  if (!e) return "none";
  std::string s = quoted(e->fullName().view());
  if (auto const* g = dynamic_cast<Inventory::SetClearGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  if (auto const* g = dynamic_cast<Inventory::RegisterGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  if (auto const* b = dynamic_cast<Inventory::RyxInterruptBlockBit const*>(e)) s += "#" + std::to_string(b->bitpos());
  return s;
}

// The texts of values, one overload per type the model's attributes have.
inline std::string value(bool v) { return v ? "true" : "false"; }
inline std::string value(unsigned char v) { return std::to_string(unsigned(v)); }
inline std::string value(unsigned short v) { return std::to_string(v); }
inline std::string value(unsigned int v) { return std::to_string(v); }
inline std::string value(double v) { return exact(v); }
inline std::string value(Miv::String8 const& v) { return quoted(v.view()); }
inline std::string value(Miv::Name const& v) { return quoted(v.view()); }
inline std::string value(Units::Megahertz const& v) { return exact(v.value()) + " MHz"; }
inline std::string value(Units::Meters const& v) { return exact(v.value()) + " m"; }
inline std::string value(Units::Celsius const& v) { return exact(v.value()) + " C"; }
inline std::string value(Hardware::SensorId v) { return value(v.value()); }
inline std::string value(Hardware::KobusAccelId v) { return value(v.value()); }
inline std::string value(Fru::SlotId v) { return value(v.value()); }
inline std::string value(Inventory::PortId v) { return value(v.value()); }
inline std::string value(Inventory::Requirement v) { return value(U32(v)); }
inline std::string value(Inventory::ActiveType v) { return value(U32(v)); }
inline std::string value(Inventory::NmiHandlerType v) { return value(U32(v)); }
inline std::string value(Hardware::TempSensorPosition v) { return value(U32(v)); }
inline std::string value(Inventory::PciAddress const& a) {
  return "domain " + value(a.domain) + " bus " + value(a.bus) + " device " + value(a.device) + " function " +
         value(a.function);
}
inline std::string value(Inventory::PciId const& i) {
  return "vendor " + value(i.vendorId) + " device " + value(i.deviceId) + " subsystem vendor " +
         value(i.subsystemVendorId) + " subsystem " + value(i.subsystemId);
}
inline std::string value(Inventory::LedCapability const& c) {
  return "blue " + value(c.blue()) + " offset " + value(c.blueLedOffset());
}
inline std::string value(ReloadCause::ExtResetReason const& r) {
  return "cause " + value(r.causeId) + " name " + value(r.name) + " description " + value(r.description) +
         " source " + value(r.source) + " mask " + value(r.mask);
}

/// The order of members: by key. Numbers by value, texts by their bytes; a bus speed that is not a
/// number after every other, and equal keys (only such speeds) by their members' texts.
inline std::pair<int, double> order(Units::Megahertz const& k) {
  return std::isnan(k.value()) ? std::pair{1, 0.0} : std::pair{0, k.value()};
}
inline std::string order(Miv::Name const& k) { return k.str(); }
inline std::string order(Miv::String8 const& k) { return k.str(); }
template <class K>
inline auto order(K const& k) -> decltype(U64(k.value())) {
  return k.value();
}
inline U64 order(unsigned char k) { return k; }
inline U64 order(unsigned int k) { return k; }

class Dump;

/// Writes one entity and everything it owns into `dump`'s text; a reference to an entity outside
/// every tree of `dump` is written as the dump's mark for it, which the finished text numbers.
class Writer {
 public:
  Writer(Dump& dump, int depth) : dump_(dump), depth_(depth) {}

  std::string text() const { return out_.str(); }
  /// The entities written, in the order of the text.
  std::vector<Miv::Entity const*> const& shown() const { return shown_; }

  /// `label`, the entity's type and full name, then its attributes one step further in.
  void entity(std::string const& label, Miv::Entity const* e);

 private:
  void line(std::string const& s) { out_ << std::string(2 * depth_, ' ') << s << '\n'; }
  template <class T>
  void attr(char const* name, T const& v) {
    line(std::string(name) + " " + value(v));
  }
  /// A reference that travels: its target as the dump names it.
  void ref(char const* name, Miv::Entity const* target);
  /// A reference that stays in its process: its target's place.
  void localRef(char const* name, Miv::Entity const* target) { line(std::string(name) + " -> " + place(target)); }

  /// The members of `map` under `name[key]`, sorted by key; `member(writer, label, m)` writes one.
  template <class Map, class Member>
  void members(char const* name, Map const& map, Member const& member) {
    using Key = std::decay_t<decltype(order(map.iteratorConst()->mivKey()))>;
    struct Text {
      Key key;
      std::string text;
      std::vector<Miv::Entity const*> shown;
    };
    std::vector<Text> texts;
    for (auto it = map.iteratorConst(); it; ++it) {
      auto const& m = *it;
      Writer w(dump_, depth_);
      w.at_ = at_;
      member(w, std::string(name) + "[" + value(m.mivKey()) + "]", m);
      texts.push_back({order(m.mivKey()), w.text(), w.shown_});
    }
    std::sort(texts.begin(), texts.end(),
              [](Text const& a, Text const& b) { return std::tie(a.key, a.text) < std::tie(b.key, b.text); });
    for (auto const& t : texts) {
      out_ << t.text;
      shown_.insert(shown_.end(), t.shown.begin(), t.shown.end());
    }
  }
  /// A collection of owned entities.
  template <class Map>
  void owned(char const* name, Map const& map) {
    members(name, map, [](Writer& w, std::string const& label, auto const& m) { w.entity(label, &m); });
  }
  /// A collection whose nodes each hold one owned entity, or none.
  template <class Map>
  void held(char const* name, Map const& map) {
    members(name, map, [](Writer& w, std::string const& label, auto const& n) { w.entity(label, n.fwkPtr()); });
  }
  /// A collection of references.
  template <class Map>
  void refs(char const* name, Map const& map) {
    members(name, map, [](Writer& w, std::string const& label, auto const& n) { w.ref(label.c_str(), n.value.ptr()); });
  }

  void attributes(Miv::Entity const& e);
  void root(Inventory::PciRyx const& r);

  Dump& dump_;
  std::ostringstream out_;
  std::vector<Miv::Entity const*> shown_;
  int depth_;
  Miv::Entity const* at_ = nullptr;
};

/// The canonical text of entities side by side and of the entities outside their trees that
/// they name (see the top of the file).
class Dump {
 public:
  /// `trees`: the tops whose entities references name by place; with `within`, its tree too.
  explicit Dump(std::vector<Miv::Ptr<Miv::Entity>> const& trees, Miv::Entity const* within = nullptr);

  /// Adds `e` and everything it owns to the text, under `label`; everything is shown before the
  /// text, a name or the entities shown are asked for.
  void show(std::string const& label, Miv::Entity const& e);
  /// What was shown, in the order shown, then the entities outside every tree that it names.
  std::string const& text() {
    finish();
    return text_;
  }
  /// How the text names `e`: its place when it is in a tree, `outside[N]` when the text shows it
  /// outside every tree, empty when it names it nowhere.
  std::string name(Miv::Entity const* e);
  /// Every entity the text shows, in its order.
  std::vector<Miv::Entity const*> const& shown() {
    finish();
    return shown_;
  }

  /// Told of each link the text writes: `from` holds `to` as a child or member (`owned`) or names
  /// it by a reference that travels, under `label`. Set before anything is shown.
  using Link =
      std::function<void(Miv::Entity const* from, std::string const& label, Miv::Entity const* to, bool owned)>;
  void onLinkIs(Link f) { link_ = std::move(f); }
  Link const& link() const { return link_; }

  /// Whether `e` is in one of the trees.
  bool inTree(Miv::Entity const* e) const;
  /// The mark of a target outside every tree, which `finish` replaces by its number.
  std::string mark(Miv::Entity const* e);

 private:
  static constexpr char open = '\x01', close = '\x02';  // bytes that no quoted text holds
  /// Numbers the marks in the order of the text, appends each marked entity the first time, and
  /// writes the numbers in place of the marks.
  void finish();

  std::vector<Miv::Entity const*> trees_;
  std::string text_;
  std::vector<Miv::Entity const*> shown_;
  std::vector<Miv::Entity const*> marked_;          ///< by mark
  std::map<Miv::Entity const*, std::size_t> marks_;  ///< entity -> mark
  std::map<Miv::Entity const*, std::size_t> numbers_;
  Link link_;
  bool finished_ = false;
};

inline void Writer::entity(std::string const& label, Miv::Entity const* e) {
  if (!e) {
    line(label + " none");
    return;
  }
  shown_.push_back(e);
  if (at_ && dump_.link()) dump_.link()(at_, label, e, true);
  line(label + " " + e->fwkType()->fullTypeName().str() + " " + quoted(e->fullName().view()));
  ++depth_;
  Miv::Entity const* const outer = std::exchange(at_, e);
  attributes(*e);
  at_ = outer;
  --depth_;
}

inline void Writer::ref(char const* name, Miv::Entity const* target) {
  if (at_ && target && dump_.link()) dump_.link()(at_, name, target, false);
  line(std::string(name) + " -> " + (!target || dump_.inTree(target) ? place(target) : dump_.mark(target)));
}

inline void Writer::attributes(Miv::Entity const& e) {
  using namespace Inventory;
  if (auto const* c = dynamic_cast<ComponentBase const*>(&e)) {
    attr("description", c->description());
    attr("modelName", c->modelName());
    attr("vendorType", c->vendorType());
    attr("hardwareRev", c->hardwareRev());
    attr("firmwareRev", c->firmwareRev());
    attr("serialNum", c->serialNum());
    attr("mfgName", c->mfgName());
    attr("mfgDate", c->mfgDate());
    attr("api", c->api());
    attr("requirement", c->requirement());
    attr("uNum", c->uNum());
  }
  if (auto const* c = dynamic_cast<PciComponent const*>(&e)) {
    attr("address", c->address());
    attr("pciId", c->pciId());
    entity("connection", c->connection().ptr());
  }
  if (auto const* c = dynamic_cast<PciConnection const*>(&e)) attr("link", c->link());
  if (auto const* r = dynamic_cast<PciRyx const*>(&e)) root(*r);

  // The blocks, base classes first.
  if (auto const* b = dynamic_cast<FpgaBlock const*>(&e)) attr("offset", b->offset());
  if (auto const* b = dynamic_cast<ExtResetCauseBlock const*>(&e))
    members("reasons", b->reasonsMap(), [](Writer& w, std::string const& label, auto const& n) {
      w.line(label + " " + value(n.value));
    });
  if (auto const* b = dynamic_cast<RyxInterruptBlock const*>(&e)) owned("bit", b->bits());
  if (auto const* b = dynamic_cast<SetClearGpoBlock const*>(&e)) owned("bit", b->bits());
  if (auto const* b = dynamic_cast<RegisterGpoBlock const*>(&e)) owned("bit", b->bits());
  if (auto const* b = dynamic_cast<WatchdogBlock const*>(&e)) attr("interruptBit", b->interruptBit());
  if (auto const* b = dynamic_cast<MicroblazeBlock const*>(&e)) {
    attr("controlBitOffset", b->controlBitOffset());
    attr("imemOffset", b->imemOffset());
    attr("dmemOffset", b->dmemOffset());
  }
  if (auto const* b = dynamic_cast<RyxXcvrControllerBlock const*>(&e)) {
    ref("interruptBit", b->interruptBit().ptr());
    ref("reset", b->reset().ptr());
    refs("ryxProgrammableGpoPins", b->ryxProgrammableGpoPinsMap());
    entity("xcvrController", b->xcvrController().ptr());
    ref("portLogicEnable", b->portLogicEnable().ptr());
  }
  if (auto const* b = dynamic_cast<ModeControlBlock const*>(&e)) {
    ref("driveResetsGpo", b->driveResetsGpo().ptr());
    ref("portLogicQsfpGpo", b->portLogicQsfpGpo().ptr());
  }
  if (auto const* b = dynamic_cast<VoltageRailBlock const*>(&e)) {
    attr("description", b->description());
    attr("controlBitOffset", b->controlBitOffset());
    attr("voltageMarginBitOffset", b->voltageMarginBitOffset());
    attr("voltageMarginValue", b->voltageMarginValue());
  }
  if (auto const* b = dynamic_cast<TxEnableBlock const*>(&e)) {
    attr("bit", b->bit());
    refs("port", b->ports());
  }
  if (auto const* b = dynamic_cast<RyxFpgaProgrammingBlock const*>(&e))
    owned("fpgaToBeProgrammed", b->fpgasToBeProgrammed());
  if (auto const* f = dynamic_cast<FpgaToBeProgrammed const*>(&e)) {
    attr("image", f->image());
    attr("fpgaSel", f->fpgaSel());
  }
  if (auto const* b = dynamic_cast<LedFlashBlock const*>(&e)) attr("id", b->id());
  if (auto const* b = dynamic_cast<LedBlock const*>(&e)) {
    attr("posX", b->posX());
    attr("posY", b->posY());
    ref("object", b->object().ptr());
    attr("capability", b->capability());
  }
  if (auto const* b = dynamic_cast<RyxKodmaBlock const*>(&e)) {
    attr("txInterruptBit", b->txInterruptBit());
    attr("rxInterruptBit", b->rxInterruptBit());
  }
  if (auto const* b = dynamic_cast<PtpTimeSyncBlock const*>(&e)) {
    localRef("ham", b->ham().ptr());
    attr("bypassRevCheck", b->bypassRevCheck());
  }
  if (auto const* b = dynamic_cast<PellowyBlock const*>(&e)) localRef("ham", b->ham().ptr());
  if (auto const* b = dynamic_cast<Max24305Block const*>(&e)) localRef("ham", b->ham().ptr());
  if (auto const* b = dynamic_cast<Max24305ConfigBlock const*>(&e)) attr("spiResetSupported", b->spiResetSupported());
  if (auto const* b = dynamic_cast<UserFpgaProgrammingBlock const*>(&e)) {
    attr("ctrlOffset", b->ctrlOffset());
    attr("statusOffset", b->statusOffset());
    ref("programmingDone", b->programmingDone().ptr());
  }
  if (auto const* b = dynamic_cast<UserFpgaStatusBlock const*>(&e)) refs("statusGpo", b->statusGpos());

  // The bits and outputs the blocks hold.
  if (auto const* i = dynamic_cast<IntCtrl const*>(&e)) localRef("fruIntCtrl", i->fruIntCtrl().ptr());
  if (auto const* b = dynamic_cast<RyxInterruptBlockBit const*>(&e)) attr("bitpos", b->bitpos());
  if (auto const* g = dynamic_cast<Gpo const*>(&e)) {
    attr("activeType", g->activeType());
    localRef("fruGpo", g->fruGpo().ptr());
  }
  if (auto const* g = dynamic_cast<SetClearGpo const*>(&e)) attr("bitpos", g->bitpos());
  if (auto const* g = dynamic_cast<RegisterGpo const*>(&e)) attr("bitpos", g->bitpos());

  // The sensors and accelerators.
  if (auto const* s = dynamic_cast<TempSensor const*>(&e)) {
    attr("sensorId", s->sensorId());
    attr("localId", s->localId());
    attr("description", s->description());
    attr("groupName", s->groupName());
    attr("overheatThreshold", s->overheatThreshold());
    attr("criticalThreshold", s->criticalThreshold());
    attr("targetTemperature", s->targetTemperature());
    attr("ultimateGainFrontToBack", s->ultimateGainFrontToBack());
    attr("ultimateGainBackToFront", s->ultimateGainBackToFront());
    attr("ultimatePeriodFrontToBack", s->ultimatePeriodFrontToBack());
    attr("ultimatePeriodBackToFront", s->ultimatePeriodBackToFront());
    attr("hystTemp", s->hystTemp());
    attr("position", s->position());
    attr("offset", s->offset());
    attr("truThermEnable", s->truThermEnable());
    attr("alertDisabled", s->alertDisabled());
    attr("ignoreForBoardInitialization", s->ignoreForBoardInitialization());
  }
  if (auto const* s = dynamic_cast<RyxTempSensor const*>(&e)) attr("regOffset", s->regOffset());
  if (auto const* b = dynamic_cast<RyxMdioBusSpeedBits const*>(&e)) {
    attr("busSpeed", b->busSpeed());
    attr("bitPattern", b->bitPattern());
  }
  if (auto const* a = dynamic_cast<Smbus::AccelBlock const*>(&e)) {
    attr("id", a->id());
    attr("offset", a->offset());
  }
  if (auto const* p = dynamic_cast<Smbus::ZorlaProxy const*>(&e)) attr("id", p->id());
  if (auto const* a = dynamic_cast<Mdio::AccelBlock const*>(&e)) {
    attr("id", a->id());
    attr("offset", a->offset());
    attr("busSpeed", a->busSpeed());
  }
  if (auto const* a = dynamic_cast<Spi::AccelBlock const*>(&e)) {
    attr("id", a->id());
    attr("offset", a->offset());
  }
  if (auto const* s = dynamic_cast<SatelliteAccess const*>(&e)) {
    attr("pageReg", s->pageReg());
    attr("pageOffsetReg", s->pageOffsetReg());
    attr("mask", s->mask());
  }

  // The FPGA side.
  if (auto const* f = dynamic_cast<UserFpga const*>(&e)) {
    entity("errorBlock", f->errorBlock().ptr());
    entity("scratchBlock", f->scratchBlock().ptr());
    entity("programmingBlock", f->programmingBlock().ptr());
    refs("resetGpo", f->resetGpos());
    entity("revisionBlock", f->revisionBlock().ptr());
    entity("statusBlock", f->statusBlock().ptr());
    attr("pollInterval", f->pollInterval());
    attr("defaultPollInterval", f->defaultPollInterval());
    ref("pcieAccessGpo", f->pcieAccessGpo().ptr());
  }
  if (auto const* f = dynamic_cast<UserFpgaError const*>(&e)) ref("errorReset", f->errorReset().ptr());
  if (auto const* b = dynamic_cast<InvFpgaBogon const*>(&e)) {
    owned("dummySetClearGpoBlock", b->dummySetClearGpoBlocks());
    owned("dummyRegisterGpoBlock", b->dummyRegisterGpoBlocks());
  }
  if (auto const* p = dynamic_cast<Port const*>(&e)) attr("id", p->id());
}

/// The controller's own attributes, in the order of its attribute list.
inline void Writer::root(Inventory::PciRyx const& r) {
  ref("pciFpga", r.pciFpga().ptr());
  attr("romOffset", r.romOffset());
  attr("revisionRegister", r.revisionRegister());
  attr("stateRegister", r.stateRegister());
  attr("moduleTypeRegister", r.moduleTypeRegister());
  attr("dmaApertureRegister", r.dmaApertureRegister());
  attr("chipId", r.chipId());
  attr("interruptIrqConfigured", r.interruptIrqConfigured());
  attr("interruptIrq", r.interruptIrq());
  attr("crcErrorInterruptConfigured", r.crcErrorInterruptConfigured());
  attr("crcErrorInterruptIrq", r.crcErrorInterruptIrq());
  attr("crcErrorInterruptPanic", r.crcErrorInterruptPanic());
  attr("ptpOffsetsConfigured", r.ptpOffsetsConfigured());
  attr("ptpHighOffset", r.ptpHighOffset());
  attr("ptpLowOffset", r.ptpLowOffset());
  attr("nmiHandlerConfigured", r.nmiHandlerConfigured());
  attr("nmiHandlerType", r.nmiHandlerType());
  attr("nmiGpioBit", r.nmiGpioBit());
  entity("writeProtectBlock", r.writeProtectBlock().ptr());
  entity("redundancyBlock", r.redundancyBlock().ptr());
  entity("systemResetBlock", r.systemResetBlock().ptr());
  entity("resetCauseBlock", r.resetCauseBlock().ptr());
  entity("scratchBlock", r.scratchBlock().ptr());
  entity("testFeaturesBlock", r.testFeaturesBlock().ptr());
  entity("voniErrorBlock", r.voniErrorBlock().ptr());
  entity("microBlazeBlock", r.microBlazeBlock().ptr());
  entity("extResetCauseBlock", r.extResetCauseBlock().ptr());
  attr("msiConfigured", r.msiConfigured());
  attr("msiRearmOffset", r.msiRearmOffset());
  attr("setIntrPoll", r.setIntrPoll());
  owned("interruptBlock", r.interruptBlocks());
  owned("setClearGpoBlock", r.setClearGpoBlocks());
  owned("registerGpoBlock", r.registerGpoBlocks());
  entity("watchdogBlock", r.watchdogBlock().ptr());
  entity("microblazeBlock", r.microblazeBlock().ptr());
  ref("acLossInterruptBit", r.acLossInterruptBit().ptr());
  refs("cardPresentGpo", r.cardPresentGpos());
  refs("cardPresentInterrupt", r.cardPresentInterrupts());
  refs("psuPresentGpo", r.psuPresentGpos());
  refs("psuPresentInterrupt", r.psuPresentInterrupts());
  ref("chassisPowerGoodInterrupt", r.chassisPowerGoodInterrupt().ptr());
  ref("chassisPowerGoodGpo", r.chassisPowerGoodGpo().ptr());
  owned("ryxXcvrController", r.ryxXcvrControllers());
  entity("modeControlBlock", r.modeControlBlock().ptr());
  owned("voltageRailBlock", r.voltageRailBlocks());
  owned("phyTxEnableBlock", r.phyTxEnableBlocks());
  owned("fpgaProgrammingBlock", r.fpgaProgrammingBlocks());
  owned("userFpga", r.userFpgas());
  owned("ledFlashRateBlock", r.ledFlashRateBlocks());
  owned("ledBlock", r.ledBlocks());
  owned("tempSensor", r.tempSensors());
  owned("smbusAccelBlock", r.smbusAccelBlocks());
  held("smbusZorlaProxy", r.smbusZorlaProxies());
  owned("mdioBusSpeedBits", r.mdioBusSpeedBitsEntries());
  owned("mdioAccelBlock", r.mdioAccelBlocks());
  held("spiAccelBlock", r.spiAccelBlocks());
  owned("localBus", r.localBuses());
  owned("kodmaBlock", r.kodmaBlocks());
  owned("satelliteAccess", r.satelliteAccesses());
  entity("ptpTimeSyncBlock", r.ptpTimeSyncBlock().ptr());
  entity("pellowyBlock", r.pellowyBlock().ptr());
  entity("max24305ConfigBlock", r.max24305ConfigBlock().ptr());
  entity("max24305StatusBlock", r.max24305StatusBlock().ptr());
  localRef("ham", r.ham().ptr());
}

/// The top of `e`'s tree.
inline Miv::Entity const* topOf(Miv::Entity const* e) {
  Miv::Ptr<Miv::Entity const> top = e;
  while (auto p = top->parent()) top = p;
  return top.ptr();
}

inline Dump::Dump(std::vector<Miv::Ptr<Miv::Entity>> const& trees, Miv::Entity const* within) {
  for (auto const& t : trees) trees_.push_back(t.ptr());
  if (within) trees_.push_back(topOf(within));
}

inline void Dump::show(std::string const& label, Miv::Entity const& e) {
  Writer w(*this, 0);
  w.entity(label, &e);
  text_ += w.text();
  shown_.insert(shown_.end(), w.shown().begin(), w.shown().end());
}

inline bool Dump::inTree(Miv::Entity const* e) const {
  return std::find(trees_.begin(), trees_.end(), topOf(e)) != trees_.end();
}

inline std::string Dump::mark(Miv::Entity const* e) {
  auto const [it, fresh] = marks_.emplace(e, marked_.size());
  if (fresh) marked_.push_back(e);
  return open + std::to_string(it->second) + close;
}

inline void Dump::finish() {
  if (finished_) return;
  finished_ = true;
  std::string done;
  std::vector<Miv::Entity const*> queue;
  // `text_` grows by each entity outside while the scan goes on, so that its own marks are
  // numbered in the order of the final text too.
  for (std::size_t at = 0;;) {
    std::size_t const m = text_.find(open, at);
    done.append(text_, at, m == std::string::npos ? std::string::npos : m - at);
    if (m == std::string::npos) {
      if (queue.empty()) break;
      Miv::Entity const* e = queue.front();
      queue.erase(queue.begin());
      Writer w(*this, 0);
      w.entity("outside[" + std::to_string(numbers_[e]) + "]", e);
      at = text_.size();
      text_ += w.text();
      shown_.insert(shown_.end(), w.shown().begin(), w.shown().end());
      continue;
    }
    std::size_t const end = text_.find(close, m);
    Miv::Entity const* e = marked_[std::stoul(text_.substr(m + 1, end - m - 1))];
    auto const [it, fresh] = numbers_.emplace(e, numbers_.size() + 1);
    if (fresh) queue.push_back(e);
    done += "outside[" + std::to_string(it->second) + "]";
    at = end + 1;
  }
  text_ = std::move(done);
}

inline std::string Dump::name(Miv::Entity const* e) {
  if (!e) return "none";
  if (inTree(e)) return place(e);
  finish();
  auto const it = numbers_.find(e);
  return it == numbers_.end() ? std::string() : "outside[" + std::to_string(it->second) + "]";
}

/// Each link of `top`'s tree (see Dump::onLinkIs): `f(key, holder, target)`. A child or member that
/// an entity of the tree holds: the key `PLACE`, the member, no target. A reference of the entity
/// at PLACE that names something: the key `PLACE LABEL -> TARGET` when the target is in the tree
/// too, else `PLACE LABEL`, and the target.
template <class F>
void links(Miv::Entity const& top, F const& f) {
  Dump d({}, &top);
  d.onLinkIs([&](Miv::Entity const* from, std::string const& label, Miv::Entity const* to, bool owned) {
    if (owned)
      f(place(to), to, static_cast<Miv::Entity const*>(nullptr));
    else if (topOf(to) == &top)
      f(place(from) + " " + label + " -> " + place(to), from, to);
    else
      f(place(from) + " " + label, from, to);
  });
  d.show("top", top);
}
/// The keys of the links of `top`'s tree, sorted.
inline std::vector<std::string> links(Miv::Entity const& top) {
  std::vector<std::string> keys;
  links(top, [&](std::string const& key, Miv::Entity const*, Miv::Entity const*) { keys.push_back(key); });
  std::sort(keys.begin(), keys.end());
  return keys;
}

/// The canonical text of any entity of the model and of everything it owns; `trees`: further
/// tops whose entities its references name by place.
inline std::string dump(Miv::Entity const& e, std::vector<Miv::Ptr<Miv::Entity>> const& trees = {}) {
  Dump d(trees, &e);
  d.show("entity", e);
  return d.text();
}

/// The canonical text of a whole controller.
inline std::string dump(Inventory::PciRyx const& root, std::vector<Miv::Ptr<Miv::Entity>> const& trees = {}) {
  Dump d(trees, &root);
  d.show("controller", root);
  return d.text();
}

}  // namespace InvRyxDump
