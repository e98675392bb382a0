/*
 * Exposes InvFpgaBogon through the generic attribute interface and reports changes to its two
 * collections of blocks, both keyed by name. Each collection has a pair of handlers in the adapter
 * and again in the view: one with a key for a single member, one without for the collection as a
 * whole. The entity calls the adapter, the adapter forwards to the view, and the view's keyed
 * handler reaches back into the adapter for that collection's pending state.
 */
#include <invryx/genericif/fpga/InvFpgaBogon.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::InvFpgaBogon, INVRYX_INV_FPGA_BOGON_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(InvFpgaBogon)
MIV_GENERIC_IF_ITERATION(InvFpgaBogon)

InvFpgaBogon::GenericIf_::GenericIf_(Miv::Ptr<InvFpgaBogon> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  InvFpgaBogon::GenericIf_::notifierIs(entity);
}
InvFpgaBogon::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void InvFpgaBogon::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void InvFpgaBogon::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<InvFpgaBogon>(*this, n, mivAdapter_);
}
void InvFpgaBogon::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// The pending state is kept in the adapter, one per collection, so a member report here must name
// the state that belongs to the same attribute id. mivAdapter_ is dereferenced and has to be set.
void InvFpgaBogon::GenericIf_::onDummySetClearGpoBlock(Miv::Name key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::dummySetClearGpoBlock, mivAdapter_->dummySetClearGpoBlockPending,
                                   key);
}
// Passes neither key nor pending state, because the report covers the collection rather than one
// member.
void InvFpgaBogon::GenericIf_::onDummySetClearGpoBlock() {
  Pattern::GenericIf::reportWhole(*this, MivAttr::dummySetClearGpoBlock);
}
void InvFpgaBogon::GenericIf_::onDummyRegisterGpoBlock(Miv::Name key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::dummyRegisterGpoBlock, mivAdapter_->dummyRegisterGpoBlockPending,
                                   key);
}
void InvFpgaBogon::GenericIf_::onDummyRegisterGpoBlock() {
  Pattern::GenericIf::reportWhole(*this, MivAttr::dummyRegisterGpoBlock);
}

Miv::Ptr<InvFpgaBogon::GenericIf_::GenericIf_Adapter_>
InvFpgaBogon::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<InvFpgaBogon> const& entity,
                                                                   InvFpgaBogon::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
InvFpgaBogon::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void InvFpgaBogon::GenericIf_::GenericIf_Adapter_::onDummySetClearGpoBlock(Miv::Name key) {
  // The key is captured by reference, so the lambda is valid only until this handler returns.
  forward([&](GenericIf_& v) { v.onDummySetClearGpoBlock(key); });
}
void InvFpgaBogon::GenericIf_::GenericIf_Adapter_::onDummySetClearGpoBlock() {
  forward([](GenericIf_& v) { v.onDummySetClearGpoBlock(); });
}
void InvFpgaBogon::GenericIf_::GenericIf_Adapter_::onDummyRegisterGpoBlock(Miv::Name key) {
  forward([&](GenericIf_& v) { v.onDummyRegisterGpoBlock(key); });
}
void InvFpgaBogon::GenericIf_::GenericIf_Adapter_::onDummyRegisterGpoBlock() {
  forward([](GenericIf_& v) { v.onDummyRegisterGpoBlock(); });
}

}  // namespace Inventory
