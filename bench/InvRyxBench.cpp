// What the model's mechanisms cost: a notifying setter, keyed creation and keyed lookup. Every
// reported time is for one operation: one set, one member made or one member found. Each case
// checks its result after timing, so a case cannot be fast by skipping its work.

#include <benchmark/benchmark.h>

#include <invryx/entities/blocks/SatelliteAccess.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

void require(bool ok, char const* failure) {
  if (!ok) throw std::runtime_error(failure);
}

// ---- set_notify: compare, store, notify. The value changes on every call. ----

/// Reads the new value back through the getter, as a reactor of the register would.
struct PageRegSummer : Inventory::SatelliteAccess::Notifiee {
  explicit PageRegSummer(Inventory::SatelliteAccess const* access) : access(access) {}
  void onPageReg() override { sum += access->pageReg(); }
  Inventory::SatelliteAccess const* access;
  U64 sum = 0;
};

void set_notify(benchmark::State& state) {
  Miv::Ptr<Inventory::SatelliteAccess> access = new Inventory::SatelliteAccess("satellite");
  std::vector<Miv::Ptr<PageRegSummer>> reactors;
  for (int64_t i = 0; i < state.range(0); ++i) {
    Miv::Ptr<PageRegSummer> reactor = new PageRegSummer(access.ptr());
    reactor->notifierIs(access);
    reactor->isRegisteredNotifieeIs(true);
    reactors.push_back(reactor);
  }

  U32 value = 0;
  for (auto _ : state) access->pageRegIs(++value);

  U64 const expected = U64{value} * (U64{value} + 1) / 2;
  require(access->pageReg() == value, "the value was not stored");
  require(access->writeCounter() == value, "a write was not counted");
  for (auto const& reactor : reactors) require(reactor->sum == expected, "a change was lost");
}

BENCHMARK(set_notify)->Name("set_notify")->Arg(0)->Arg(1)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
