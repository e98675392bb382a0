#pragma once
// Fixed-width names used across the runtime and the model.
#include <cstddef>
#include <cstdint>

using U8 = std::uint8_t;
using U16 = std::uint16_t;
using U32 = std::uint32_t;
using U64 = std::uint64_t;
using S32 = std::int32_t;
using S64 = std::int64_t;

namespace Miv {

/// Attribute number: 128 x depth of the declaring type plus its position from 2.
using AttributeId = S32;

}  // namespace Miv
