#pragma once
// The types that the model's constructor parameters have, as the schema names them: the
// attribute log reads a type's parameters from an orphan record by what its mivCtorArgs say.
#include <pattern/attrlog/Rows.h>
#include <siblings/Hardware/attrlog/Ids.h>
#include <siblings/Inventory/attrlog/PortId.h>
#include <siblings/Units/attrlog/Units.h>

namespace Inventory {

using AttrLogParams = Pattern::AttrLog::ParamTypes<Miv::Name, U32, U8, Miv::String8, Units::Meters, Units::Megahertz,
                                                   Hardware::KobusAccelId, Hardware::SensorId, Inventory::PortId>;

}  // namespace Inventory
