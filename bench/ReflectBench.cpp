// What the generic interface costs: the controller's 32-bit register attributes read and written
// through a writable view, by number and by name (the name resolved afresh at each call), in a
// fixed shuffled order; and what a boxed value alone costs. Every reported time is for one
// operation; each case checks its result after timing. A read returns its value boxed in a new
// wrapper, and a write takes the new value boxed: the allocations per operation are counted.

#include <benchmark/benchmark.h>

#include <invryx/InvRyx.h>
#include <miv/genericif/Builtin.h>

#include "Allocations.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using Miv::GenericIf;
using Miv::Ptr;
using Op = GenericIf::AttributeOp;

void require(bool ok, char const* failure) {
  if (!ok) throw std::runtime_error(failure);
}

/// The controller's attributes that hold a 32-bit register value or offset, by name.
constexpr char const* registers[] = {
    "romOffset",    "revisionRegister",     "stateRegister", "moduleTypeRegister", "dmaApertureRegister", "chipId",
    "interruptIrq", "crcErrorInterruptIrq", "ptpHighOffset", "ptpLowOffset",       "nmiGpioBit",          "msiRearmOffset",
};
constexpr U32 kFields = std::size(registers);

/// A controller and a writable view of it, reached as a generic client reaches one: through the
/// type registry, knowing no concrete type.
struct Reflector {
  Ptr<Inventory::PciRyx> root = Inventory::pciRyxFactory("controller");
  Ptr<GenericIf> view = Miv::MivType::genericIf(root.ptr(), false);
  Miv::MivType const* u32 = Miv::Builtin<unsigned int>::_fwkType();

  Miv::AttributeId id(Miv::AttributeId number) const { return number; }
  Miv::AttributeId id(Miv::String8 const& name) const { return view->attributeId(name); }

  U32 get(auto const& key) {
    Ptr<GenericIf> const boxed = view->attributeOp({id(key), Op::read}, nullptr, nullptr);
    return *static_cast<U32 const*>(boxed->voidPtrIs(u32));
  }
  void set(auto const& key, U32 value) {
    view->attributeOp({id(key), Op::write}, nullptr, u32->genericIf(static_cast<void const*>(&value), false));
  }
};

/// The registers in a fixed random order, as numbers or as names.
template <class Key>
std::vector<Key> keys(Reflector const& r) {
  std::vector<U32> order(kFields);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(1));
  std::vector<Key> out;
  for (U32 i : order) {
    if constexpr (std::is_same_v<Key, Miv::String8>) {
      out.emplace_back(registers[i]);
    } else {
      out.push_back(r.view->attributeId(registers[i]));
    }
  }
  return out;
}

void countAllocations(benchmark::State& state, U64 calls) {
  state.counters["allocations_per_op"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}

template <class Key>
void reflect_get(benchmark::State& state) {
  Reflector reflector;
  auto const order = keys<Key>(reflector);
  for (U32 i = 0; i < kFields; ++i) reflector.set(order[i], i + 1);

  U32 sum = 0;
  U64 calls = 0;
  while (state.KeepRunningBatch(kFields)) {
    InvRyxBench::AllocationCount count;
    sum = 0;
    for (auto const& key : order) sum += reflector.get(key);
    benchmark::DoNotOptimize(+sum);
    calls += count.calls();
  }
  countAllocations(state, calls);
  require(sum == kFields * (kFields + 1) / 2, "a register read back wrong");
}

template <class Key>
void reflect_set(benchmark::State& state) {
  Reflector reflector;
  auto const order = keys<Key>(reflector);

  U32 value = 0;
  U64 calls = 0;
  while (state.KeepRunningBatch(kFields)) {
    InvRyxBench::AllocationCount count;
    for (auto const& key : order) reflector.set(key, ++value);
    calls += count.calls();
  }
  countAllocations(state, calls);
  value -= kFields;
  for (auto const& key : order) require(reflector.get(key) == ++value, "a register was not written");
  require(reflector.root->writeCounter() >= state.iterations(), "a write was not counted");
}

/// A value boxed and read back: what a read adds to the attribute's getter.
void reflect_box(benchmark::State& state) {
  Miv::MivType const* u32 = Miv::Builtin<unsigned int>::_fwkType();
  U32 sum = 0;
  U32 value = 0;
  U64 calls = 0;
  while (state.KeepRunningBatch(kFields)) {
    InvRyxBench::AllocationCount count;
    for (U32 i = 0; i < kFields; ++i) {
      ++value;
      Ptr<GenericIf> const boxed = u32->genericIf(static_cast<void const*>(&value), false);
      sum += *static_cast<U32 const*>(boxed->voidPtrIs(u32));
    }
    benchmark::DoNotOptimize(+sum);
    calls += count.calls();
  }
  countAllocations(state, calls);
  require(sum == static_cast<U32>(U64{value} * (U64{value} + 1) / 2), "a boxed value read back wrong");
}

BENCHMARK(reflect_get<Miv::AttributeId>)->Name("reflect_get/number");
BENCHMARK(reflect_get<Miv::String8>)->Name("reflect_get/name");
BENCHMARK(reflect_set<Miv::AttributeId>)->Name("reflect_set/number");
BENCHMARK(reflect_set<Miv::String8>)->Name("reflect_set/name");
BENCHMARK(reflect_box)->Name("reflect_box");

}  // namespace
