/*
 * Presents an Inventory::TempSensor through the generic interface and reports changes of its
 * identity, thresholds, control tuning values and flags by attribute id. The entity notifies the
 * adapter, the adapter's handler calls the view's handler of the same name, and that one reports
 * the id to whoever listens to the view. The constructor sets up this chain in order, adapter
 * first and entity last, and the destructor takes it down by releasing the adapter. The shared
 * templates do the work common to entity views, so what is specific here is the list of
 * attributes.
 */
#include <siblings/Inventory/genericif/TempSensor.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// A TempSensor has no base table to extend, hence the nullptr.
MIV_GENERIC_TABLE(Inventory::TempSensor, SIBLING_TEMP_SENSOR_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(TempSensor)

TempSensor::GenericIf_::GenericIf_(Miv::Ptr<TempSensor> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  // Made before the entity is bound, because notifierIs passes mivAdapter_ on to moveTo. The
  // adapter gets this as a bare pointer while the view is still being constructed.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // Set before the entity is bound, so the view enters notifierIs with this state already decided.
  isRegisteredNotifieeIs(false);
  // Naming the class makes it plain that this version runs, which is also the one virtual dispatch
  // would pick inside this constructor.
  TempSensor::GenericIf_::notifierIs(entity);
}
// The adapter refers back to this view, so it must be released before the view's storage is gone.
TempSensor::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void TempSensor::GenericIf_::hasNotificationActiveIs(bool on) {
  // Switches the view and its adapter together; the adapter is lent as a bare pointer and stays
  // owned by mivAdapter_.
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void TempSensor::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  // Takes the smart pointer itself, not the bare pointer the two neighbouring calls use.
  Pattern::GenericIf::moveTo<TempSensor>(*this, n, mivAdapter_);
}
// Passes the flag on unchanged, for the view and its adapter alike.
void TempSensor::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// A listener gets the id localId and reads the value through the view if it needs it. The handlers
// that follow work the same way with their own ids.
void TempSensor::GenericIf_::onLocalId() { Pattern::GenericIf::reportPlain(*this, MivAttr::localId); }
void TempSensor::GenericIf_::onDescription() { Pattern::GenericIf::reportPlain(*this, MivAttr::description); }
void TempSensor::GenericIf_::onGroupName() { Pattern::GenericIf::reportPlain(*this, MivAttr::groupName); }
void TempSensor::GenericIf_::onOverheatThreshold() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::overheatThreshold);
}
void TempSensor::GenericIf_::onCriticalThreshold() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::criticalThreshold);
}
void TempSensor::GenericIf_::onTargetTemperature() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::targetTemperature);
}
// Gain and period are kept apart for the two directions, which gives four attributes and four
// handlers. A change of the front-to-back gain is reported under that id alone.
void TempSensor::GenericIf_::onUltimateGainFrontToBack() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::ultimateGainFrontToBack);
}
void TempSensor::GenericIf_::onUltimateGainBackToFront() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::ultimateGainBackToFront);
}
void TempSensor::GenericIf_::onUltimatePeriodFrontToBack() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::ultimatePeriodFrontToBack);
}
void TempSensor::GenericIf_::onUltimatePeriodBackToFront() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::ultimatePeriodBackToFront);
}
void TempSensor::GenericIf_::onHystTemp() { Pattern::GenericIf::reportPlain(*this, MivAttr::hystTemp); }
void TempSensor::GenericIf_::onPosition() { Pattern::GenericIf::reportPlain(*this, MivAttr::position); }
void TempSensor::GenericIf_::onOffset() { Pattern::GenericIf::reportPlain(*this, MivAttr::offset); }
void TempSensor::GenericIf_::onTruThermEnable() { Pattern::GenericIf::reportPlain(*this, MivAttr::truThermEnable); }
void TempSensor::GenericIf_::onAlertDisabled() { Pattern::GenericIf::reportPlain(*this, MivAttr::alertDisabled); }
void TempSensor::GenericIf_::onIgnoreForBoardInitialization() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::ignoreForBoardInitialization);
}

Miv::Ptr<TempSensor::GenericIf_::GenericIf_Adapter_> TempSensor::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<TempSensor> const& entity, TempSensor::GenericIf_* genericIf) {
  // Returned in a counted pointer, which the constructor stores in mivAdapter_.
  return new GenericIf_Adapter_(entity, genericIf);
}
TempSensor::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// From here on come the listening halves of the handlers above. To report a further attribute,
// both halves are needed: without this one the view is not called, and without the other there is
// nothing to call.
void TempSensor::GenericIf_::GenericIf_Adapter_::onLocalId() {
  forward([](GenericIf_& v) { v.onLocalId(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onDescription() {
  forward([](GenericIf_& v) { v.onDescription(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onGroupName() {
  forward([](GenericIf_& v) { v.onGroupName(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onOverheatThreshold() {
  forward([](GenericIf_& v) { v.onOverheatThreshold(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onCriticalThreshold() {
  forward([](GenericIf_& v) { v.onCriticalThreshold(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onTargetTemperature() {
  forward([](GenericIf_& v) { v.onTargetTemperature(); });
}
// The four gain and period forwarders have near-identical names; each must call its exact
// namesake, or the change is reported for the wrong direction or quantity.
void TempSensor::GenericIf_::GenericIf_Adapter_::onUltimateGainFrontToBack() {
  forward([](GenericIf_& v) { v.onUltimateGainFrontToBack(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onUltimateGainBackToFront() {
  forward([](GenericIf_& v) { v.onUltimateGainBackToFront(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onUltimatePeriodFrontToBack() {
  forward([](GenericIf_& v) { v.onUltimatePeriodFrontToBack(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onUltimatePeriodBackToFront() {
  forward([](GenericIf_& v) { v.onUltimatePeriodBackToFront(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onHystTemp() {
  forward([](GenericIf_& v) { v.onHystTemp(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onPosition() {
  forward([](GenericIf_& v) { v.onPosition(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onOffset() {
  forward([](GenericIf_& v) { v.onOffset(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onTruThermEnable() {
  forward([](GenericIf_& v) { v.onTruThermEnable(); });
}
void TempSensor::GenericIf_::GenericIf_Adapter_::onAlertDisabled() {
  forward([](GenericIf_& v) { v.onAlertDisabled(); });
}
// The lambda captures nothing and works only on the view that forward hands it.
void TempSensor::GenericIf_::GenericIf_Adapter_::onIgnoreForBoardInitialization() {
  forward([](GenericIf_& v) { v.onIgnoreForBoardInitialization(); });
}

}  // namespace Inventory
