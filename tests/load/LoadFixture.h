#pragma once
// What the load tests share: a registry that records what it receives, a child process that
// loads the model library, a report of mismatches, and the lines that the expected schema turns
// into.
//
// Every test loads the library in a child process of its own (gtest's EXPECT_EXIT). The child
// prepares the introspection registry, dlopen()s the library, checks, prints every mismatch to
// stderr and exits with 0 when there is none, 1 otherwise; gtest shows that output.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <miv/types/Introspection.h>

#include "ExpectedSchema.h"

namespace LoadTests {

inline std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

/// "name(a,b,c)".
inline std::string call(char const* name, std::vector<std::string> const& args) {
  std::string text = std::string(name) + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? "," : "") + args[i];
  return text + ")";
}

/// One attribute as the recorder reports it: owner.name, value type, key type, flag words,
/// introspection flags, id.
inline std::string attrText(std::string const& qualifiedName, std::string const& valueType, std::string const& keyType,
                            std::uint32_t word0, std::uint32_t word1, unsigned introspection, int id) {
  return qualifiedName + "," + valueType + "," + keyType + "," + hex(word0) + "," + hex(word1) + "," +
         hex(introspection) + "," + std::to_string(id);
}

/// Records, in order, every event and every traced schema operation it receives, one line each.
class Recorder : public Miv::IntrospectionRegistry {
 public:
  std::vector<std::string> lines;
  /// The type object of each onType, by the name it had then.
  std::unordered_map<std::string, Miv::MivType const*> declared;

  void onNameSpace(char const* name) override { lines.push_back(call("onNameSpace", {name})); }
  void onType(Miv::MivType const& type, Miv::MivType const* base) override {
    IntrospectionRegistry::onType(type, base);
    std::string const name = describe(&type);
    declared.emplace(name, &type);
    lines.push_back(call("onType", {name, describe(base)}));
  }
  void onScopeExit() override { lines.push_back("onScopeExit"); }
  void onAttr(Miv::MivAttr const& attr) override { lines.push_back(call("onAttr", {text(attr)})); }
  void onAttrContextExit() override { lines.push_back("onAttrContextExit"); }
  void onNoninstantiatingAttr(Miv::MivAttr const& attr) override {
    lines.push_back(call("onNoninstantiatingAttr", {text(attr)}));
  }
  void onCall(std::string const& c) override { lines.push_back(c); }

  static std::string describe(Miv::MivType const* type) { return Miv::introspection::describe(type); }

 private:
  static std::string text(Miv::MivAttr const& a) {
    return attrText(Miv::introspection::describe(&a), describe(a.valueType()), describe(a.keyType()), a.flags().word0,
                    a.flags().word1, a.introspectionFlags(), a.id());
  }
};

/// The mismatches a child finds; printed at its end.
class Report {
 public:
  void fail(std::string what) { items_.push_back(std::move(what)); }
  void expectEq(std::string const& what, std::string const& expected, std::string const& got) {
    if (expected != got) fail(what + ": expected " + expected + ", got " + got);
  }
  void expectEq(std::string const& what, long long expected, long long got) {
    if (expected != got) fail(what + ": expected " + std::to_string(expected) + ", got " + std::to_string(got));
  }
  void expect(bool ok, std::string const& what) {
    if (!ok) fail(what);
  }

  /// Compares two sequences of lines and reports where they first part, with a few lines of
  /// each side from there.
  void expectLines(std::string const& what, std::vector<std::string> const& expected,
                   std::vector<std::string> const& got) {
    std::size_t i = 0;
    while (i < expected.size() && i < got.size() && expected[i] == got[i]) ++i;
    if (i == expected.size() && i == got.size()) return;
    std::string text = what + ": " + std::to_string(expected.size()) + " lines expected, " +
                       std::to_string(got.size()) + " recorded; first difference at line " + std::to_string(i);
    for (std::size_t k = i; k < i + 4 && (k < expected.size() || k < got.size()); ++k) {
      text += "\n      expected: " + (k < expected.size() ? expected[k] : std::string("(end)"));
      text += "\n      got:      " + (k < got.size() ? got[k] : std::string("(end)"));
    }
    fail(text);
  }

