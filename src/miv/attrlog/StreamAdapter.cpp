#include <miv/attrlog/StreamAdapter.h>

#include <miv/core/Exception.h>
#include <miv/types/Introspection.h>

namespace Miv {

void StreamAdapter::doThrowReadOnly(Ptr<MivAttr const> const& attr) {
  std::string text = "read-only attribute";
  if (attr) text += " " + introspection::describe(attr.ptr());
  throw ReadOnlyException(text);
}

}  // namespace Miv
