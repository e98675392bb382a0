// Prints an entity of the sample controller (examples/SampleController.h) as its generic
// interface shows it, knowing nothing of its type: the entity's view comes from its type object,
// the attributes from that type's attribute queue in the registry, and every value, member and
// child from the view's operations.
//
//   invryx-reflect                  the controller and its own children and members, whole
//   invryx-reflect NAME [DEPTH]     the entity of full name NAME ("ryx0/user0") and DEPTH levels of
//                                   owned entities below it (2 when not given)
//
// One entity is a line `<type> <full name>`, then one line per attribute, one step further in:
// `name: value`, `name -> <type> <full name>` for a reference, `name: none` for an unset one. An
// owned child follows under its attribute's name; a collection gives its number of members, then
// each member under `[key]`. An owned entity deeper than DEPTH is shown by its line alone, with
// " ..." after it; that line, and a reference's, add the entity's constructor parameters besides
// its name, which tell apart entities without a name of their own ("(bitpos 0)"). Attributes that the view does not
// serve (the runtime's own bookkeeping) are left out. A NAME that several entities share (bits have no name of their
// own) gives the first one met, walking owned entities level by level from the tops.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include <miv/genericif/Builtin.h>
#include <miv/genericif/GenericIf.h>

#include "SampleController.h"

namespace {

using Miv::GenericIf;
using Miv::Ptr;
using Op = Miv::GenericIf::AttributeOp;

std::string typeName(GenericIf const& v) { return v.type() ? v.type()->fullTypeName().str() : "?"; }
bool isEntity(GenericIf const& v) { return v.type() && v.type()->isEntity(); }
std::string line(GenericIf const& entity) { return typeName(entity) + " " + entity.strRep().str(); }

/// The id the view gives for the attribute's name; false for an attribute it does not serve.
bool idOf(GenericIf const& view, Miv::MivAttr const& attr, Miv::AttributeId& id) {
  try {
    id = view.attributeId(Miv::String8(attr.name()));
    return true;
  } catch (Miv::GenericIfException const&) {
    return false;
  }
}

/// Prints an entity and its attributes; `below` is the number of levels of owned entities that
/// are still printed whole.
/// The line of an entity shown but not printed whole: its type, its full name, and its
/// constructor parameters after the name, read through the view: they tell apart the entities
/// that have no name of their own ("bitpos 0").
std::string brief(GenericIf& entity) {
  std::string text = line(entity);
  std::string parameters;
  for (Miv::Name const& parameter : entity.type()->constructorArgNames()) {
    if (parameter.view() == "name") continue;
    try {
      Ptr<GenericIf> v = entity.attributeOp({entity.attributeId(Miv::String8(parameter)), Op::read}, nullptr, nullptr);
      if (v) parameters += (parameters.empty() ? "" : ", ") + parameter.str() + " " + v->strRep().str();
    } catch (Miv::GenericIfException const&) {
      // A parameter the view does not serve is left out.
    }
  }
  return parameters.empty() ? text : text + " (" + parameters + ")";
}

class Printer {
 public:
  void entity(GenericIf& view, int indent, int below) {
    std::printf("%s\n", line(view).c_str());
    for (Ptr<Miv::MivAttr> const& attr : view.type()->attributes()) attribute(view, *attr, indent + 1, below);
  }

 private:
  static void at(int indent) { std::printf("%*s", 2 * indent, ""); }

  /// What one value, member or child is, after its label.
  void show(GenericIf* got, bool owned, int indent, int below) {
    if (!got) {
      std::printf(": none\n");
    } else if (!isEntity(*got)) {
      std::printf(": %s\n", got->strRep().c_str());
    } else if (!owned) {
      std::printf(" -> %s\n", brief(*got).c_str());
    } else if (below == 0) {
      std::printf(": %s ...\n", brief(*got).c_str());
    } else {
      std::printf(": ");
      entity(*got, indent, below - 1);
    }
  }

  void attribute(GenericIf& view, Miv::MivAttr const& attr, int indent, int below) {
    Miv::AttributeId id = 0;
    if (!idOf(view, attr, id)) return;
    try {
      if (!attr.keyType()) {
        Ptr<GenericIf> got = view.attributeOp({id, Op::read}, nullptr, nullptr);
        at(indent);
        std::printf("%s", attr.name().c_str());
        show(got.ptr(), attr.isInstantiating(), indent, below);
        return;
      }
      Ptr<GenericIf> count = view.attributeOp({id, Op::count}, nullptr, nullptr);
      U32 const n = Miv::unwrap<U32>(*count, Miv::Builtin<U32>::_fwkType());
      at(indent);
      std::printf("%s, %u member%s\n", attr.name().c_str(), n, n == 1 ? "" : "s");
      for (auto it = view.attributeIteratorConst(id); it.nonNull(); it.inc()) {
        Ptr<GenericIf const> key = it.key();
        Ptr<GenericIf const> member = it.obj();
        at(indent + 1);
        std::printf("[%s]", key ? key->strRep().c_str() : "?");
        show(const_cast<GenericIf*>(member.ptr()), attr.isInstantiating(), indent + 1, below);
      }
    } catch (Miv::GenericIfUnknownAttrException const&) {
      // Not served by the view.
    } catch (Miv::Exception const& e) {
      at(indent);
      std::printf("%s: refused: %s\n", attr.name().c_str(), e.text().c_str());
    }
  }
};

/// The first owned entity of that full name, walking owned entities level by level from `tops`.
Ptr<GenericIf> find(std::vector<Ptr<GenericIf>> tops, std::string const& name) {
  std::string const wanted = Miv::valueToStrep(Miv::String8(name.c_str())).str();
  std::deque<Ptr<GenericIf>> next(tops.begin(), tops.end());
  while (!next.empty()) {
    Ptr<GenericIf> view = next.front();
    next.pop_front();
    if (view->strRep().str() == wanted) return view;
    for (Ptr<Miv::MivAttr> const& attr : view->type()->attributes()) {
      Miv::AttributeId id = 0;
      if (!attr->isInstantiating() || !idOf(*view, *attr, id)) continue;
      try {
        if (!attr->keyType()) {
          if (Ptr<GenericIf> child = view->attributeOp({id, Op::read}, nullptr, nullptr)) next.push_back(child);
          continue;
        }
        for (auto it = view->attributeIteratorConst(id); it.nonNull(); it.inc())
          if (Ptr<GenericIf const> member = it.obj()) next.push_back(const_cast<GenericIf*>(member.ptr()));
      } catch (Miv::Exception const&) {
        // An attribute the view refuses holds nothing to find.
      }
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  InvRyxSample::Sample sample;
  std::string const name = argc > 1 ? argv[1] : sample.root->name().str();
  int const depth = argc > 2 ? std::atoi(argv[2]) : argc > 1 ? 2 : 1;

  // Each top's view of its own type, read-only: the walk changes nothing.
  std::vector<Ptr<GenericIf>> tops;
  for (auto const& top : sample.tops()) tops.push_back(Miv::MivType::genericIf(top.ptr(), true));
  tops.push_back(Miv::MivType::genericIf(sample.bogon.ptr(), true));

  Ptr<GenericIf> view = find(tops, name);
  if (!view) {
    std::fprintf(stderr, "no entity named '%s' in the sample\n", name.c_str());
    return 1;
  }
  Printer().entity(*view, 0, depth);
  return 0;
}
