// Loading the model library while no registry is attached, or while the attached one is
// disabled: the types come into being and get their type nodes, and nothing is declared, neither
// during the load nor once a registry is attached or enabled afterwards.
#include <pattern/entity/Attributes.h>

#include "LoadFixture.h"

namespace LoadTests {
namespace {

using AttributesOf = Pattern::TypeAttributes (*)() noexcept;

/// After the load: a recording registry, attached and enabled now, receives nothing while every
/// accessor is called; the types exist with empty scopes, and their slots hold null.
void checkUndeclared(Report& report, void* lib, Miv::Ptr<Recorder> const& recorder) {
  recorder->enabled = 1;
  recorder->tracing = 1;
  Miv::IntrospectionReactor::global()->targetIs(recorder);
  std::vector<Miv::MivType*> types;
  for (TypeSpec const* t : allTypes()) {
    Accessor accessor = accessorOf(lib, *t);
    types.push_back(accessor ? accessor() : nullptr);
  }
  recorder->tracing = 0;
  report.expectLines("received once attached and enabled", {}, recorder->lines);

  std::size_t i = 0;
  for (TypeSpec const* t : allTypes()) {
    std::string const name = t->fullName;
    Miv::MivType const* type = types[i++];
    if (!type) {
      report.fail(name + ": no accessor in the library, or it returned null");
      continue;
    }
    report.expect(Miv::MivType::typeNode(Miv::Name(name)) == type, name + ": no type node, or not the type object");
    report.expectEq(name + ": attribute queue", 0, static_cast<long long>(type->attributes().size()));
    report.expectEq(name + ": attribute scope", 0, type->attributeScope().members());
    if (!t->entity()) continue;
    auto attributes = reinterpret_cast<AttributesOf>(dlsym(lib, memberSymbol(name, "mivAttributes").c_str()));
    if (!attributes) {
      report.fail(name + ": no attribute table in the library");
      continue;
    }
    // How many slots a type has is the descriptor-cache test's; here every one holds null, what
    // the lookup of a name the type never declared gives.
    std::span<Miv::MivAttr const* const> const slots = attributes().slots();
    std::vector<std::string> const names = slotNames(*t);
    for (std::size_t s = 0; s < slots.size(); ++s) {
      std::string const slotName = s < names.size() ? names[s] : "spare";
      report.expect(slots[s] == nullptr, name + " slot " + std::to_string(s) + " (" + slotName + "): not null");
    }
    for (std::string const& n : names) {
      report.expect(!type->attributeScope().attr(Miv::Name(n)), name + ": its scope holds " + n);
    }
  }
}

void loadWithoutRegistry(Report& report) {
  Miv::IntrospectionReactor::global()->targetIs(nullptr);
  void* lib = loadLibrary(report);
  checkUndeclared(report, lib, new Recorder);
}

TEST(UndeclaredLoad, NoRegistryAttached) { LOAD_IN_CHILD(loadWithoutRegistry); }

void loadWithDisabledRegistry(Report& report) {
  Miv::Ptr<Recorder> recorder = new Recorder;
  recorder->enabled = 0;
  recorder->tracing = 1;
  Miv::IntrospectionReactor::global()->targetIs(recorder);
  void* lib = loadLibrary(report);
  report.expectLines("received while disabled", {}, recorder->lines);
  checkUndeclared(report, lib, recorder);
}

TEST(UndeclaredLoad, RegistryDisabled) { LOAD_IN_CHILD(loadWithDisabledRegistry); }

}  // namespace
}  // namespace LoadTests
