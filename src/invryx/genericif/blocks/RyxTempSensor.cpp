#include <invryx/genericif/blocks/RyxTempSensor.h>

#include <pattern/genericif/Macros.h>
#include <siblings/Inventory/genericif/TempSensor.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RyxTempSensor, INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES, &TempSensor::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(RyxTempSensor)

RyxTempSensor::GenericIf_::GenericIf_(Miv::Ptr<RyxTempSensor> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RyxTempSensor::GenericIf_::notifierIs(entity);
}
RyxTempSensor::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RyxTempSensor::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RyxTempSensor::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RyxTempSensor>(*this, n, mivAdapter_);
}
void RyxTempSensor::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

void RyxTempSensor::GenericIf_::onLocalId() { Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::localId); }
void RyxTempSensor::GenericIf_::onDescription() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::description);
}
void RyxTempSensor::GenericIf_::onGroupName() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::groupName);
}
void RyxTempSensor::GenericIf_::onOverheatThreshold() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::overheatThreshold);
}
void RyxTempSensor::GenericIf_::onCriticalThreshold() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::criticalThreshold);
}
void RyxTempSensor::GenericIf_::onTargetTemperature() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::targetTemperature);
}
void RyxTempSensor::GenericIf_::onUltimateGainFrontToBack() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::ultimateGainFrontToBack);
}
void RyxTempSensor::GenericIf_::onUltimateGainBackToFront() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::ultimateGainBackToFront);
}
void RyxTempSensor::GenericIf_::onUltimatePeriodFrontToBack() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::ultimatePeriodFrontToBack);
}
void RyxTempSensor::GenericIf_::onUltimatePeriodBackToFront() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::ultimatePeriodBackToFront);
}
void RyxTempSensor::GenericIf_::onHystTemp() { Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::hystTemp); }
void RyxTempSensor::GenericIf_::onPosition() { Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::position); }
void RyxTempSensor::GenericIf_::onOffset() { Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::offset); }
void RyxTempSensor::GenericIf_::onTruThermEnable() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::truThermEnable);
}
void RyxTempSensor::GenericIf_::onAlertDisabled() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::alertDisabled);
}
void RyxTempSensor::GenericIf_::onIgnoreForBoardInitialization() {
  Pattern::GenericIf::reportPlain(*this, TempSensor::MivAttr::ignoreForBoardInitialization);
}
void RyxTempSensor::GenericIf_::onRegOffset() { Pattern::GenericIf::reportPlain(*this, MivAttr::regOffset); }

Miv::Ptr<RyxTempSensor::GenericIf_::GenericIf_Adapter_>
RyxTempSensor::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<RyxTempSensor> const& entity,
                                                                    RyxTempSensor::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RyxTempSensor::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onLocalId() {
  forward([](GenericIf_& v) { v.onLocalId(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onDescription() {
  forward([](GenericIf_& v) { v.onDescription(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onGroupName() {
  forward([](GenericIf_& v) { v.onGroupName(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onOverheatThreshold() {
  forward([](GenericIf_& v) { v.onOverheatThreshold(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onCriticalThreshold() {
  forward([](GenericIf_& v) { v.onCriticalThreshold(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onTargetTemperature() {
  forward([](GenericIf_& v) { v.onTargetTemperature(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onUltimateGainFrontToBack() {
  forward([](GenericIf_& v) { v.onUltimateGainFrontToBack(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onUltimateGainBackToFront() {
  forward([](GenericIf_& v) { v.onUltimateGainBackToFront(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onUltimatePeriodFrontToBack() {
  forward([](GenericIf_& v) { v.onUltimatePeriodFrontToBack(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onUltimatePeriodBackToFront() {
  forward([](GenericIf_& v) { v.onUltimatePeriodBackToFront(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onHystTemp() {
  forward([](GenericIf_& v) { v.onHystTemp(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onPosition() {
  forward([](GenericIf_& v) { v.onPosition(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onOffset() {
  forward([](GenericIf_& v) { v.onOffset(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onTruThermEnable() {
  forward([](GenericIf_& v) { v.onTruThermEnable(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onAlertDisabled() {
  forward([](GenericIf_& v) { v.onAlertDisabled(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onIgnoreForBoardInitialization() {
  forward([](GenericIf_& v) { v.onIgnoreForBoardInitialization(); });
}
void RyxTempSensor::GenericIf_::GenericIf_Adapter_::onRegOffset() {
  forward([](GenericIf_& v) { v.onRegOffset(); });
}

}  // namespace Inventory
