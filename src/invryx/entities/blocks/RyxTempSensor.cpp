#include <invryx/entities/blocks/RyxTempSensor.h>

namespace Inventory {

MIV_ATTR_TABLE(RyxTempSensor, INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES)
MIV_ENTITY_COMMON(RyxTempSensor, TempSensor)

RyxTempSensor::RyxTempSensor(Hardware::SensorId sensorId) : TempSensor(sensorId) {}
RyxTempSensor::~RyxTempSensor() = default;

void RyxTempSensor::regOffsetIs(U32 regOffset) {
  Pattern::set(*this, regOffset_, regOffset, MivAttr::regOffset, &NotifieeConst::onRegOffset);
}

}  // namespace Inventory
