// Loading the model library with a recording, tracing registry attached and enabled: what the
// registry receives, line by line, against the expected schema.
#include <invryx/entities/blocks/ExtResetCauseBlock.h>
#include <invryx/entities/blocks/LedBlock.h>
#include <invryx/entities/blocks/LedCapability.h>
#include <invryx/entities/blocks/LedFlashBlock.h>
#include <invryx/entities/blocks/Max24305Block.h>
#include <invryx/entities/blocks/Max24305ConfigBlock.h>
#include <invryx/entities/blocks/Max24305StatusBlock.h>
#include <invryx/entities/blocks/MicroblazeBlock.h>
#include <invryx/entities/blocks/ModeControlBlock.h>
#include <invryx/entities/blocks/PellowyBlock.h>
#include <invryx/entities/blocks/PtpTimeSyncBlock.h>
#include <invryx/entities/blocks/RyxFpgaProgrammingBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlockBit.h>
#include <invryx/entities/blocks/RyxKodmaBlock.h>
#include <invryx/entities/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/entities/blocks/RyxTempSensor.h>
#include <invryx/entities/blocks/RyxXcvrControllerBlock.h>
#include <invryx/entities/blocks/SatelliteAccess.h>
#include <invryx/entities/blocks/TxEnableBlock.h>
#include <invryx/entities/blocks/VoltageRailBlock.h>
#include <invryx/entities/blocks/WatchdogBlock.h>
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/InvFpgaBogon.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <invryx/entities/fpga/RegisterGpoBlock.h>
#include <invryx/entities/fpga/SetClearGpo.h>
#include <invryx/entities/fpga/SetClearGpoBlock.h>
#include <invryx/entities/fpga/UserFpga.h>
#include <invryx/entities/fpga/UserFpgaError.h>
#include <invryx/entities/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/entities/fpga/UserFpgaStatusBlock.h>
#include <invryx/entities/root/PciRyx.h>

#include "LoadFixture.h"