  /// Prints the mismatches, the first `shown` of them in full, and ends the child process.
  [[noreturn]] void finish(std::size_t shown = 30) const {
    if (!items_.empty()) std::fprintf(stderr, "%zu mismatch(es):\n", items_.size());
    for (std::size_t i = 0; i < items_.size() && i < shown; ++i) std::fprintf(stderr, "  %s\n", items_[i].c_str());
    if (items_.size() > shown) std::fprintf(stderr, "  ... and %zu more\n", items_.size() - shown);
    std::fflush(stderr);
    std::_Exit(items_.empty() ? 0 : 1);
  }

  bool empty() const noexcept { return items_.empty(); }

 private:
  std::vector<std::string> items_;
};

/// The child's part of a load test: prepares, loads, checks, reports.
using ChildBody = void (*)(Report& report);

[[noreturn]] inline void runChild(ChildBody body) {
  Report report;
  body(report);
  report.finish();
}

/// Runs `body` in a child process of its own and expects it to find no mismatch.
#define LOAD_IN_CHILD(body) EXPECT_EXIT(::LoadTests::runChild(body), ::testing::ExitedWithCode(0), "")

/// Loads the model library; a failure ends the child.
inline void* loadLibrary(Report& report) {
  void* lib = dlopen(INVRYX_LIBRARY_FILE, RTLD_NOW);
  if (!lib) {
    char const* error = dlerror();
    report.fail(std::string("dlopen failed: ") + (error ? error : "?"));
    report.finish();
  }
  return lib;
}

// The two units, in the order of their type nodes.
inline std::vector<TypeSpec const*> allTypes() {
  std::vector<TypeSpec const*> all;
  for (TypeSpec const& t : invRyxUnit) all.push_back(&t);
  for (TypeSpec const& t : invFpgaUnit) all.push_back(&t);
  return all;
}

inline std::string shortName(std::string const& fullName) { return fullName.substr(fullName.rfind(':') + 1); }

/// A model type is named by its short name until its type node is recorded, which happens after
/// every declaration; the runtime's and the sibling libraries' types have their full names.
inline std::string traced(std::string const& fullName) {
  static std::set<std::string> const model = [] {
    std::set<std::string> names;
    for (TypeSpec const* t : allTypes()) names.insert(t->fullName);
    return names;
  }();
  return model.count(fullName) ? shortName(fullName) : fullName;
}
inline std::string traced(char const* fullName) { return fullName ? traced(std::string(fullName)) : "-"; }
inline std::string traced(Miv::MivType const* type) { return type ? traced(type->fullTypeName().str()) : "-"; }

/// The symbol of `Inventory::<Short>::<member>()`.
inline std::string memberSymbol(std::string const& fullName, std::string const& member) {
  std::string const s = shortName(fullName);
  return "_ZN9Inventory" + std::to_string(s.size()) + s + std::to_string(member.size()) + member + "Ev";
}

using Accessor = Miv::MivType* (*)();

/// The type's accessor, looked up in the loaded library.
inline Accessor accessorOf(void* lib, TypeSpec const& t) {
  std::string const symbol = t.shape == Shape::enumeration
                                 ? "_ZN9Inventory" + std::to_string(9 + shortName(t.fullName).size()) + "_fwkType_" +
                                       shortName(t.fullName) + "Ev"
                                 : memberSymbol(t.fullName, "_fwkType");
  return reinterpret_cast<Accessor>(dlsym(lib, symbol.c_str()));
}

/// The names whose descriptors a type's cache slots hold, in slot order.
inline std::vector<std::string> slotNames(TypeSpec const& t) {
  std::vector<std::string> names{"mivNboAttrLogSaForMsgChannel", "mivHasAttrLogInterface"};
  for (AttrSpec const& a : t.attrs) {
    if (a.kind != Kind::entityLevel) names.push_back(a.name);
  }
  return names;
}

