/*
 * Checks what type descriptors keep alive and what lookups leave untouched. A Probe descriptor
 * sets a flag in its destructor, so a test can put it into a type, drop its own reference, and see
 * whether the type still holds it. The remaining tests cover lookups of absent names and the error
 * raised for a read-only attribute.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <miv/attrlog/StreamAdapter.h>
#include <miv/core/Exception.h>
#include <miv/types/Introspection.h>

namespace {

using Miv::MivAttr;
using Miv::MivType;
using Miv::Name;
using Miv::Ptr;

/// A descriptor that tells when it is destroyed.
class Probe : public MivAttr {
 public:
  // The flag is held by reference and has to outlive the descriptor, so the tests declare it
  // before the type that keeps the descriptor.
  Probe(char const* name, MivType const* owner, bool& destroyed) : MivAttr(Name(name), owner), destroyed_(destroyed) {}
  ~Probe() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

Ptr<MivType> newType(char const* name) { return Ptr<MivType>(new MivType(Name(name), nullptr, nullptr, {})); }

TEST(Introspection, LookupsOfMissingNamesFindNothingAndAddNothing) {
  Ptr<MivType> type = newType("LookupProbe");
  type->plainAttrIs(Name("present"), Miv::Name::_fwkType(), nullptr, {0x220143, 0x1000400}, 2, 258);
  MivAttr& scope = type->attributeScope();
  EXPECT_EQ(scope.attr(Name("missing")), nullptr);
  EXPECT_EQ(std::as_const(scope).attr(Name("missing")), nullptr);
  EXPECT_EQ(scope.attrDel(Name("missing")), nullptr);
  EXPECT_EQ(scope.members(), 1u);
  EXPECT_EQ(type->attributes().size(), 1u);

  EXPECT_EQ(MivType::typeNode(Name("LookupProbe::Missing")), nullptr);
  // Asked twice because a first lookup that created a node for the missing name would let the
  // second one find it.
  EXPECT_EQ(MivType::typeNode(Name("LookupProbe::Missing")), nullptr);
  EXPECT_EQ(MivType::typeNode(Name("")), nullptr);
}

TEST(Introspection, ADescriptorThatLeavesItsScopeLivesAsLongAsItsType) {
  struct Case {
    char const* how;
    std::function<void(MivType&, Ptr<MivAttr> const&)> enter;  // puts the probe into the type
    std::function<void(MivType&)> leave;                       // makes it leave its scope
  };
  auto intoScope = [](MivType& t, Ptr<MivAttr> const& probe) { t.attributeScope().memberIs(probe); };
  auto intoQueue = [](MivType& t, Ptr<MivAttr> const& probe) { t.attributeQEnq(probe); };
  Case const cases[] = {
      {"attrDel", intoScope, [](MivType& t) { (void)t.attributeScope().attrDel(Name("x")); }},
      {"a same-named plain attribute", intoScope,
       [](MivType& t) { t.attributeScope().plainAttrIs(Name("x"), nullptr, nullptr, {}, 0, 258); }},
      {"a same-named instantiating attribute", intoScope,
       [](MivType& t) { t.attributeScope().attrIs(Name("x"), nullptr, nullptr, nullptr, {}, 258); }},
      {"a same-named attributeQEnq", intoQueue,
       [](MivType& t) { t.attributeQEnq(Ptr<MivAttr>(new MivAttr(Name("x"), &t))); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.how);
    bool destroyed = false;
    Ptr<MivType> type = newType("ScopeProbe");
    MivAttr* raw = nullptr;
    {
      Ptr<MivAttr> probe(new Probe("x", type.ptr(), destroyed));
      // The raw pointer adds no count. Once the block ends, only the type can keep the descriptor
      // alive, and the reads through raw below depend on that.
      raw = probe.ptr();
      c.enter(*type, probe);
    }
    c.leave(*type);
    // The scope now yields null or the replacement named x, which shows that the descriptor really
    // left before its survival is checked.
    EXPECT_NE(type->attributeScope().attr(Name("x")).ptr(), raw);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(raw->name().str(), "x");
    EXPECT_EQ(raw->owner(), type.ptr());
  }
}

TEST(Introspection, ValAttrAcceptsNullAndKeepsItsOwnReference) {
  bool destroyed = false;
  Ptr<MivType> type = newType("ValueProbe");
  type->valAttrIs(nullptr);
  EXPECT_EQ(type->valAttr(), nullptr);

  MivAttr* raw = nullptr;
  {
    Ptr<MivAttr> probe(new Probe("value", type.ptr(), destroyed));
    raw = probe.ptr();
    // Passed as a raw pointer, so the type has to take its own count before the local Ptr goes at
    // the end of the block.
    type->valAttrIs(raw);
  }
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(type->valAttr(), raw);
  EXPECT_EQ(raw->name().str(), "value");
}

TEST(Introspection, TheReadOnlyErrorIsRaisedWithOrWithoutADescriptor) {
  EXPECT_THROW(Miv::StreamAdapter::doThrowReadOnly(nullptr), Miv::ReadOnlyException);

  Ptr<MivType> type = newType("ReadOnlyProbe");
  Ptr<MivAttr> attr = type->plainAttrIs(Name("guardedLevel"), nullptr, nullptr, {0x220143, 0x1000400}, 2, 258);
  // A try block rather than EXPECT_THROW, because the message is checked too: it has to name the
  // attribute as type, dot, attribute.
  try {
    Miv::StreamAdapter::doThrowReadOnly(attr);
    ADD_FAILURE() << "no exception";
  } catch (Miv::ReadOnlyException const& e) {
    EXPECT_NE(std::string(e.what()).find("ReadOnlyProbe.guardedLevel"), std::string::npos) << e.what();
  }
}

}  // namespace
