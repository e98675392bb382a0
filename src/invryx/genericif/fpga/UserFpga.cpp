/*
 * Exposes a user FPGA through the generic attribute interface and reports changes to its child
 * blocks, its poll interval and its output references. Each change enters through the adapter,
 * which is the entity's notifiee, and is forwarded to the view's handler of the same name.
 * Single-valued attributes are reported by id alone, while resetGpo is a keyed collection with a
 * member report and a whole report. The constructor creates the adapter before binding the view,
 * and the destructor releases it.
 */
#include <invryx/genericif/fpga/UserFpga.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// No parent table is named, so ids that are not in this list go to the runtime's entity view.
MIV_GENERIC_TABLE(Inventory::UserFpga, INVRYX_USER_FPGA_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(UserFpga)
MIV_GENERIC_IF_ITERATION(UserFpga)

UserFpga::GenericIf_::GenericIf_(Miv::Ptr<UserFpga> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  // A null entity is allowed and gives a view of nothing; the adapter has been created by then in
  // either case.
  UserFpga::GenericIf_::notifierIs(entity);
}
UserFpga::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void UserFpga::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void UserFpga::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<UserFpga>(*this, n, mivAdapter_);
}
void UserFpga::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// Adding a notifying attribute takes a handler here and one in the adapter that forwards to it,
// both using the same attribute.
void UserFpga::GenericIf_::onErrorBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::errorBlock); }
void UserFpga::GenericIf_::onScratchBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::scratchBlock); }
void UserFpga::GenericIf_::onProgrammingBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::programmingBlock); }
void UserFpga::GenericIf_::onRevisionBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::revisionBlock); }
void UserFpga::GenericIf_::onStatusBlock() { Pattern::GenericIf::reportPlain(*this, MivAttr::statusBlock); }
void UserFpga::GenericIf_::onPollInterval() { Pattern::GenericIf::reportPlain(*this, MivAttr::pollInterval); }
void UserFpga::GenericIf_::onPcieAccessGpo() { Pattern::GenericIf::reportPlain(*this, MivAttr::pcieAccessGpo); }
// A change to the member with key "a" is reported as resetGpo with that key, and resetGpoPending
// in the adapter holds the state for deferred member reports.
void UserFpga::GenericIf_::onResetGpo(Miv::String8 key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::resetGpo, mivAdapter_->resetGpoPending, key);
}
void UserFpga::GenericIf_::onResetGpo() { Pattern::GenericIf::reportWhole(*this, MivAttr::resetGpo); }

Miv::Ptr<UserFpga::GenericIf_::GenericIf_Adapter_> UserFpga::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<UserFpga> const& entity, UserFpga::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
UserFpga::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void UserFpga::GenericIf_::GenericIf_Adapter_::onErrorBlock() {
  forward([](GenericIf_& v) { v.onErrorBlock(); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onScratchBlock() {
  forward([](GenericIf_& v) { v.onScratchBlock(); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onProgrammingBlock() {
  forward([](GenericIf_& v) { v.onProgrammingBlock(); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onRevisionBlock() {
  forward([](GenericIf_& v) { v.onRevisionBlock(); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onStatusBlock() {
  forward([](GenericIf_& v) { v.onStatusBlock(); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onPollInterval() {
  forward([](GenericIf_& v) { v.onPollInterval(); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onPcieAccessGpo() {
  forward([](GenericIf_& v) { v.onPcieAccessGpo(); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onResetGpo(Miv::String8 key) {
  // Captures the handler's own copy of the key by reference, so the lambda must not be kept beyond
  // this call.
  forward([&](GenericIf_& v) { v.onResetGpo(key); });
}
void UserFpga::GenericIf_::GenericIf_Adapter_::onResetGpo() {
  forward([](GenericIf_& v) { v.onResetGpo(); });
}

}  // namespace Inventory
