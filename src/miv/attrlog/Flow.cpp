#include <miv/attrlog/Flow.h>

#include <algorithm>

#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>

namespace Miv::NboAttrLog {

FlowOut::FlowOut(Ptr<Out> const& out, Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool, AttributeId start)
    : out_(out.ptr()), sa_(sa.ptr()), desc_(desc), start_(start) {}

FlowOut::~FlowOut() = default;

bool FlowOut::hasDirtyAttributes() const { return !aborts_.empty(); }

void FlowOut::pendingAbortIs(AttributeId id) {
  if (std::find(aborts_.begin(), aborts_.end(), id) == aborts_.end()) aborts_.push_back(id);
}

bool FlowOut::pendingAbortDel(AttributeId id) noexcept {
  auto it = std::find(aborts_.begin(), aborts_.end(), id);
  if (it == aborts_.end()) return false;
  aborts_.erase(it);
  return true;
}

}  // namespace Miv::NboAttrLog
