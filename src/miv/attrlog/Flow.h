#pragma once
// Flow-out and flow-in records.
//
// A flow-out record holds, for one stream adapter on one output, what is still to be sent: the
// model's types add a pending bit per attribute and a pending-key set per collection; the
// runtime's part holds the attribute the drain is at, its data bits, the pending aborts and the
// one bookmark of an interrupted collection pass. Deferred work is only ever a bit or a key:
// the drain sends what is current, so a record's size is bounded by the model, not by the
// number of changes.
//
// A text too long for one message travels in pieces; the flow-out record holds the one text
// whose pieces are being sent (a counted reference to the text and the bytes already written),
// so that a drain goes on where the last one stopped.
//
// A flow-in record holds, for one received entity, the collection transaction in progress and
// the one text whose pieces are arriving.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <miv/attrlog/EntityId.h>
#include <miv/core/Ptr.h>
#include <miv/core/String.h>

namespace Miv {

class StreamAdapter;

namespace NboAttrLog {

class Out;

/// A bookmark: the key at which an interrupted pass over collection `collection` resumes. It is
/// typed by its owner (Pattern::AttrLog's key) and freed with the record.
struct Bookmark {
  explicit Bookmark(AttributeId c) noexcept : collection(c) {}
  virtual ~Bookmark() = default;
  AttributeId collection;
};

/// One received piece of a text, as the input read it (see Wire::textPieceOverhead): the
/// text's length, the piece's offset in it and its bytes, which stay valid with the message.
struct TextPiece {
  U32 total = 0;
  U32 offset = 0;
  std::string_view bytes;
  bool last() const noexcept { return offset + bytes.size() == total; }
};

class FlowOut : public PtrInterface {
 public:
  /// Data bits.
  struct DataBit {
    static constexpr U8 skipWalk = 0x04;    ///< a pass runs only its end step
    static constexpr U8 putOff = 0x10;      ///< a send had to wait for an entity id
  };

  FlowOut(Ptr<Out> const& out, Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool flag, AttributeId start);
  ~FlowOut() override;

  /// True when anything is left to send: here, a pending abort or the rest of a text.
  virtual bool hasDirtyAttributes() const;

  AttributeId attrId() const noexcept { return attrId_; }
  void attrIdIs(AttributeId id) noexcept { attrId_ = id; }
  U8 mivDataBits() const noexcept { return dataBits_; }
  void mivDataBitsIs(U8 bits) noexcept { dataBits_ = bits; }
  AttributeId startId() const noexcept { return start_; }
  ConnectDesc const& connectDesc() const noexcept { return desc_; }

  /// The bookmark, typed by its owner; null when there is none.
  Bookmark* bookmark() const noexcept { return bookmark_.get(); }
  /// Stores a bookmark in the empty slot (a held one is freed first).
  void bookmarkIs(std::unique_ptr<Bookmark> b) noexcept { bookmark_ = std::move(b); }
  std::unique_ptr<Bookmark> bookmarkDeq() noexcept { return std::move(bookmark_); }

  /// Aborts to send, as marker 1, at the start of the next drain.
  std::vector<AttributeId> const& pendingAborts() const noexcept { return aborts_; }
  void pendingAbortIs(AttributeId id);
  bool pendingAbortDel(AttributeId id) noexcept;

  /// The text whose pieces are being sent: its attribute (0 for none), the text (shared with
  /// the value it was read from, never copied) and the bytes of it already written. There is
  /// one at a time, so the pieces of two texts never mix on the output; the drain finishes it
  /// before any other text starts. A record that goes once pieces of its text went out sends
  /// the abort marker of the text's attribute (StreamAdapter::mivFlowOutDone).
  AttributeId parkedTextId() const noexcept { return textId_; }
  String8 const& parkedText() const noexcept { return text_; }
  U32 parkedTextSent() const noexcept { return textSent_; }
  void parkedTextIs(AttributeId id, String8 text, U32 sent) noexcept {
    textId_ = id;
    text_ = std::move(text);
    textSent_ = sent;
  }
  void parkedTextSentIs(U32 sent) noexcept { textSent_ = sent; }
  void parkedTextDel() noexcept { parkedTextIs(0, String8(), 0); }

