// Mirrors a whole controller from a writer process into a reader process over a Unix-domain
// socket. The writer builds the sample controller (every value, every single child, members in
// every collection, and the PCI FPGA, ports and pin it refers to), mounts it and then changes,
// moves, replaces and removes things in a few steps. The reader receives it into its replica; a
// reactor on the replica's controller, and on each of its children as they appear, prints every
// change it applies. After each step the writer waits until the reader has applied all it sent,
// so that the two tell their story in turn. When the writer is done it closes the connection;
// both then hand their controller's canonical dump to this process, which prints it and exits
// non-zero if the two differ.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include "ControllerDump.h"
#include "SampleController.h"

namespace {

using namespace Inventory;
using InvRyxDump::place;

// ---- The reader's reactors: one line per change applied. ----

/// The type a reactor's callback takes its key as.
template <class K>
using KeyArg = std::conditional_t<std::is_same_v<K, Units::Megahertz>, K const&, K>;

// One callback per row of an attribute list, by the row's kind; parameters and constants never
// change, so they have none.
#define TELL(ID, KIND, NAME, UPPER, TYPE, KEY) TELL_##KIND(NAME, UPPER, KEY)
#define TELL_Parameter(NAME, UPPER, KEY)
#define TELL_Constant(NAME, UPPER, KEY)
#define TELL_Value(NAME, UPPER, KEY) \
  void on##UPPER() override { say(#NAME " " + InvRyxDump::value(notifier()->NAME())); }
#define TELL_Text TELL_Value
#define TELL_Reference(NAME, UPPER, KEY) \
  void on##UPPER() override { say(#NAME " -> " + place(notifier()->NAME().ptr())); }
#define TELL_LocalRef TELL_Reference
#define TELL_VirtualLocalRef TELL_Reference
#define TELL_Child(NAME, UPPER, KEY) \
  void on##UPPER() override { child(#NAME, notifier()->NAME().ptr()); }
#define TELL_Collection(NAME, UPPER, KEY) \
  void on##UPPER(KeyArg<KEY> k) override { member(#NAME "[" + InvRyxDump::value(k) + "]", notifier()->NAME(k).ptr()); }
#define TELL_NodeCollection TELL_Collection
#define TELL_RefMap(NAME, UPPER, KEY)                                                      \
  void on##UPPER(KeyArg<KEY> k) override {                                                 \
    auto const target = notifier()->NAME(k);                                               \
    say(#NAME "[" + InvRyxDump::value(k) + "]" + (target ? " -> " + place(target.ptr()) : " removed")); \
  }
#define TELL_RefSet TELL_RefMap
#define TELL_Values(NAME, UPPER, KEY)                                                      \
  void on##UPPER(KeyArg<KEY> k) override {                                                 \
    auto const* node = notifier()->NAME##Map().find(k);                                    \
    say(#NAME "[" + InvRyxDump::value(k) + "]" + (node ? " " + InvRyxDump::value(node->value) : " removed")); \
  }

/// A child's constructor parameters, as its attribute lists name them: what tells a replaced
/// child from the one before.
#define PARAMETER(ID, KIND, NAME, UPPER, TYPE, KEY) PARAMETER_##KIND(NAME)
#define PARAMETER_Parameter(NAME) out += std::string(out.empty() ? "" : ", ") + #NAME " " + InvRyxDump::value(x->NAME());
#define PARAMETER_Value(NAME)
#define PARAMETER_Text(NAME)
#define PARAMETER_Constant(NAME)
#define PARAMETER_Reference(NAME)
#define PARAMETER_Child(NAME)
#define PARAMETER_Collection(NAME)
#define PARAMETER_RefMap(NAME)
#define PARAMETER_RefSet(NAME)
#define PARAMETER_Values(NAME)
#define PARAMETERS(TYPE, LIST) \
  if (auto const* x = dynamic_cast<TYPE const*>(e)) { LIST(PARAMETER) }

std::string parameters(Miv::Entity const* e) {
  std::string out;
  PARAMETERS(PciConnection, SIBLING_PCI_CONNECTION_ATTRIBUTES)
  PARAMETERS(FpgaBlock, INVRYX_FPGA_BLOCK_ATTRIBUTES)
  PARAMETERS(WatchdogBlock, INVRYX_WATCHDOG_BLOCK_ATTRIBUTES)
  PARAMETERS(MicroblazeBlock, INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES)
  PARAMETERS(TxEnableBlock, INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES)
  PARAMETERS(FpgaToBeProgrammed, SIBLING_FPGA_TO_BE_PROGRAMMED_ATTRIBUTES)
  PARAMETERS(LedFlashBlock, INVRYX_LED_FLASH_BLOCK_ATTRIBUTES)
  PARAMETERS(LedBlock, INVRYX_LED_BLOCK_ATTRIBUTES)
  PARAMETERS(TempSensor, SIBLING_TEMP_SENSOR_ATTRIBUTES)
  PARAMETERS(Smbus::AccelBlock, SIBLING_SMBUS_ACCEL_BLOCK_ATTRIBUTES)
  PARAMETERS(Smbus::ZorlaProxy, SIBLING_SMBUS_ZORLA_PROXY_ATTRIBUTES)
  PARAMETERS(RyxMdioBusSpeedBits, INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES)
  PARAMETERS(Mdio::AccelBlock, SIBLING_MDIO_ACCEL_BLOCK_ATTRIBUTES)
  PARAMETERS(Spi::AccelBlock, SIBLING_SPI_ACCEL_BLOCK_ATTRIBUTES)
  PARAMETERS(RyxKodmaBlock, INVRYX_RYX_KODMA_BLOCK_ATTRIBUTES)
  return out.empty() ? out : " (" + out + ")";
}

class Teller;

/// What every reactor does: name its notifier, and watch the children that appear.
template <class E>
struct Reactor : E::NotifieeConst {
  using Watched = E;
  explicit Reactor(Teller& t) : teller(t) {}
  void say(std::string const& what) const {
    std::printf("  %s: %s\n", place(this->notifier().ptr()).c_str(), what.c_str());
  }
  std::string made(Miv::Entity const* e) const {
    return e->fwkType()->fullTypeName().str() + " " + place(e) + parameters(e);
  }
  /// A single child made, replaced or removed; a new one is watched from now on, as its own state
  /// follows it on the wire.
  void child(std::string const& name, Miv::Entity const* e);
  /// A member added or removed.
  void member(std::string const& label, Miv::Entity const* e);
  Teller& teller;
};

// One reactor per type in the controller with callbacks, through all of its classes' lists.
struct OnController : Reactor<PciRyx> {
  using Reactor::Reactor;
  SIBLING_COMPONENT_BASE_ATTRIBUTES(TELL)
  SIBLING_PCI_COMPONENT_ATTRIBUTES(TELL)
  INVRYX_PCI_RYX_ATTRIBUTES(TELL)
};
struct OnResetCauses : Reactor<ExtResetCauseBlock> {
  using Reactor::Reactor;
  INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES(TELL)
};
struct OnInterrupts : Reactor<RyxInterruptBlock> {
  using Reactor::Reactor;
  INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES(TELL)
};
struct OnInterruptBit : Reactor<RyxInterruptBlockBit> {
  using Reactor::Reactor;
  SIBLING_INT_CTRL_ATTRIBUTES(TELL)
};
struct OnSetClearBlock : Reactor<SetClearGpoBlock> {
  using Reactor::Reactor;
  INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES(TELL)
};
struct OnRegisterBlock : Reactor<RegisterGpoBlock> {
  using Reactor::Reactor;
  INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES(TELL)
};
struct OnSetClearGpo : Reactor<SetClearGpo> {
  using Reactor::Reactor;
  SIBLING_GPO_ATTRIBUTES(TELL)
};
struct OnRegisterGpo : Reactor<RegisterGpo> {
  using Reactor::Reactor;
  SIBLING_GPO_ATTRIBUTES(TELL)
};
struct OnTransceiver : Reactor<RyxXcvrControllerBlock> {
  using Reactor::Reactor;
  INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES(TELL)
};
struct OnModeControl : Reactor<ModeControlBlock> {
  using Reactor::Reactor;
  INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES(TELL)
};
struct OnRail : Reactor<VoltageRailBlock> {
  using Reactor::Reactor;
  INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES(TELL)
};
struct OnTxEnable : Reactor<TxEnableBlock> {
  using Reactor::Reactor;
  INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES(TELL)
};
struct OnProgramming : Reactor<RyxFpgaProgrammingBlock> {
  using Reactor::Reactor;
  INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES(TELL)
};
struct OnUserFpga : Reactor<UserFpga> {
  using Reactor::Reactor;
  INVRYX_USER_FPGA_ATTRIBUTES(TELL)
};
struct OnUserFpgaError : Reactor<UserFpgaError> {
  using Reactor::Reactor;
  INVRYX_USER_FPGA_ERROR_ATTRIBUTES(TELL)
};
struct OnUserFpgaProgramming : Reactor<UserFpgaProgrammingBlock> {
  using Reactor::Reactor;
  INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES(TELL)
};
struct OnUserFpgaStatus : Reactor<UserFpgaStatusBlock> {
  using Reactor::Reactor;
  INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES(TELL)
};
struct OnLed : Reactor<LedBlock> {
  using Reactor::Reactor;
  INVRYX_LED_BLOCK_ATTRIBUTES(TELL)
};
struct OnTempSensor : Reactor<RyxTempSensor> {
  using Reactor::Reactor;
  SIBLING_TEMP_SENSOR_ATTRIBUTES(TELL)
  INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES(TELL)
};
struct OnSatellite : Reactor<SatelliteAccess> {
  using Reactor::Reactor;
  INVRYX_SATELLITE_ACCESS_ATTRIBUTES(TELL)
};
struct OnTimeSync : Reactor<PtpTimeSyncBlock> {
  using Reactor::Reactor;
  INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES(TELL)
};
struct OnPellowy : Reactor<PellowyBlock> {
  using Reactor::Reactor;
  INVRYX_PELLOWY_BLOCK_ATTRIBUTES(TELL)
};
struct OnClockConfig : Reactor<Max24305ConfigBlock> {
  using Reactor::Reactor;
  INVRYX_MAX24305_BLOCK_ATTRIBUTES(TELL)
  INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES(TELL)
};
struct OnClockStatus : Reactor<Max24305StatusBlock> {
  using Reactor::Reactor;
  INVRYX_MAX24305_BLOCK_ATTRIBUTES(TELL)
};

/// Keeps a reactor on each entity of the replica's controller whose type has callbacks.
class Teller {
 public:
  void watch(Miv::Entity const* e) {
    if (e)
      (void)(tell<OnController>(e) || tell<OnResetCauses>(e) || tell<OnInterrupts>(e) || tell<OnInterruptBit>(e) ||
             tell<OnSetClearBlock>(e) || tell<OnRegisterBlock>(e) || tell<OnSetClearGpo>(e) ||
             tell<OnRegisterGpo>(e) || tell<OnTransceiver>(e) || tell<OnModeControl>(e) || tell<OnRail>(e) ||
             tell<OnTxEnable>(e) || tell<OnProgramming>(e) || tell<OnUserFpga>(e) || tell<OnUserFpgaError>(e) ||
             tell<OnUserFpgaProgramming>(e) || tell<OnUserFpgaStatus>(e) || tell<OnLed>(e) ||
             tell<OnTempSensor>(e) || tell<OnSatellite>(e) || tell<OnTimeSync>(e) || tell<OnPellowy>(e) ||
             tell<OnClockConfig>(e) || tell<OnClockStatus>(e));
  }

