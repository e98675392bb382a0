// The reader of a two-process mirror (examples/writer.cpp is the writer; `make demo` runs both).
// It connects, watches the user FPGA that arrives, tells when the first announcement is complete,
// tries a change of its own on its read-only copy, and closes once it has heard the writer's
// next change.
#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>  // for the stream adapter's error count below
#include <miv/attrlog/StreamAdapter.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

// Hears the copy's changes: the first announcement's, the writer's later ones, and its own.
struct CopyWatcher : Inventory::UserFpga::NotifieeConst {
  void onPollInterval() override { std::printf("reader: poll interval %g\n", notifier()->pollInterval()); }
  void onErrorBlock() override { heardErrorBlock = notifier()->errorBlock() != nullptr; }
  bool heardErrorBlock = false;
};

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // line by line, also into a pipe: the two take turns
  std::string const address = argc > 1 ? argv[1] : "/tmp/invryx-demo";
  using Clock = std::chrono::steady_clock;
  auto const deadline = Clock::now() + std::chrono::seconds(10);

  Miv::Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Miv::Ptr<CopyWatcher> watcher = new CopyWatcher;
  // Told of each top entity as it arrives, before its state is applied: the watcher hears it all.
  replica->onArrivalIs([&](Miv::Ptr<Miv::Entity> const& e) {
    if (auto fpga = Miv::ptr_cast<Inventory::UserFpga>(e)) {
      watcher->notifierIs(fpga);
      watcher->isRegisteredNotifieeIs(true);
    }
  });

  Miv::Ptr<Miv::ByteConnection> writer;
  while (!writer) {  // the writer may not be listening yet
    try {
      writer = Miv::ByteConnection::connectTo(address, {}, replica);
    } catch (Miv::RangeException const& e) {
      if (Clock::now() > deadline) {
        std::fprintf(stderr, "reader: %s\n", e.what());
        return 1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  Miv::PollLoop loop;
  loop.connectionIs(writer);

  Miv::Ptr<Inventory::UserFpga> copy;
  while (!copy || !watcher->heardErrorBlock) {
    if (Clock::now() > deadline || !writer->isOpen()) {
      std::fprintf(stderr, "reader: no change from the writer (%s)\n", writer->closeReason().c_str());
      return 1;
    }
    loop.runOnce(20);
    if (copy) continue;
    copy = Miv::ptr_cast<Inventory::UserFpga>(replica->entity("Inventory::UserFpga", "fpga0"));
    if (!copy || !writer->isSynced(*copy)) {
      copy = nullptr;  // not all there yet
      continue;
    }
    std::printf("reader: the first announcement is complete: scratch block at %#x\n", copy->scratchBlock()->offset());
    // The copy is read-only (ConnectionOptions::writable is false): the change stays here, and
    // the stream adapter's hook, which refused to send it, counts one error.
    copy->pollIntervalIs(99);
    auto const sa = copy->mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(writer->out()));
    std::printf("reader: my own change stays here, %llu hook error\n",
                static_cast<unsigned long long>(sa->mivHookErrors()));
  }
  std::printf("reader: the writer made error block %s\n", copy->errorBlock()->name().c_str());
  writer->close("the reader is done");
  return copy->pollInterval() == 99 ? 0 : 1;
}
