#pragma once
// A reactor told when the entity it watches goes: the place for a test's callback that runs while
// a connection lets go of what only it held.
#include <functional>
#include <utility>

#include <miv/entity/Entity.h>

namespace InvRyxTest {

/// Told when the entity it watches goes; weak, so that the entity goes as it would without it.
struct OnGone : Miv::Entity::NotifieeConst {
  std::function<void()> told;
  void onZeroReferences() override { told(); }
};

inline Miv::Ptr<OnGone> onGone(Miv::Entity const& e, std::function<void()> told) {
  Miv::Ptr<OnGone> r = new OnGone;
  r->told = std::move(told);
  r->isWeakReferenceIs(true);
  r->notifierIs(Miv::Ptr<Miv::PtrInterface const>(&e));
  r->isRegisteredNotifieeIs(true);
  return r;
}

}  // namespace InvRyxTest
