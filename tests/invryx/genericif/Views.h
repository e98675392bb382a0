#pragma once
// What the generic-interface tests share: making values and lists, reading results, an
// observer that records the reports it hears, and the error an operation raised.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <miv/genericif/Builtin.h>
#include <miv/genericif/GenericIf.h>

namespace GenericIfTest {

using Miv::GenericIf;
using Miv::Ptr;
using Op = Miv::GenericIf::AttributeOp;

template <class T>
Ptr<GenericIf> value(T const& v, bool isConst = false) {
  return Miv::Builtin<T>::_fwkType()->genericIf(static_cast<void const*>(&v), isConst);
}
inline Ptr<GenericIf> list(std::initializer_list<Ptr<GenericIf>> entries) {
  return Miv::GenericIf::List_::of(Miv::GenericIf::List(entries));
}
template <class T>
T as(Ptr<GenericIf const> const& v) {
  return *static_cast<T const*>(v->voidPtrIs(Miv::Builtin<T>::_fwkType()));
}

/// One report: the id and, for a member, the key as text ("" for none) and whether it was read-only.
struct Report {
  Miv::AttributeId id;
  std::string key;
  bool constKey = false;
  bool operator==(Report const&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, Report const& r) { return out << r.id << ":" << r.key; }

struct Recorder : GenericIf::Observer {
  std::vector<Report> reports;
  std::vector<Miv::AttributeId> exceptions;
  std::function<void(Miv::AttributeId)> then;
  void onAttribute(GenericIf const&, Miv::AttributeId id) override {
    reports.push_back({id, ""});
    if (then) then(id);
  }
  void onAttribute(GenericIf const&, Miv::AttributeId id, Ptr<GenericIf const> const& key) override {
    reports.push_back({id, key ? key->strRep().str() : "null", key && key->isConst()});
    if (then) then(id);
  }
  void onNotificationException(GenericIf const&, Miv::AttributeId id) override { exceptions.push_back(id); }
};

/// The error that `f` raised, as "<kind>:<text>", or "none".
inline std::string errorOf(std::function<void()> const& f) {
  try {
    f();
  } catch (Miv::GenericIfOpNotSupportedException const& e) {
    return "notSupported:" + e.text() + ":" + std::to_string(e.op());
  } catch (Miv::GenericIfConstException const& e) {
    return "const:" + e.text();
  } catch (Miv::GenericIfBadIndexException const& e) {
    return "badIndex:" + e.text();
  } catch (Miv::GenericIfTypeException const& e) {
    return "type:" + e.text();
  } catch (Miv::GenericIfUnknownArgException const& e) {
    return "unknownArg:" + e.text();
  } catch (Miv::GenericIfUnknownAttrException const& e) {
    return "unknownAttr:" + e.text();
  } catch (Miv::Exception const& e) {
    return "other:" + e.text();
  }
  return "none";
}

/// The number of reactors in `e`'s list.
inline U32 reactors(Miv::Entity const& e) { return e.mivReactors().members; }

}  // namespace GenericIfTest
