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
// A flow-in record holds, for one received entity, the collection transaction in progress.
#include <memory>
#include <vector>

#include <miv/attrlog/EntityId.h>
#include <miv/core/Ptr.h>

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

class FlowOut : public PtrInterface {
 public:
  /// Data bits.
  struct DataBit {
    static constexpr U8 skipWalk = 0x04;    ///< a pass runs only its end step
    static constexpr U8 putOff = 0x10;      ///< a send had to wait for an entity id
  };

  FlowOut(Ptr<Out> const& out, Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool flag, AttributeId start);
  ~FlowOut() override;

  /// True when anything is left to send: here, a pending abort.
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

  /// Set when a send had to wait for an entity id that this output does not have yet; the
  /// runtime takes the record up again once an entity got one.
  bool blocked() const noexcept { return blocked_; }
  void blockedIs(bool b) noexcept { blocked_ = b; }
  /// Where the runtime resumes the adapter's drain.
  AttributeId resumeId() const noexcept { return resume_; }
  void resumeIdIs(AttributeId id) noexcept { resume_ = id; }

  Out* out() const noexcept { return out_; }
  StreamAdapter* streamAdapter() const noexcept { return sa_; }

 private:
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
};

class FlowIn : public PtrInterface {
 public:
  /// The attribute whose transaction is open, 0 for none.
  AttributeId aid() const noexcept { return aid_; }
  void aidIs(AttributeId id) noexcept { aid_ = id; }
  /// The end (or abort) of that transaction is being handled.
  bool handlingTransaction() const noexcept { return handling_; }
  void handlingTransactionIs(bool h) noexcept { handling_ = h; }

 private:
  AttributeId aid_ = 0;
  bool handling_ = false;
};

}  // namespace NboAttrLog
}  // namespace Miv