  /// Set when a send had to wait for an entity id that this output does not have yet; the
  /// runtime takes the record up again once an entity got one.
  bool blocked() const noexcept { return blocked_; }
  /// The drain's walk going put off for an entity id something that the record's whole pass owes
  /// (an attribute whose message it has not sent, a member its collection's walk put off): the
  /// pass does not end with this walk.
  void mivOwedPutOffIs() noexcept { walkPutOff_ = true; }
  void blockedIs(bool b) noexcept { blocked_ = b; }
  /// Where the runtime resumes the adapter's drain.
  AttributeId resumeId() const noexcept { return resume_; }
  void resumeIdIs(AttributeId id) noexcept { resume_ = id; }

  Out* out() const noexcept { return out_; }
  StreamAdapter* streamAdapter() const noexcept { return sa_; }

  /// True while a top's first announcement waits for this record's whole pass (Out::wholePassBegun).
  bool mivPassPending() const noexcept { return passTop_ != nullptr; }
  /// True while the drain's walk of this record sends what its whole pass carries: a member that
  /// a collection's pass takes, a single child the pass reaches. A child adapter made meanwhile
  /// belongs to the announcement that waits for the pass; one made by a hook, or for a key that
  /// waited as a change, is a member made after the pass began, whose creation is a live change.
  bool mivPassCarrying() const noexcept { return passCarrying_; }
  void mivPassCarryingIs(bool carrying) noexcept { passCarrying_ = carrying; }

 private:
  /// The output keeps the pass: which announcement waits for it, whether the drain's walk going
  /// began at the first attribute, and whether it put anything off since (Out::walk).
  friend class Out;
  StreamAdapter const* passTop_ = nullptr;
  U32 passNumber_ = 0;
  bool walkWhole_ = false;
  bool walkPutOff_ = false;
  bool passCarrying_ = false;
  Out* out_;
  StreamAdapter* sa_;
  ConnectDesc desc_;
  AttributeId start_;
  AttributeId attrId_ = 0;
  AttributeId resume_ = 0;
  U8 dataBits_ = 0;
  bool blocked_ = false;
  std::unique_ptr<Bookmark> bookmark_;
  std::vector<AttributeId> aborts_;
  AttributeId textId_ = 0;
  String8 text_;
  U32 textSent_ = 0;
};

class FlowIn : public PtrInterface {
 public:
  /// The attribute whose transaction is open, 0 for none.
  AttributeId aid() const noexcept { return aid_; }
  void aidIs(AttributeId id) noexcept { aid_ = id; }
  /// The end (or abort) of that transaction is being handled.
  bool handlingTransaction() const noexcept { return handling_; }
  void handlingTransactionIs(bool h) noexcept { handling_ = h; }

  /// The text whose pieces are arriving: its attribute, 0 for none, and the bytes so far.
  AttributeId textId() const noexcept { return textId_; }
  std::size_t textReceived() const noexcept { return text_.size(); }
  /// Takes one received piece of text attribute `id`; the whole text once this piece completes
  /// it, the assembly then empty. A piece that does not continue the text in assembly (of
  /// another attribute, another length or another offset) drops that text first, and is refused
  /// with AttrLogFormatException unless it starts a text. The buffer grows with the bytes that
  /// arrive, never by the length a piece claims.
  std::optional<String8> textPieceIs(AttributeId id, TextPiece const& piece);
  /// Drops the text in assembly.
  void textDel() noexcept;
  /// Nothing is in progress: no transaction, no text.
  bool idle() const noexcept { return aid_ == 0 && !handling_ && textId_ == 0; }

 private:
  AttributeId aid_ = 0;
  bool handling_ = false;
  AttributeId textId_ = 0;
  U32 textTotal_ = 0;
  std::string text_;
};

}  // namespace NboAttrLog
}  // namespace Miv
