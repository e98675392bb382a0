#pragma once
// The attribute log's stream adapters: what every entity type's adapter shares.
#include <miv/types/MivAttr.h>

namespace Miv {

class StreamAdapter {
 public:
  /// Raises ReadOnlyException for a local change to `attr` that meets a read-only mount. The
  /// text names the attribute, "read-only attribute LedBlock.capability"; a null descriptor (the
  /// attribute was never declared) still raises, with "read-only attribute".
  [[noreturn]] static void doThrowReadOnly(Ptr<MivAttr const> const& attr);
};

}  // namespace Miv
