// The attribute-descriptor cache after a load with the registry enabled: each entity type's
// slots hold what its attribute scope answers for its slot names, in slot order.
#include <pattern/entity/Attributes.h>

#include "LoadFixture.h"

namespace LoadTests {
namespace {

using AttributesOf = Pattern::TypeAttributes (*)() noexcept;

/// The type's attribute table and cache slots, through its mivAttributes() in the loaded library.
AttributesOf attributesOf(void* lib, TypeSpec const& t) {
  // dlsym returns null when the library exports no such symbol; the caller tests for that before
  // calling through the pointer.
  return reinterpret_cast<AttributesOf>(dlsym(lib, memberSymbol(t.fullName, "mivAttributes").c_str()));
}

// Walks the expected entity types, asks the library for each one's slots and scope, and compares
// them by pointer. Failures are gathered in the report, so one bad type does not hide the next.
void checkSlotsAfterADeclaringLoad(Report& report) {
  Miv::IntrospectionReactor::global()->targetIs(new Recorder);
  void* lib = loadLibrary(report);
  std::size_t total = 0;
  for (TypeSpec const* t : allTypes()) {
    if (!t->entity()) continue;
    std::string const name = t->fullName;
    Accessor accessor = accessorOf(lib, *t);
    AttributesOf attributes = attributesOf(lib, *t);
    if (!accessor || !attributes) {
      report.fail(name + ": accessor or attribute table not found in the library");
      continue;
    }
    Miv::MivType const& type = *accessor();
    Miv::MivAttr const& scope = type.attributeScope();
    std::span<Miv::MivAttr const* const> const slots = attributes().slots();
    std::vector<std::string> const names = slotNames(*t);
    total += slots.size();
    report.expectEq(name + ": slots", t->slots, static_cast<long long>(slots.size()));
    // Stops at the shorter list, since a wrong slot count is reported above but does not end the
    // check.
    for (std::size_t i = 0; i < names.size() && i < slots.size(); ++i) {
      Miv::MivAttr const* found = scope.attr(Miv::Name(names[i])).ptr();
      std::string const slot = name + " slot " + std::to_string(i) + " (" + names[i] + ")";
      // Two nulls compare equal here, so the next check is what catches an empty slot.
      report.expect(slots[i] == found, slot + ": not what the type's scope holds under that name");
      report.expect(found != nullptr, slot + ": the type's scope holds nothing under that name");
      // Slot 0 is exempt because its descriptor need not be the type's own.
      if (i >= 1 && found) {
        report.expect(found->owner() == &type && found->original() == nullptr,
                      slot + ": not an attribute the type declares itself");
      }
    }
    bool const keyed = names.back() == "fwkKey";
    if (!keyed) report.expect(!scope.attr(Miv::Name("fwkKey")), name + ": has an fwkKey it should not declare");
  }
  // The types hold 172 own attributes and 32 entity types add one slot each: 172 + 32 = 204.
  report.expectEq("slots in all", 204, static_cast<long long>(total));
}

TEST(DescriptorCache, EachSlotHoldsTheDeclaredDescriptorOfItsName) { LOAD_IN_CHILD(checkSlotsAfterADeclaringLoad); }

}  // namespace
}  // namespace LoadTests
