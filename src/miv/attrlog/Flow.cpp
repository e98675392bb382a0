/*
 * Keeps what a flow record remembers between messages: the aborts an output still owes, each
 * attribute once and in the order added, and the one text an input is assembling from pieces. A
 * received piece extends that text or drops it. FlowOut holds plain pointers to its output and
 * adapter, so it keeps neither alive.
 */
#include <miv/attrlog/Flow.h>

#include <algorithm>
#include <string>

#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>
#include <miv/core/Exception.h>

namespace Miv::NboAttrLog {

FlowOut::FlowOut(Ptr<Out> const& out, Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool, AttributeId start)
    : out_(out.ptr()), sa_(sa.ptr()), desc_(desc), start_(start) {}

FlowOut::~FlowOut() = default;

bool FlowOut::hasDirtyAttributes() const { return !aborts_.empty() || textId_ != 0; }

void FlowOut::pendingAbortIs(AttributeId id) {
  if (std::find(aborts_.begin(), aborts_.end(), id) == aborts_.end()) aborts_.push_back(id);
}

bool FlowOut::pendingAbortDel(AttributeId id) noexcept {
  auto it = std::find(aborts_.begin(), aborts_.end(), id);
  if (it == aborts_.end()) return false;
  aborts_.erase(it);
  return true;
}

std::optional<String8> FlowIn::textPieceIs(AttributeId id, TextPiece const& piece) {
  // With 10 bytes held of a 25-byte text, only offset 10 with total 25 continues it.
  bool const continues = textId_ != 0 && textId_ == id && textTotal_ == piece.total && text_.size() == piece.offset;
  if (!continues) {
    textDel();
    if (piece.offset != 0)
      throw AttrLogFormatException("text piece at offset " + std::to_string(piece.offset) + " of attribute " +
                                   std::to_string(id) + " continues no text");
    if (piece.last()) return String8(piece.bytes);
    textId_ = id;
    textTotal_ = piece.total;
  }
  text_.append(piece.bytes);
  if (!piece.last()) return std::nullopt;
  String8 whole(text_);
  textDel();
  return whole;
}

void FlowIn::textDel() noexcept {
  textId_ = 0;
  textTotal_ = 0;
  // Swapping releases the buffer, where clear would keep its capacity.
  std::string().swap(text_);
}

}  // namespace Miv::NboAttrLog
