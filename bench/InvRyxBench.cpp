// What the model's mechanisms cost: a notifying setter, keyed creation and keyed lookup. Every
// reported time is for one operation: one set, one member made or one member found. Each case
// checks its result after timing, so a case cannot be fast by skipping its work.

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>

#include "Allocations.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using InvRyxBench::AllocationCount;
using Inventory::LedBlock;
using Inventory::PciRyx;
using Inventory::SatelliteAccess;

constexpr U32 kChildren = 10'000;

void require(bool ok, char const* failure) {
  if (!ok) throw std::runtime_error(failure);
}

// 0 to count - 1 in a fixed random order.
std::vector<U32> shuffled(U32 count) {
  std::vector<U32> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(1));
  return order;
}

// ---- set_notify: compare, store, notify. The value changes on every call. ----

/// Reads the new value back through the getter, as a reactor of the register would.
struct PageRegSummer : SatelliteAccess::Notifiee {
  explicit PageRegSummer(SatelliteAccess const* access) : access(access) {}
  void onPageReg() override { sum += access->pageReg(); }
  SatelliteAccess const* access;
  U64 sum = 0;
};

void set_notify(benchmark::State& state) {
  Miv::Ptr<SatelliteAccess> access = new SatelliteAccess("satellite");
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

// ---- keyed_create, keyed_lookup: LEDs by name on a fresh controller; teardown is not timed. ----

Miv::Name childName(U32 index) { return Miv::Name("child-" + std::to_string(index)); }

std::vector<Miv::Name> childNames() {
  std::vector<Miv::Name> names;
  for (U32 i = 0; i < kChildren; ++i) names.push_back(childName(i));
  return names;
}

Miv::ValidPtr<LedBlock> ledIs(PciRyx& root, Miv::Name const& name, U32 offset) {
  return root.ledBlockIs(name, offset, Units::Meters(0.5), Units::Meters(1.5));
}

void keyed_create(benchmark::State& state) {
  std::vector<Miv::Name> const names = childNames();
  Miv::Ptr<PciRyx> root;
  U64 calls = 0;
  U64 bytes = 0;

  while (state.KeepRunningBatch(kChildren)) {
    state.PauseTiming();
    root = nullptr;
    root = Inventory::pciRyxFactory("controller");
    state.ResumeTiming();
    AllocationCount count;
    for (U32 i = 0; i < kChildren; ++i) ledIs(*root, names[i], i);
    calls += count.calls();
    bytes += count.bytes();
  }
  auto const members = static_cast<double>(state.iterations());
  state.counters["bytes_per_member"] = static_cast<double>(bytes) / members;
  state.counters["allocations_per_member"] = static_cast<double>(calls) / members;

  require(root->ledBlocks().members() == kChildren, "a member is missing");
  for (U32 i = 0; i < kChildren; ++i) {
    Miv::Ptr<LedBlock> const led = root->ledBlock(names[i]);
    require(led && led->offset() == i && led->parent() == root, "a member was made wrong");
  }
}

void keyed_lookup(benchmark::State& state) {
  Miv::Ptr<PciRyx> root = Inventory::pciRyxFactory("controller");
  for (U32 i = 0; i < kChildren; ++i) ledIs(*root, childName(i), i);
  std::vector<Miv::Name> probes;
  for (U32 i : shuffled(kChildren)) probes.push_back(childName(i));

  U32 sum = 0;
  while (state.KeepRunningBatch(kChildren)) {
    sum = 0;
    for (Miv::Name const& name : probes) sum += root->ledBlock(name)->offset();
    benchmark::DoNotOptimize(+sum);
  }
  require(sum == kChildren * (kChildren - 1) / 2, "a lookup found the wrong member");
}

BENCHMARK(keyed_create)->Name("keyed_create");
BENCHMARK(keyed_lookup)->Name("keyed_lookup");

}  // namespace

BENCHMARK_MAIN();