/// What the declaration of `t` sends to the registry, from its scope's opening to its closing:
/// events and traced operations, given the type's size. The inherited attributes are those of
/// the base's attribute queue as the runtime holds it.
inline std::vector<std::string> expectedDeclaration(TypeSpec const& t, unsigned size) {
  std::vector<std::string> out;
  std::string const T = traced(t.fullName);
  auto qualified = [&](std::string const& name) { return T + "." + name; };
  out.push_back(call("onType", {T, traced(t.base)}));
  out.push_back(call("sizeIs", {T, std::to_string(size)}));
  out.push_back(call(t.entity() ? "isEntityIs" : "isValueIs", {T, "1"}));
  if (t.shape == Shape::enumeration) out.push_back(call("typeFlagsDoEmbeddedWriteConstraints", {T}));
  out.push_back(call("hasGenericIfSupportIs", {T, "1"}));
  for (Param const& p : t.ctor) {
    out.push_back(call("constructorArgNameQEnq", {T, p.name}));
    out.push_back(call("constructorArgTypeQEnq", {T, p.type}));
  }
  std::set<std::string> scope;  // the names the type's scope holds at each step
  if (t.entity()) {
    Miv::MivType const* base = Miv::MivType::typeNode(Miv::Name(t.base));
    if (!base) {
      out.push_back(std::string("(no type node for the base ") + t.base + ")");
    } else {
      for (Miv::Ptr<Miv::MivAttr> const& a : base->attributes()) {
        std::string const name = a->name().str();
        out.push_back(call("cloneForOwner", {traced(a->owner()) + "." + name, T}));
        out.push_back(call("attributeQEnq", {T, qualified(name)}));
        out.push_back(call("onAttr", {attrText(qualified(name), traced(a->valueType()), traced(a->keyType()),
                                               a->flags().word0, a->flags().word1, a->introspectionFlags(), a->id())}));
        out.push_back("onAttrContextExit");
        scope.insert(name);
      }
    }
  }
  for (AttrSpec const& a : t.attrs) {
    std::string const A = qualified(a.name);
    std::string const text =
        attrText(A, traced(a.valueType), traced(a.keyType), a.word0, a.word1, a.introspection, a.id);
    if (!a.instantiating()) {
      out.push_back(call("onNoninstantiatingAttr", {text}));
      scope.insert(a.name);
      continue;
    }
    bool const keyed = a.members.keyName != nullptr;
    out.push_back(call("attrDel", {T, a.name}));
    scope.erase(a.name);
    std::string keyAttr = "-";
    if (keyed) {
      out.push_back(call("attr", {T, a.members.keyName}));
      if (scope.count(a.members.keyName)) keyAttr = qualified(a.members.keyName);
    }
    out.push_back(call(
        "attrIs", {T, a.name, traced(a.valueType), keyAttr, "-", hex(a.word0), hex(a.word1), std::to_string(a.id)}));
    if (keyed) out.push_back(call("keyTypeIs", {A, traced(a.keyType)}));
    for (Param const& p : a.members.params) {
      out.push_back(call("constructorArgNameQEnq", {A, p.name}));
      out.push_back(call("constructorArgTypeQEnq", {A, p.type}));
    }
    if (keyed) out.push_back(call("keyNameIs", {A, a.members.keyName}));
    if (a.members.auxFlag) out.push_back(call("auxFlagIs", {A, "0"}));
    out.push_back(call("introspectionFlagsIs", {A, hex(a.introspection)}));
    out.push_back(call("attributeQEnq", {T, A}));
    out.push_back(call("onAttr", {text}));
    out.push_back("onAttrContextExit");
    scope.insert(a.name);
  }
  if (t.shape == Shape::enumeration) {
    out.push_back(call("attr", {T, "value"}));
    out.push_back(call("valAttrIs", {T, scope.count("value") ? qualified("value") : "-"}));
  }
  out.push_back("onScopeExit");
  return out;
}

/// A recording cut into the declarations of the types (from onType to its scope's exit, by the
/// type's name) and the rest, in which each declaration stands as one line "[type X]".
struct Cut {
  std::vector<std::string> skeleton;
  std::vector<std::pair<std::string, std::vector<std::string>>> types;
};

inline Cut cut(std::vector<std::string> const& lines) {
  Cut c;
  std::vector<bool> open;  // per open scope: is it a type's
  for (std::string const& line : lines) {
    bool const inType = !open.empty() && open.back();
    if (line.rfind("onType(", 0) == 0) {
      std::string const name = line.substr(7, line.find(',') - 7);
      c.skeleton.push_back("[type " + name + "]");
      c.types.push_back({name, {line}});
      open.push_back(true);
      continue;
    }
    if (line.rfind("onNameSpace(", 0) == 0) open.push_back(false);
    if (inType) {
      c.types.back().second.push_back(line);
    } else {
      c.skeleton.push_back(line);
    }
    if (line == "onScopeExit" && !open.empty()) open.pop_back();
  }
  return c;
}

}  // namespace LoadTests