namespace LoadTests {
namespace {

/// The size each type's declaration passes to sizeIs: its object's, and for the enumeration
/// that of a 32-bit value.
unsigned sizeOf(std::string const& fullName) {
// Builds one map entry: the key is the literal "Inventory::" joined to the stringized class name,
// the value the class's sizeof as this test's compiler sees it. `SIZE_OF(UserFpga)` gives
// {"Inventory::UserFpga", sizeof(Inventory::UserFpga)}.
#define SIZE_OF(X) \
  { "Inventory::" #X, unsigned(sizeof(Inventory::X)) }
  static std::unordered_map<std::string, unsigned> const sizes = {
      SIZE_OF(LedFlashBlock),
      SIZE_OF(LedCapability),
      SIZE_OF(LedBlock),
      SIZE_OF(PtpTimeSyncBlock),
      SIZE_OF(PellowyBlock),
      SIZE_OF(Max24305Block),
      SIZE_OF(Max24305ConfigBlock),
      SIZE_OF(Max24305StatusBlock),
      SIZE_OF(ExtResetCauseBlock),
      SIZE_OF(RyxTempSensor),
      SIZE_OF(TxEnableBlock),
      SIZE_OF(RyxInterruptBlockBit),
      SIZE_OF(RyxInterruptBlock),
      SIZE_OF(WatchdogBlock),
      SIZE_OF(MicroblazeBlock),
      SIZE_OF(RyxMdioBusSpeedBits),
      SIZE_OF(RyxFpgaProgrammingBlock),
      SIZE_OF(UserFpgaError),
      SIZE_OF(UserFpga),
      SIZE_OF(RyxXcvrControllerBlock),
      SIZE_OF(RyxKodmaBlock),
      SIZE_OF(SatelliteAccess),
      SIZE_OF(ModeControlBlock),
      SIZE_OF(VoltageRailBlock),
      {"Inventory::NmiHandlerType", 4u},
      SIZE_OF(PciRyx),
      SIZE_OF(FpgaBlock),
      SIZE_OF(SetClearGpo),
      SIZE_OF(SetClearGpoBlock),
      SIZE_OF(RegisterGpo),
      SIZE_OF(RegisterGpoBlock),
      SIZE_OF(UserFpgaStatusBlock),
      SIZE_OF(UserFpgaProgrammingBlock),
      SIZE_OF(InvFpgaBogon),
  };
#undef SIZE_OF
  // The key is the full name, not the traced short one. A type added to the schema but not to the
  // map raises std::out_of_range here instead of passing with a size of 0.
  return sizes.at(fullName);
}

/// What each unit's registration makes, counted over its namespace.
struct UnitCounts {
  char const* unit;
  int types;
  // Types with at least one cloneForOwner in their declaration, however many attributes they
  // clone.
  int inheritedWalks;
  // Declarations that arrive as onNoninstantiatingAttr; those that go through attrIs are counted
  // in `instantiating`.
  int plain;
  int instantiating;
  int pointerCalls;  ///< forcePointerAccessH, before the unit's namespace opens
  int scopeExits;    ///< the types' and the namespace's
};

// Scope exits are the types plus one for the namespace: 8 + 1 = 9 here, 26 + 1 = 27 below. The
// plain and instantiating counts of both units, 19 + 4 + 110 + 45 = 178, equal the sum of the
// flag-word counts in ExpectedSchemaTest.cpp.
constexpr UnitCounts invFpgaCounts{"InvFpga", 8, 8, 19, 4, 20, 9};
constexpr UnitCounts invRyxCounts{"InvRyx", 26, 24, 110, 45, 58, 27};

std::vector<std::string> repeat(std::string const& line, int n) { return std::vector<std::string>(n, line); }

/// The whole load outside the types' declarations: the nested InvFpga unit, the InvRyx unit,
/// then the type nodes in unit order, each followed by the lookups of its cache slots.
std::vector<std::string> expectedSkeleton() {
  // With the counts above and the 204 slots that ExpectedSchemaTest.cpp checks, the skeleton has
  // 20 + 10 + 58 + 28 + 34 + 204 = 354 lines.
  std::vector<std::string> out = repeat("forcePointerAccessH(*)", invFpgaCounts.pointerCalls);
  // A type takes a single line because cut() moves everything from its onType to its scope's exit
  // into a segment; the one onScopeExit left is the namespace's.
  auto unit = [&](std::vector<TypeSpec> const& types) {
    out.push_back("onNameSpace(Inventory)");
    for (TypeSpec const& t : types) out.push_back("[type " + traced(t.fullName) + "]");
    out.push_back("onScopeExit");
  };
  // InvFpga declares first, yet allTypes() lists InvRyx first, so declarations and type nodes come
  // in different unit orders.
  unit(invFpgaUnit);
  for (std::string const& line : repeat("forcePointerAccessH(*)", invRyxCounts.pointerCalls)) out.push_back(line);
  unit(invRyxUnit);
  for (TypeSpec const* t : allTypes()) {
    // The type still goes by its short name when its node is recorded; the slot lookups that
    // follow already show the full name.
    out.push_back(call("typeNodeIs", {traced(t->fullName), t->fullName}));
    if (!t->entity()) continue;
    for (std::string const& name : slotNames(*t)) out.push_back(call("attr", {t->fullName, name}));
  }
  return out;
}

/// The counts of each namespace of the recording, and whether the first closed before the
/// second opened.
void checkCounts(Report& report, std::vector<std::string> const& lines) {
  struct Seen {
    int types = 0, inheritedWalks = 0, plain = 0, instantiating = 0, pointerCalls = 0, scopeExits = 0;
  };
  std::vector<Seen> units;
  std::vector<bool> open;  // per open scope: is it a type's
  // These calls come before the namespace they belong to, so they are held here and credited to
  // the next unit that opens.
  int pending = 0;         // pointer calls since the last namespace closed
  // Set by the first cloneForOwner of a type and reset at each onType, which turns any number of
  // clones into one walk.
  bool cloned = false;
  for (std::string const& line : lines) {
    auto starts = [&](char const* prefix) { return line.rfind(prefix, 0) == 0; };
    if (starts("onNameSpace(")) {
      if (!open.empty())
        report.fail("a namespace opens inside another scope (unit " + std::to_string(units.size()) + ")");
      units.push_back({});
      units.back().pointerCalls = pending;
      pending = 0;
      open.push_back(false);
    } else if (starts("forcePointerAccessH(")) {
      if (open.empty()) {
        ++pending;
      } else {
        report.fail("forcePointerAccessH inside a declaration scope");
      }
    } else if (units.empty()) {
      // Lines before the first namespace are skipped, so the branches below can use units.back().
      // The pointer-call branch has to stand above this one, as the first unit's calls arrive
      // while `units` is still empty.
      continue;
    } else if (starts("onType(")) {
      ++units.back().types;
      open.push_back(true);
      cloned = false;
    } else if (starts("cloneForOwner(")) {
      cloned = true;
    } else if (starts("onNoninstantiatingAttr(")) {
      ++units.back().plain;
    } else if (starts("attrIs(")) {
      // attrIs is counted rather than onAttr, because inherited attributes send onAttr too.
      ++units.back().instantiating;
    } else if (line == "onScopeExit" && !open.empty()) {
      ++units.back().scopeExits;
      // `cloned` can still be set from the last type when the namespace closes; testing
      // open.back() keeps that exit from counting as a further walk.
      if (open.back() && cloned) ++units.back().inheritedWalks;
      open.pop_back();
    }
  }
  if (pending != 0) report.fail(std::to_string(pending) + " forcePointerAccessH after the last namespace");
  // The comparison below indexes exactly two units, so any other number is reported and ends the
  // check.
  if (units.size() != 2) {
    report.expectEq("namespaces opened", 2, static_cast<long long>(units.size()));
    return;
  }
  UnitCounts const expected[] = {invFpgaCounts, invRyxCounts};
  for (int u = 0; u < 2; ++u) {
    std::string const unit = expected[u].unit;
    report.expectEq(unit + ": types", expected[u].types, units[u].types);
    report.expectEq(unit + ": inherited walks", expected[u].inheritedWalks, units[u].inheritedWalks);
    report.expectEq(unit + ": plain declarations", expected[u].plain, units[u].plain);
    report.expectEq(unit + ": instantiating declarations", expected[u].instantiating, units[u].instantiating);
    report.expectEq(unit + ": forcePointerAccessH", expected[u].pointerCalls, units[u].pointerCalls);
    report.expectEq(unit + ": scope exits", expected[u].scopeExits, units[u].scopeExits);
  }
}

/// Type nodes: recorded in unit order after every declaration, and found under their full names.
void checkTypeNodes(Report& report, void* lib, Recorder const& recorder, std::vector<std::string> const& lines) {
  std::vector<std::string> expected, got;
  for (TypeSpec const* t : allTypes()) expected.push_back(t->fullName);
  // lines.size() stands for "no type node seen"; the scan for late declarations then has nothing
  // to visit.
  std::size_t first = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string const& line = lines[i];
    if (line.rfind("typeNodeIs(", 0) != 0) continue;
    if (first == lines.size()) first = i;
    // Takes the second argument without the closing parenthesis. For
    // "typeNodeIs(UserFpga,Inventory::UserFpga)" the size is 40 and the comma is at 19, so 19
    // characters remain: "Inventory::UserFpga".
    got.push_back(line.substr(line.find(',') + 1, line.size() - line.find(',') - 2));
  }
  report.expectLines("type nodes, in order", expected, got);
  for (std::size_t i = first; i < lines.size(); ++i) {
    std::string const& line = lines[i];
    // Only the slot lookups may stand between type nodes. The parenthesis in "attr(" matters:
    // without it attrIs and attrDel would pass as lookups.
    if (line.rfind("typeNodeIs(", 0) != 0 && line.rfind("attr(", 0) != 0) {
      report.fail("after the first type node, line " + std::to_string(i) + " is a declaration: " + line);
      break;
    }
  }
  for (TypeSpec const* t : allTypes()) {
    std::string const name = t->fullName;
    Miv::MivType const* node = Miv::MivType::typeNode(Miv::Name(name));
    if (!node) {
      report.fail("no type node under " + name);
      continue;
    }
    report.expectEq(name + ": type node's full name", name, node->fullTypeName().str());
    report.expectEq(name + ": type object's name", shortName(name), node->name().str());
    // The recorder keys type objects by their name at onType, which was still the short one.
    auto declared = recorder.declared.find(shortName(name));
    report.expect(declared != recorder.declared.end() && declared->second == node,
                  name + ": the type node is not the type object that was declared");
    // dlsym gives null for a missing symbol, so the pointer is tested before the call.
    Accessor accessor = accessorOf(lib, *t);
    report.expect(accessor && accessor() == node, name + ": the type node is not what the accessor returns");
  }
}

void loadWithATracingRegistry(Report& report) {
  Miv::Ptr<Recorder> recorder = new Recorder;
  recorder->tracing = 1;
  // The recorder has to be attached before the library is loaded, since the declarations are sent
  // during dlopen.
  Miv::IntrospectionReactor::global()->targetIs(recorder);
  void* lib = loadLibrary(report);
  // Tracing stops before the checks, whose own lookups are not part of the load. The recorder
  // stays attached, so events could still add lines; the copy below fixes what the load produced.
  recorder->tracing = 0;
  std::vector<std::string> const lines = recorder->lines;

  Cut const recorded = cut(lines);
  report.expectLines("the load outside the types' declarations", expectedSkeleton(), recorded.skeleton);
  for (TypeSpec const* t : allTypes()) {
    std::string const name = traced(t->fullName);
    std::vector<std::vector<std::string> const*> found;
    for (auto const& [declared, segment] : recorded.types) {
      if (declared == name) found.push_back(&segment);
    }
    if (found.size() != 1) {
      report.fail(name + ": declared " + std::to_string(found.size()) + " times");
      // A type declared more than once is reported and its first declaration still compared; with
      // none there is no front() to take.
      if (found.empty()) continue;
    }
    // The expected lines can only be built after the load, because expectedDeclaration() reads
    // inherited attributes from the base's type node.
    report.expectLines("declaration of " + name, expectedDeclaration(*t, sizeOf(t->fullName)), *found.front());
  }
  checkCounts(report, lines);
  checkTypeNodes(report, lib, *recorder, lines);
  // By now checkTypeNodes() has called every accessor it found, so an unchanged line count shows
  // that those calls declare nothing again.
  report.expectEq("lines recorded after the load's end", static_cast<long long>(lines.size()),
                  static_cast<long long>(recorder->lines.size()));
}

TEST(SchemaLoad, TheRegistryReceivesTheWholeSchemaOnceInOrder) { LOAD_IN_CHILD(loadWithATracingRegistry); }

}  // namespace
}  // namespace LoadTests