 private:
  /// Watches `e` with an `R` when `e` is exactly of R's type.
  template <class R>
  bool tell(Miv::Entity const* e) {
    if (typeid(*e) != typeid(typename R::Watched)) return false;
    auto& slot = reactors_[e];
    if (slot && slot->mivNotifier() == e) return true;
    Miv::Ptr<R> r = new R(*this);
    r->isWeakReferenceIs(true);
    r->notifierIs(Miv::Ptr<Miv::PtrInterface const>(e));
    r->isRegisteredNotifieeIs(true);
    slot = r;
    return true;
  }
  std::map<Miv::Entity const*, Miv::Ptr<Miv::Entity::NotifieeConst>> reactors_;
};

template <class E>
void Reactor<E>::child(std::string const& name, Miv::Entity const* e) {
  say(name + (e ? " is " + made(e) : " removed"));
  teller.watch(e);
}

template <class E>
void Reactor<E>::member(std::string const& label, Miv::Entity const* e) {
  say(label + (e ? " added: " + made(e) : " removed"));
  teller.watch(e);
}

// ---- The two processes and what joins them. ----

/// Writes `text` whole to `fd`.
void give(int fd, std::string const& text) {
  for (std::size_t done = 0; done < text.size();) {
    ssize_t const n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

/// Reads `fd` to its end.
std::string take(int fd) {
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
  return text;
}

/// Reads one line from `fd`, waiting for it; empty at the end of the pipe.
std::string line(int fd) {
  std::string text;
  for (char c; ::read(fd, &c, 1) == 1 && c != '\n';) text += c;
  return text;
}

/// The pipes between the writer and the reader besides the socket: the writer tells how many
/// messages it has sent, the reader answers once it has taken in as many.
struct Pacing {
  int toReader[2] = {-1, -1};
  int toWriter[2] = {-1, -1};
};

/// The reader: serves the listener until the writer's connection has come and gone.
int reader(Miv::Listener& listener, int dumpFd, int fromWriter, int toWriter) {
  Miv::Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Teller teller;  // gone before the replica: its teardown is not told
  // Told of each top entity before its state is applied: the controller's reactor hears all of it.
  replica->onArrivalIs([&](Miv::Ptr<Miv::Entity> const& e) {
    std::printf("  arrives: %s %s\n", e->fwkType()->fullTypeName().str().c_str(), place(e.ptr()).c_str());
    teller.watch(e.ptr());
  });
  Miv::PollLoop loop;
  Miv::Ptr<Miv::ByteConnection> served;
  loop.listenerIs(&listener, {}, replica, [&](Miv::Ptr<Miv::ByteConnection> const& c) { served = c; });
  U64 awaited = 0;
  bool answer = false;
  while (!served || !loop.connections().empty() || answer) {
    loop.runOnce(20);
    pollfd p{fromWriter, POLLIN, 0};
    if (!answer && fromWriter >= 0 && ::poll(&p, 1, 0) > 0) {
      std::string const told = line(fromWriter);
      if (told.empty()) {
        fromWriter = -1;  // the writer is gone: the connection's end follows
      } else {
        awaited = std::stoull(told);
        answer = true;
      }
    }
    if (answer && served && (served->messagesApplied() + served->messagesDropped() + served->messagesRefused() >= awaited || !served->isOpen())) {
      std::fflush(stdout);
      give(toWriter, "taken\n");
      answer = false;
    }
  }
  std::printf("  The connection closed: %s.\n", served->closeReason().c_str());
  if (served->messagesRefused() != 0) std::printf("  REFUSED %llu messages, the last: %s\n",
                                                 static_cast<unsigned long long>(served->messagesRefused()),
                                                 served->lastError().c_str());
  auto const root = Miv::ptr_cast<PciRyx>(replica->entity("Inventory::PciRyx", "ryx0"));
  if (!root) return 1;
  give(dumpFd, InvRyxDump::dump(*root));
  return served->messagesRefused() == 0 ? 0 : 1;
}

/// Sends until nothing is left to send, and reads what the reader sent (its greeting).
void flush(Miv::ByteConnection& c) {
  for (;;) {
    c.readStep();
    if (!c.isOpen() || (!c.wantsWrite() && c.out()->drained())) return;
    if (c.wantsRead()) continue;  // read bytes wait, where poll does not see them
    pollfd p{c.fd(), POLLIN | POLLOUT, 0};
    ::poll(&p, 1, 1000);
  }
}

/// The writer: builds the sample, mounts it, takes it through its steps, closes.
int writer(std::string const& path, int dumpFd, int toReader, int fromReader) {
  InvRyxSample::Sample sample;
  std::printf("The writer builds controller 'ryx0' with all its blocks, and the PCI FPGA, ports and pin it\n"
              "refers to, and mounts them; the reader applies:\n");
  std::fflush(stdout);
  Miv::Ptr<Miv::ByteConnection> c = Miv::ByteConnection::connectTo(path);
  auto const paced = [&] {
    flush(*c);
    give(toReader, std::to_string(c->out()->messages()) + "\n");
    return line(fromReader) == "taken";
  };
  for (auto const& e : sample.tops()) c->mount(e);
  if (!paced()) return 1;
  for (auto const& step : InvRyxSample::Sample::steps()) {
    std::printf("\nThe writer %s; the reader applies:\n", step.what);
    std::fflush(stdout);
    step.run(sample);
    if (!paced()) return 1;
  }
  std::printf("\nThe writer is done and closes the connection.\n");
  std::fflush(stdout);
  c->close("the writer is done");
  give(dumpFd, InvRyxDump::dump(*sample.root));
  return 0;
}

/// Runs `body` in a child process whose dump comes back through a pipe; its pid. A child that
/// hangs is stopped by its alarm.
template <class Body>
pid_t spawn(int& dumpFd, Body const& body) {
  int fds[2];
  if (::pipe(fds) != 0) std::exit(2);
  std::fflush(stdout);
  pid_t const pid = ::fork();
  if (pid < 0) std::exit(2);
  if (pid == 0) {
    ::alarm(30);
    ::close(fds[0]);
    int rc = 2;
    try {
      rc = body(fds[1]);
    } catch (std::exception const& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    std::fflush(stdout);
    ::_exit(rc);
  }
  ::close(fds[1]);
  dumpFd = fds[0];
  return pid;
}

bool succeeded(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The lines where two texts differ, at most `most` of them.
std::string differences(std::string const& a, std::string const& b, int most) {
  std::vector<std::string> la, lb;
  for (auto [text, lines] : {std::pair{&a, &la}, std::pair{&b, &lb}})
    for (std::size_t at = 0; at < text->size();) {
      std::size_t const nl = text->find('\n', at);
      std::size_t const end = nl == std::string::npos ? text->size() : nl;
      lines->push_back(text->substr(at, end - at));
      at = end + 1;
    }
  std::string out;
  for (std::size_t i = 0; i < std::max(la.size(), lb.size()) && most > 0; ++i) {
    std::string const& x = i < la.size() ? la[i] : "(none)";
    std::string const& y = i < lb.size() ? lb[i] : "(none)";
    if (x == y) continue;
    out += "  line " + std::to_string(i + 1) + "\n    writer: " + x + "\n    reader: " + y + "\n";
    --most;
  }
  return out;
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "invryx-mirror-XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 2;
  std::string const path = dir + "/attrlog";
  int status = 1;
  {
    // Listening before either process starts, the writer never finds the socket missing.
    Miv::Listener listener(path);
    Pacing pacing;
    if (::pipe(pacing.toReader) != 0 || ::pipe(pacing.toWriter) != 0) return 2;
    int readerDump = -1;
    int writerDump = -1;
    pid_t const r = spawn(readerDump, [&](int fd) {
      ::close(pacing.toReader[1]);
      ::close(pacing.toWriter[0]);
      return reader(listener, fd, pacing.toReader[0], pacing.toWriter[1]);
    });
    pid_t const w = spawn(writerDump, [&](int fd) {
      ::close(pacing.toReader[0]);
      ::close(pacing.toWriter[1]);
      return writer(path, fd, pacing.toReader[1], pacing.toWriter[0]);
    });
    for (int fd : {pacing.toReader[0], pacing.toReader[1], pacing.toWriter[0], pacing.toWriter[1]}) ::close(fd);
    std::string const written = take(writerDump);
    std::string const received = take(readerDump);
    ::close(writerDump);
    ::close(readerDump);
    bool const writerRan = succeeded(w);  // both are waited for
    bool const readerRan = succeeded(r);
    bool const same = writerRan && readerRan && !written.empty() && written == received;
    if (same) {
      std::printf("\nThe controller as both hold it, in its canonical dump (the writer's and the reader's are\n"
                  "the same, byte for byte):\n%s\nThe reader mirrors the writer.\n",
                  written.c_str());
    } else {
      std::printf("\nThe writer's controller:\n%s\nThe reader does NOT mirror the writer%s%s:\n%s", written.c_str(),
                  writerRan ? "" : " (the writer failed)", readerRan ? "" : " (the reader failed)",
                  differences(written, received, 20).c_str());
    }
    status = same ? 0 : 1;
  }
  std::filesystem::remove_all(dir);
  return status;
}
