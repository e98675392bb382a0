#pragma once
// What the block tests' reactors were told, and the table-driven setter check.
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <miv/entity/Entity.h>

namespace BlockTest {

/// The callbacks a reactor received, by attribute name, and the ids of its exception reports.
/// A throwing log throws from every callback after recording it.
struct CallLog {
  std::vector<std::string> calls;
  std::vector<Miv::AttributeId> exceptions;
  bool throws = false;

  void hit(char const* attribute) {
    calls.emplace_back(attribute);
    if (throws) throw std::runtime_error(attribute);
  }
  void clear() {
    calls.clear();
    exceptions.clear();
  }
};

/// A reactor of type R (an interface plus a CallLog) registered on `entity`.
template <class R, class E>
Miv::Ptr<R> attach(Miv::Ptr<E> const& entity) {
  Miv::Ptr<R> r = new R;
  r->notifierIs(entity);
  r->isRegisteredNotifieeIs(true);
  return r;
}

/// One setter: the attribute it notifies, its id, a call that stores the default again, a call
/// that stores another value, and a test that the other value is held.
template <class E>
struct SetterCase {
  char const* attribute;
  Miv::AttributeId id;
  void (*setDefault)(E&);
  void (*setOther)(E&);
  bool (*holdsOther)(E const&);
};

/// Per case: the default changes nothing; another value is stored, counted once and told to
/// every reactor (a throwing one gets the attribute's id instead); the same value again
/// changes nothing.
template <class R, class E, std::size_t N>
void checkSetters(Miv::Ptr<E> const& entity, SetterCase<E> const (&cases)[N]) {
  Miv::Ptr<R> thrower = attach<R>(entity);
  thrower->throws = true;
  Miv::Ptr<R> quiet = attach<R>(entity);
  for (SetterCase<E> const& c : cases) {
    SCOPED_TRACE(c.attribute);
    U32 const before = entity->writeCounter();
    c.setDefault(*entity);
    EXPECT_EQ(entity->writeCounter(), before);
    EXPECT_TRUE(quiet->calls.empty());
    c.setOther(*entity);
    EXPECT_TRUE(c.holdsOther(*entity));
    EXPECT_EQ(entity->writeCounter(), before + 1);
    EXPECT_EQ(quiet->calls, std::vector<std::string>{c.attribute});
    EXPECT_EQ(thrower->exceptions, std::vector<Miv::AttributeId>{c.id});
    c.setOther(*entity);
    EXPECT_EQ(entity->writeCounter(), before + 1);
    EXPECT_EQ(quiet->calls.size(), 1u);
    quiet->clear();
    thrower->clear();
  }
}

/// One attributeString question and its answer.
struct NameCase {
  Miv::Entity const* entity;
  Miv::AttributeId id;
  char const* name;
};

inline void checkNames(std::span<NameCase const> cases) {
  for (NameCase const& c : cases) {
    EXPECT_EQ(c.entity->attributeString(c.id).str(), c.name) << c.entity->name().str() << " " << c.id;
  }
}

}  // namespace BlockTest
