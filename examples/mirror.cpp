// Mirrors the FPGA-side trees and a few controller blocks from a writer process into a reader
// process over a Unix-domain socket. The writer builds a GPO-block holder, a user FPGA, an
// interrupt block with its bits, a transceiver block that names one of those bits and a register
// output, and a reset-cause block with its reasons; it mounts them and changes them in a few
// steps; the reader receives them into its replica and a reactor on each received entity prints
// every change it applies. When the writer is done it closes the connection; both then give
// their canonical dump to this process, which prints them and exits non-zero if they differ.
#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Inventory;

// ---- The canonical dump: every attribute through the public getters, members sorted. ----

/// An entity by its place; GPO and interrupt bits have no name, so their position follows a
/// '#'. A bit that was removed from its block has no place: "#3".
std::string where(Miv::Entity const* e) {
  if (!e) return "none";
  std::string s = e->fullName().str();
  if (auto const* g = dynamic_cast<SetClearGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  if (auto const* g = dynamic_cast<RegisterGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  if (auto const* b = dynamic_cast<RyxInterruptBlockBit const*>(e)) s += "#" + std::to_string(b->bitpos());
  return s;
}

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string activity(Gpo const& g) { return g.activeType() == ActiveType::activeLow ? "active low" : "active high"; }

template <class Map, class Line>
void sorted(std::string& out, Map const& map, Line const& line) {
  std::vector<std::string> lines;
  for (auto it = map.iteratorConst(); it; ++it) lines.push_back(line(*it));
  std::sort(lines.begin(), lines.end());
  for (auto const& l : lines) out += l;
}

template <class Block>
std::string bits(Block const& b) {
  std::string out = "  " + b.name().str() + " at " + std::to_string(b.offset()) + "\n";
  sorted(out, b.bits(), [](auto const& bit) { return "    " + where(&bit) + " " + activity(bit) + "\n"; });
  return out;
}

std::string dump(InvFpgaBogon const& bogon, UserFpga const& fpga) {
  std::string out = bogon.name().str() + "\n";
  sorted(out, bogon.dummySetClearGpoBlocks(), [](SetClearGpoBlock const& b) { return bits(b); });
  sorted(out, bogon.dummyRegisterGpoBlocks(), [](RegisterGpoBlock const& b) { return bits(b); });
  out += fpga.name().str() + ", polled every " + number(fpga.pollInterval()) + " s, PCIe access " +
         where(fpga.pcieAccessGpo().ptr()) + "\n";
  auto block = [&](char const* what, FpgaBlock const* b) {
    out += std::string("  ") + what + ": " + (b ? b->name().str() + " at " + std::to_string(b->offset()) : "none") + "\n";
  };
  auto const error = fpga.errorBlock();
  out += "  error: " + (error ? error->name().str() + ", reset " + where(error->errorReset().ptr()) : "none") + "\n";
  block("scratch", fpga.scratchBlock().ptr());
  block("revision", fpga.revisionBlock().ptr());
  auto const programming = fpga.programmingBlock();
  block("programming", programming.ptr());
  if (programming) out += "    done " + where(programming->programmingDone().ptr()) + "\n";
  auto const status = fpga.statusBlock();
  block("status", status.ptr());
  if (status) sorted(out, status->statusGpos(), [](auto const& n) { return "    " + n.key.str() + " " + where(n.value.ptr()) + "\n"; });
  sorted(out, fpga.resetGpos(), [](auto const& n) { return "  reset " + n.key.str() + " " + where(n.value.ptr()) + "\n"; });
  return out;
}

std::string reasonText(ReloadCause::ExtResetReason const& r) {
  return std::to_string(r.causeId) + " " + r.name.str() + " (" + r.description.str() + ", mask " +
         std::to_string(r.mask) + ")";
}

std::string dump(RyxInterruptBlock const& irq, RyxXcvrControllerBlock const& xcvr, ExtResetCauseBlock const& resets) {
  std::string out = irq.name().str() + " at " + std::to_string(irq.offset()) + "\n";
  sorted(out, irq.bits(), [](RyxInterruptBlockBit const& b) { return "  " + where(&b) + "\n"; });
  out += xcvr.name().str() + " at " + std::to_string(xcvr.offset()) + ", interrupt " +
         where(xcvr.interruptBit().ptr()) + ", port logic " + where(xcvr.portLogicEnable().ptr()) + "\n";
  out += resets.name().str() + " at " + std::to_string(resets.offset()) + "\n";
  sorted(out, resets.reasonsMap(), [](auto const& n) { return "  reason " + reasonText(n.value) + "\n"; });
  return out;
}

// ---- The reader's reactors: one line per change applied. ----

/// Keeps a reactor on each entity of the replica that has callbacks, made as the entity appears.
class Teller {
 public:
  void watch(Miv::Entity const* e);

 private:
  template <class R>
  bool tell(Miv::Entity const* e);
  std::map<Miv::Entity const*, Miv::Ptr<Miv::Entity::NotifieeConst>> reactors_;

  template <class E>
  struct Reactor : E::NotifieeConst {
    using Watched = E;
    explicit Reactor(Teller& t) : teller(t) {}
    void say(std::string const& what) const {
      std::printf("  %s: %s\n", where(this->notifier().ptr()).c_str(), what.c_str());
    }
    /// A child that appeared is watched from now on: its own state follows it on the wire.
    void follow(std::string const& what, Miv::Entity const* child) {
      say(what + " " + (child ? child->name().str() : "removed"));
      teller.watch(child);
    }
    Teller& teller;
  };
  struct OnUserFpga : Reactor<UserFpga> {
    using Reactor::Reactor;
    void onErrorBlock() override { follow("error block", notifier()->errorBlock().ptr()); }
    void onScratchBlock() override { follow("scratch block", notifier()->scratchBlock().ptr()); }
    void onProgrammingBlock() override { follow("programming block", notifier()->programmingBlock().ptr()); }
    void onRevisionBlock() override { follow("revision block", notifier()->revisionBlock().ptr()); }
    void onStatusBlock() override { follow("status block", notifier()->statusBlock().ptr()); }
    void onResetGpo(Miv::String8 k) override { say("reset " + k.str() + " " + where(notifier()->resetGpo(k).ptr())); }
    void onPollInterval() override { say("polled every " + number(notifier()->pollInterval()) + " s"); }
    void onPcieAccessGpo() override { say("PCIe access " + where(notifier()->pcieAccessGpo().ptr())); }
  };
  struct OnError : Reactor<UserFpgaError> {
    using Reactor::Reactor;
    void onErrorReset() override { say("reset " + where(notifier()->errorReset().ptr())); }
  };
  struct OnProgramming : Reactor<UserFpgaProgrammingBlock> {
    using Reactor::Reactor;
    void onProgrammingDone() override { say("done " + where(notifier()->programmingDone().ptr())); }
  };
  struct OnStatus : Reactor<UserFpgaStatusBlock> {
    using Reactor::Reactor;
    void onStatusGpo(Miv::String8 k) override { say(k.str() + " " + where(notifier()->statusGpo(k).ptr())); }
  };
  template <class Block>
  struct OnBits : Reactor<Block> {
    using Reactor<Block>::Reactor;
    void onBit(U32 k) override {
      auto const bit = this->notifier()->bit(k);
      this->say("bit " + std::to_string(k) + (bit ? " added" : " removed"));
      this->teller.watch(bit.ptr());
    }
  };
  struct OnGpo : Reactor<Gpo> {
    using Reactor::Reactor;
    void onActiveType() override { say(activity(*notifier())); }
  };
  struct OnInterrupts : Reactor<RyxInterruptBlock> {
    using Reactor::Reactor;
    void onBit(U32 k) override { say("bit " + std::to_string(k) + (notifier()->bit(k) ? " added" : " removed")); }
  };
  struct OnXcvr : Reactor<RyxXcvrControllerBlock> {
    using Reactor::Reactor;
    void onInterruptBit() override { say("interrupt " + where(notifier()->interruptBit().ptr())); }
    void onPortLogicEnable() override { say("port logic " + where(notifier()->portLogicEnable().ptr())); }
  };
  struct OnResets : Reactor<ExtResetCauseBlock> {
    using Reactor::Reactor;
    void onReasons(unsigned char k) override {
      bool const present = notifier()->reasonsMap().find(k) != nullptr;
      say("reason " + (present ? reasonText(notifier()->reasons(k)) : std::to_string(k) + " removed"));
    }
  };
  struct OnBogon : Reactor<InvFpgaBogon> {
    using Reactor::Reactor;
    void onDummySetClearGpoBlock(Miv::Name k) override {
      auto const b = notifier()->dummySetClearGpoBlock(k);
      say("set/clear block " + k.str() + (b ? " added" : " removed"));
      teller.watch(b.ptr());
    }
    void onDummyRegisterGpoBlock(Miv::Name k) override {
      auto const b = notifier()->dummyRegisterGpoBlock(k);
      say("register block " + k.str() + (b ? " added" : " removed"));
      teller.watch(b.ptr());
    }
  };
};

template <class R>
bool Teller::tell(Miv::Entity const* e) {
  if (!dynamic_cast<typename R::Watched const*>(e)) return false;
  auto& slot = reactors_[e];
  if (slot && slot->mivNotifier() == e) return true;
  Miv::Ptr<R> r = new R(*this);
  r->isWeakReferenceIs(true);
  r->notifierIs(Miv::Ptr<Miv::PtrInterface const>(e));
  r->isRegisteredNotifieeIs(true);
  slot = r;
  return true;
}

void Teller::watch(Miv::Entity const* e) {
  if (e) tell<OnUserFpga>(e) || tell<OnBogon>(e) || tell<OnBits<SetClearGpoBlock>>(e) ||
             tell<OnBits<RegisterGpoBlock>>(e) || tell<OnError>(e) || tell<OnProgramming>(e) ||
             tell<OnStatus>(e) || tell<OnGpo>(e) || tell<OnInterrupts>(e) || tell<OnXcvr>(e) || tell<OnResets>(e);
}

// ---- The two processes. ----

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

/// The reader: serves the listener until the writer's connection has come and gone.
int reader(Miv::Listener& listener, int dumpFd) {
  Miv::Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Teller teller;  // gone before the replica: its teardown is not told
  // Told of each top entity before its state is applied: the reactors hear all of it.
  replica->onArrivalIs([&](Miv::Ptr<Miv::Entity> const& e) { teller.watch(e.ptr()); });
  Miv::PollLoop loop;
  Miv::Ptr<Miv::ByteConnection> served;
  loop.listenerIs(&listener, {}, replica, [&](Miv::Ptr<Miv::ByteConnection> const& c) {
    std::printf("The reader applies:\n");
    served = c;
  });
  while (!served || !loop.connections().empty()) loop.runOnce(1000);
  std::printf("The connection closed: %s.\n", served->closeReason().c_str());
  auto const bogon = Miv::ptr_cast<InvFpgaBogon>(replica->entity("Inventory::InvFpgaBogon", "bogon"));
  auto const fpga = Miv::ptr_cast<UserFpga>(replica->entity("Inventory::UserFpga", "fpga0"));
  auto const irq = Miv::ptr_cast<RyxInterruptBlock>(replica->entity("Inventory::RyxInterruptBlock", "irq"));
  auto const xcvr = Miv::ptr_cast<RyxXcvrControllerBlock>(replica->entity("Inventory::RyxXcvrControllerBlock", "xcvr"));
  auto const resets = Miv::ptr_cast<ExtResetCauseBlock>(replica->entity("Inventory::ExtResetCauseBlock", "resets"));
  if (!bogon || !fpga || !irq || !xcvr || !resets) return 1;
  give(dumpFd, dump(*bogon, *fpga) + dump(*irq, *xcvr, *resets));
  return served->messagesRefused() == 0 ? 0 : 1;
}

ReloadCause::ExtResetReason reason(U8 id, char const* name, char const* description, U32 mask) {
  ReloadCause::ExtResetReason r;
  r.causeId = id;
  r.name = name;
  r.description = description;
  r.source = "cpld";
  r.mask = mask;
  return r;
}

/// Sends until nothing is left to send, and reads what the reader sent (its greeting).
void flush(Miv::ByteConnection& c) {
  for (;;) {
    c.readStep();
    if (!c.isOpen() || (!c.wantsWrite() && c.out()->drained())) return;
    pollfd p{c.fd(), POLLIN | POLLOUT, 0};
    ::poll(&p, 1, 1000);
  }
}

/// The writer: builds the trees, mounts them, changes them, closes.
int writer(std::string const& path, int dumpFd) {
  Miv::Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
  Miv::Ptr<UserFpga> fpga = new UserFpga("fpga0");
  auto sc = bogon->dummySetClearGpoBlockIs("sc", 0x100);
  for (U32 b : {0u, 1u, 5u}) sc->bitIs(b);
  auto rg = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
  for (U32 b : {2u, 3u}) rg->bitIs(b);
  rg->bit(3)->activeTypeIs(ActiveType::activeLow);
  fpga->pollIntervalIs(5);
  fpga->errorBlockIs("err")->errorResetIs(rg->bit(2));
  fpga->programmingBlockIs("prog", 0x30)->programmingDoneIs(rg->bit(3));
  fpga->statusBlockIs("status", 0x50)->statusGpoIs("ready", rg->bit(3));
  fpga->resetGpoIs("core", sc->bit(0));
  fpga->pcieAccessGpoIs(rg->bit(2));
  // Controller blocks: each is the top of its own tree, and references cross between the trees.
  Miv::Ptr<RyxInterruptBlock> irq = new RyxInterruptBlock("irq", 0x80);
  for (U32 b : {0u, 4u}) irq->bitIs(b);
  Miv::Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0xb0);
  xcvr->interruptBitIs(irq->bit(4));
  xcvr->portLogicEnableIs(rg->bit(2));
  Miv::Ptr<ExtResetCauseBlock> resets = new ExtResetCauseBlock("resets", 0x60);
  resets->reasonsIs(reason(1, "power", "the supply dropped", 0x1));

  Miv::Ptr<Miv::ByteConnection> c = Miv::ByteConnection::connectTo(path);
  c->mount(bogon);
  c->mount(fpga);
  c->mount(irq);
  c->mount(xcvr);
  c->mount(resets);
  flush(*c);
  // A value, a new bit and a reset output moved to it, one taken away.
  fpga->pollIntervalIs(2.5);
  sc->bitIs(12)->activeTypeIs(ActiveType::activeLow);
  fpga->resetGpoIs("aux", sc->bit(12));
  fpga->resetGpoDel("core");
  // A new interrupt bit, the transceiver moved to it, a second reset reason.
  xcvr->interruptBitIs(irq->bitIs(9));
  resets->reasonsIs(reason(2, "watchdog", "the watchdog expired", 0x2));
  flush(*c);
  // A block replaced, another made; an output bit, an interrupt bit and a reset reason removed.
  fpga->errorBlockIs("err2")->errorResetIs(rg->bitIs(4));
  fpga->revisionBlockIs("rev", 0x60);
  sc->bitDel(5);
  irq->bitDel(4);
  resets->reasonsDel(1);
  flush(*c);
  c->close("the writer is done");
  give(dumpFd, dump(*bogon, *fpga) + dump(*irq, *xcvr, *resets));
  return 0;
}

/// Runs `body` in a child process whose dump comes back through a pipe; its pid.
template <class Body>
pid_t spawn(int& dumpFd, Body const& body) {
  int fds[2];
  if (::pipe(fds) != 0) std::exit(2);
  std::fflush(stdout);
  pid_t const pid = ::fork();
  if (pid < 0) std::exit(2);
  if (pid == 0) {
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

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "invryx-mirror-XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 2;
  std::string const path = dir + "/attrlog";
  int status = 1;
  {
    // Listening before either process starts, the writer never finds the socket missing.
    Miv::Listener listener(path);
    int readerDump = -1;
    int writerDump = -1;
    pid_t const r = spawn(readerDump, [&](int fd) { return reader(listener, fd); });
    pid_t const w = spawn(writerDump, [&](int fd) { return writer(path, fd); });
    std::string const written = take(writerDump);
    std::string const received = take(readerDump);
    ::close(writerDump);
    ::close(readerDump);
    bool const writerRan = succeeded(w);  // both are waited for
    bool const readerRan = succeeded(r);
    bool const ran = writerRan && readerRan;
    std::printf("\nThe writer's trees:\n%s\nThe reader's replica:\n%s\n", written.c_str(), received.c_str());
    bool const same = ran && !written.empty() && written == received;
    std::printf("%s\n", same ? "The reader mirrors the writer." : "The reader does NOT mirror the writer.");
    status = same ? 0 : 1;
  }
  std::filesystem::remove_all(dir);
  return status;
}
