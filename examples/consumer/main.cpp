// Builds against an installed InvRyx: makes a user FPGA and a set/clear output block, attaches a
// reactor, changes the FPGA, puts an output into it and takes it out again. The README shows this
// program as its usage example.
#include <invryx/InvRyx.h>

#include <cstdio>

// Hears two attributes of one user FPGA.
struct FpgaWatcher : Inventory::UserFpga::NotifieeConst {
  void onPollInterval() override { std::printf("poll interval %g\n", notifier()->pollInterval()); }
  void onResetGpo(Miv::String8 name) override { std::printf("reset output %s\n", name.c_str()); }
};

int main() {
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("user-fpga");
  Miv::Ptr<FpgaWatcher> watcher = new FpgaWatcher;
  watcher->notifierIs(fpga);              // strong (the default): the watcher keeps fpga alive
  watcher->isRegisteredNotifieeIs(true);  // from here on it hears every change

  fpga->pollIntervalIs(10);  // prints "poll interval 10"
  fpga->pollIntervalIs(10);  // the same value: nothing changes, nobody is told

  Miv::Ptr<Inventory::SetClearGpoBlock> block = new Inventory::SetClearGpoBlock("gpo", 16);
  Miv::Ptr<Inventory::SetClearGpo> bit = block->bitIs(3);
  fpga->resetGpoIs("cold", bit);  // prints "reset output cold"
  fpga->resetGpoDel("cold");      // prints "reset output cold"

  watcher->isRegisteredNotifieeIs(false);  // hears nothing more
  fpga = nullptr;                          // still alive: the watcher holds it
  bool const kept = watcher->notifier() != nullptr;
  watcher = nullptr;  // the last reference to the FPGA goes with it
  return kept && block->bit(3) == bit ? 0 : 1;
}
